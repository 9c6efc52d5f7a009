// One small figure for each rule of the label placement that decides where a text of a figure stands:
// each case draws the lines and texts that make the rule the one that decides, places the labels through
// the figure's own calls (put_level_label, put_band_label, put_row_label, put_piece_label,
// put_figure_label) and reads the placed figure back from its records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engines/common/figure_labels.h"
#include "engines/common/figure_levels.h"
#include "engines/common/figure_page.h"
#include "report_records/drawing_records.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/common/figure_label_kit.h"

namespace {

using kova::DrawingFile;
using kova::DrawingRecord;
using kova::DrawingRecords;
using kova::kHeavyLine;
using kova::kNormalLine;
using kova::kThinLine;
using kova::PageBox;
using kova::PageSegment;
using namespace kova::engine;
using namespace kova::engine::figure_test;

// The lines of the figure, but the record `except`, that come within the clearance of the box.
std::vector<std::string> lines_near(const DrawingRecords& f, const PageBox& box, int clearance,
                                    const DrawingRecord* except = nullptr) {
    std::vector<std::string> out;
    for (const DrawingRecord& r : f.records)
        for (const PageSegment& s : kova::record_segments(r))
            if (&r != except && kova::segment_meets_box(s, box, clearance))
                out.push_back(std::to_string(s.x1) + "," + std::to_string(s.y1) + " " + std::to_string(s.x2) +
                              "," + std::to_string(s.y2));
    return out;
}

// The other texts of the figure (not the title) that the box runs into or comes near (texts_meet).
std::vector<std::string> texts_near(const DrawingRecords& f, const DrawingRecord& text) {
    std::vector<std::string> out;
    const PageBox box = kova::text_box(text);
    for (const DrawingRecord& r : f.records)
        if (r.kind == 'K' && r.v[0] != kFigureTitleX && !(r == text) &&
            texts_meet(kova::text_box(r), r.v[3], box, text.v[3]))
            out.push_back(r.text);
    return out;
}

// Where nothing can be read, a water level's name stands where the fewest lines strike it, however many
// strike each place (a name over a hatched area). Its own place and one other along its line, each struck
// by a number of thin lines across its letters: it takes the place struck by fewer.
TEST(FigurePlacementRules, AWaterNameWithNoReadablePlaceStandsWhereFewestLinesStrikeIt) {
    struct Case {
        int own, other;  // lines across each place
    };
    const int step = 600, y = 3000;
    for (const Case c : {Case{3, 2}, Case{2, 3}, Case{300, 200}, Case{200, 300}}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            for (const auto& [at, count] : {std::pair{y, c.own}, std::pair{y + step, c.other}})
                for (int k = 0; k < count; ++k) {
                    const int across = at - 10 - 430 * k / count;
                    file.line(1900, across, 2000, across, 0, kThinLine);
                }
            LabelLeeway l;
            l.kind = LabelKind::kWater;
            l.step_y = step;
            l.forward = 1;
            l.line_x = 2014;
            put_figure_label(file, page, 2000, y, 70, "H.W.L  +1.000", l);
        });
        const auto t = texts(f, "H.W.L  +1.000");
        ASSERT_EQ(t.size(), 1u) << c.own << " / " << c.other;
        EXPECT_EQ(t[0].v[1], c.own < c.other ? y : y + step) << c.own << " / " << c.other;
    }
}

