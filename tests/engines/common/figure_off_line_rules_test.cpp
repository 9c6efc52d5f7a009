// The rules by which a level's text that can be read nowhere beside its line or on its row stands off its
// line with a thin leader: which places it looks at, in which order, and which of them it takes. Each case
// draws a small figure through the figure's own calls and reads the placed figure back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/common/figure_labels.h"
#include "engines/common/figure_levels.h"
#include "engines/common/figure_page.h"
#include "report_records/drawing_records.h"
#include "tests/engines/common/figure_label_kit.h"

namespace {

using kova::DrawingFile;
using kova::DrawingRecord;
using kova::DrawingRecords;
using kova::kHeavyLine;
using kova::kThinLine;
using kova::PageBox;
using kova::PageSegment;
using namespace kova::engine;
using namespace kova::engine::figure_test;

// Other levels' lines 130 apart on the text's own side, from page x 3740 toward the title band, along
// page y `from` to `to`: no column beside those rows holds a place.
void lines_every_130(DrawingFile& file, int from, int to) {
    for (int x = 3740; x > 400; x -= 130) level_line(file, x, from, to);
}

// The anchor the text "-20.000" of off_line_figure takes, with its leader, where it can be read.
::testing::AssertionResult stands_at(const DrawingRecords& f, int x, int y) {
    const auto t = texts(f, "-20.000");
    if (t.size() != 1 || leader_of(f, "-20.000") == nullptr)
        return ::testing::AssertionFailure() << "no text with a leader";
    if (t[0].v[0] != x || t[0].v[1] != y)
        return ::testing::AssertionFailure() << "at " << t[0].v[0] << "," << t[0].v[1];
    return ::testing::AssertionSuccess();
}

// Along its line the places off it lie 30 units apart (under half a letter's length): a short level line
// at 3720 from page y `start` on, beside the nearest column (3781), leaves the text's letters room only
// where they end more than the clearance before it; the first such place, 30, 60 or 90 back from its drawn
// anchor (1450).
TEST(FigureOffLineRules, ATextOffItsLineLooksAlongItsLineEveryThirtyUnits) {
    struct Case {
        int start;  // of the short line
        int y;      // the anchor it takes
    };
    for (const Case c : {Case{1455, 1420}, Case{1425, 1390}, Case{1395, 1360}}) {
        const DrawingRecords f = off_line_figure(
            [&](DrawingFile& file, const FigurePage&) { level_line(file, 3720, c.start, 1600); });
        ASSERT_TRUE(readable_with_its_leader(f, "-20.000", 3900, 1000, 1500)) << c.start;
        EXPECT_TRUE(stands_at(f, 3781, c.y)) << c.start;
    }
}

// A water level's name beside its line at page x 480, whose own side the title band's rule at 400 closes,
// stands off its line on the other side with its letters as far from the line as they stood on its own side
// (14 units: the anchor 2 * 480 - 466 + 70 = 564), moved column by column (15 units) away from it: the
// first column, or where another level's line at 560 strikes the nearer ones, the first whose letters
// stand more than a letter's height (70) beyond it.
TEST(FigureOffLineRules, AWaterNameOffItsLineOnItsOtherSideStandsAsFarFromItAsOnItsOwnSide) {
    struct Case {
        bool struck;
        int x;  // the anchor it takes
    };
    for (const Case c : {Case{false, 564 + 15}, Case{true, 564 + 10 * 15}}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            if (c.struck) level_line(file, 560, 900, 1600);
            level_line(file, 480, 1000, 1500);
            put_level_label(file, page, 466, 1450, "H.W.L  +1.800", 480, 1000, 1500, 1500, 1,
                            LabelKind::kWater);
        });
        ASSERT_TRUE(readable_with_its_leader(f, "H.W.L  +1.800", 480, 1000, 1500)) << c.struck;
        const DrawingRecord t = texts(f, "H.W.L  +1.800")[0];
        EXPECT_EQ(t.v[0], c.x) << c.struck;
        EXPECT_EQ(t.v[1], 1450) << c.struck;
    }
}

