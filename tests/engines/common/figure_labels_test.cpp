// The rules by which a figure places its labels, each on a small figure drawn in memory and read back
// from the records that FigureLabels writes: where a text stands, whether it is printed at all, and what
// the note in the title band says.
#include <gtest/gtest.h>

#include <algorithm>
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
using namespace kova::engine;
using namespace kova::engine::figure_test;

// A dimension number that may not move.
LabelLeeway fixed() {
    return {};
}

// A heavy outline drawn in `pieces` short lines from (x, y1) to (x, y2).
void outline(DrawingFile& file, int x, int y1, int y2, int pieces) {
    for (int k = 0; k < pieces; ++k)
        file.line(x, y1 + (y2 - y1) * k / pieces, x, y1 + (y2 - y1) * (k + 1) / pieces, 0, 3);
}

// However many pieces an outline near a label is drawn in, they never cost as much as leaving the
// label out: a label that touches nothing is printed at its place.
TEST(FigureLabelRules, NearnessNeverOutweighsWhatCannotBeRead) {
    for (const int pieces : {1, 20, 200}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            outline(file, 1500, 1000, 3000, pieces);
            put_figure_label(file, page, 1480, 2000, 60, "8.951", fixed());
        });
        const auto t = texts(f, "8.951");
        ASSERT_EQ(t.size(), 1u) << pieces << " pieces";
        EXPECT_EQ(t[0].v[0], 1480) << pieces << " pieces";
        EXPECT_EQ(note(f), "") << pieces << " pieces";
    }
}

// Which of two places a label takes, for each pair of the faults a place may have, in the order they
// weigh: beyond the frame, unreadable (across a line), on its row beyond its line's end, near a block's
// outline, near another line, near another text. The label's own place has one fault (two where they can
// be counted), the one other place it may take another; the place with the lesser fault wins however
// many of them it has.
TEST(FigureLabelRules, ThePlaceWithTheLesserFaultWins) {
    enum Fault { kOffThePage, kAcrossALine, kBeyondItsLine, kNearAnOutline, kNearALine, kNearAText };
    const char* const names[] = {"off the page", "across a line", "beyond its line", "near an outline",
                                 "near a line", "near a text"};
    const int step = 600;
    // The faults of the place whose text runs along page y to `y`: all on the side of smaller page x, clear
    // of the text's own line side (at page x 2014).
    const auto draw_fault = [](DrawingFile& file, Fault fault, int y) {
        const int y1 = y - 455, y2 = y;
        switch (fault) {
            case kAcrossALine:
                for (const int x : {1960, 1970}) file.line(x, y1 + 20, x, y2 - 20, 0, 1);
                break;
            case kNearAnOutline:
                for (const int x : {1916, 1920}) file.line(x, y1, x, y2, 0, 3);
                break;
            case kNearALine:
                for (const int x : {1922, 1924}) file.line(x, y1, x, y2, 0, 1);
                break;
            case kNearAText:
                put_figure_text(file, 1922, y2, 70, "99.999");
                break;
            default:  // the place itself: beyond the frame, or on its row beyond its line's end
                break;
        }
    };
    for (int own = kOffThePage; own <= kNearAText; ++own)
        for (int other = kOffThePage; other <= kNearAText; ++other) {
            if (own == other || own == kBeyondItsLine) continue;  // the own place lies beside its line
            // Beyond the frame: the own place past its end and the other before it, or the other way.
            const bool off = own == kOffThePage || other == kOffThePage;
            const int y = own == kOffThePage ? 6000 + step : (off ? 6000 : 3000);
            const int other_y = own == kOffThePage ? 6000 : y + step;
            const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
                draw_fault(file, static_cast<Fault>(own), y);
                draw_fault(file, static_cast<Fault>(other), other_y);
                LabelLeeway l;
                l.kind = LabelKind::kWater;
                l.step_y = step;
                l.line_x = 2014;
                if (other_y < y)
                    l.back = 1;
                else if (other == kBeyondItsLine)
                    l.beyond_forward = 1;
                else
                    l.forward = 1;
                put_figure_label(file, page, 2000, y, 70, "H.W.L  +1.000", l);
            });
            const auto t = texts(f, "H.W.L  +1.000");
            ASSERT_EQ(t.size(), 1u) << names[own] << " / " << names[other];
            EXPECT_EQ(t[0].v[1], own > other ? y : other_y)
                << "own place " << names[own] << ", other place " << names[other];
        }
}