// A block letter whose block holds no clear place near its point finds the one gap in its block where it
// can be read: a long narrow block (a slab) full of texts but for a gap a little wider than the letter.
TEST(FigurePlacementRules, ABlockLetterFindsTheOneGapInItsCrowdedBlock) {
    const int x1 = 1000, x2 = 1100, y1 = 1000, y2 = 3000;
    // The gaps, each wide enough for the letter and a little more than half a letter's clearance each side.
    for (const int gap : {1798, 1000 + 42 * 23, 1000 + 42 * 31}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            LabelLeeway around;
            around.kind = LabelKind::kLetter;
            around.ring = 17;
            around.rings = 12;
            const int xs[] = {x1, x2, x2, x1}, ys[] = {y1, y1, y2, y2};
            for (int k = 0; k < 4; ++k) {
                file.line(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], 0, kHeavyLine);
                around.room.push_back(
                    PageSegment{xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], kHeavyLine});
            }
            // Texts of ten letters (350 long) end to end along the block, but for the gap [gap - 19, gap +
            // 54].
            for (int end = gap - 19; end > y1; end -= 360) put_figure_text(file, 1080, end, 70, "1111111111");
            for (int start = gap + 54; start < y2; start += 360)
                put_figure_text(file, 1080, std::min(start + 350, y2 - 1), 70, "1111111111");
            put_figure_label(file, page, 1085, 1400, 70, "A", around);
        });
        const auto a = texts(f, "A");
        ASSERT_EQ(a.size(), 1u) << gap;
        const PageBox box = kova::text_box(a[0]);
        EXPECT_TRUE(box.x1 > x1 && box.x2 < x2 && box.y1 > y1 && box.y2 < y2)
            << gap << ": A at " << a[0].v[0] << "," << a[0].v[1];
        for (const DrawingRecord& r : f.records) {
            if (r.kind == 'K' && r.text == "1111111111") {
                EXPECT_FALSE(kova::boxes_meet(kova::text_box(r), box, 0))
                    << gap << ": A at " << a[0].v[0] << "," << a[0].v[1] << " on the text at " << r.v[1];
            }
        }
    }
}

// A label keeps at least the clearance from another text where it can: a dimension number drawn side by
// side with another, a few units apart, slides along its line until the two stand apart.
TEST(FigurePlacementRules, ALabelStandsClearOfANearbyTextWhereItCan) {
    for (const int apart : {2, 8}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            put_figure_text(file, 2000 - apart, 1500, 60, "9.999");
            LabelLeeway along;
            along.step_y = kLabelStep;
            along.forward = along.back = 40;
            put_figure_label(file, page, 2060, 1500, 60, "2.500", along);
        });
        const auto t = texts(f, "2.500");
        ASSERT_EQ(t.size(), 1u) << apart;
        EXPECT_EQ(texts_near(f, t[0]), std::vector<std::string>{}) << apart << ": at " << t[0].v[1];
    }
}

// Pushed along its ladder, a text stands at the nearest column either way where it can be read: its letters
// more than twice the clearance (24) from another level's line and its column more than the clearance from
// it, clear of a heavy line by twice the clearance. In off_line_figure the lines at 3856 and 3950 close every
// column below its own (3900): its letters end before 3832, 14 before its column, and its column keeps off
// 3856, so it stands at 3843 (anchor 3829); a block's corner (a heavy line at 3786, page y 1240 to 1260)
// across those letters pushes it to the first column that keeps 24 from it, its letters farther: 3761
// (anchor 3747).
// Among lines 20 apart from page x `first` to 2100 (level_among_lines, its line at 2000), it takes the
// nearer of the columns just before the first line (1887, 113 away) and just past the last (2209, 209 away):
// the one after, where the lines begin at 1800.
TEST(FigurePlacementRules, APushedTextStandsAtTheNearestColumnEitherWay) {
    struct Case {
        const char* what;
        std::function<DrawingRecords()> figure;
        int line_x;  // of its level
        int x;       // the anchor it takes
    };
    const auto among = [](int first) {
        return [first] {
            return placed([&](DrawingFile& file, const FigurePage& page) {
                for (int x = first; x <= 2100; x += 20) level_line(file, x, 900, 1600);
                level_line(file, 2000, 1000, 1500);
                put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 1500, 1);
            });
        };
    };
    const Case cases[] = {
        {"the nearest column", [] { return off_line_figure([](DrawingFile&, const FigurePage&) {}); }, 3900,
         3829},
        {"a column clear of a corner",
         [] {
             return off_line_figure([](DrawingFile& file, const FigurePage&) {
                 file.line(3786, 1240, 3786, 1260, 0, kHeavyLine);
             });
         },
         3900, 3747},
        {"the nearer column above", among(1900), 2000, 1873},
        {"the nearer column below", among(1800), 2000, 2195},
    };
    for (const Case& c : cases) {
        const DrawingRecords f = c.figure();
        ASSERT_TRUE(pushed_with_its_leader(f, "-20.000", c.line_x, 1000, 1500)) << c.what;
        const DrawingRecord t = texts(f, "-20.000")[0];
        EXPECT_EQ(t.v[0], c.x) << c.what;
        EXPECT_EQ(t.v[1], 1450) << c.what;
        EXPECT_EQ(note(f), "") << c.what;
    }
}

