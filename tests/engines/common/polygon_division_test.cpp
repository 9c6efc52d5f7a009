/*
 * Tests divide_polygon, which splits a polygon outline into rectangle and triangle pieces and
 * records its cut lines. The main check compares the pieces' total area and first moments with
 * those of the outline, which polygon_moments computes by the shoelace sums. The same check runs
 * on the reversed outline and on the two parts of an outline cut at a water level. Small shapes
 * pin the exact pieces, their left-to-right order and the order of the cut lines. Outlines that
 * cannot be cut must fail with one fixed message naming the block, or, under report_and_go_on,
 * return -1 and keep what was found.
 */
#include "engines/common/polygon_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/cp932_codec.h"
#include "tests/engine_kit/engine_failure_kit.h"

using namespace kova::engine;

namespace {
using kova::test::failure_of;

// A test shape: a label used in failure messages and test names, and the vertex coordinates as two
// parallel lists.
struct Outline {
    const char* what;
    std::vector<double> x, y;
};

// Fills the whole result with 0x5a bytes first, so a field that divide_polygon leaves unwritten
// shows up as garbage instead of passing as zero. It also expects the return value 0, so outlines
// that are meant to fail go through failure_of.
PolygonDivision divide(const Outline& o, std::string_view name = "test") {
    PolygonDivision d;
    std::memset(&d, 0x5a, sizeof d);  // every output must be written
    EXPECT_EQ(divide_polygon(o.x.data(), o.y.data(), static_cast<int>(o.x.size()), d, name), 0);
    return d;
}

// Area and first moments of a simple polygon by the shoelace sums, whatever its orientation.
struct Moments {
    double area = 0, mx = 0, my = 0;  // mx = area * centroid x
};

// Each edge from i to j adds its cross product c; area is the sum of c/2. For the rectangle
// {0,0,3,3},{0,2,2,0} the terms are 0, -6, -6 and 0, which give an area of -6 and mx of -9, so
// after the flip the area is 6 and mx is 9 = 6 * 1.5.
Moments polygon_moments(const Outline& o) {
    Moments m;
    const size_t n = o.x.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo closes the outline, so the last vertex pairs with the first.
        size_t j = (i + 1) % n;
        double c = o.x[i] * o.y[j] - o.x[j] * o.y[i];
        m.area += c / 2;
        m.mx += (o.x[i] + o.x[j]) * c / 6;
        m.my += (o.y[i] + o.y[j]) * c / 6;
    }
    // All three sums are negated together. A list in either orientation then gives a positive
    // area, and moments equal to area times centroid.
    if (m.area < 0) m = {-m.area, -m.mx, -m.my};
    return m;
}

// A rectangle's area is base times height, and any other kind counts as a triangle at half that.
// Summing area times centroid gives moments comparable with polygon_moments.
Moments piece_moments(const PolygonDivision& d) {
    Moments m;
    for (int i = 0; i < d.piece_count; ++i) {
        double a = d.piece_base[i] * d.piece_height[i] * (d.piece_kind[i] == kPieceRectangle ? 1.0 : 0.5);
        m.area += a;
        m.mx += a * d.piece_cx[i];
        m.my += a * d.piece_cy[i];
    }
    return m;
}

Outline reversed(const Outline& o) {
    // Keeps the first vertex in place and lists the rest backward, so {a,b,c,d} becomes {a,d,c,b}:
    // the same start point with the opposite orientation.
    Outline r{o.what, {o.x[0]}, {o.y[0]}};
    for (size_t i = o.x.size() - 1; i > 0; --i) {
        r.x.push_back(o.x[i]);
        r.y.push_back(o.y[i]);
    }
    return r;
}

// The part of an outline at or below a level, walked as the block engine cuts at the water level.
Outline below_level(const Outline& o, double level) {
    Outline r{o.what, {}, {}};
    const size_t n = o.x.size();
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        // A vertex exactly on the level is kept here. For it the product in the crossing test is
        // zero, so no second point is added for the same spot.
        if (o.y[i] <= level) {
            r.x.push_back(o.x[i]);
            r.y.push_back(o.y[i]);
        }
        // The product is negative only when the edge's ends lie strictly on opposite sides of the
        // level. This also guarantees that the two y values differ, so the division that follows
        // is safe.
        if ((o.y[i] - level) * (o.y[j] - level) < 0) {
            // t is the fraction of the way from vertex i to vertex j. For the edge (0,0)-(0,2) at
            // level 1, t is 0.5 and the new point is (0,1).
            double t = (level - o.y[i]) / (o.y[j] - o.y[i]);
            r.x.push_back(o.x[i] + t * (o.x[j] - o.x[i]));
            r.y.push_back(level);
        }
    }
    return r;
}

