/*
 * Cuts a closed outline into pieces by repeatedly slicing off a left or right tip between two
 * vertical lines, and lists the pieces in metres. divide_polygon clears the output and runs
 * divide_outline. divide_outline scales to millimetres, turns the list clockwise and drops
 * straight vertices. It then takes the first vertex whose tip find_cut allows and hands the four
 * corners to emit_piece. Divider writes every piece and cut line and keeps a sort key per piece. A
 * failure throws DivisionStopped, which only divide_polygon catches; it reports the failure and
 * still sorts the pieces already made.
 */
#include "engines/common/polygon_division.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engines/common/angle_units.h"
#include "engines/common/engine_frame.h"
#include "engines/common/plane_geometry.h"

namespace kova::engine {

namespace {

struct Point {
    double x, y;
};

// Raised inside the division; divide_polygon reports it as its caller asked.
struct DivisionStopped {};

std::string division_failure_text(std::string_view block_name) {
    std::string text = " ERROR:ブロック分割 \n《";
    text.append(block_name);
    text += "》";
    return text;
}

[[noreturn]] void division_failed(std::string_view) {
    throw DivisionStopped{};
}

// The division under way: pieces in millimetres until they are written out, each with its sort key.
class Divider {
  public:
    Divider(PolygonDivision& out, std::string_view block_name) : out_(out), block_name_(block_name) {}

    void piece(double cx_sum, double cx_divisor, double cy_sum, double cy_divisor, double base, double height,
               std::int32_t kind, double key, std::initializer_list<Point> corners) {
        // Capacity is checked before anything is written, so a refused piece leaves the output
        // holding only whole pieces.
        int i = out_.piece_count;
        if (i >= kDivisionCapacity) division_failed(block_name_);
        // A side of negative length comes only from an outline that crosses itself.
        if (base < -0.001 || height < -0.001) division_failed(block_name_);
        // The sums and divisors arrive in millimetres, and dividing by divisor × 1000 both
        // averages and converts: a cx_sum of 9000 over 3 gives 3.0 m.
        out_.piece_cx[i] = cx_sum / (cx_divisor * 1000.0);
        out_.piece_cy[i] = cy_sum / (cy_divisor * 1000.0);
        out_.piece_base[i] = base / 1000.0;
        out_.piece_height[i] = height / 1000.0;
        out_.piece_kind[i] = kind;
        int k = 0;
        for (const Point& p : corners) {
            out_.piece_corner_x[i][k] = p.x / 1000.0;
            out_.piece_corner_y[i][k] = p.y / 1000.0;
            ++k;
        }
        out_.piece_corner_count[i] = k;
        keys_[i] = key;
        out_.piece_count = i + 1;
    }

    // A triangle whose centroid is the mean of its corners.
    void triangle(Point a, Point b, Point c, double base, double height, double key) {
        piece(a.x + b.x + c.x, 3.0, a.y + b.y + c.y, 3.0, base, height, kPieceTriangle, key, {a, b, c});
    }

    void line(double x1, double y1, double x2, double y2) {
        int i = out_.line_count;
        if (i >= kDivisionCapacity) division_failed(block_name_);
        out_.line_x1[i] = x1 / 1000.0;
        out_.line_y1[i] = y1 / 1000.0;
        out_.line_x2[i] = x2 / 1000.0;
        out_.line_y2[i] = y2 / 1000.0;
        out_.line_count = i + 1;
    }
    void line(Point a, Point b) { line(a.x, a.y, b.x, b.y); }

    // Exchange sort by key, equal keys from the top down; the cut lines keep their order.
    void sort_pieces() {
        // Each pass brings the smallest key to slot i; at equal keys the higher or equal centroid
        // goes first. All per-piece arrays, the key included, swap together so each piece stays
        // whole.
        for (int i = 0; i < out_.piece_count; ++i) {
            for (int j = i + 1; j < out_.piece_count; ++j) {
                bool swap =
                    keys_[j] < keys_[i] || (keys_[j] == keys_[i] && out_.piece_cy[i] <= out_.piece_cy[j]);
                if (!swap) continue;
                std::swap(keys_[i], keys_[j]);
                std::swap(out_.piece_cx[i], out_.piece_cx[j]);
                std::swap(out_.piece_cy[i], out_.piece_cy[j]);
                std::swap(out_.piece_base[i], out_.piece_base[j]);
                std::swap(out_.piece_height[i], out_.piece_height[j]);
                std::swap(out_.piece_kind[i], out_.piece_kind[j]);
                std::swap(out_.piece_corner_x[i], out_.piece_corner_x[j]);
                std::swap(out_.piece_corner_y[i], out_.piece_corner_y[j]);
                std::swap(out_.piece_corner_count[i], out_.piece_corner_count[j]);
            }
        }
    }