// A level's line at page x 480, beside the title band's rule at 400, where its text cannot stand on its
// own side: pushed toward the section, its own line bent to the first column whose letters keep twice the
// clearance from the heavy rule (letters from 425, 14 before the column at 509: the anchor 495). An
// elevation whose other side is struck by another level's line beside it (at 530: its letters 35 and the
// column 21 from it).
TEST(FigurePlacementRules, ALevelsTextIsPushedTowardTheSectionWhereItsOwnSideIsOffThePage) {
    struct Case {
        const char* what;
        const char* text;
        LabelKind kind;
        bool struck;  // another level's line at 530 on the other side
    };
    for (const Case& c : {Case{"an elevation", "-20.000", LabelKind::kElevation, true}}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            if (c.struck) level_line(file, 530, 900, 1600);
            level_line(file, 480, 1000, 1500);
            put_level_label(file, page, 466, 1450, c.text, 480, 1000, 1500, 1500, 1, c.kind);
        });
        ASSERT_TRUE(pushed_with_its_leader(f, c.text, 480, 1000, 1500)) << c.what;
        EXPECT_EQ(texts(f, c.text)[0].v[0], 495) << c.what;
        EXPECT_EQ(note(f), "") << c.what;
    }
}

// A layer's value whose usual places a water level's line through its band strikes: on its row, at the
// nearest of the band's other columns that can be read, on the side of the water line where it was drawn.
// The columns run from the one whose letters touch the band's top line, a quarter of a letter (17) apart,
// or the band's width in sixteen steps where that is more (22 across 400, 35 across 600): the value
// stands in the column nearest its drawn anchor (2163, 2263, 2363) among those that come nearest no line,
// or where every column near it comes within the clearance of a line (in the band 200 wide), nearest no
// more lines than the others.
TEST(FigurePlacementRules, ALayersValueTakesTheNearestColumnOfItsBand) {
    struct Case {
        int width;  // of the band, from page x 2000
        int x;      // the anchor it takes
    };
    const int top = 2000;
    for (const Case c : {Case{200, 2074 + 6 * 17}, Case{400, 2074 + 10 * 22}, Case{600, 2074 + 9 * 35}}) {
        const int bottom = top + c.width, m = (top + bottom) / 2;
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            level_line(file, top, 1000, 2600);
            level_line(file, bottom, 1000, 2600);
            level_line(file, m, 1000, 2600);
            put_band_label(file, page, m + 63, 1825, "phi=30.0", 1000, 2600, top, bottom, 4000);
        });
        const auto phi = texts(f, "phi=30.0");
        ASSERT_EQ(phi.size(), 1u) << c.width;
        const PageBox box = kova::text_box(phi[0]);
        EXPECT_GT(box.x1, m + kTouchClearance) << c.width;
        EXPECT_LT(box.x2, bottom - kTouchClearance) << c.width;
        EXPECT_EQ(phi[0].v[0], c.x) << c.width;
        EXPECT_EQ(phi[0].v[1], 1825) << c.width;
    }
}