// Once a column holds a readable place, the three columns after it are looked at too (2.25 mm), for one
// that costs less, and no more. The text's line runs exactly along its letters (page y 1205 to 1450), so
// that each column holds one place; short heavy lines just past its letters' end (page y 1470), one 10
// units beyond each of the first `near` readable columns (the seventh on), come within the clearance of a
// heavy line of that column and of the nearer ones. The text takes the first column clear of them where it
// lies at most three columns beyond the seventh, else the fewest-struck of those four: the tenth.
TEST(FigureOffLineRules, ATextOffItsLineLooksAtMostThreeColumnsFartherForACheaperPlace) {
    struct Case {
        int near;  // columns from the seventh with a heavy line within their clearance
        int x;     // the anchor it takes
    };
    for (const Case c : {Case{1, 3766}, Case{3, 3736}, Case{4, 3736}, Case{5, 3736}}) {
        const DrawingRecords f = off_line_figure(
            [&](DrawingFile& file, const FigurePage&) {
                for (int k = 0; k < c.near; ++k)
                    file.line(3791 - 15 * k, 1470, 3791 - 15 * k, 1480, 0, kHeavyLine);
            },
            1450, 1205);
        ASSERT_TRUE(readable_with_its_leader(f, "-20.000", 3900, 1205, 1450)) << c.near;
        EXPECT_TRUE(stands_at(f, c.x, 1450)) << c.near;
    }
}

// Of the places as near as the nearest readable one or a little farther, the text takes one that keeps its
// levels' order too. "+1.000" (its line at 2940, from page y 1000 to 1200) stands on its row beyond its
// line's end, page y 1215 to 1425; "-1.000" (its line at 3000, to 1500), struck beside its line by the
// other's text and by a line at 3050, stands off it on the rows of "+1.000": the nearest place is below
// "+1.000", beyond the line at 3050 (the eighth column of its other side, 3204), its leader crossing that
// line (and a second at 3060); a column farther on its own side, above "+1.000", its leader would cross
// nothing, but there it reads above the higher level's text. (A lowest level's line at 3950, "-9.000", ends
// the stack below, so that the place above "+1.000" does not lie past its far end.)
TEST(FigureOffLineRules, ATextOffItsLineKeepsItsLevelsOrderAmongThePlacesALittleFarther) {
    for (const int crossed : {1, 2}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            level_line(file, 3050, 1000, 1500);
            if (crossed == 2) level_line(file, 3060, 1000, 1500);
            level_line(file, 2896, 900, 1200);
            level_line(file, 2940, 1000, 1200);
            put_level_label(file, page, beside_line_x(2940, 70), 1190, "+1.000", 2940, 1000, 1200, 1800, 1);
            level_line(file, 3000, 1000, 1500);
            put_level_label(file, page, beside_line_x(3000, 70), 1450, "-1.000", 3000, 1000, 1500, 1500, 1);
            level_line(file, 3950, 1000, 1500);
            put_level_label(file, page, beside_line_x(3950, 70), 1450, "-9.000", 3950, 1000, 1500, 1500, 1);
        });
        ASSERT_TRUE(readable_with_its_leader(f, "-1.000", 3000, 1000, 1500)) << crossed;
        const PageBox higher = kova::text_box(texts(f, "+1.000")[0]);
        const DrawingRecord lower = texts(f, "-1.000")[0];
        EXPECT_EQ(higher.y1, 1215) << crossed;
        EXPECT_GT(kova::text_box(lower).x1, higher.x2) << crossed;
        EXPECT_EQ(lower.v[0], 3204) << crossed;
    }
}

// Off its line, the places are looked at in the order of their leaders' whole lengths, across the line and
// along it. Its own side is struck beside its line up to the twelfth column (a level line at 3780, which
// runs on past the line's end to page y `end`), and the columns nearer than the seventh on its row beyond
// the end too (the lines at 3856 and 3950): a place beyond the end with a leader along the line from its
// end is taken where that is shorter than the leader straight across to the twelfth column (188).
TEST(FigureOffLineRules, ATextOffItsLineStandsWhereItsWholeLeaderIsShortest) {
    struct Case {
        int end;   // of the line at 3780
        int x, y;  // the anchor it takes
    };
    for (const Case c : {Case{1500, 3781, 1770}, Case{1800, 3706, 1450}, Case{2200, 3706, 1450}}) {
        const DrawingRecords f = off_line_figure(
            [&](DrawingFile& file, const FigurePage&) { level_line(file, 3780, 900, c.end); }, 3000);
        ASSERT_TRUE(readable_with_its_leader(f, "-20.000", 3900, 1000, 1500)) << c.end;
        EXPECT_TRUE(stands_at(f, c.x, c.y)) << c.end;
        const PageSegment leader = kova::record_segments(*leader_of(f, "-20.000"))[0];
        EXPECT_LE(std::hypot(leader.x2 - leader.x1, leader.y2 - leader.y1), 188) << c.end;
    }
}