// Negates y, keeps the part below the negated level, then negates y back. This yields the part at
// or above the level without a second clipping routine.
Outline above_level(const Outline& o, double level) {
    Outline flipped{o.what, o.x, {}};
    for (double v : o.y) flipped.y.push_back(-v);
    Outline r = below_level(flipped, -level);
    for (double& v : r.y) v = -v;
    return r;
}

// Built once as a function-local static. It serves both as the parameter list of the suite and as
// a plain list walked by the orientation test.
const std::vector<Outline>& shapes() {
    static const std::vector<Outline> all = {
        {"rectangle", {0, 0, 3, 3}, {0, 2, 2, 0}},
        {"right triangle", {0, 3, 3}, {0, 3, 0}},
        {"triangle without vertical side", {0, 2, 5}, {0, 4, 1}},
        {"trapezoid", {0, 1, 4, 5}, {0, 2, 2, 0}},
        {"trapezoid with a sloped top", {0, 0, 3, 3}, {0, 2, 3, 0}},
        {"steep parallelogram rising", {0, 0, 3, 3}, {0, 1, 4, 2}},
        {"steep parallelogram falling", {0, 0, 3, 3}, {3, 4, 1, 0}},
        {"four-corner block leaning back", {10, 11, 13, 12}, {1, 3, 3, 1}},
        {"L shape", {0, 0, 1, 1, 3, 3}, {0, 4, 4, 1, 1, 0}},
        {"L shape listed from its foot", {3, 3, 0, 0, 1, 1}, {1, 0, 0, 4, 4, 1}},
        {"U shape open at the top", {0, 0, 1, 1, 2, 2, 3, 3}, {0, 3, 3, 1, 1, 3, 3, 0}},
        {"C shape open to the right", {0, 0, 3, 3, 1, 1, 3, 3}, {0, 3, 3, 2, 2, 1, 1, 0}},
        {"V notch from the right", {0, 0, 4, 4, 1, 4, 4}, {0, 4, 4, 3, 2, 1, 0}},
        {"notch from the left", {0, 0, 3, 0, 0, 5, 5}, {0, 2, 2.5, 3, 5, 5, 0}},
        {"caisson with footings", {0, 0, 0.5, 0.5, 9.5, 9.5, 10, 10}, {0, 1, 1, 10, 10, 1, 1, 0}},
        {"wall with a sloped back", {0, 0.5, 2, 2, 4, 4}, {0, 5, 5, 3, 2, 0}},
        {"pentagon without vertical sides", {0, 2, 5, 6, 3}, {1, 4, 3.5, 0.5, -1}},
        {"L block with haunch", {-2, -2, 0.4, 0.4, 0.9, 4.5, 4.5}, {-8.5, -7.8, -7.8, -2, -2, -7.9, -8.5}},
        {"rectangle with a point on its top", {0, 0, 1.5, 3, 3}, {0, 2, 2, 2, 0}},
        {"rectangle with a repeated corner", {0, 0, 0, 3, 3}, {0, 2, 2, 2, 0}},
    };
    return all;
}

// An empty fixture, used only to run each test over every outline in shapes().
class DivisionOfAShape : public ::testing::TestWithParam<Outline> {};