// A level's text may lie on its own (bent) leader, the records drawn right before it, but on no other
// line: where its place lies across its bend and its other side is taken, it keeps that place while the
// bend is its own, and is pushed along its ladder, its own line bent to a column of its own, when it is not.
TEST(FigureLabelRules, ALevelTextMayLieOnlyOnItsOwnLines) {
    for (const int own_lines : {2, 1}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            file.line(2050, 1000, 2050, 2000, 0, 2);  // another level, on the text's other side
            file.line(1950, 1700, 2000, 1500, 0, 2);  // the bend, across the text
            file.line(2000, 1000, 2000, 1800, 0, 2);  // the leader
            put_level_label(file, page, 1986, 1800, "+1.000", 2000, 1590, 1800, 1800, own_lines);
        });
        const auto t = texts(f, "+1.000");
        ASSERT_EQ(t.size(), 1u) << own_lines;
        if (own_lines == 2) {
            EXPECT_EQ(t[0].v[0], 1986);
            EXPECT_EQ(t[0].v[1], 1800);
            EXPECT_TRUE(ladder_leader_of(f, "+1.000", 2000, 1000, 1800).empty());
        } else {
            EXPECT_TRUE(pushed_with_its_leader(f, "+1.000", 2000, 1000, 1800));
        }
    }
}

// A level's line from page y 1000 to 1500 at page x 2000, with thin lines every 20 units across the
// places beside it (one of them under it) and no farther along its row than y 1600.
void level_among_lines(DrawingFile& file) {
    for (int x = 1900; x <= 2100; x += 20) file.line(x, 900, x, 1600, 0, 1);
    file.line(2000, 1000, 2000, 1500, 0, 2);
}