// Of two places as near, or one a little farther, a place beside its line is the better than one on its row
// beyond the line's end. A level line at 3830 (page y 1000 to 1400) strikes the seventh and eighth columns
// beside the line and on its row beyond the end nearer than page y 1650; the seventh column there is the
// nearest readable place, the ninth beside the line two columns farther: the text stands beside its line,
// its leader crossing the line at 3830.
TEST(FigureOffLineRules, ATextOffItsLineStandsBesideItsLineRatherThanBeyondItsEndAsNear) {
    for (const int row_end : {3000, 4000}) {
        const DrawingRecords f = off_line_figure(
            [&](DrawingFile& file, const FigurePage&) { level_line(file, 3830, 1000, 1400); }, row_end);
        ASSERT_TRUE(readable_with_its_leader(f, "-20.000", 3900, 1000, 1500)) << row_end;
        EXPECT_TRUE(stands_at(f, 3751, 1450)) << row_end;
    }
}

// A text off its line stands on its row beyond either end of the line: here the row runs back to page y 400,
// past the line's start (1000), and every column beside the line is struck (other levels' lines 130 apart
// from page y `from` on, and the line at 3856 from page y 300 on). It takes the seventh column on that row,
// its leader from the line's start, at the first place back along the row (30 apart) whose letters end more
// than the clearance before the other lines.
TEST(FigureOffLineRules, ATextOffItsLineStandsOnItsRowBeyondTheStartOfItsLine) {
    struct Case {
        int from;  // of the other levels' lines
        int y;     // the anchor it takes
    };
    for (const Case c : {Case{900, 885}, Case{1000, 975}}) {
        const DrawingRecords f = off_line_figure(
            [&](DrawingFile& file, const FigurePage&) {
                level_line(file, 3856, 300, 900);
                lines_every_130(file, c.from, 1600);
            },
            400);
        ASSERT_TRUE(readable_with_its_leader(f, "-20.000", 3900, 1000, 1000)) << c.from;
        EXPECT_TRUE(stands_at(f, 3781, c.y)) << c.from;
    }
}

// Of places that cost alike, the one with the shorter leader. Every column beside the line is struck (other
// levels' lines 130 apart along it) and so is every place on its row beyond the end as far as the lines
// reach (page y 1500); short thin lines across the seventh column at page y 1400 and 1590 strike its places
// there up to page y 1830. The nearest readable place is the eighth column at 1770 (a leader 129 long,
// the letters from 1525 on); the seventh column at 1860 costs as little, and its leader is longer (157).
TEST(FigureOffLineRules, OfTwoPlacesOffItsLineThatCostAlikeTheTextTakesTheOneWithTheShorterLeader) {
    for (const int row_end : {3000, 4000}) {
        const DrawingRecords f = off_line_figure(
            [&](DrawingFile& file, const FigurePage&) {
                lines_every_130(file, 900, 1500);
                for (const int y : {1400, 1590}) file.line(3779, y, 3781, y, 0, kThinLine);
            },
            row_end);
        ASSERT_TRUE(readable_with_its_leader(f, "-20.000", 3900, 1500, 1500)) << row_end;
        EXPECT_TRUE(stands_at(f, 3766, 1770)) << row_end;
    }
}

// Two leaders near each other read as one line between two texts: a text's leader keeps more than the
// clearance (12) from every other leader. "-20.000" (its line at 3900, to page y 1500) stands off its line
// beyond its end first, with a leader from the end; "-21.000" (its line at `line`, to page y 1600), struck
// beside its line too, stands where its leader keeps clear of that one.
TEST(FigureOffLineRules, ALeaderKeepsClearOfAnotherLeader) {
    for (const int line : {3820, 3860}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            level_line(file, 3856, 900, 3000);
            level_line(file, 3950, 900, 3000);
            lines_every_130(file, 900, 1500);
            level_line(file, 3900, 1000, 1500);
            put_level_label(file, page, 3886, 1450, "-20.000", 3900, 1000, 1500, 3000, 1);
            level_line(file, line, 1000, 1600);
            put_level_label(file, page, beside_line_x(line, 70), 1590, "-21.000", line, 1000, 1600, 3000, 1);
        });
        ASSERT_TRUE(readable_with_its_leader(f, "-20.000", 3900, 1000, 1500)) << line;
        ASSERT_TRUE(readable_with_its_leader(f, "-21.000", line, 1000, 1600)) << line;
        EXPECT_FALSE(kova::segments_meet(kova::record_segments(*leader_of(f, "-20.000"))[0],
                                         kova::record_segments(*leader_of(f, "-21.000"))[0], kLabelClearance))
            << line;
    }
}

}  // namespace
