// The buckets that find what may meet a place on a figure's page, and the test of a segment against a box
// that every look makes: a look at a box finds every line that meets it (the looks that count each line
// met with no margin rely on it), and an upright or level line is answered by its extent exactly as the
// clipping answers it.
#include "engines/common/figure_page_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "report_records/drawing_records.h"

using kova::PageBox;
using kova::PageSegment;
using kova::engine::label_placement::GridSegment;
using kova::engine::label_placement::PageGrid;
using kova::engine::label_placement::span_of;

namespace {

// Page x and y from well beyond the grid's border buckets on one side to beyond them on the other.
int page_value(std::mt19937& random) {
    return std::uniform_int_distribution<int>(-2000, 9000)(random);
}

// Upright, level and slanting lines, some long, some a point; boxes from a point to a long text's room.
PageSegment random_segment(std::mt19937& random) {
    const int kind = std::uniform_int_distribution<int>(0, 3)(random);
    const int x = page_value(random), y = page_value(random);
    const int reach = std::uniform_int_distribution<int>(0, kind == 3 ? 40 : 6000)(random);
    const int other = std::uniform_int_distribution<int>(-reach, reach)(random);
    switch (kind) {
        case 0:
            return {x, y, x, y + other, 1};
        case 1:
            return {x, y, x + other, y, 1};
        default:
            return {x, y, x + std::uniform_int_distribution<int>(-reach, reach)(random), y + other, 1};
    }
}

PageBox random_box(std::mt19937& random) {
    const int x = page_value(random), y = page_value(random);
    return {x, y, x + std::uniform_int_distribution<int>(0, 300)(random),
            y + std::uniform_int_distribution<int>(0, 4000)(random)};
}

std::set<int> visited(const PageGrid<GridSegment>& grid, const PageBox& box, int margin) {
    std::set<int> ids;
    grid.visit(box, margin, [&](const GridSegment& e) {
        ids.insert(e.id);
        return true;
    });
    return ids;
}

TEST(FigurePageGrid, ALookAtABoxFindsEveryLineThatMeetsItAndNoneTakenBack) {
    std::mt19937 random(20261216);
    for (int round = 0; round < 40; ++round) {
        PageGrid<GridSegment> grid;
        std::vector<PageSegment> segments;
        std::vector<int> clearances;
        for (int k = 0; k < 60; ++k) {
            segments.push_back(random_segment(random));
            clearances.push_back(k % 2 == 0 ? 12 : 24);
            grid.add_segment(segments.back(), clearances.back(),
                             {k, span_of(segments.back()), clearances.back()});
        }
        // Every third line taken back: no look finds it.
        for (int k = 0; k < 60; k += 3) grid.remove_segment(segments[k], clearances[k], k);
        for (int look = 0; look < 40; ++look) {
            const PageBox box = random_box(random);
            const std::set<int> found = visited(grid, box, 0);
            for (int k = 0; k < 60; ++k) {
                if (k % 3 == 0) {
                    EXPECT_EQ(found.count(k), 0U) << "taken back: " << k;
                    continue;
                }
                if (!kova::segment_meets_box(segments[k], box, 0)) continue;
                EXPECT_EQ(found.count(k), 1U) << "line " << k << " from (" << segments[k].x1 << ", "
                                              << segments[k].y1 << ") to (" << segments[k].x2 << ", "
                                              << segments[k].y2 << ") meets the box at (" << box.x1 << ", "
                                              << box.y1 << ")";
            }
        }
    }
}

TEST(FigurePageGrid, AnEntryKeepsItsLinesExtentAndThatExtentGrownByItsClearance) {
    const PageSegment s{300, 900, 100, 400, 1};
    const GridSegment e(7, span_of(s), 24);
    EXPECT_EQ(e.id, 7);
    EXPECT_EQ((std::vector<int>{e.span.x1, e.span.y1, e.span.x2, e.span.y2}),
              (std::vector<int>{100, 400, 300, 900}));
    EXPECT_EQ((std::vector<int>{e.reach.x1, e.reach.y1, e.reach.x2, e.reach.y2}),
              (std::vector<int>{76, 376, 324, 924}));
}

// An upright or level segment against a box, within a clearance: the quick answer by its extent against
// the clipping's, on the edges (touching, one unit off, at a corner) and at random.
TEST(SegmentMeetsBox, AnUprightOrLevelLineIsAnsweredByItsExtentAsTheClippingAnswersIt) {
    const PageBox box{100, 200, 150, 600};
    struct Case {
        PageSegment s;
        int clearance;
        bool meets;
    };
    const Case cases[] = {
        {{90, 0, 90, 1000, 1}, 10, true},     // upright, touching the grown left side
        {{89, 0, 89, 1000, 1}, 10, false},    // one unit farther
        {{0, 610, 1000, 610, 1}, 10, true},   // level, touching the grown bottom
        {{0, 611, 1000, 611, 1}, 10, false},  // one unit farther
        {{160, 610, 160, 700, 1}, 10, true},  // at the grown corner (the box grown square, as the clip)
        {{161, 610, 161, 700, 1}, 10, false},
        {{120, 300, 120, 300, 1}, 0, true},   // a point inside
        {{151, 300, 151, 300, 1}, 0, false},  // a point just beside
        {{0, 400, 99, 400, 1}, 0, false},     // level, ending a unit short
        {{0, 400, 100, 400, 1}, 0, true},     // level, ending on the side
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kova::segment_meets_box(c.s, box, c.clearance), c.meets)
            << c.s.x1 << "," << c.s.y1 << " to " << c.s.x2 << "," << c.s.y2 << " within " << c.clearance;
        EXPECT_EQ(kova::slant_meets_box(c.s, box, c.clearance), c.meets);
    }
    std::mt19937 random(16122026);
    std::uniform_int_distribution<int> at(0, 800), clearance(0, 30);
    for (int k = 0; k < 20000; ++k) {
        const int x = at(random), y = at(random), other = at(random);
        const PageSegment s = k % 2 == 0 ? PageSegment{x, y, x, other, 1} : PageSegment{x, y, other, y, 1};
        const int c = clearance(random);
        ASSERT_EQ(kova::segment_meets_box(s, box, c), kova::slant_meets_box(s, box, c))
            << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2 << " within " << c;
    }
}

}  // namespace