// A layer's value stands in its own band's rows (or on its row beyond the band's end), never across the
// band's line in the next layer's band, where it would read as that layer's: here a water level's line
// through the middle of a band 90 wide strikes every place across it, and the bands on either side are
// clear.
TEST(FigurePlacementRules, ALayersValueNeverStandsInTheNextLayersBand) {
    const int top = 2000, bottom = 2090, m = 2045;
    const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
        for (const int x : {top - 300, top, m, bottom, bottom + 300}) level_line(file, x, 1000, 2600);
        put_band_label(file, page, m + 63, 1825, "phi=30.0", 1000, 2600, top, bottom, 4000);
    });
    const auto phi = texts(f, "phi=30.0");
    ASSERT_EQ(phi.size(), 1u);
    const PageBox box = kova::text_box(phi[0]);
    EXPECT_TRUE(box.x1 >= top && box.x2 <= bottom) << "at " << phi[0].v[0] << "," << phi[0].v[1];
    EXPECT_GT(box.y1, 2600) << "at " << phi[0].v[0] << "," << phi[0].v[1];
}

// A layer's value beside its band, with a thin leader across the band's line: the leader strikes no
// text, the layer's other values in the band among them.
TEST(FigurePlacementRules, ABandsLeaderStrikesNoText) {
    const int top = 2000, bottom = 2100, m = 2050;
    for (const int first : {1140, 1100, 1060}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            level_line(file, top, 1000, 2600);
            level_line(file, bottom, 1000, 2600);
            for (int y = first; y <= 2600; y += 200)
                put_band_label(file, page, m + 35, y, "XXXX", 1000, 2600, top, bottom, 4000);
            put_figure_text(file, m + 35, 2900, 70, "+9.000");
            put_band_label(file, page, m + 63, 1825, "phi=30.0", 1000, 2600, top, bottom, 4000);
        });
        const DrawingRecord* leader = leader_of(f, "phi=30.0");
        ASSERT_NE(leader, nullptr) << first;
        const PageSegment l = kova::record_segments(*leader)[0];
        for (const DrawingRecord& r : f.records) {
            if (r.kind == 'K' && r.text != "phi=30.0") {
                EXPECT_FALSE(kova::segment_meets_box(l, kova::text_box(r), kTouchClearance))
                    << first << ": the leader at " << l.y1 << " strikes " << r.text << " at " << r.v[1];
            }
        }
    }
}

// The band of ABandsLeaderStrikesNoText (page x 2000 to 2100), its value "phi=30.0" standing beside it with a
// thin leader; the figure draws `more` after the band's lines.
DrawingRecords band_value_figure(const Draw& more) {
    const int top = 2000, bottom = 2100, m = 2050;
    return placed([&](DrawingFile& file, const FigurePage& page) {
        level_line(file, top, 1000, 2600);
        level_line(file, bottom, 1000, 2600);
        more(file, page);
        for (int y = 1140; y <= 2600; y += 200)
            put_band_label(file, page, m + 35, y, "XXXX", 1000, 2600, top, bottom, 4000);
        put_figure_text(file, m + 35, 2900, 70, "+9.000");
        put_band_label(file, page, m + 63, 1825, "phi=30.0", 1000, 2600, top, bottom, 4000);
    });
}

// A band's leader crosses only the band's own line, never a water level's line through the band. Here a water
// level's line at 2075 runs through the band (page x 2000 to 2100) and strikes every place in it, and a text
// stands on the band's row beyond its end: the value stands beside the band with a thin leader from the
// band's middle (2050), beside its upper line, not beside its lower line, nearer, where the leader would
// cross the water level's line too. Where short thin lines across the first five columns beside the upper
// line strike them, it stands in the sixth.
TEST(FigurePlacementRules, ABandsLeaderCrossesOnlyTheBandsOwnLine) {
    struct Case {
        bool struck;  // the first five columns beside the upper line
        int x;        // the anchor it takes
    };
    for (const Case c : {Case{false, 1979}, Case{true, 1904}}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            for (const int x : {2000, 2075, 2100}) level_line(file, x, 1000, 2600);
            if (c.struck)
                for (int y = 1000; y <= 2600; y += 40) file.line(1930, y, 1990, y, 0, kThinLine);
            put_figure_text(file, 2085, 2900, 70, "+9.000");
            put_band_label(file, page, 2113, 1825, "phi=30.0", 1000, 2600, 2000, 2100, 4000);
        });
        const DrawingRecord* leader = leader_of(f, "phi=30.0");
        ASSERT_NE(leader, nullptr) << c.struck;
        const PageSegment l = kova::record_segments(*leader)[0];
        EXPECT_EQ(l.x1, 2050) << c.struck;
        std::vector<int> crossed;
        for (const DrawingRecord& r : f.records)
            for (const PageSegment& s : kova::record_segments(r))
                if (&r != leader && s.x1 == s.x2 && kova::segments_meet(s, l, 0)) crossed.push_back(s.x1);
        EXPECT_EQ(crossed, std::vector<int>{2000}) << c.struck;
        EXPECT_EQ(texts(f, "phi=30.0")[0].v[0], c.x) << c.struck;
    }
}