// Texts that cannot stand beside their lines: what happens to each kind.
TEST(FigureLabelRules, WhatALabelDoesWhereItsLineHasNoClearPlace) {
    struct Case {
        const char* what;
        std::function<void(DrawingFile&, const FigurePage&)> draw;
        const char* text;
        int printed;          // records of the text in the figure
        int x;                // page x of the first, where printed beside its line; 0: pushed along its
                              // ladder, its leader from the line at page x 2000, y 1000 to 1500
        const char* left_out; // the note, UTF-8
    };
    const Case cases[] = {
        // Across the line, as far from it on its other side, where nothing stands between.
        {"an elevation struck by a line",
         [](DrawingFile& file, const FigurePage& page) {
             file.line(1900, 1150, 1990, 1150, 0, 1);
             file.line(2000, 1000, 2000, 1300, 0, 2);
             put_level_label(file, page, 1986, 1290, "-4.000", 2000, 1000, 1300, 1300, 1);
         },
         "-4.000", 1, 2084, ""},
        // A water level's name keeps its side; its row goes on beyond its symbol.
        {"a water level's name on its row beyond its mark",
         [](DrawingFile& file, const FigurePage& page) {
             file.line(1900, 1300, 1990, 1300, 0, 1);
             file.line(2000, 1000, 2000, 1500, 0, 2);
             put_level_label(file, page, 1986, 1450, "R.W.L  +0.600", 2000, 1000, 1500, 3000, 1,
                             LabelKind::kWater);
         },
         "R.W.L  +0.600", 1, 1986, ""},
        // Another level's line between a text and its own line, however clear of the text: the text
        // stands elsewhere.
        {"another level's line between",
         [](DrawingFile& file, const FigurePage& page) {
             file.line(1999, 1000, 1999, 1400, 0, 2);
             file.line(2000, 1000, 2000, 1500, 0, 2);
             put_level_label(file, page, 1986, 1300, "-11.000", 2000, 1000, 1500, 1500, 1);
         },
         "-11.000", 1, 2084, ""},
        // No clear place beside its line: on its row beyond the line's end, where that is clear.
        {"an elevation on its row beyond its line",
         [](DrawingFile& file, const FigurePage& page) {
             level_among_lines(file);
             put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 3000, 1);
         },
         "-20.000", 1, 1986, ""},
        // No readable place beside its line or on its row: pushed along its ladder, its own line bent to a
        // column of its own.
        {"an elevation with no place beside its line",
         [](DrawingFile& file, const FigurePage& page) {
             level_among_lines(file);
             put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 1500, 1);
         },
         "-20.000", 1, 0, ""},
        // ... and where another text stands on its row between it and its line's end.
        {"an elevation whose row holds another text",
         [](DrawingFile& file, const FigurePage& page) {
             put_figure_text(file, 1986, 1800, 60, "9.999");
             level_among_lines(file);
             put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 3000, 1);
         },
         "-20.000", 1, 0, ""},
        // A water level's name, which its chain's rule lays and no ladder moves, is printed all the same
        // beside its line, where it meets least.
        {"a water level with no place beside its line",
         [](DrawingFile& file, const FigurePage& page) {
             level_among_lines(file);
             put_level_label(file, page, 1986, 1450, "H.W.L  +1.800", 2000, 1000, 1500, 1500, 1,
                             LabelKind::kWater);
         },
         "H.W.L  +1.800", 1, 1986, ""},
        // No place at all inside the frame: an elevation is left out and the figure says so.
        {"an elevation whose line lies beyond the frame",
         [](DrawingFile& file, const FigurePage& page) {
             file.line(4050, 1000, 4050, 1500, 0, 2);
             put_level_label(file, page, 4036, 1450, "-20.000", 4050, 1000, 1500, 1500, 1);
         },
         "-20.000", 0, 0, "※図に収まらない標高 1 個を省略しました"},
        // A text drawn twice at one place is one text: left out once.
        {"a dimension number drawn twice",
         [](DrawingFile& file, const FigurePage& page) {
             file.line(1000, 1000, 1000, 2000, 0, 2);
             put_figure_label(file, page, 1030, 1500, 60, "2.500", fixed());
             put_figure_label(file, page, 1030, 1500, 60, "2.500", fixed());
         },
         "2.500", 0, 0, "※図に収まらない寸法値 1 個を省略しました"},
        // A text that stays where it was drawn, beyond the frame, is left out and named.
        {"a load's value beyond the frame",
         [](DrawingFile& file, const FigurePage&) { put_figure_text(file, 4100, 1500, 70, "12"); }, "12", 0,
         0, "※図に収まらないその他の値 1 個を省略しました"},
    };
    for (const Case& c : cases) {
        const DrawingRecords f = placed(c.draw);
        const auto t = texts(f, c.text);
        ASSERT_EQ(static_cast<int>(t.size()), c.printed) << c.what;
        if (!t.empty() && c.x != 0) {
            EXPECT_EQ(t[0].v[0], c.x) << c.what;
            EXPECT_EQ(leader_of(f, c.text), nullptr) << c.what;
            EXPECT_TRUE(ladder_leader_of(f, c.text, 2000, 1000, 1500).empty()) << c.what;
        } else if (!t.empty()) {
            EXPECT_TRUE(pushed_with_its_leader(f, c.text, 2000, 1000, 1500)) << c.what;
        }
        EXPECT_EQ(note(f), kova::test::cp932(c.left_out)) << c.what;
    }
}