  private:
    PolygonDivision& out_;
    std::string_view block_name_;
    double keys_[kDivisionCapacity] = {};
};

// The piece between two vertical sides: P1 lower left, P3 upper left, P2 lower right, P4 upper right.
void emit_piece(Divider& d, Point p1, Point p2, Point p3, Point p4) {
    const double X1 = p1.x, X2 = p2.x, X3 = p3.x, X4 = p4.x;
    const double Y1 = p1.y, Y2 = p2.y, Y3 = p3.y, Y4 = p4.y;
    const double key = X3;
    // Both vertical sides have height: the piece is stacked into horizontal parts, or split along
    // a diagonal when the two edges overlap in height.
    if (std::fabs(Y4 - Y2) >= 0.0001 && std::fabs(Y3 - Y1) >= 0.0001) {
        // With Y1 ≤ Y4 and Y2 ≤ Y3 it becomes a top triangle from t_lo to t_hi, a rectangle from
        // b_hi to t_lo and a bottom triangle from b_lo to b_hi. Each part is skipped when it is
        // 0.001 mm thin or less.
        if (Y1 <= Y4 && Y2 <= Y3) {
            const double t_hi = std::fmax(Y3, Y4), t_lo = std::fmin(Y3, Y4);
            const double b_hi = std::fmax(Y1, Y2), b_lo = std::fmin(Y1, Y2);
            if (std::fabs(Y4 - Y3) > 0.001) {
                if (Y3 <= Y4) {
                    // The centroid y counts t_lo twice, as the repeated corner height: a rising
                    // top with Y3 = 0 and Y4 = 600 gives (0 + 600 + 0) / 3 = 200.
                    d.piece(2.0 * X4 + X3, 3.0, Y3 + Y4 + t_lo, 3.0, X4 - X3, t_hi - t_lo, kPieceTriangle,
                            key, {{X3, Y3}, {X4, Y3}, {X4, Y4}});
                    // Only a vertical leg at the right x becomes a cut line; a leg at the left x,
                    // as in the falling case, gets none. The rectangle likewise draws its top,
                    // right and bottom sides only.
                    d.line(X4, Y4, X4, Y3);
                } else {
                    d.piece(2.0 * X3 + X4, 3.0, Y3 + Y4 + t_lo, 3.0, X4 - X3, t_hi - t_lo, kPieceTriangle,
                            key, {{X3, Y3}, {X4, Y4}, {X3, Y4}});
                }
            }
            if (std::fabs(t_lo - b_hi) > 0.001) {
                d.piece(X3 + X4, 2.0, t_lo + b_hi, 2.0, X4 - X3, t_lo - b_hi, kPieceRectangle, key,
                        {{X3, t_lo}, {X4, t_lo}, {X4, b_hi}, {X3, b_hi}});
                d.line(X3, t_lo, X4, t_lo);
                d.line(X4, t_lo, X4, b_hi);
                d.line(X4, b_hi, X3, b_hi);
            }
            if (std::fabs(Y2 - Y1) > 0.001) {
                if (Y2 <= Y1) {
                    d.piece(2.0 * X2 + X1, 3.0, Y1 + Y2 + b_hi, 3.0, X2 - X1, b_hi - b_lo, kPieceTriangle,
                            key, {{X1, Y1}, {X2, Y1}, {X2, Y2}});
                    d.line(X2, Y1, X2, Y2);
                } else {
                    d.piece(2.0 * X1 + X2, 3.0, Y1 + Y2 + b_hi, 3.0, X2 - X1, b_hi - b_lo, kPieceTriangle,
                            key, {{X1, Y1}, {X1, Y2}, {X2, Y2}});
                }
            }
        } else if (Y1 <= Y4) {
            // Here the bottom right lies above the top left, so the quadrilateral is split along
            // the diagonal p3–p2. Each triangle's base is its vertical side and its height is the
            // width, which gives its area without a right angle.
            d.triangle(p3, p4, p2, Y4 - Y2, X4 - X3, key);
            d.triangle(p1, p3, p2, Y3 - Y1, X4 - X3, key);
            d.line(p3, p2);
            d.line(p4, p2);
        } else {
            d.triangle(p3, p1, p4, Y3 - Y1, X4 - X3, key);
            d.triangle(p1, p4, p2, Y4 - Y2, X4 - X3, key);
            d.line(p1, p4);
            d.line(p4, p2);
        }
    } else if (std::fabs(Y3 - Y1) < 0.0001) {
        if (std::fabs(Y4 - Y2) > 0.001) {
            double base = Y4 - Y2, height = X4 - X3;
            // When the apex is level with an end of the right side, the triangle is right-angled,
            // and base and height swap so that the base is the horizontal leg, as in the stacked
            // case.
            if (std::fabs(Y3 - Y4) < 0.0001 || std::fabs(Y3 - Y2) < 0.0001) std::swap(base, height);
            d.triangle(p3, p4, p2, base, height, key);
            d.line(p4, p2);
        }
    } else if (std::fabs(Y3 - Y1) > 0.001) {
        // Only the right side has shrunk to a point: one triangle stands on the left side, with
        // the same swap, and no cut line is drawn.
        double base = Y3 - Y1, height = X4 - X3;
        if (std::fabs(Y4 - Y3) < 0.0001 || std::fabs(Y4 - Y1) < 0.0001) std::swap(base, height);
        d.triangle(p3, p1, p4, base, height, key);
    }
}

// A vertex lying on the straight line between its neighbours (or on a repeated point), or -1.
int straight_vertex(const std::vector<Point>& v) {
    const int m = static_cast<int>(v.size());
    for (int i = 0; i < m; ++i) {
        const Point& prev = v[(i + m - 1) % m];
        const Point& next = v[(i + 1) % m];
        // dx1, dy1 run from the previous vertex to the next one, and dx2, dy2 from the previous
        // vertex to vertex i. Tiny x or y spreads on both mean a vertical or horizontal line, or a
        // repeated point.
        const double dx1 = next.x - prev.x, dy1 = next.y - prev.y;
        const double dx2 = v[i].x - prev.x, dy2 = v[i].y - prev.y;
        if (std::fabs(dx1) < 0.0001 && std::fabs(dx2) < 0.0001) return i;
        if (std::fabs(dy1) < 0.0001 && std::fabs(dy2) < 0.0001) return i;
        bool measured = false;
        double offset = 0.0;
        // offset is the horizontal gap between vertex i and the line prev–next at i's height; the
        // second form replaces the first when it is usable. For prev (0,0), i (1000,1000), next
        // (2000,2000): 1000·2000/1000 − 2000 = 0, so i is dropped.
        if (std::fabs(dy1) > 0.001) {
            offset = dx1 * dy2 / dy1 - dx2;
            measured = true;
        }
        if (std::fabs(dy2) > 0.001) {
            offset = dx2 * dy1 / dy2 - dx1;
            measured = true;
        }
        if (measured && std::fabs(offset) < 0.0001) return i;
    }
    return -1;
}

double turn(double from, double to) {
    // Wraps the step into −π..π so that a sweep across the atan2 seam counts as the short turn.
    double step = to - from;
    if (step > kPi) step -= 2.0 * kPi;
    if (step < -kPi) step += 2.0 * kPi;
    return step;
}

// A cut that the outline allows: the chain a..b at the tip goes, the moved chain end (if any) stays.
struct Cut {
    int a, b;   // chain ends, indices into the outline
    int moved;  // index of the moved chain end, or -1
    Point moved_to;
    Point p1, p2, p3, p4;
};

bool vertex_inside_piece(const Point& k, const Cut& c) {
    // Walks p1, p3, p4, p2 and back to p1. The turns sum to about ±2π for a point inside the piece
    // and about 0 outside, so π divides the two.
    const Point corners[5] = {c.p1, c.p3, c.p4, c.p2, c.p1};
    double sum = 0.0;
    for (int s = 0; s < 4; ++s) {
        double from = std::atan2(corners[s].y - k.y, corners[s].x - k.x);
        double to = std::atan2(corners[s + 1].y - k.y, corners[s + 1].x - k.x);
        sum += turn(from, to);
    }
    return std::fabs(sum) > kPi;
}

// True when no vertex of the remaining outline lies in the piece, touching it from outside aside.
bool piece_is_free(const std::vector<Point>& v, int p, int q, const Cut& c) {
    const int m = static_cast<int>(v.size());
    std::vector<bool> in_chain(m, false);
    // The chain a..b leaves with the tip, so its vertices, like the bounding neighbours p and q,
    // are not tested.
    for (int j = c.a;; j = (j + 1) % m) {
        in_chain[j] = true;
        if (j == c.b) break;
    }
    for (int k = 0; k < m; ++k) {
        if (k == p || k == q || in_chain[k]) continue;
        if (!(c.p1.x <= v[k].x && v[k].x <= c.p2.x)) continue;
        if (!vertex_inside_piece(v[k], c)) continue;
        const double prev_x = v[(k + m - 1) % m].x, next_x = v[(k + 1) % m].x;
        const int at_prev = classify_between(c.p1.x, c.p2.x, prev_x);
        const int at_next = classify_between(c.p1.x, c.p2.x, next_x);
        // A vertex on the left line whose neighbours are both at or left of that line only touches
        // the piece from outside.
        if (std::fabs(v[k].x - c.p1.x) < 0.0001 && at_prev <= 1 && at_next <= 1) continue;
        // A vertex on the right line is also let through when its next neighbour lies on that line
        // and its previous one is not beyond it.
        if (std::fabs(v[k].x - c.p2.x) < 0.0001 && at_next == 3 && at_prev <= 3) continue;
        return false;
    }
    return true;
}

// The cut at vertex i, when i is a left or right tip whose piece holds no other vertex.
bool find_cut(const std::vector<Point>& v, int i, Cut& cut) {
    const int m = static_cast<int>(v.size());
    int p = -1, q = -1;
    // p and q are the nearest vertices backward and forward whose x differs from vertex i by more
    // than 0.001 mm. The vertices between them share i's vertical and form the chain a..b.
    for (int s = 1, j = (i + m - 1) % m; s < m; ++s, j = (j + m - 1) % m) {
        if (std::fabs(v[j].x - v[i].x) > 0.001) {
            p = j;
            break;
        }
    }
    for (int s = 1, j = (i + 1) % m; s < m; ++s, j = (j + 1) % m) {
        if (std::fabs(v[j].x - v[i].x) > 0.001) {
            q = j;
            break;
        }
    }
    if (p < 0 || q < 0) return false;
    const int a = (p + 1) % m, b = (q + m - 1) % m;
    const double dp = v[p].x - v[i].x, dq = v[q].x - v[i].x;
    // The gap between the slopes to p and to q tells a convex tip from a notch. In clockwise order
    // at a left tip, p lies below and q above, so the slope to p is the smaller one and the gap is
    // at most 0.
    const double slope = (v[p].y - v[i].y) / dp - (v[q].y - v[i].y) / dq;
    const bool opens = std::fabs(slope) < 0.0001 || slope < 0.0;
    const bool left = dp > 0.0 && dq > 0.0 && opens;
    const bool right = dp < 0.0 && dq < 0.0 && opens;
    if (!left && !right) return false;

    cut.a = a;
    cut.b = b;
    cut.moved = -1;
    // The neighbour beyond the cut line keeps its place; its chain end is carried onto the cut line.
    Point p_side = v[p], q_side = v[q];
    if (v[p].x != v[q].x) {
        const bool q_farther = std::fabs(dq) > std::fabs(dp);
        if (q_farther) {
            // The cut line lies at the nearer neighbour's x. For b (0,0), q (4000,4000) and p.x =
            // 1000, the moved end lands at y = 4000 − 3000·4000/4000 = 1000.
            Point moved{v[p].x, v[q].y - (v[q].x - v[p].x) * (v[q].y - v[b].y) / (v[q].x - v[a].x)};
            cut.moved = b;
            cut.moved_to = moved;
            q_side = moved;
        } else {
            Point moved{v[q].x, v[p].y - (v[p].x - v[q].x) * (v[p].y - v[a].y) / (v[p].x - v[a].x)};
            cut.moved = a;
            cut.moved_to = moved;
            p_side = moved;
        }
    }
    // Clockwise, a left tip's chain rises from a to b with p below and q above. A right tip's
    // chain falls, so its corners are mirrored.
    if (left) {
        cut.p1 = v[a];
        cut.p2 = p_side;
        cut.p3 = v[b];
        cut.p4 = q_side;
    } else {
        cut.p1 = q_side;
        cut.p2 = v[b];
        cut.p3 = p_side;
        cut.p4 = v[a];
    }
    return piece_is_free(v, p, q, cut);
}

}  // namespace

namespace {

void divide_outline(const double* x, const double* y, std::int32_t n, Divider& divider,
                    std::string_view block_name) {
    if (n < 3) return;

    std::vector<Point> v(static_cast<std::size_t>(n));
    double twice_area = 0.0;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) division_failed(block_name);
        int j = (i + 1) % n;
        twice_area += x[i] * y[j] - x[j] * y[i];
    }
    // Outlines run clockwise; a counter-clockwise list is read backwards from its first vertex.
    for (int i = 0; i < n; ++i) {
        // Reads the list backwards from vertex 0: for n = 4 the order becomes 0, 3, 2, 1.
        int from = twice_area > 0.0 && i > 0 ? n - i : i;
        v[i] = Point{x[from] * 1000.0, y[from] * 1000.0};
    }