// A side of the band where a level line runs beyond it all along the band holds no place for its value
// (beside it, the value would read as the next layer's): there the value stands on the band's other side.
// A level line beyond the band's lower line (at 2300) along only part of the band (page y 1000 to 1500)
// closes no side: the value stands beside the lower line on the rows the line leaves free.
TEST(FigurePlacementRules, ALevelLineAllAlongABandClosesThatSideToItsValue) {
    struct Case {
        int end;     // of the level line at 2300, from page y 1000
        bool lower;  // the value beside the band's lower line
    };
    for (const Case c : {Case{2600, false}, Case{1500, true}}) {
        const DrawingRecords f = band_value_figure(
            [&](DrawingFile& file, const FigurePage&) { level_line(file, 2300, 1000, c.end); });
        const auto phi = texts(f, "phi=30.0");
        ASSERT_EQ(phi.size(), 1u) << c.end;
        ASSERT_NE(leader_of(f, "phi=30.0"), nullptr) << c.end;
        const PageBox box = kova::text_box(phi[0]);
        EXPECT_EQ(box.x1 > 2100, c.lower) << c.end << ": at " << box.x1 << "-" << box.x2;
        if (c.lower) {
            EXPECT_LT(box.x2, 2300) << c.end;
            EXPECT_GT(box.y1, 1500) << c.end;
        }
    }
}

// A load's value that can be read nowhere on its row (the water level's mark across its place, lines
// across every other place) stays where it was drawn, beside its arrows, and is printed.
TEST(FigurePlacementRules, ALoadsValueWithNoReadablePlaceStaysWhereItWasDrawn) {
    const DrawingRecords f = placed([](DrawingFile& file, const FigurePage& page) {
        file.line(2000, 1000, 2000, 2600, 0, kNormalLine);
        put_water_level_mark(file, 2000, 1700);
        for (int y = 1000; y <= 2600; y += 40) {
            file.line(1930, y, 1985, y, 0, kThinLine);
            file.line(2015, y, 2070, y, 0, kThinLine);
        }
        put_row_label(file, page, 1986, 1950, "w = 0.000kN/m2", 2000, 1000, 2600, LabelKind::kLoadValue);
    });
    const auto t = texts(f, "w = 0.000kN/m2");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].v[0], 1986);
    EXPECT_EQ(t[0].v[1], 1950);
    EXPECT_EQ(note(f), "");
}

// The page of the piece tests: a world point (x, y) at page x 3000 - 100 y and page y 5000 - 100 x.
FigurePage piece_page() {
    FigurePage page;
    page.xmin = 0;
    page.ymin = 0;
    page.s = 100;
    page.X0 = 3000;
    page.Y0 = 5000;
    return page;
}

// The piece from section x 20 to 30 and y 0 to 20: page x 1000 to 3000, page y 2000 to 3000.
std::vector<PageSegment> piece_room() {
    return {{3000, 3000, 1000, 3000, kHeavyLine},
            {1000, 3000, 1000, 2000, kHeavyLine},
            {1000, 2000, 3000, 2000, kHeavyLine},
            {3000, 2000, 3000, 3000, kHeavyLine}};
}