// A text drawn a second time at the place of an earlier one (the same text at the same anchor) is the same
// label: it stands where the first stands, its own lines bent alike. An elevation pushed along its ladder and
// drawn twice, its line with it, is written twice as the figure writes it once, its bent line and text
// repeated; the same text at another place, or another text at the same place, is a label of its own.
TEST(FigureLabelRules, ATextDrawnASecondTimeAtOnePlaceFollowsTheFirst) {
    const auto pushed_level = [](DrawingFile& file, const FigurePage& page) {
        file.line(2000, 1000, 2000, 1500, 0, 2);
        put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 1500, 1);
    };
    const DrawingRecords once = placed([&](DrawingFile& file, const FigurePage& page) {
        level_among_lines(file);
        put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 1500, 1);
    });
    const DrawingRecords twice = placed([&](DrawingFile& file, const FigurePage& page) {
        level_among_lines(file);
        put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 1500, 1);
        pushed_level(file, page);
    });
    ASSERT_TRUE(pushed_with_its_leader(once, "-20.000", 2000, 1000, 1500));
    // The level's own bent line (three records) and its text, written again.
    const std::size_t n = once.records.size(), level = 4;
    ASSERT_EQ(twice.records.size(), n + level);
    for (std::size_t k = 0; k < n + level; ++k)
        EXPECT_EQ(twice.records[k].v, once.records[k < n ? k : k - level].v) << k;
    EXPECT_EQ(note(twice), "");

    // The same elevation beside two levels' lines, and two dimension numbers drawn at one anchor beside a
    // line, each free to slide along it: each its own label.
    LabelLeeway slide;
    slide.step_y = kLabelStep;
    slide.forward = slide.back = 60;
    const DrawingRecords apart = placed([&](DrawingFile& file, const FigurePage& page) {
        for (const int x : {1500, 2500}) {
            file.line(x, 1000, x, 1500, 0, 2);
            put_level_label(file, page, beside_line_x(x, 70), 1450, "+1.000", x, 1000, 1500, 1500, 1);
        }
        file.line(3000, 1000, 3000, 2000, 0, 2);
        put_figure_label(file, page, 2986, 1500, 60, "2.500", slide);
        put_figure_label(file, page, 2986, 1500, 60, "3.750", slide);
    });
    const auto same = texts(apart, "+1.000");
    ASSERT_EQ(same.size(), 2u);
    EXPECT_EQ(same[0].v[0], beside_line_x(1500, 70));
    EXPECT_EQ(same[1].v[0], beside_line_x(2500, 70));
    const auto first = texts(apart, "2.500"), second = texts(apart, "3.750");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(kova::boxes_meet(kova::text_box(first[0]), kova::text_box(second[0]), kTouchClearance));
    EXPECT_EQ(note(apart), "");
}

// A pushed text reads with its own column: the lines of other levels keep farther from its letters than
// twice the clearance, and its column runs nearer them than any. Here the nearest columns either way lie just
// beyond the lines of two other levels, drawn without their texts.
TEST(FigureLabelRules, APushedTextStandsBesideNoOtherLevel) {
    const int others[] = {1860, 2140};
    const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
        for (const int x : others) file.line(x, 1000, x, 1500, 0, 2);
        level_among_lines(file);
        put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 1500, 1);
    });
    int column = 0;
    ASSERT_TRUE(pushed_with_its_leader(f, "-20.000", 2000, 1000, 1500, &column));
    const kova::PageBox box = kova::text_box(texts(f, "-20.000")[0]);
    const auto apart = [&](int x) { return std::max(box.x1 - x, x - box.x2); };
    for (const int x : others) {
        EXPECT_GT(apart(x), 2 * kLabelClearance)
            << "beside the line at " << x << ": " << box.x1 << "-" << box.x2;
        EXPECT_LT(apart(column), apart(x)) << x;
    }
}

// Nor does it stand on a row with another level's text, end to end nearer than a letter: the two would
// read as two texts of one line. Here the nearest column lies on the row of another elevation's text, whose
// short line ends before that row, a little more than the clearance of two texts beyond it. Drawn before or
// after it, the two texts stand on rows of their own.
TEST(FigureLabelRules, APushedTextSharesNoRowWithAnotherLevelsText) {
    for (const bool elevation_first : {true, false}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            const auto elevation = [&] {
                file.line(1835, 1480, 1835, 1800, 0, 2);
                put_level_label(file, page, 1821, 1700, "+3.000", 1835, 1480, 1800, 1800, 1);
            };
            if (elevation_first) elevation();
            level_among_lines(file);
            put_level_label(file, page, 1986, 1450, "-20.000", 2000, 1000, 1500, 1500, 1);
            if (!elevation_first) elevation();
        });
        ASSERT_TRUE(pushed_with_its_leader(f, "-20.000", 2000, 1000, 1500)) << elevation_first;
        const auto other = texts(f, "+3.000");
        ASSERT_EQ(other.size(), 1u) << elevation_first;
        const kova::PageBox box = kova::text_box(texts(f, "-20.000")[0]), o = kova::text_box(other[0]);
        const int letter = 70;
        const bool one_row =
            box.x1 <= o.x2 && o.x1 <= box.x2 && box.y1 - letter <= o.y2 && o.y1 <= box.y2 + letter;
        EXPECT_FALSE(one_row) << elevation_first << ": on the row of +3.000: " << box.x1 << "-" << box.x2
                              << ", " << box.y1 << "-" << box.y2 << " / " << o.x1 << "-" << o.x2 << ", "
                              << o.y1 << "-" << o.y2;
    }
}

