/*
 * Builds the upper outer contour of the wall body from the block outlines in the shared design
 * record. find_rear_top_corner must run first, because trace_wall_contour compares each placed
 * point with rear_corner but never sets it. The trace starts at the point find_contour_start finds
 * and walks the current block's vertices in order. When a step meets another block's outline, the
 * trace switches to that block at the nearest meeting point. It stops at the rear corner, at a
 * point straight below it, or at a point left of the last one. Overflowing the fixed point arrays
 * ends the run through engine_fatal.
 */
#include "engines/common/wall_contour.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engines/common/angle_units.h"
#include "engines/common/block_outline.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/round_to_unit.h"
#include "engines/common/surcharge_flags.h"

namespace kova::engine {

namespace {

// A negative type marks an empty slot.
bool holds_block(int slot) {
    return design.wall_blk[slot].type >= 0;
}

// Each axis is compared on its own with a tolerance of 0.0001.
bool coincide(SectionPoint a, SectionPoint b) {
    return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001;
}

SectionPoint vertex(int slot, int index) {
    SectionPoint v{};
    get_block_vertex(slot, index, v.x, v.y);
    return v;
}

// The message names a block only once the trace has chosen one (traced_slot >= 0); it is declared
// noreturn, so callers continue as if the write never happened.
[[noreturn]] void contour_failed(const WallContour& contour) {
    std::string text = " ERROR:壁体輪郭 \n《";
    if (contour.traced_slot >= 0) {
        text += design.wall_blk[contour.traced_slot].head().name;
    }
    text += "》";
    engine_fatal(text.c_str(), kova::MB_OK);
}

// x and y are rounded with rnd when stored.
struct Crossing {
    int slot, index;  // the block and the end vertex of the edge crossed
    double x, y;
};

// c is where the step meets the other block; b, the end of that block's edge, gives the direction
// the trace would take from c.
struct Candidate {
    SectionPoint c;
    int slot, index;  // the other block and the end vertex of its edge
    SectionPoint b;
};

// Points where the step P -> V meets another block's outline at a vertex: where a vertex of the other
// block lies on the step, or where V lies on an edge of the other block.
std::vector<Candidate> meeting_points(int current, SectionPoint p, SectionPoint v) {
    std::vector<Candidate> found;
    for (int slot = 0; slot < kWallBlockSlots; ++slot) {
        if (slot == current || !holds_block(slot)) continue;
        std::int32_t first = 0, end = 0;
        get_outline_range(slot, first, end);
        for (int j = first; j < end; ++j) {
            // The last vertex joins back to the first, closing the outline.
            const int next = j + 1 < end ? j + 1 : first;
            const SectionPoint a = vertex(slot, j), b = vertex(slot, next);
            // Edges starting or ending at P, or ending at V, are never counted, so an edge shared
            // with the step's ends is not a meeting.
            if (coincide(p, a) || coincide(p, b) || coincide(v, b)) continue;
            // V on the start of another block's edge means that block runs on from V towards b.
            if (coincide(v, a)) {
                found.push_back({v, slot, next, b});
                continue;
            }
            SectionPoint c{};
            const int where = intersect_segments(p.x, p.y, v.x, v.y, a.x, a.y, b.x, b.y, c.x, c.y);
            // A crossing inside both segments is not taken; it must fall on the other edge's start
            // a or on V, as the return code allows.
            const bool taken = (where == 0 && (coincide(c, a) || coincide(c, v))) ||
                               (where == 1 && coincide(c, v)) || (where == 2 && coincide(c, a));
            if (taken) found.push_back({c, slot, next, b});
        }
    }
    return found;
}

// The nearest meeting point; of equally near ones the one turning most to the left, the later on a tie.
const Candidate& choose(const std::vector<Candidate>& found, SectionPoint p) {
    // A candidate farther than 999.9 leaves least at 999.9; if none lies within 0.0001 of it, no
    // best is found and the first candidate is returned.
    double least = 999.9;
    for (const Candidate& k : found) {
        double d = std::hypot(k.c.x - p.x, k.c.y - p.y);
        if (d <= least) least = d;
    }
    const Candidate* best = nullptr;
    double best_turn = 0.0;
    for (const Candidate& k : found) {
        if (std::fabs(std::hypot(k.c.x - p.x, k.c.y - p.y) - least) >= 0.0001) continue;
        double t =
            2.0 * kPi - (std::atan2(p.y - k.c.y, p.x - k.c.x) - std::atan2(k.b.y - k.c.y, k.b.x - k.c.x));
        // Keeps t within 0 to 2pi.
        if (t < 0.0) t += 2.0 * kPi;
        if (t > 2.0 * kPi) t -= 2.0 * kPi;
        if (best == nullptr || t >= best_turn) {
            best = &k;
            best_turn = t;
        }
    }
    return best != nullptr ? *best : found.front();
}

enum class Step { kGoOn, kFinished };

// Places the next contour point: the rear corner ends the walk, so does a point straight below it
// (taken as the corner) or a point that turns back to the left (dropped).
Step place(WallContour& c, SectionPoint point, bool below_or_at_corner) {
    const SectionPoint corner = c.rear_corner;
    if (coincide(point, corner)) {
        append_contour_point(c, point.x, point.y);
        return Step::kFinished;
    }
    // Vertices of the walked block (true) also finish level with the corner; meeting points
    // (false) only strictly below it.
    const bool under_corner = below_or_at_corner ? point.y <= corner.y : point.y < corner.y;
    if (std::fabs(point.x - corner.x) < 0.0001 && under_corner) {
        // The corner's own coordinates are stored, not the point's, so this ending lands exactly
        // on rear_corner.
        append_contour_point(c, corner.x, corner.y);
        return Step::kFinished;
    }
    // A point left of the last placed one is not stored.
    if (c.contour_count > 0 && point.x < c.contour_x[c.contour_count - 1]) return Step::kFinished;
    append_contour_point(c, point.x, point.y);
    return Step::kGoOn;
}

}  // namespace

// The capacity is checked before writing; contour_load is left as it was, which is 0 after a
// trace's reset.
void append_contour_point(WallContour& c, double x, double y) {
    if (c.contour_count >= kContourCapacity) contour_failed(c);
    c.contour_x[c.contour_count] = x;
    c.contour_y[c.contour_count] = y;
    ++c.contour_count;
}

// after must lie between -1 and contour_count - 1. With 3 points and after 0, points 1 and 2 move
// to 2 and 3, and the new point becomes point 1.
void insert_contour_point(WallContour& c, int after, double x, double y, double load) {
    if (c.contour_count >= kContourCapacity) contour_failed(c);
    for (int i = c.contour_count; i > after + 1; --i) {
        c.contour_x[i] = c.contour_x[i - 1];
        c.contour_y[i] = c.contour_y[i - 1];
        c.contour_load[i] = c.contour_load[i - 1];
    }
    c.contour_x[after + 1] = x;
    c.contour_y[after + 1] = y;
    c.contour_load[after + 1] = load;
    ++c.contour_count;
}

void find_rear_top_corner(WallContour& contour) {
    SectionPoint& rear_corner = contour.rear_corner;
    // With no block of a counted type, the corner stays at this value.
    rear_corner = {-9999.9, -9999.9};
    for (int slot = 0; slot < kWallBlockSlots; ++slot) {
        const int type = design.wall_blk[slot].type;
        // Only types from kBlockPolygon to kBlockCatalogue count.
        if (type < kBlockPolygon || type > kBlockCatalogue) continue;
        std::int32_t first = 0, end = 0;
        get_outline_range(slot, first, end);
        for (int j = first; j < end; ++j) {
            const SectionPoint v = vertex(slot, j);
            // Exact comparisons, without tolerance: on an equal x only the higher y is kept.
            if (v.x > rear_corner.x) {
                rear_corner = v;
            } else if (v.x == rear_corner.x && v.y > rear_corner.y) {
                rear_corner.y = v.y;
            }
        }
    }
}

int find_contour_start(const std::int32_t (&load_present)[3], std::int32_t& slot, std::int32_t& index,
                       double& x, double& y) {
    slot = 0;
    index = 0;
    x = 0.0;
    y = 0.0;
    bool any_right = false;
    // Checks against entry 0's start whatever load_present says, and stops at the first block that
    // has a vertex to its right.
    for (int s = 0; s < kWallBlockSlots && !any_right; ++s) {
        if (!holds_block(s)) continue;
        std::int32_t first = 0, end = 0;
        get_outline_range(s, first, end);
        for (int j = first; j < end; ++j) {
            if (vertex(s, j).x > design.top_load[0][kLoadXmin]) any_right = true;
        }
    }
    if (!any_right) return -1;

    std::vector<Crossing> crossings;
    // Entries are tried in order; the first present one that yields any crossing is the only one
    // used.
    for (int entry = 0; entry < 3 && crossings.empty(); ++entry) {
        if (load_present[entry] != 1) continue;
        const double sx = design.top_load[entry][kLoadXmin];
        for (int s = 0; s < kWallBlockSlots; ++s) {
            if (!holds_block(s)) continue;
            std::int32_t first = 0, end = 0;
            get_outline_range(s, first, end);
            for (int j = first; j < end; ++j) {
                const int next = j + 1 < end ? j + 1 : first;
                const SectionPoint a = vertex(s, j), b = vertex(s, next);
                double cx = 0.0, cy = 0.0;
                if (intersect_segments(sx, 100.0, sx, -100.0, a.x, a.y, b.x, b.y, cx, cy) == 0) {
                    // The end vertex index is the one the trace continues from.
                    crossings.push_back({s, next, rnd(cx), rnd(cy)});
                }
            }
        }
    }
    if (crossings.empty()) return -1;

    const Crossing* chosen = &crossings.front();
    for (const Crossing& c : crossings) {
        // Strict >, so the first of equally high crossings is kept.
        if (c.y > chosen->y) chosen = &c;
    }
    const double top = chosen->y;
    double end_y = -999.9;
    for (const Crossing& c : crossings) {
        // end_y is the highest end vertex among crossings at the top height.
        if (c.y >= top) end_y = std::fmax(end_y, vertex(c.slot, c.index).y);
    }
    // Of the edges through the top point, the one that rises most and then runs on to the right.
    double end_x = 999.9;
    for (const Crossing& c : crossings) {
        if (c.y < top) continue;
        const SectionPoint e = vertex(c.slot, c.index);
        // With c.x = 2 and ends (3, 7) and (4, 7), both at end_y 7, the one at x = 3 is chosen.
        // With no end to the right, the highest crossing stays chosen.
        if (e.y == end_y && e.x < end_x && e.x > c.x) {
            end_x = e.x;
            chosen = &c;
        }
    }
    slot = chosen->slot;
    index = chosen->index;
    x = chosen->x;
    y = chosen->y;
    return 0;
}

int trace_wall_contour(const std::int32_t (&load_present)[3], WallContour& contour) {
    contour.contour_count = 0;
    std::memset(contour.contour_x, 0, sizeof contour.contour_x);
    std::memset(contour.contour_y, 0, sizeof contour.contour_y);
    std::memset(contour.contour_load, 0, sizeof contour.contour_load);
    // No block is named if the trace fails before a start is found.
    contour.traced_slot = -1;

    std::int32_t current = 0, current_index = 0;
    SectionPoint p{};
    if (find_contour_start(load_present, current, current_index, p.x, p.y) != 0) {
        contour.contour_count = 0;
        return -1;
    }
    contour.traced_slot = current;
    append_contour_point(contour, p.x, p.y);
    // A start already at the corner gives a one-point contour.
    bool finished = coincide(p, contour.rear_corner);

    // Every pass either places a point or ends the walk, and the contour's room ends it at the latest.
    while (!finished) {
        std::int32_t first = 0, end = 0;
        get_outline_range(current, first, end);
        const int n = end - first;
        bool changed_block = false;
        // k runs up to n, so the walk returns to the entry vertex and closes the outline.
        for (int k = 0; k <= n && !finished && !changed_block; ++k) {
            int j = current_index + k;
            if (j >= end) j -= n;
            const SectionPoint v = vertex(current, j);
            // A step from P to itself has no length; P becomes the vertex before the entry index,
            // so meeting_points gets a real segment.
            if (coincide(v, p)) p = vertex(current, current_index > first ? current_index - 1 : end - 1);

            const std::vector<Candidate> found = meeting_points(current, p, v);
            // With no meeting point, the vertex is placed and the walk stays on this block.
            if (found.empty()) {
                finished = place(contour, v, true) == Step::kFinished;
                p = v;
                continue;
            }
            const Candidate& next = choose(found, p);
            finished = place(contour, next.c, false) == Step::kFinished;
            p = next.c;
            // The trace continues on the other block from the end vertex of the edge it met, and
            // the scan restarts there.
            current = next.slot;
            current_index = next.index;
            contour.traced_slot = current;
            changed_block = true;
        }
    }
    return 0;
}

}  // namespace kova::engine