// A piece number that its block's outline strikes where it was drawn, near the piece's edge, moves the
// least it must inside its piece: its letters clear the outline by the clearance of a heavy line (24), the
// places around its point lying a quarter of its size (12) apart.
TEST(FigurePlacementRules, APieceNumberStruckByItsOutlineMovesTheLeastItMust) {
    const FigurePage page = piece_page();
    const std::vector<PageSegment> room = piece_room();
    struct Case {
        double x;   // the number's point, section x; its anchor at page y 5000 - 100 x + 12
        int least;  // the least move that clears the outline at page y 3000 by more than 24
    };
    for (const Case c : {Case{20.1, 27}, Case{20.15, 22}}) {
        const DrawingRecords f = placed_on(page, [&](DrawingFile& file, const FigurePage& p) {
            for (const PageSegment& s : room) file.line(s.x1, s.y1, s.x2, s.y2, 0, kHeavyLine);
            put_piece_label(file, p, c.x, 10, 7, room);
        });
        const auto t = texts(f, "7");
        ASSERT_EQ(t.size(), 1u) << c.x;
        const PageBox box = kova::text_box(t[0]);
        EXPECT_EQ(lines_near(f, box, 2 * kLabelClearance), std::vector<std::string>{})
            << c.x << " at " << t[0].v[0] << "," << t[0].v[1];
        const int drawn_y = page.page_y(c.x) + 12;
        const int moved = std::abs(t[0].v[0] - 2025) + std::abs(t[0].v[1] - drawn_y);
        EXPECT_LE(moved, c.least + 12) << c.x << ": at " << t[0].v[0] << "," << t[0].v[1];
    }
}

// A piece number with no clear place near its point looks around it in rings a quarter of its size apart
// (12 units), up to twelve rings out, the nearer first, before it looks across its piece. Heavy lines across
// the piece of piece_room, 20 apart from page x `from` to `to`, strike the number (its letters from page x
// 1975 to 2025) and its rings up to the one whose letters clear the first line beyond them by more than the
// clearance of a heavy line (24): there it stands, that many rings toward smaller page x (the first way it
// looks).
TEST(FigurePlacementRules, APieceNumberLooksAroundItsPointInRingsAQuarterOfItsSizeApart) {
    const FigurePage page = piece_page();
    const std::vector<PageSegment> room = piece_room();
    struct Case {
        int from, to;  // the heavy lines across the piece
        int rings;     // the ring it stands on
    };
    for (const Case c : {Case{2000, 2000, 5}, Case{1960, 2040, 8}, Case{1910, 2090, 12}}) {
        const DrawingRecords f = placed_on(page, [&](DrawingFile& file, const FigurePage& p) {
            for (const PageSegment& s : room) file.line(s.x1, s.y1, s.x2, s.y2, 0, kHeavyLine);
            for (int x = c.from; x <= c.to; x += 20) file.line(x, 2000, x, 3000, 0, kHeavyLine);
            put_piece_label(file, p, 25, 10, 7, room);
        });
        const auto t = texts(f, "7");
        ASSERT_EQ(t.size(), 1u) << c.from;
        EXPECT_EQ(t[0].v[0], 2025 - 12 * c.rings) << c.from;
        EXPECT_EQ(t[0].v[1], 2512) << c.from;
    }
}

// Two texts on one row never run together: a dimension number that cannot move, whose letters would end
// less than half a letter before another text on its row, would read as one number with it, and is left
// out; half a letter apart or more it is printed.
TEST(FigurePlacementRules, TwoTextsOnOneRowNeverRunTogether) {
    struct Case {
        int gap;  // between the ends of the two texts, along their row
        bool printed;
    };
    for (const Case c : {Case{10, false}, Case{14, false}, Case{16, true}}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            put_figure_text(file, 2000, 1500 + c.gap + 150, 60, "9.999");
            put_figure_label(file, page, 2000, 1500, 60, "2.500", LabelLeeway{});
        });
        EXPECT_EQ(texts(f, "2.500").size(), c.printed ? 1u : 0u) << c.gap;
        EXPECT_EQ(note(f), c.printed ? "" : kova::test::cp932("※図に収まらない寸法値 1 個を省略しました"))
            << c.gap;
    }
}