// The water level's name is placed before a lesser text drawn earlier, which gives way.
TEST(FigureLabelRules, ALesserTextGivesWayToAWaterLevel) {
    const DrawingRecords f = placed([](DrawingFile& file, const FigurePage& page) {
        file.line(2000, 1000, 2000, 1700, 0, 2);
        for (int x = 1940; x <= 2060; x += 120) file.line(x, 1600, x, 3000, 0, 1);
        LabelLeeway along;
        along.step_y = kLabelStep;
        along.forward = along.back = 40;
        put_figure_label(file, page, 1986, 1500, 70, "9.000", along);
        put_level_label(file, page, 1986, 1500, "L.W.L  +0.000", 2000, 1000, 1700, 1700, 1,
                        LabelKind::kWater);
    });
    const auto water = texts(f, "L.W.L  +0.000"), lesser = texts(f, "9.000");
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0].v[1], 1500);
    for (const DrawingRecord& r : lesser)
        EXPECT_FALSE(kova::boxes_meet(kova::text_box(r), kova::text_box(water[0]), 0));
}

// A layer's two values in a band between two layer lines, drawn side by side across the band as the
// check figures draw them: where the band is too thin for two texts side by side (but holds one with its
// clearance), both are printed inside the band, one after the other along it, clear of its lines and of
// each other; where it is thinner than the letters, neither is, and the note says so.
TEST(FigureLabelRules, ALayersValuesStandInsideTheirBand) {
    struct Case {
        int width;  // of the band, page units
        bool printed;
    };
    for (const Case c : {Case{400, true}, Case{120, true}, Case{100, true}, Case{60, false}}) {
        const int top = 2000, bottom = top + c.width, m = (top + bottom) / 2;
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            file.line(top, 1000, top, 2600, 0, 2);
            file.line(bottom, 1000, bottom, 2600, 0, 2);
            put_band_label(file, page, m - 21, 1825, "g=18.000,g'=9.000", 1000, 2600, top, bottom, 2600);
            put_band_label(file, page, m + 63, 1825, "phi=30.0", 1000, 2600, top, bottom, 2600);
        });
        const auto g = texts(f, "g=18.000,g'=9.000"), phi = texts(f, "phi=30.0");
        if (!c.printed) {
            EXPECT_TRUE(g.empty() && phi.empty()) << c.width;
            EXPECT_EQ(note(f), kova::test::cp932("※図に収まらない層の値 2 個を省略しました")) << c.width;
            continue;
        }
        ASSERT_EQ(g.size(), 1u) << c.width;
        ASSERT_EQ(phi.size(), 1u) << c.width;
        for (const DrawingRecord& t : {g[0], phi[0]}) {
            const kova::PageBox box = kova::text_box(t);
            EXPECT_GE(box.x1, top + kTouchClearance) << c.width << " " << t.text;
            EXPECT_LE(box.x2, bottom - kTouchClearance) << c.width << " " << t.text;
        }
        EXPECT_FALSE(texts_meet(kova::text_box(g[0]), 70, kova::text_box(phi[0]), 70)) << c.width;
        EXPECT_EQ(note(f), "") << c.width;
    }
}