    // Every round drops a vertex or makes one more edge exactly vertical, so the rounds are bounded.
    const long round_limit = 2L * n + 8;
    for (long round = 0;; ++round) {
        if (round > round_limit) division_failed(block_name);
        if (v.size() < 3) break;
        int straight = straight_vertex(v);
        if (straight >= 0) {
            v.erase(v.begin() + straight);
            continue;
        }
        const int m = static_cast<int>(v.size());
        Cut cut{};
        bool found = false;
        // The first vertex in outline order whose cut is allowed is taken; if no vertex allows a
        // cut, the division stops.
        for (int i = 0; i < m && !found; ++i) found = find_cut(v, i, cut);
        if (!found) division_failed(block_name);

        emit_piece(divider, cut.p1, cut.p2, cut.p3, cut.p4);
        std::vector<Point> rest;
        rest.reserve(v.size());
        std::vector<bool> gone(m, false);
        for (int j = cut.a;; j = (j + 1) % m) {
            gone[j] = true;
            if (j == cut.b) break;
        }
        // The moved chain end stays, now at its place on the cut line, so the remaining outline
        // closes along the cut.
        if (cut.moved >= 0) {
            gone[cut.moved] = false;
            v[cut.moved] = cut.moved_to;
        }
        for (int j = 0; j < m; ++j) {
            if (!gone[j]) rest.push_back(v[j]);
        }
        v.swap(rest);
    }
}

}  // namespace

std::int32_t divide_polygon(const double* x, const double* y, std::int32_t n, PolygonDivision& division,
                            std::string_view block_name, DivisionFailure on_failure) {
    std::memset(&division, 0, sizeof division);
    Divider divider(division, block_name);
    std::int32_t result = 0;
    try {
        divide_outline(x, y, n, divider, block_name);
    } catch (const DivisionStopped&) {
        const std::string text = division_failure_text(block_name);
        // With end_run the engine ends here. Otherwise the box is shown and the pieces already
        // written are kept, and sorting below runs on them as well.
        if (on_failure == DivisionFailure::end_run) engine_fatal(text.c_str(), kova::MB_OK);
        kova::engine_message_box(text, "error", kova::MB_OK);
        result = -1;
    }
    divider.sort_pieces();
    return result;
}

}  // namespace kova::engine