// However long its slide (a slide of more than a hundred places is looked at in coarser steps first), a
// label takes the nearest place along it that comes near nothing. Here thin lines cross the first 254
// units of the slide of a dimension number 150 long, the last at page y 1604: its letters clear that line
// by more than the clearance (12) from a move of 267 on, and the nearest such place in steps of 5 is 270.
TEST(FigurePlacementRules, ALabelOnALongSlideTakesTheNearestClearPlace) {
    for (const int forward : {60, 400}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            for (int y = 1360; y <= 1600; y += 40) file.line(1900, y, 2100, y, 0, kThinLine);
            file.line(1900, 1604, 2100, 1604, 0, kThinLine);
            LabelLeeway along;
            along.step_y = kLabelStep;
            along.forward = forward;
            put_figure_label(file, page, 2000, 1500, 60, "2.500", along);
        });
        const auto t = texts(f, "2.500");
        ASSERT_EQ(t.size(), 1u) << forward;
        EXPECT_EQ(t[0].v[0], 2000) << forward;
        EXPECT_EQ(t[0].v[1], 1500 + 270) << forward;
    }
}

// A layer's two values that a band 144 wide cannot hold side by side stand one after the other along its
// middle. An elevation's text stands at the band's start (page y 1000 to 1280); the first value (735
// long) was drawn where it can be read, leaving less room than the second (280 long) needs on either
// side of it. With the band running to 2400 the two fit after the elevation (1297 to 2400, a half letter
// of 17 between texts): the first moves to the band's end and the second stands before it. With the band
// running only to 2300 they do not fit: the second is left out and the first stays where it stood.
TEST(FigurePlacementRules, ALayersTwoValuesStandOneAfterTheOtherAlongATooThinBand) {
    struct Case {
        int end;    // of the band, in page y
        bool both;  // printed
    };
    const int top = 2000, bottom = 2144, m = 2072;
    const char *first = "G=18.000,G'=10.000XXX", *second = "phi=30.0";
    for (const Case c : {Case{2400, true}, Case{2300, false}}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            // Other levels' lines beyond the band on either side, all along it.
            for (const int x : {top - 100, top, bottom, bottom + 100}) level_line(file, x, 900, c.end + 100);
            put_figure_text(file, m + 35, 1280, 70, "+1.900");
            put_band_label(file, page, m - 21, 2200, first, 1000, c.end, top, bottom, c.end);
            put_band_label(file, page, m + 63, 2200, second, 1000, c.end, top, bottom, c.end);
        });
        const auto one = texts(f, first), two = texts(f, second);
        ASSERT_EQ(one.size(), 1u) << c.end;
        ASSERT_EQ(two.size(), c.both ? 1u : 0u) << c.end;
        const PageBox a = kova::text_box(one[0]);
        EXPECT_GT(a.x1, top + kTouchClearance) << c.end;
        EXPECT_LT(a.x2, bottom - kTouchClearance) << c.end;
        if (!c.both) {
            EXPECT_EQ(one[0].v[1], 2200) << c.end;
            EXPECT_NE(note(f), "") << c.end;
            continue;
        }
        const PageBox b = kova::text_box(two[0]);
        EXPECT_EQ(a.y2, c.end) << "the first value at the band's end";
        EXPECT_GE(b.y1, 1280 + 17) << "the second value after the elevation";
        EXPECT_LE(b.y2 + 17, a.y1) << "the second value before the first";
        EXPECT_GT(b.x1, top + kTouchClearance);
        EXPECT_LT(b.x2, bottom - kTouchClearance);
        EXPECT_EQ(note(f), "");
    }
}

}  // namespace