TEST_P(DivisionOfAShape, PiecesAddUpToTheOutlineInBothOrientations) {
    const Outline& o = GetParam();
    Moments expected = polygon_moments(o);
    // Keeps out degenerate shapes, whose near-zero totals would make the comparisons below
    // meaningless.
    ASSERT_GT(expected.area, 0.1) << o.what;
    for (const Outline& listed : {o, reversed(o)}) {
        PolygonDivision d = divide(listed);
        ASSERT_GT(d.piece_count, 0) << o.what;
        Moments got = piece_moments(d);
        EXPECT_NEAR(got.area, expected.area, 1e-9) << o.what;
        EXPECT_NEAR(got.mx, expected.mx, 1e-9) << o.what;
        EXPECT_NEAR(got.my, expected.my, 1e-9) << o.what;
        for (int i = 0; i < d.piece_count; ++i) {
            EXPECT_TRUE(d.piece_kind[i] == kPieceTriangle || d.piece_kind[i] == kPieceRectangle);
            EXPECT_GT(d.piece_base[i], 0) << o.what << " piece " << i;
            EXPECT_GT(d.piece_height[i], 0) << o.what << " piece " << i;
        }
        // Because divide fills everything with 0x5a, these zeros show that divide_polygon clears
        // the piece and line slots past the counts it reports.
        for (int i = d.piece_count; i < kDivisionCapacity; ++i) {
            EXPECT_EQ(d.piece_kind[i], 0);
            EXPECT_EQ(d.piece_cx[i], 0.0);
        }
        for (int i = d.line_count; i < kDivisionCapacity; ++i) EXPECT_EQ(d.line_x1[i], 0.0);
    }
}

// Each piece's corners outline that piece: its area and centroid, three corners for a triangle and four
// for a rectangle, the pieces in their sorted order.
TEST_P(DivisionOfAShape, EachPiecesCornersOutlineIt) {
    const Outline& o = GetParam();
    for (const Outline& listed : {o, reversed(o)}) {
        const PolygonDivision d = divide(listed);
        for (int i = 0; i < d.piece_count; ++i) {
            const int n = d.piece_corner_count[i];
            // A rectangle must list four corners and a triangle three. Only then does the shoelace
            // sum over the corners describe the piece.
            ASSERT_EQ(n, d.piece_kind[i] == kPieceRectangle ? 4 : 3) << o.what << " piece " << i;
            Outline corners{"piece", {}, {}};
            for (int k = 0; k < n; ++k) {
                corners.x.push_back(d.piece_corner_x[i][k]);
                corners.y.push_back(d.piece_corner_y[i][k]);
            }
            const Moments m = polygon_moments(corners);
            const double area =
                d.piece_base[i] * d.piece_height[i] * (d.piece_kind[i] == kPieceRectangle ? 1.0 : 0.5);
            EXPECT_NEAR(m.area, area, 1e-9) << o.what << " piece " << i;
            // The shoelace moment divided by the shoelace area is the centroid of the corners. It
            // must match the centroid the division reports.
            EXPECT_NEAR(m.mx / m.area, d.piece_cx[i], 1e-9) << o.what << " piece " << i;
            EXPECT_NEAR(m.my / m.area, d.piece_cy[i], 1e-9) << o.what << " piece " << i;
        }
    }
}