// A layer's value whose usual places in its band are struck: by a water level's line through the band's
// middle it stands in the part of the band that holds it; where its band is full, on its row beyond the
// band's end; where a level's text takes that row, just outside the band with a thin leader across the
// band's line from a point inside it; and where other bands lie on either side, it is left out.
TEST(FigureLabelRules, ALayersValueStandsWhereItsBandCanBeRead) {
    enum class Where { kInBand, kOnItsRow, kBesideWithLeader, kLeftOut };
    struct Case {
        const char* what;
        int width;
        bool line_across, full, row_taken, bands_around;
        Where where;
    };
    const int top = 2000;
    for (const Case c : {Case{"a water line across", 200, true, false, false, false, Where::kInBand},
                         Case{"its band full", 100, false, true, false, false, Where::kOnItsRow},
                         Case{"its row taken", 100, false, true, true, false, Where::kBesideWithLeader},
                         Case{"other bands around", 100, false, true, true, true, Where::kLeftOut}}) {
        const int bottom = top + c.width, m = (top + bottom) / 2;
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            file.line(top, 1000, top, 2600, 0, 2);
            file.line(bottom, 1000, bottom, 2600, 0, 2);
            if (c.line_across) file.line(m, 1000, m, 2600, 0, 2);
            if (c.bands_around) {
                file.line(top - 150, 1000, top - 150, 2600, 0, 2);
                file.line(bottom + 150, 1000, bottom + 150, 2600, 0, 2);
            }
            // Other values of the layer that keep their places, with gaps between them too short for
            // this one.
            if (c.full)
                for (int y = 1140; y <= 2600; y += 200)
                    put_band_label(file, page, m + 35, y, "XXXX", 1000, 2600, top, bottom, 4000);
            if (c.row_taken) put_figure_text(file, m + 35, 2900, 70, "+9.000");
            put_band_label(file, page, m + 63, 1825, "phi=30.0", 1000, 2600, top, bottom, 4000);
        });
        const auto phi = texts(f, "phi=30.0");
        if (c.where == Where::kLeftOut) {
            EXPECT_TRUE(phi.empty()) << c.what;
            EXPECT_EQ(note(f), kova::test::cp932("※図に収まらない層の値 1 個を省略しました")) << c.what;
            continue;
        }
        ASSERT_EQ(phi.size(), 1u) << c.what;
        EXPECT_EQ(note(f), "") << c.what;
        const kova::PageBox box = kova::text_box(phi[0]);
        const DrawingRecord* leader = leader_of(f, "phi=30.0");
        EXPECT_EQ(leader != nullptr, c.where == Where::kBesideWithLeader) << c.what;
        const bool in_rows = box.x1 >= top + kTouchClearance && box.x2 <= bottom - kTouchClearance;
        switch (c.where) {
            case Where::kInBand:
                EXPECT_TRUE(in_rows && box.y1 >= 1000 && box.y2 <= 2600) << c.what;
                EXPECT_TRUE(box.x2 < m - kTouchClearance || box.x1 > m + kTouchClearance) << c.what;
                break;
            case Where::kOnItsRow:
                EXPECT_TRUE(in_rows && box.y2 > 2600) << c.what;
                break;
            default: {
                ASSERT_NE(leader, nullptr);
                EXPECT_TRUE(box.x2 < top || box.x1 > bottom) << c.what;
                // From inside the band, clear of its lines, straight across to the letters.
                const int start = leader->v[0], end = leader->v[2], row = leader->v[1];
                EXPECT_GT(start, top + kLabelClearance) << c.what;
                EXPECT_LT(start, bottom - kLabelClearance) << c.what;
                EXPECT_EQ(leader->v[3], row) << c.what;
                EXPECT_TRUE(row >= box.y1 && row <= box.y2 && row > 1000 && row < 2600) << c.what;
                EXPECT_LE(std::min(std::abs(end - box.x1), std::abs(end - box.x2)), 8) << c.what;
            }
        }
    }
}

// A load's value beside its line (page x 2000, along page y from 1000 to 2600), struck at its place by a
// water level's mark: it slides along its row, or stands as far from the line on its other side where its
// row is taken; where nothing can be read it is still printed, and the figure leaves nothing out.
TEST(FigureLabelRules, ALoadsValueKeepsClearOfAMarkOnItsRow) {
    struct Case {
        const char* what;
        bool row_taken, other_side_taken;
    };
    for (const Case c : {Case{"its row free", false, false}, Case{"its row taken", true, false},
                         Case{"nothing readable", true, true}}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            file.line(2000, 1000, 2000, 2600, 0, 2);
            put_water_level_mark(file, 2000, 1700);  // across the value's place
            if (c.row_taken)
                for (int y = 1000; y <= 2600; y += 40) file.line(1930, y, 1985, y, 0, 1);
            if (c.other_side_taken)
                for (int y = 1000; y <= 2600; y += 40) file.line(2015, y, 2070, y, 0, 1);
            put_row_label(file, page, 1986, 1950, "w = 0.000kN/m2", 2000, 1000, 2600, LabelKind::kLoadValue);
        });
        const auto t = texts(f, "w = 0.000kN/m2");
        ASSERT_EQ(t.size(), 1u) << c.what;
        EXPECT_EQ(note(f), "") << c.what;
        if (c.other_side_taken) continue;
        const kova::PageBox box = kova::text_box(t[0]);
        EXPECT_EQ(box.x1 > 2000, c.row_taken) << c.what << ": on the line's other side";
        for (const DrawingRecord& r : f.records)
            for (const kova::PageSegment& s : kova::record_segments(r))
                EXPECT_FALSE(kova::segment_meets_box(s, box, kTouchClearance))
                    << c.what << ": struck by " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    }
}