TEST_P(DivisionOfAShape, BothPartsCutAtAWaterLevelAddUpToTheWhole) {
    const Outline& o = GetParam();
    Moments whole = polygon_moments(o);
    double low = *std::min_element(o.y.begin(), o.y.end());
    double high = *std::max_element(o.y.begin(), o.y.end());
    // Levels at 37% and 50% of the height. For the 0-to-2 rectangle these are 0.74 and 1.
    for (double f : {0.37, 0.5}) {
        double level = low + f * (high - low);
        Moments sum;
        // Each part is divided on its own. Since the two parts share only the cut at the level,
        // their sums must equal the whole.
        for (const Outline& part : {above_level(o, level), below_level(o, level)}) {
            Moments m = piece_moments(divide(part));
            sum.area += m.area;
            sum.mx += m.mx;
            sum.my += m.my;
        }
        EXPECT_NEAR(sum.area, whole.area, 1e-9) << o.what << " at " << level;
        EXPECT_NEAR(sum.mx, whole.mx, 1e-9) << o.what << " at " << level;
        EXPECT_NEAR(sum.my, whole.my, 1e-9) << o.what << " at " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DivisionOfAShape, ::testing::ValuesIn(shapes()), [](const auto& info) {
    std::string name;
    // Characters other than letters and digits become '_', because test names must be identifiers:
    // "four-corner block" becomes "four_corner_block". The cast to unsigned char keeps isalnum
    // defined for bytes above 127.
    for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Expected values for one piece. In the tests below, kind is 4 for rectangles and 3 for triangles.
struct Piece {
    double cx, cy, base, height;
    int kind;
};
struct Line {
    double x1, y1, x2, y2;
};

// The counts are asserted first, so the loops never index past the expected lists. Pieces and
// lines are compared in order, within 1e-12.
void expect_division(const PolygonDivision& d, const std::vector<Piece>& pieces,
                     const std::vector<Line>& lines) {
    ASSERT_EQ(d.piece_count, static_cast<int>(pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(d.piece_cx[i], pieces[i].cx, 1e-12) << "piece " << i;
        EXPECT_NEAR(d.piece_cy[i], pieces[i].cy, 1e-12) << "piece " << i;
        EXPECT_NEAR(d.piece_base[i], pieces[i].base, 1e-12) << "piece " << i;
        EXPECT_NEAR(d.piece_height[i], pieces[i].height, 1e-12) << "piece " << i;
        EXPECT_EQ(d.piece_kind[i], pieces[i].kind) << "piece " << i;
    }
    ASSERT_EQ(d.line_count, static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(d.line_x1[i], lines[i].x1, 1e-12) << "line " << i;
        EXPECT_NEAR(d.line_y1[i], lines[i].y1, 1e-12) << "line " << i;
        EXPECT_NEAR(d.line_x2[i], lines[i].x2, 1e-12) << "line " << i;
        EXPECT_NEAR(d.line_y2[i], lines[i].y2, 1e-12) << "line " << i;
    }
}

TEST(DividePolygon, ARectangleIsOnePieceWithItsTopRightAndBottomAsLines) {
    // The rectangle 3 by 2 has its centroid at (1.5, 1). Its cut lines are its top, its right side
    // downward and its bottom leftward; the left side is not among them.
    expect_division(divide({"", {0, 0, 3, 3}, {0, 2, 2, 0}}), {{1.5, 1, 3, 2, 4}},
                    {{0, 2, 3, 2}, {3, 2, 3, 0}, {3, 0, 0, 0}});
    // a point on the top edge is dropped before any cut: nothing changes
    expect_division(divide({"", {0, 0, 1.5, 3, 3}, {0, 2, 2, 2, 0}}), {{1.5, 1, 3, 2, 4}},
                    {{0, 2, 3, 2}, {3, 2, 3, 0}, {3, 0, 0, 0}});
}

TEST(DividePolygon, ARightTriangleIsOnePieceWithItsVerticalLegAsLine) {
    // The triangle (0,0) (3,3) (3,0) has its centroid at ((0+3+3)/3, (0+3+0)/3) = (2, 1), with
    // base 3 and height 3.
    expect_division(divide({"", {0, 3, 3}, {0, 3, 0}}), {{2, 1, 3, 3, 3}}, {{3, 3, 3, 0}});
    // found from its right-hand corner first, the piece is the same
    expect_division(divide({"", {3, 0, 3}, {0, 0, 3}}), {{2, 1, 3, 3, 3}}, {{3, 3, 3, 0}});
}

TEST(DividePolygon, ASlopedTopGivesATriangleAboveARectangleListedTopFirst) {
    // triangle (0,2) (3,3) (3,2): centroid (2, 7/3); rectangle 3 x 2 below it
    expect_division(divide({"", {0, 0, 3, 3}, {0, 2, 3, 0}}), {{2, 7.0 / 3, 3, 1, 3}, {1.5, 1, 3, 2, 4}},
                    {{3, 3, 3, 2}, {0, 2, 3, 2}, {3, 2, 3, 0}, {3, 0, 0, 0}});
}

TEST(DividePolygon, ASteepStripIsCutIntoTwoTrianglesAlongItsDiagonal) {
    // rising: (0,1) (3,4) (3,2) of area 3 and (0,0) (0,1) (3,2) of area 1.5
    expect_division(divide({"", {0, 0, 3, 3}, {0, 1, 4, 2}}), {{2, 7.0 / 3, 2, 3, 3}, {1, 1, 1, 3, 3}},
                    {{0, 1, 3, 2}, {3, 4, 3, 2}});
    // falling: (0,4) (0,3) (3,1) and (0,3) (3,1) (3,0), area 1.5 each
    expect_division(divide({"", {0, 0, 3, 3}, {3, 4, 1, 0}}), {{1, 8.0 / 3, 1, 3, 3}, {2, 4.0 / 3, 1, 3, 3}},
                    {{0, 3, 3, 1}, {3, 1, 3, 0}});
}

TEST(DividePolygon, PiecesAreSortedFromLeftToRightWhileTheCutLinesKeepTheirOrder) {
    // Listed from the foot of an L, the foot (right) is cut first and the stem (left) second.
    expect_division(divide({"", {3, 3, 0, 0, 1, 1}, {1, 0, 0, 4, 4, 1}}),
                    {{0.5, 2, 1, 4, 4}, {2, 0.5, 2, 1, 4}},
                    {{1, 1, 3, 1},
                     {3, 1, 3, 0},
                     {3, 0, 1, 0},  // the foot
                     {0, 4, 1, 4},
                     {1, 4, 1, 0},
                     {1, 0, 0, 0}});
}

TEST(DividePolygon, ATrapezoidIsCutAtEachCornerFromTheLeft) {
    // triangle (0,0) (1,2) (1,0), rectangle from x 1 to 4, triangle (4,0) (4,2) (5,0)
    expect_division(divide({"", {0, 1, 4, 5}, {0, 2, 2, 0}}),
                    {{2.0 / 3, 2.0 / 3, 1, 2, 3}, {2.5, 1, 3, 2, 4}, {13.0 / 3, 2.0 / 3, 1, 2, 3}},
                    {{1, 2, 1, 0}, {1, 2, 4, 2}, {4, 2, 4, 0}, {4, 0, 1, 0}});
    // points on its sloped sides are dropped before any cut, so they add no cut of their own
    expect_division(divide({"", {0, 0.5, 1, 4, 4.75, 5}, {0, 1, 2, 2, 0.5, 0}}),
                    {{2.0 / 3, 2.0 / 3, 1, 2, 3}, {2.5, 1, 3, 2, 4}, {13.0 / 3, 2.0 / 3, 1, 2, 3}},
                    {{1, 2, 1, 0}, {1, 2, 4, 2}, {4, 2, 4, 0}, {4, 0, 1, 0}});
}

// Only the counts and centroids are compared, and with exact equality rather than a tolerance. The
// reversed list must therefore be divided in the very same steps.
TEST(DividePolygon, ACounterClockwiseListIsDividedAsItsClockwiseReverse) {
    for (const Outline& o : shapes()) {
        PolygonDivision cw = divide(o), ccw = divide(reversed(o));
        ASSERT_EQ(ccw.piece_count, cw.piece_count) << o.what;
        for (int i = 0; i < cw.piece_count; ++i) {
            EXPECT_EQ(ccw.piece_cx[i], cw.piece_cx[i]) << o.what;
            EXPECT_EQ(ccw.piece_cy[i], cw.piece_cy[i]) << o.what;
        }
    }
}

TEST(DividePolygon, NoPiecesFromFewerThanThreePointsOrAStraightOutline) {
    // An empty outline, two points, three collinear points, and four collinear points that double
    // back. divide still expects a return of 0, so these are not failures.
    for (const Outline& o : {Outline{"", {}, {}}, Outline{"", {0, 1}, {0, 1}},
                             Outline{"", {0, 1, 2}, {0, 1, 2}}, Outline{"", {0, 2, 4, 2}, {0, 0, 0, 0}}}) {
        PolygonDivision d = divide(o);
        EXPECT_EQ(d.piece_count, 0);
        EXPECT_EQ(d.line_count, 0);
        // The kind of the first slot must also be cleared, even though there are no pieces to
        // write.
        EXPECT_EQ(d.piece_kind[0], 0);
    }
}

// The block name in code page 932 bytes, which the error message is expected to quote.
std::string name_bytes() {
    return kova::cp932_from_utf8("壁体A");
}

// This message box holds a backslash followed by n, where the stderr report of the
// report_and_go_on test has a real line break.
const char kCannotCut[] = "error:  ERROR:ブロック分割 \\n《壁体A》";

TEST(DividePolygonFailure, AnOutlineThatCannotBeCutFailsTheRunNamingTheBlock) {
    // crossing itself
    Outline bow{"", {0, 2, 2, 0}, {0, 2, 0, 2}};
    EXPECT_EQ(failure_of([&] { divide(bow, name_bytes()); }).box(), kCannotCut);
    // a point that is not a number
    Outline nan{"", {0, 0, std::numeric_limits<double>::quiet_NaN(), 3}, {0, 2, 2, 0}};
    EXPECT_EQ(failure_of([&] { divide(nan, name_bytes()); }).box(), kCannotCut);
}

TEST(DividePolygonFailure, AnOutlineNeedingMoreThanAHundredPiecesFailsWithTheSameError) {
    // A comb of 40 teeth on a base: each tooth a rectangle, each gap a cut of the base, 80 and more pieces
    // and more than 100 cut lines.
    Outline comb{"", {0}, {0}};
    // Tooth t rises from y 1 to 3 between x 2t and 2t+1, so the last tooth ends at x 79 and the
    // base runs on to x 80. With the start point and the base's two end corners, the list has 163
    // vertices.
    for (int t = 0; t < 40; ++t) {
        comb.x.insert(comb.x.end(), {2.0 * t, 2.0 * t, 2.0 * t + 1, 2.0 * t + 1});
        comb.y.insert(comb.y.end(), {1, 3, 3, 1});
    }
    comb.x.insert(comb.x.end(), {80, 80});
    comb.y.insert(comb.y.end(), {1, 0});
    EXPECT_EQ(failure_of([&] { divide(comb, name_bytes()); }).box(), kCannotCut);
}

TEST(DividePolygon, ADivisionThatMayGoOnReportsAndKeepsThePiecesFoundBefore) {
    Outline comb{"", {0}, {0}};
    for (int t = 0; t < 40; ++t) {
        comb.x.insert(comb.x.end(), {2.0 * t, 2.0 * t, 2.0 * t + 1, 2.0 * t + 1});
        comb.y.insert(comb.y.end(), {1, 3, 3, 1});
    }
    comb.x.insert(comb.x.end(), {80, 80});
    comb.y.insert(comb.y.end(), {1, 0});
    Outline bow{"", {0, 2, 2, 0}, {0, 2, 0, 2}};
    for (const Outline* o : {&comb, &bow}) {
        // Not pre-filled: this test reads only the counts and centroids, which the division
        // reports even when it fails.
        PolygonDivision d;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(divide_polygon(o->x.data(), o->y.data(), static_cast<int>(o->x.size()), d, name_bytes(),
                                 DivisionFailure::report_and_go_on),
                  -1);
        // Under report_and_go_on the message goes to stderr with a real line break and a closing
        // newline, and the call returns -1.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "error:  ERROR:ブロック分割 \n《壁体A》\n");
        EXPECT_LE(d.piece_count, kDivisionCapacity);
        EXPECT_LE(d.line_count, kDivisionCapacity);
        if (o == &comb) {
            // the cut lines run out first: the pieces cut before them stay
            EXPECT_EQ(d.line_count, kDivisionCapacity);
            EXPECT_GT(d.piece_count, 30);
        }
        // what was found stays sorted by the x of its upper-left corner: centroids never run back by a
        // whole tooth
        for (int i = 1; i < d.piece_count; ++i) EXPECT_GT(d.piece_cx[i], d.piece_cx[i - 1] - 2.0) << i;
    }
}

// Eight teeth keep the division within kDivisionCapacity. The base 16 by 1 and eight teeth 1 by 2
// give an area of 32.
TEST(DividePolygon, ACombWithinTheCapacityDividesCompletely) {
    Outline comb{"", {0}, {0}};
    for (int t = 0; t < 8; ++t) {
        comb.x.insert(comb.x.end(), {2.0 * t, 2.0 * t, 2.0 * t + 1, 2.0 * t + 1});
        comb.y.insert(comb.y.end(), {1, 3, 3, 1});
    }
    comb.x.insert(comb.x.end(), {16, 16});
    comb.y.insert(comb.y.end(), {1, 0});
    Moments expected = polygon_moments(comb);
    EXPECT_DOUBLE_EQ(expected.area, 16 + 8 * 2);  // base 16 x 1 and eight teeth 1 x 2
    Moments got = piece_moments(divide(comb));
    EXPECT_NEAR(got.area, expected.area, 1e-9);
    EXPECT_NEAR(got.mx, expected.mx, 1e-9);
    EXPECT_NEAR(got.my, expected.my, 1e-9);
}

}  // namespace