// A block letter: inside its block, off its outline, never on another letter; where its rings hold no
// clear place (a narrow block), a place across the block.
TEST(FigureLabelRules, ABlockLetterStaysInsideItsBlockAndOffOtherLetters) {
    struct Case {
        const char* what;
        int x1, y1, x2, y2;  // the block
        int lx, ly;          // both letters drawn at this anchor
    };
    const Case cases[] = {
        {"two letters on one point", 1000, 1000, 1600, 2000, 1335, 1517},
        {"a letter on the outline", 1000, 1000, 1600, 2000, 1030, 1517},
        {"a long narrow block", 1000, 1000, 1110, 3000, 1095, 1017},
    };
    for (const Case& c : cases) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            LabelLeeway around;
            around.kind = LabelKind::kLetter;
            around.ring = 17;
            around.rings = 12;
            const int xs[] = {c.x1, c.x2, c.x2, c.x1}, ys[] = {c.y1, c.y1, c.y2, c.y2};
            for (int k = 0; k < 4; ++k) {
                file.line(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], 0, 3);
                around.room.push_back({xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], 3});
            }
            put_figure_label(file, page, c.lx, c.ly, 70, "A", around);
            put_figure_label(file, page, c.lx, c.ly, 70, "J", around);
        });
        const auto a = texts(f, "A"), j = texts(f, "J");
        ASSERT_EQ(a.size(), 1u) << c.what;
        ASSERT_EQ(j.size(), 1u) << c.what;
        for (const DrawingRecord& r : {a[0], j[0]}) {
            const kova::PageBox box = kova::text_box(r);
            EXPECT_TRUE(box.x1 > c.x1 + kTouchClearance && box.x2 < c.x2 - kTouchClearance &&
                        box.y1 > c.y1 + kTouchClearance && box.y2 < c.y2 - kTouchClearance)
                << c.what << ": " << r.text << " at " << r.v[0] << "," << r.v[1];
        }
        EXPECT_FALSE(kova::boxes_meet(kova::text_box(a[0]), kova::text_box(j[0]), 0)) << c.what;
    }
}

// The note stands in the title band beyond the title, clear of the band's rules and of the title, in the
// size of the labels.
TEST(FigureLabelRules, TheNoteStandsInTheTitleBand) {
    const DrawingRecords f = placed([](DrawingFile& file, const FigurePage& page) {
        for (int k = 0; k < 12; ++k) put_figure_text(file, 4100, 1000 + 100 * k, 70, "12");
        (void)page;
    });
    const std::string text = note(f);
    ASSERT_FALSE(text.empty());
    const DrawingRecord* record = nullptr;
    for (const DrawingRecord& r : f.records)
        if (r.kind == 'K' && r.text == text) record = &r;
    const kova::PageBox box = kova::text_box(*record), title = kova::text_box(f.records[5]);
    EXPECT_EQ(record->v[2], 70);
    EXPECT_GT(box.x1, 100 + kLabelClearance);
    EXPECT_LT(box.x2, 400 - kLabelClearance);
    EXPECT_GE(box.y1, 300 + kLabelClearance);
    EXPECT_FALSE(kova::boxes_meet(box, title, kLabelClearance));
    EXPECT_EQ(text, kova::test::cp932("※図に収まらないその他の値 12 個を省略しました"));
}

}  // namespace
