// The elevations' texts of a side laid as one ladder: the texts of the levels whose lines share rows read in
// the order of their levels, each at its own place or pushed to a column of its own with its leader bent from
// its level, the whole ladder as near its own places as the pitch, the frame and what stands in the way
// allow; the water chains laid by their own rule and left standing. Each case draws a small stack of levels
// through the figure's own calls and reads the placed figure back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engines/common/figure_ladder_solve.h"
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
using kova::PageBox;
using kova::PageSegment;
using namespace kova::engine;
using namespace kova::engine::figure_test;

constexpr int kLetter = 70;
const int kPitch = static_cast<int>(1.6 * kLetter);  // between the columns of two pushed texts

// A level of a stack: its line at page x `x` along the rows from `from` to `to`, its text beside it.
struct Level {
    int x;
    std::string text;
    LabelKind kind = LabelKind::kElevation;
    int from = 1000, to = 1500;
};

// Levels `apart` page units apart from page x `first` on, the highest first: "+1.000", "+0.900", ... (from
// `top` down).
std::vector<Level> stack_of(int count, int first, int apart, int from = 1000, int to = 1500,
                            double top = 1.0) {
    std::vector<Level> levels;
    for (int k = 0; k < count; ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "%+.3f", top - 0.1 * k);
        levels.push_back({first + k * apart, text, LabelKind::kElevation, from, to});
    }
    return levels;
}

// Each level's line and text, in the order given.
void draw_levels(DrawingFile& file, const FigurePage& page, const std::vector<Level>& levels) {
    for (const Level& l : levels) {
        level_line(file, l.x, l.from, l.to);
        put_level_label(file, page, beside_line_x(l.x, kLetter), l.to - 50, l.text, l.x, l.from, l.to, l.to,
                        1, l.kind);
    }
}

// The levels drawn after `more`, their labels placed.
DrawingRecords stack_figure(const std::vector<Level>& levels, const Draw& more = {}) {
    return placed([&](DrawingFile& file, const FigurePage& page) {
        if (more) more(file, page);
        draw_levels(file, page, levels);
    });
}

bool inside_room(const PageBox& b) {
    return b.x1 >= kFigureTextRoom.x1 && b.x2 <= kFigureTextRoom.x2 && b.y1 >= kFigureTextRoom.y1 &&
           b.y2 <= kFigureTextRoom.y2;
}

int middle(const PageBox& b) {
    return (b.x1 + b.x2) / 2;
}

// The middle of a text of these figures beside its level's line at page x `x`: its letters from 0.2 letters
// to 1.2 letters above the line.
int own_middle(int x) {
    return middle(kova::text_box(beside_line_x(x, kLetter), 0, kLetter, kLetter, 90, "+1.000"));
}

// What a reader of the stack's texts finds wrong, none where the ladder reads: each level's text printed once
// inside the frame, at its own place (unmoved, on either side of its line) or pushed with its leader; the
// texts in the order of their levels (given highest first), none on another, no two leaders crossing.
// `pushed` takes each text's shift from its own column (0 where not pushed).
std::vector<std::string> ladder_faults(const DrawingRecords& f, const std::vector<Level>& levels,
                                       std::vector<int>* pushed = nullptr) {
    std::vector<std::string> out;
    std::vector<PageBox> boxes;
    std::vector<std::vector<PageSegment>> leaders;
    for (const Level& l : levels) {
        const auto t = texts(f, l.text);
        if (t.size() != 1) {
            out.push_back(l.text + " printed " + std::to_string(t.size()) + " times");
            return out;
        }
        const PageBox box = kova::text_box(t[0]);
        if (!inside_room(box)) out.push_back(l.text + " leaves the frame");
        std::vector<PageSegment> leader = ladder_leader_of(f, l.text, l.x, l.from, l.to);
        int shift = 0;
        if (!leader.empty()) {
            if (!pushed_with_its_leader(f, l.text, l.x, l.from, l.to))
                out.push_back(l.text + " cannot be read");
            shift = leader.back().x1 - l.x;
        } else if (t[0].v[1] != l.to - 50 ||
                   (t[0].v[0] != beside_line_x(l.x, kLetter) && box.x1 != l.x - beside_line_x(0, kLetter))) {
            out.push_back(l.text + " stands away from its line with no leader");
        }
        if (pushed != nullptr) pushed->push_back(shift);
        boxes.push_back(box);
        leaders.push_back(std::move(leader));
    }
    for (std::size_t k = 0; k < boxes.size(); ++k)
        for (std::size_t j = k + 1; j < boxes.size(); ++j) {
            if (middle(boxes[j]) <= middle(boxes[k]))
                out.push_back(levels[j].text + " reads above " + levels[k].text);
            if (kova::boxes_meet(boxes[k], boxes[j], kTouchClearance))
                out.push_back(levels[j].text + " stands on " + levels[k].text);
            for (const PageSegment& a : leaders[k])
                for (const PageSegment& b : leaders[j])
                    if (segments_cross(a, b))
                        out.push_back(levels[j].text + "'s leader crosses " + levels[k].text + "'s");
        }
    return out;
}

std::string joined(const std::vector<std::string>& faults) {
    std::string s;
    for (const std::string& f : faults) s += f + "; ";
    return s;
}

// However close the levels, and whatever the order they are drawn in, their texts read in their levels' order
// and none is lost: near the title band (its rule at page x 400) the texts are pushed toward the section,
// near the frame's edge (4000) away from it.
TEST(FigureLevelLadder, ASidesTextsReadInTheirLevelsOrder) {
    struct Case {
        const char* what;
        std::vector<Level> levels;
        bool reversed;  // drawn lowest first
    };
    const Case cases[] = {
        {"three levels 40 apart", stack_of(3, 2000, 40), false},
        {"fifteen levels within one pitch", stack_of(15, 2000, 7), false},
        {"fifteen levels drawn lowest first", stack_of(15, 2000, 7), true},
        {"against the title band", stack_of(10, 410, 7), false},
        {"against the frame's edge", stack_of(10, 3920, 7), false},
    };
    for (const Case& c : cases) {
        std::vector<Level> drawn = c.levels;
        if (c.reversed) std::reverse(drawn.begin(), drawn.end());
        const DrawingRecords f = stack_figure(drawn);
        EXPECT_EQ(joined(ladder_faults(f, c.levels)), "") << c.what;
        EXPECT_EQ(note(f), "") << c.what;
    }
}

// A text stands at its own place only where it reads there in its levels' order. The higher level's text
// (its line at 2000) cannot stand on its own side, struck by another level's line (1960): it stands on the
// line's other side (its letters from 2014 to 2084). The lower level's line (2050) shares those rows and runs
// on; its text, far along it, clear of the other's, would read above it on its own side (middle 2001): it
// stands on the other side of its line too (anchor 2 * 2050 - 2036 + 70 = 2134), whichever is drawn first;
// where it can be read nowhere else, it is left out rather than read out of order.
TEST(FigureLevelLadder, ATextAtItsOwnPlaceReadsInItsLevelsOrder) {
    const std::vector<Level> levels = {{2000, "+1.000", LabelKind::kElevation, 1000, 1500},
                                       {2050, "+0.500", LabelKind::kElevation, 1480, 3000}};
    for (const bool higher_first : {true, false}) {
        std::vector<Level> drawn = levels;
        if (!higher_first) std::reverse(drawn.begin(), drawn.end());
        const DrawingRecords f = stack_figure(drawn, [](DrawingFile& file, const FigurePage&) {
            level_line(file, 1960, 1000, 1500);
        });
        EXPECT_EQ(joined(ladder_faults(f, levels)), "") << higher_first;
        if (higher_first) {
            ASSERT_EQ(texts(f, "+1.000").size(), 1u);
            ASSERT_EQ(texts(f, "+0.500").size(), 1u);
            EXPECT_EQ(texts(f, "+1.000")[0].v[0], 2084);
            EXPECT_EQ(texts(f, "+0.500")[0].v[0], 2134);
        }
    }
    // The lower level's other side struck too (a line at 2100 all along its line), and heavy lines across the
    // frame through the rows of both columns (clear of the texts' rows): no lay holds the ladder. The lower
    // level's text, readable only at its own place, above the higher level's, is left out.
    const DrawingRecords f = stack_figure(levels, [](DrawingFile& file, const FigurePage&) {
        level_line(file, 1960, 1000, 1500);
        level_line(file, 2100, 1480, 3000);
        for (const int y : {1200, 2000}) file.line(420, y, 3990, y, 0, kova::kHeavyLine);
    });
    ASSERT_EQ(texts(f, "+1.000").size(), 1u);
    EXPECT_EQ(texts(f, "+1.000")[0].v[0], 2084);
    EXPECT_TRUE(texts(f, "+0.500").empty());
    EXPECT_EQ(note(f), kova::test::cp932("※図に収まらない標高 1 個を省略しました"));
}

// A crowded ladder stands as near its own places as it can: the sum of the squares of its texts' shifts is
// the least of any lay in order, a pitch apart, inside the frame, none a step too small to see off its own
// place. In the open the texts stand above their own places as far as below them; held by the frame, every
// text stands on the side away from it.
TEST(FigureLevelLadder, ACrowdedLadderStandsNearestItsOwnPlaces) {
    struct Case {
        const char* what;
        int first;  // page x of the highest level
        int way;    // 0: both ways; 1: every text pushed toward larger page x, -1 the other way
    };
    for (const Case& c : {Case{"in the open", 2000, 0}, Case{"against the title band", 410, 1},
                          Case{"against the frame's edge", 3920, -1}}) {
        const std::vector<Level> levels = stack_of(10, c.first, 7);
        const DrawingRecords f = stack_figure(levels);
        ASSERT_EQ(joined(ladder_faults(f, levels)), "") << c.what;
        std::vector<LadderSlot> slots;
        std::vector<int> middles;
        for (const Level& l : levels) {
            // Its letters inside the frame, clear of its heavy lines by more than their clearance.
            const int clear = line_clearance(kova::kHeavyLine) + 1;
            LadderSlot s{own_middle(l.x), kFigureTextRoom.x1 + clear + kLetter / 2,
                         kFigureTextRoom.x2 - clear - kLetter / 2, {}, {}};
            s.blocked = {{s.target - kLabelClearance, s.target - 1}, {s.target + 1, s.target + kLabelClearance}};
            slots.push_back(s);
            middles.push_back(middle(kova::text_box(texts(f, l.text)[0])));
        }
        EXPECT_EQ(ladder_displacement(slots, middles),
                  ladder_displacement(slots, lay_ladder_middles_around(slots, kPitch)))
            << c.what;
        int up = 0, down = 0;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            up += middles[k] < slots[k].target;
            down += middles[k] > slots[k].target;
        }
        if (c.way == 0) {
            EXPECT_EQ(up, down) << c.what;
        } else {
            EXPECT_EQ(c.way > 0 ? up : down, 0) << c.what;
        }
    }
}

// A text leaves its own place by more than the clearance or not at all: a leader that bends by a smaller
// step cannot be seen. Two levels' texts (lines at 2000 and 2105) read at their own places, 105 apart where
// the ladder needs 112; a third level's (3000), struck on both sides, has its ladder laid. The least lay
// would shift the two by 3 and 4; instead one of them keeps its own place and the other moves 13.
TEST(FigureLevelLadder, ATextLeavesItsOwnPlaceByMoreThanTheClearanceOrNotAtAll) {
    const std::vector<Level> levels = {{2000, "+1.000"}, {2105, "+0.900"}, {3000, "-1.000"}};
    const DrawingRecords f = stack_figure(levels, [](DrawingFile& file, const FigurePage&) {
        for (const int x : {2960, 3050}) level_line(file, x, 900, 1600);
    });
    std::vector<int> pushed;
    ASSERT_EQ(joined(ladder_faults(f, levels, &pushed)), "");
    for (const int shift : pushed) EXPECT_TRUE(shift == 0 || std::abs(shift) > kLabelClearance) << shift;
    EXPECT_EQ(std::abs(pushed[0]) + std::abs(pushed[1]), kLabelClearance + 1);
    EXPECT_NE(pushed[2], 0);

    // A line 8 from the first text's letters (at 1908) strikes every other middle near its own: the lay keeps
    // it at its own column and moves the second 13. Kept there, it stands beside its own line, near that
    // line, not on its line's other side, which lies farther from any line.
    const DrawingRecords kept = stack_figure(levels, [](DrawingFile& file, const FigurePage&) {
        for (const int x : {1908, 2960, 3050}) level_line(file, x, 900, 1600);
    });
    pushed.clear();
    ASSERT_EQ(joined(ladder_faults(kept, levels, &pushed)), "");
    EXPECT_EQ(pushed[0], 0);
    EXPECT_EQ(pushed[1], kLabelClearance + 1);
    EXPECT_EQ(texts(kept, "+1.000")[0].v[0], beside_line_x(2000, kLetter));
}

// Whether a text reads at its own place decides whether its own column is free to the lay, and only its own
// place decides it. "+0.900" (line at 2000) stands 100 below "+1.000" (1900), closer than the pitch, and a
// text drawn touching its line from below, past the rows where its leader would bend, is struck by that line
// wherever its text slides along it. Its own column is left: 13 up, the least step that is seen (a step down
// would run its leader along the other text); "+1.000" then steps up to keep the pitch. "-1.000" (3000) has
// a text drawn on its letters' rows at its own column: it slides along its line, clear of it, and keeps its
// column.
TEST(FigureLevelLadder, OnlyATextThatCannotBeReadAtItsOwnPlaceLeavesItsColumn) {
    const std::vector<Level> levels = {{1900, "+1.000"}, {2000, "+0.900"}, {3000, "-1.000"}};
    const DrawingRecords f = stack_figure(levels, [](DrawingFile& file, const FigurePage&) {
        put_figure_text(file, 2000 + kLetter, 1270, kLetter, "00");
        put_figure_text(file, 2986, 1450, kLetter, "00");
    });
    std::vector<int> pushed;
    ASSERT_EQ(joined(ladder_faults(f, {levels[0], levels[1]}, &pushed)), "");
    EXPECT_EQ(pushed, (std::vector<int>{-25, -(kLabelClearance + 1)}));
    const DrawingRecord slid = texts(f, "-1.000")[0];
    EXPECT_TRUE(ladder_leader_of(f, "-1.000", 3000, 1000, 1500).empty());
    EXPECT_EQ(slid.v[0], beside_line_x(3000, kLetter));
    EXPECT_NE(slid.v[1], 1450);
}

// Lines that close the columns below the levels hold the ladder: it stands clear of them, its last text just
// above the first of them, the others above it a pitch apart. Texts that stay where they were drawn, side by
// side along the same rows from page x 3100 on, hold it alike.
TEST(FigureLevelLadder, ALadderHeldByLinesStandsNextToThem) {
    const std::vector<Level> levels = stack_of(10, 3000, 7);
    const Draw lines = [](DrawingFile& file, const FigurePage&) {
        for (int x = 3100; x < 4000; x += 20) level_line(file, x, 900, 1600);
    };
    const Draw staying_texts = [](DrawingFile& file, const FigurePage&) {
        for (int x = 3170; x < 4000; x += 80)
            for (const int y : {1150, 1400, 1650}) put_figure_text(file, x, y, kLetter, "0000000");
    };
    for (const Draw& held : {lines, staying_texts}) {
        const DrawingRecords f = stack_figure(levels, held);
        ASSERT_EQ(joined(ladder_faults(f, levels)), "");
        const PageBox last = kova::text_box(texts(f, levels.back().text)[0]);
        EXPECT_LT(last.x2, 3100 - kLabelClearance);
        EXPECT_GT(last.x2, 3100 - kPitch / 2);
        for (std::size_t k = 1; k < levels.size(); ++k)
            EXPECT_EQ(middle(kova::text_box(texts(f, levels[k].text)[0])) -
                          middle(kova::text_box(texts(f, levels[k - 1].text)[0])),
                      kPitch)
                << levels[k].text;
    }
}

// The columns of pushed texts lie at least a pitch (1.6 letters) apart where their texts share rows, so that
// their letters stand apart by more than half a letter; a level with room beside its line stays there (with
// no leader).
TEST(FigureLevelLadder, PushedTextsStandAPitchApartAndALevelWithRoomKeepsItsPlace) {
    std::vector<Level> levels = stack_of(6, 2000, 7);
    levels.push_back({2800, "-0.600"});
    const DrawingRecords f = stack_figure(levels);
    ASSERT_EQ(joined(ladder_faults(f, levels)), "");
    std::vector<int> columns;
    for (const Level& l : levels) {
        const std::vector<PageSegment> leader = ladder_leader_of(f, l.text, l.x, l.from, l.to);
        if (!leader.empty()) columns.push_back(leader.back().x1);
    }
    ASSERT_GE(columns.size(), 4u);
    for (std::size_t k = 1; k < columns.size(); ++k) EXPECT_GE(columns[k] - columns[k - 1], kPitch) << k;
    EXPECT_TRUE(ladder_leader_of(f, "-0.600", 2800, 1000, 1500).empty());
    EXPECT_EQ(texts(f, "-0.600")[0].v[0], beside_line_x(2800, kLetter));
}

// A ladder holds the levels whose lines share rows: a second stack at the same page x along other rows is a
// ladder of its own, its texts standing as they stand without the first.
TEST(FigureLevelLadder, AStackAlongOtherRowsIsALadderOfItsOwn) {
    const std::vector<Level> lower = stack_of(8, 2000, 7, 3000, 3500, -5.0);
    const std::vector<Level> upper = stack_of(8, 2000, 7);
    const DrawingRecords alone = stack_figure(lower);
    const DrawingRecords both = stack_figure(
        upper, [&](DrawingFile& file, const FigurePage& page) { draw_levels(file, page, lower); });
    EXPECT_EQ(joined(ladder_faults(both, upper)), "");
    EXPECT_EQ(joined(ladder_faults(both, lower)), "");
    for (const Level& l : lower) {
        ASSERT_EQ(texts(both, l.text).size(), 1u) << l.text;
        EXPECT_EQ(texts(both, l.text)[0].v, texts(alone, l.text)[0].v) << l.text;
    }
}

// A pushed text's leader bends from its level: its own line (the record drawn right before it) leaves the
// level along its line for two letters (past the rows where a stack of water levels bends), crosses to the
// column in the next half letter and runs along it to the line's end, written where the line stood. Where the
// level's line stays (a layer's boundary), a thin leader is written after the text instead: from the line at
// its bend row across to the column in half a letter, then along the column.
TEST(FigureLevelLadder, APushedTextsLeaderBendsFromItsLevel) {
    for (const bool own_lines_bend : {true, false}) {
        LadderLeader ladder;
        ladder.own_lines_bend = own_lines_bend;
        ladder.bend_row = 1100;
        ladder.end_row = 1500;
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            for (int x = 1900; x <= 2100; x += 20) file.line(x, 900, x, 1600, 0, kova::kThinLine);
            level_line(file, 2000, 1000, 1500);
            put_level_label(file, page, 1986, 1450, "  +1.800", 2000, 1000, 1500, 1500, 1, LabelKind::kElevation,
                            ladder);
        });
        int column = 0;
        ASSERT_TRUE(pushed_with_its_leader(f, "  +1.800", 2000, 1000, 1500, &column)) << own_lines_bend;
        const std::vector<PageSegment> leader = ladder_leader_of(f, "  +1.800", 2000, 1000, 1500);
        std::vector<std::vector<int>> got;
        for (const PageSegment& s : leader) got.push_back({s.x1, s.y1, s.x2, s.y2, s.weight});
        const std::vector<std::vector<int>> expected =
            own_lines_bend ? std::vector<std::vector<int>>{{2000, 1000, 2000, 1140, kova::kNormalLine},
                                                           {2000, 1140, column, 1175, kova::kNormalLine},
                                                           {column, 1175, column, 1500, kova::kNormalLine}}
                           : std::vector<std::vector<int>>{{2000, 1100, column, 1135, kova::kThinLine},
                                                           {column, 1135, column, 1500, kova::kThinLine}};
        EXPECT_EQ(got, expected) << own_lines_bend;
        bool level_kept = false;
        for (const DrawingRecord& r : f.records)
            level_kept = level_kept || (r.kind == 'L' && r.v[0] == 2000 && r.v[1] == 1000 && r.v[3] == 1500);
        EXPECT_EQ(level_kept, !own_lines_bend) << own_lines_bend;
    }
}

// A page of 100 units a metre, elevation 0 at page x 2400, for a stack of water levels.
FigurePage chain_page() {
    FigurePage page;
    page.ymin = 0.0;
    page.s = 100.0;
    page.X0 = 2400;
    return page;
}

// The rows of a stack from page y 1000, its water levels' leaders to 1815.
LevelStackRows chain_rows(int text_row, int structure_end, bool beyond) {
    LevelStackRows rows;
    rows.base = 1000;
    rows.text_row = text_row;
    rows.water_end = 1815;
    rows.structure_end = structure_end;
    rows.beyond = beyond;
    return rows;
}

// The stack of water levels drawn by its own rule.
Draw stack_of_water_levels(const std::vector<StackedLevel>& chain, const LevelStackRows& rows) {
    return [chain, rows](DrawingFile& file, const FigurePage& p) {
        draw_level_stack(file, p, chain, rows, nullptr);
    };
}

// The lines and symbols of a stack of water levels, laid by the stack's own rule, stay as drawn however the
// elevations crowd around them; its texts keep their columns, and no elevation's text stands on them or
// reads in their order.
TEST(FigureLevelLadder, AWaterChainStaysWhereItsRuleLaysIt) {
    const FigurePage page = chain_page();
    const std::vector<StackedLevel> chain = {{3.2, true, "H.W.L"}, {3.0, false, "     "}, {2.6, true, "L.W.L"}};
    const LevelStackRows rows = chain_rows(1105, 1455, true);
    const Draw draw_chain = stack_of_water_levels(chain, rows);
    const DrawingRecords alone = placed_on(page, draw_chain);
    std::vector<Level> crowd = stack_of(12, page.page_x(3.35), 9, 1000, 1455, 3.35);
    for (Level& l : crowd) l.text = "  " + l.text;
    const DrawingRecords crowded = placed_on(page, [&](DrawingFile& file, const FigurePage& p) {
        draw_chain(file, p);
        draw_levels(file, p, crowd);
    });
    ASSERT_EQ(joined(ladder_faults(crowded, crowd)), "");
    // The chain's records come first in both figures: its lines and symbols as they are alone.
    std::size_t lines = 0;
    for (std::size_t k = 0; k < alone.records.size(); ++k) {
        const DrawingRecord& r = alone.records[k];
        if (r.kind != 'L') continue;
        ASSERT_LT(k, crowded.records.size());
        EXPECT_EQ(crowded.records[k].v, r.v) << k;
        ++lines;
    }
    EXPECT_GT(lines, 12u);
    for (const char* name : {"H.W.L  +3.200", "       +3.000", "L.W.L  +2.600"}) {
        ASSERT_EQ(texts(crowded, name).size(), 1u) << name;
        EXPECT_EQ(texts(crowded, name)[0].v[0], texts(alone, name)[0].v[0]) << name;
        const PageBox chain_box = kova::text_box(texts(crowded, name)[0]);
        for (const Level& l : crowd)
            EXPECT_FALSE(kova::boxes_meet(chain_box, kova::text_box(texts(crowded, l.text)[0]), kTouchClearance))
                << name << " " << l.text;
    }
}

// Where a stack of water levels is pushed past the elevations of its side, their pushed texts' leaders bend
// in the stack's rows and run beside its leaders in the order of their levels: none crosses a water level's
// leader. An elevation between two water levels whose texts stand a pitch apart has no column between them:
// its leader (its level's line, where its text stands at its own place) crosses one water level's, no more,
// even where another such elevation's leader bends in the stack's rows. Where the lowest water level lies
// well below the others, an elevation between them crosses two (the middle one's leader crosses its level's
// line where it stays), and those below the stack still cross none.
TEST(FigureLevelLadder, PushedElevationsCrossNoWaterLevelsLeaderTheyCanKeepClearOf) {
    const FigurePage page = chain_page();
    const LevelStackRows rows = chain_rows(1645, 1455, false);
    struct Case {
        const char* what;
        std::array<double, 3> water;  // H.W.L, L.W.L and R.W.L
        std::vector<double> elevations;
        std::vector<int> crossings;  // at most, of each elevation's leader with the water levels' lines
    };
    const std::array<double, 3> close = {3.2, 3.15, 3.1};
    const Case cases[] = {
        {"below the stack", close, {3.05, 3.0, 2.9, 2.8}, {0, 0, 0, 0}},
        {"one between two water levels", close, {3.17, 3.05, 3.0, 2.9}, {1, 0, 0, 0}},
        {"one between each two water levels", close, {3.25, 3.17, 3.12, 3.05, 3.0}, {0, 1, 1, 0, 0}},
        {"two between each two water levels", close, {3.22, 3.17, 3.16, 3.12, 3.11, 3.05, 3.0},
         {0, 1, 1, 1, 1, 0, 0}},
        {"five above a low water level",
         {3.3, 3.29, 3.16},
         {3.34, 3.28, 3.27, 3.215, 3.18, 3.17, 3.115, 3.075, 3.03, 2.995},
         {0, 2, 2, 2, 2, 2, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<StackedLevel> chain = {
            {c.water[0], true, "H.W.L"}, {c.water[1], true, "L.W.L"}, {c.water[2], true, "R.W.L"}};
        const Draw draw_chain = stack_of_water_levels(chain, rows);
        std::vector<PageSegment> chain_lines;
        for (const DrawingRecord& r : placed_on(page, draw_chain).records)
            if (r.kind == 'L') chain_lines.push_back({r.v[0], r.v[1], r.v[2], r.v[3], r.v[5]});
        std::vector<Level> crowd;
        for (const double e : c.elevations) {
            char text[16];
            std::snprintf(text, sizeof text, "  %+.3f", e);
            crowd.push_back({page.page_x(e), text, LabelKind::kElevation, 1000, 1455});
        }
        const DrawingRecords f = placed_on(page, [&](DrawingFile& file, const FigurePage& p) {
            draw_chain(file, p);
            draw_levels(file, p, crowd);
        });
        ASSERT_EQ(joined(ladder_faults(f, crowd)), "") << c.what;
        for (std::size_t k = 0; k < crowd.size(); ++k) {
            const Level& l = crowd[k];
            std::vector<PageSegment> leader = ladder_leader_of(f, l.text, l.x, l.from, l.to);
            if (leader.empty()) leader.push_back({l.x, l.from, l.x, l.to, kova::kNormalLine});
            int n = 0;
            for (const PageSegment& w : chain_lines) {
                bool crossed = false;
                for (const PageSegment& s : leader) crossed = crossed || segments_cross(s, w);
                n += crossed;
            }
            EXPECT_LE(n, c.crossings[k]) << c.what << ": " << l.text;
        }
    }
}

// A chain's text that no place beside its leader holds (lines across every row of it) stands off its column
// with a thin leader from it, the column and the symbol staying where the rule laid them; it reads between
// the texts of the chain's levels above and below it.
TEST(FigureLevelLadder, AChainsTextNoPlaceBesideItsLeaderHoldsStandsOffItsColumn) {
    const FigurePage page = chain_page();
    const std::vector<StackedLevel> chain = {{3.6, true, "H.W.L"}, {2.6, true, "L.W.L"}, {0.0, true, "R.W.L"}};
    const LevelStackRows rows = chain_rows(1595, 1815, false);
    const Draw draw_chain = stack_of_water_levels(chain, rows);
    const DrawingRecords alone = placed_on(page, draw_chain);
    // Lines along the rows of the letters of "L.W.L", beside its leader.
    const DrawingRecords struck = placed_on(page, [&](DrawingFile& file, const FigurePage& p) {
        draw_chain(file, p);
        for (const int x : {2090, 2110, 2130, 2150}) level_line(file, x, 900, 1700);
    });
    // Its leader's column by the rule: 1.6 letters below the high water level's.
    const int chain_column = stack_columns({page.page_x(3.6), page.page_x(2.6), page.page_x(0.0)}, kLetter)[1];
    int column = 0;
    ASSERT_TRUE(pushed_with_its_leader(struck, "L.W.L  +2.600", chain_column, 1000, 1815, &column));
    EXPECT_NE(column, chain_column);
    // The chain's lines and symbols in their order as drawn alone: the thin leader is all that is added.
    const std::vector<PageSegment> leader = ladder_leader_of(struck, "L.W.L  +2.600", chain_column, 1000, 1815);
    std::vector<std::array<int, 7>> drawn, kept;
    for (const DrawingRecord& r : alone.records)
        if (r.kind == 'L') drawn.push_back(r.v);
    for (const DrawingRecord& r : struck.records) {
        const bool leads = std::any_of(leader.begin(), leader.end(), [&](const PageSegment& l) {
            return l.x1 == r.v[0] && l.y1 == r.v[1] && l.x2 == r.v[2] && l.y2 == r.v[3];
        });
        if (r.kind == 'L' && !leads && kept.size() < drawn.size()) kept.push_back(r.v);
    }
    EXPECT_EQ(kept, drawn);
    const auto middle_of = [&](const char* name) { return middle(kova::text_box(texts(struck, name)[0])); };
    EXPECT_LT(middle_of("H.W.L  +3.600"), middle_of("L.W.L  +2.600"));
    EXPECT_LT(middle_of("L.W.L  +2.600"), middle_of("R.W.L  +0.000"));
}

// The thin leader of a chain's text pushed off its column leaves the column just past the end of its letters
// away from its symbol: its bend, half a letter (35) long, ends more than the clearance (12 + 1) before the
// letters, and it runs along the new column to their other end. Where the symbol stands right past the
// letters (no row beyond), the leader leaves from the letters' start toward the level (text row - length -
// 13 - 35) and runs on to the text row; where the text may stand on its row beyond the symbol, from past the
// anchor's end (text row + 13 + 35), back along the letters to their start (text row - length). Lines
// beside "L.W.L" (at 2152 by the rule) along all the rows its letters could take leave it no place on its
// column.
TEST(FigureLevelLadder, AChainsPushedTextsLeaderLeavesTheColumnPastItsLetters) {
    const FigurePage page = chain_page();
    const std::vector<StackedLevel> chain = {{3.6, true, "H.W.L"}, {2.6, true, "L.W.L"}, {0.0, true, "R.W.L"}};
    const std::string text = "L.W.L  +2.600";
    const int length = static_cast<int>(text.size()) * kLetter / 2, half = kLetter / 2;
    const int chain_column = page.page_x(3.6) + kPitch;
    struct Case {
        bool beyond;
        int text_row, bend_row, end_row;
    };
    const Case cases[] = {
        {false, 1595, 1595 - length - kLabelClearance - 1 - half, 1595},
        {true, 1105, 1105 + kLabelClearance + 1 + half, 1105 - length},
    };
    for (const Case& c : cases) {
        const LevelStackRows rows = chain_rows(c.text_row, 1815, c.beyond);
        const DrawingRecords f = placed_on(page, [&](DrawingFile& file, const FigurePage& p) {
            draw_level_stack(file, p, chain, rows, nullptr);
            for (const int x : {2090, 2110, 2130, 2150}) level_line(file, x, 600, kFigureTextRoom.y2);
        });
        int column = 0;
        ASSERT_TRUE(pushed_with_its_leader(f, text, chain_column, 600, 2000, &column)) << c.beyond;
        const int bend = c.end_row > c.bend_row ? half : -half;
        const std::vector<std::vector<int>> expected = {
            {chain_column, c.bend_row, column, c.bend_row + bend},
            {column, c.bend_row + bend, column, c.end_row}};
        std::vector<std::vector<int>> got;
        for (const PageSegment& s : ladder_leader_of(f, text, chain_column, 600, 2000))
            got.push_back({s.x1, s.y1, s.x2, s.y2});
        EXPECT_EQ(got, expected) << c.beyond;
    }
}

// Where neither its leader's rows nor any column between the texts of its chain's levels above and below it
// holds a chain's text, it stands on its row past its leader's end and symbol (the stack whose symbols stand
// right past the letters), beside its column: its anchor past the leader's end (1815), its letters more than
// the clearance past the symbol's triangle (at 1815 - 35 - 75, 25 either way). Thin lines every 20 units
// along the rows of the leaders close every column across the frame, or only those between the high and
// the residual water levels' texts (from 2060 to 2300), the columns above and below those open: "L.W.L"
// reads between them all the same.
TEST(FigureLevelLadder, AChainsTextNoColumnHoldsStandsOnItsRowPastItsSymbol) {
    const FigurePage page = chain_page();
    const std::vector<StackedLevel> chain = {{3.6, true, "H.W.L"}, {2.6, true, "L.W.L"}, {0.0, true, "R.W.L"}};
    const LevelStackRows rows = chain_rows(1595, 1815, false);
    const std::vector<int> columns =
        stack_columns({page.page_x(3.6), page.page_x(2.6), page.page_x(0.0)}, kLetter);
    const char* names[] = {"H.W.L  +3.600", "L.W.L  +2.600", "R.W.L  +0.000"};
    const int symbol = rows.water_end - kLetter / 2 - 75;
    struct Case {
        int from, to;                     // the page x of the first and last lines
        std::vector<std::size_t> beyond;  // the chain's texts on their rows past their symbols
    };
    for (const Case& c : {Case{410, 3990, {0, 1, 2}}, Case{2060, 2300, {1}}}) {
        const DrawingRecords f = placed_on(page, [&](DrawingFile& file, const FigurePage& p) {
            for (int x = c.from; x <= c.to; x += 20) file.line(x, 900, x, 1700, 0, kova::kThinLine);
            draw_level_stack(file, p, chain, rows, nullptr);
        });
        std::vector<int> middles;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto t = texts(f, names[k]);
            ASSERT_EQ(t.size(), 1u) << names[k];
            middles.push_back(middle(kova::text_box(t[0])));
            if (std::find(c.beyond.begin(), c.beyond.end(), k) == c.beyond.end()) continue;
            EXPECT_EQ(t[0].v[0], beside_line_x(columns[k], kLetter)) << c.from << " " << names[k];
            EXPECT_GT(t[0].v[1], rows.water_end) << c.from << " " << names[k];
            EXPECT_GT(kova::text_box(t[0]).y1, symbol + 25 + kLabelClearance) << c.from << " " << names[k];
        }
        EXPECT_LT(middles[0], middles[1]) << c.from;
        EXPECT_LT(middles[1], middles[2]) << c.from;
    }
}

// The stack's rule lays each level's column at its own page x, or 1.6 letters (112) beyond the column of the
// level before it where that lies nearer; where that would run past the frame, the columns are laid back
// from its edge (its texts and leaders clear of the frame's heavy lines) in the same order.
TEST(FigureLevelLadder, AStacksColumnsFollowItsPushRule) {
    struct Case {
        const char* what;
        std::vector<int> levels, columns;
    };
    const Case cases[] = {
        {"with room", {1000, 1500, 2000}, {1000, 1500, 2000}},
        {"two levels 40 apart", {1000, 1040}, {1000, 1112}},
        {"two levels at one page x", {1000, 1000, 1100}, {1000, 1112, 1224}},
        {"a push that ends in room", {1000, 1050, 1300}, {1000, 1112, 1300}},
        {"past the frame's edge", {3950, 3960, 3970}, {3752, 3864, 3976}},
        {"above the title band", {300, 320}, {508, 620}},
    };
    for (const Case& c : cases) EXPECT_EQ(stack_columns(c.levels, kLetter), c.columns) << c.what;
}

// Where no column inside the frame holds an elevation's text, it is left out and the figure says so; a water
// level's name is printed all the same, at its own place.
TEST(FigureLevelLadder, ALevelsTextNoColumnHoldsIsLeftOutOrPrintedAtItsPlace) {
    struct Case {
        LabelKind kind;
        const char* text;
        int printed;
        const char* left_out;
    };
    for (const Case& c : {Case{LabelKind::kElevation, "-20.000", 0, "※図に収まらない標高 1 個を省略しました"},
                          Case{LabelKind::kWater, "H.W.L  +1.800", 1, ""}}) {
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            for (int x = 420; x < 4000; x += 20) file.line(x, 900, x, 1600, 0, kova::kThinLine);
            level_line(file, 2010, 1000, 1500);
            put_level_label(file, page, 1996, 1450, c.text, 2010, 1000, 1500, 1500, 1, c.kind);
        });
        const auto t = texts(f, c.text);
        ASSERT_EQ(static_cast<int>(t.size()), c.printed) << c.text;
        if (!t.empty()) {
            EXPECT_EQ(t[0].v[0], 1996) << c.text;
        }
        EXPECT_EQ(note(f), kova::test::cp932(c.left_out)) << c.text;
    }
}

// `count` layer boundaries, +1.000 down (twelve: to -0.100), drawn at page x 2000 from page y 1000 to `to` (a
// section the scale squeezes to a line), each text at its own place beside it; their texts.
std::vector<std::string> levels_at_one_x(DrawingFile& file, const FigurePage& page, int count = 12,
                                         int to = 2000) {
    LadderLeader ladder;
    ladder.own_lines_bend = false;
    ladder.bend_row = 1100;
    ladder.end_row = to;
    std::vector<std::string> levels;
    for (int k = 0; k < count; ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "%+.3f", 1.0 - 0.1 * k);
        levels.push_back(text);
        level_line(file, 2000, 1000, to);
        put_level_label(file, page, 1986, to - 50, text, 2000, 1000, to, to, 1, LabelKind::kElevation,
                        ladder);
    }
    return levels;
}

// Levels drawn at one page x (a section the scale squeezes to a line) with more texts than the sides of their
// line hold, walls of lines (page x 420 to 1700 and 2300 to the frame) leaving no column for a ladder: the
// texts that stand beside the line keep their places, and each left out that can be read off the line stands
// there, with a thin leader straight across from it, nearest first. A leader never runs along a line nearer
// than a letter (short arrows of a load between the texts left of the line and the places beyond them): the
// texts go to its other side.
TEST(FigureLevelLadder, ALevelsTextLeftOutStandsOffItsLineWhereItCanBeRead) {
    struct Case {
        const char* what;
        bool arrows;
        std::vector<std::pair<std::string, int>>
            off_line;  // the texts off the line, and the side they stand on
    };
    const Case cases[] = {
        {"open on both sides", false, {{"+0.200", -1}, {"+0.100", -1}, {"+0.000", 1}}},
        {"arrows along the rows left of the line", true, {{"+0.200", 1}, {"+0.100", 1}, {"+0.000", 1}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> levels;
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            for (int x = 420; x < 4000; x += 20)
                if (x < 1700 || x > 2300) file.line(x, 900, x, 2100, 0, kova::kThinLine);
            if (c.arrows)
                for (int y = 1000; y <= 2000; y += 60) file.line(1888, y, 1910, y, 0, kova::kThinLine);
            levels = levels_at_one_x(file, page);
        });
        EXPECT_EQ(note(f), kova::test::cp932("※図に収まらない標高 1 個を省略しました")) << c.what;
        std::vector<PageSegment> leaders;
        std::vector<PageBox> boxes;
        for (const std::string& text : levels) {
            const auto t = texts(f, text);
            if (t.empty()) continue;
            ASSERT_EQ(t.size(), 1u) << c.what << " " << text;
            boxes.push_back(kova::text_box(t[0]));
            const auto off = std::find_if(c.off_line.begin(), c.off_line.end(),
                                          [&](const auto& o) { return o.first == text; });
            if (off == c.off_line.end()) {
                // Beside its line, on either side, with no leader.
                EXPECT_TRUE(t[0].v[0] == 1986 || t[0].v[0] == 2084) << c.what << " " << text;
                EXPECT_EQ(leader_of(f, text), nullptr) << c.what << " " << text;
                continue;
            }
            EXPECT_TRUE(off_line_with_its_leader(f, text, 2000)) << c.what;
            EXPECT_EQ(middle(boxes.back()) > 2000 ? 1 : -1, off->second) << c.what << " " << text;
            if (leader_of(f, text) != nullptr)
                leaders.push_back(kova::record_segments(*leader_of(f, text))[0]);
        }
        EXPECT_EQ(boxes.size(), 11u) << c.what;
        for (std::size_t k = 0; k < boxes.size(); ++k)
            for (std::size_t j = k + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(kova::boxes_meet(boxes[k], boxes[j], 0)) << c.what << " " << k << " " << j;
        for (std::size_t k = 0; k < leaders.size(); ++k) {
            for (std::size_t j = k + 1; j < leaders.size(); ++j)
                EXPECT_FALSE(segments_cross(leaders[k], leaders[j])) << c.what;
            if (c.arrows) {
                // A letter clear of each arrow along it.
                for (int y = 1000; y <= 2000; y += 60)
                    EXPECT_FALSE(std::min(leaders[k].x1, leaders[k].x2) < 1910 &&
                                 std::abs(leaders[k].y1 - y) < kLetter)
                        << c.what << " " << leaders[k].y1;
            }
        }
    }
}

// The twelve levels, walls of lines left of page x 1800 and right of a water level's line that runs beside
// them on the right (its text further along it): a leader off a level's line may cross that water level's
// line, but never a water chain's own line, nor come within a clearance of a water level's symbol; a text
// whose only places off its line would need that is left out.
TEST(FigureLevelLadder, ALeaderOffItsLineCrossesNoChainsLineNorAWaterSymbol) {
    struct Case {
        const char* what;
        bool chained;
        int water_x, walls_from, mark_y;
        const char* left_out;
        bool across;  // a leader crosses the water level's line
    };
    const Case cases[] = {
        {"a chain's line", true, 2100, 2300, 2580, "※図に収まらない標高 2 個を省略しました", false},
        {"a water level's line, its symbol away", false, 2200, 2500, 2580,
         "※図に収まらない標高 1 個を省略しました", true},
        {"a water level's symbol in the way", false, 2200, 2500, 1530,
         "※図に収まらない標高 2 個を省略しました", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> levels;
        const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
            for (int x = 420; x < 4000; x += 20)
                if (x < 1800 || x > c.walls_from) file.line(x, 900, x, 2100, 0, kova::kThinLine);
            LadderLeader at_level;
            at_level.chained = c.chained;
            at_level.own_lines_bend = false;
            file.line(c.water_x, 1000, c.water_x, 2600, 0, kova::kNormalLine);
            put_level_label(file, page, beside_line_x(c.water_x, kLetter), 2550, "R.W.L  +0.050", c.water_x,
                            1000, 2600, 2600, 1, LabelKind::kWater, at_level);
            put_water_level_mark(file, c.water_x, c.mark_y);
            levels = levels_at_one_x(file, page);
        });
        // The symbol: the short lines about the water level's line at its mark.
        std::vector<PageSegment> symbol;
        for (const DrawingRecord& r : f.records) {
            if (r.kind != 'L') continue;
            const PageSegment s = kova::record_segments(r)[0];
            if (std::abs(s.x1 - c.water_x) <= 60 && std::abs(s.x2 - c.water_x) <= 60 &&
                std::abs(s.y1 - c.mark_y) <= 100 && std::abs(s.y2 - c.mark_y) <= 100)
                symbol.push_back(s);
        }
        ASSERT_EQ(symbol.size(), 6u) << c.what;
        int off_line = 0;
        bool across = false;
        for (const std::string& text : levels) {
            if (texts(f, text).empty() || leader_of(f, text) == nullptr) continue;
            ++off_line;
            EXPECT_TRUE(off_line_with_its_leader(f, text, 2000)) << c.what << " " << text;
            const PageSegment l = kova::record_segments(*leader_of(f, text))[0];
            across = across || (std::min(l.x1, l.x2) < c.water_x && std::max(l.x1, l.x2) > c.water_x);
            for (const PageSegment& s : symbol)
                EXPECT_FALSE(kova::segments_meet(l, s, kLabelClearance)) << c.what << " " << text;
        }
        EXPECT_GE(off_line, 2) << c.what;
        EXPECT_EQ(across, c.across) << c.what;
        EXPECT_EQ(note(f), kova::test::cp932(c.left_out)) << c.what;
    }
}

// Six levels drawn at one page x, their line shorter (page y 1000 to 1400), walls of lines left of page x
// 1800 and right of 2200: two texts stand beside the line, and of those left out one stands off it on the
// left. Another off the line on the right would have its leader leave the line within a letter of that one's
// row, the two reading as one line across the level's line: it is left out. No two leaders off the line run
// within a letter of each other.
TEST(FigureLevelLadder, TwoLeadersOffALineNeverReadAsOneLineAcrossIt) {
    std::vector<std::string> levels;
    const DrawingRecords f = placed([&](DrawingFile& file, const FigurePage& page) {
        for (int x = 420; x < 4000; x += 20)
            if (x < 1800 || x > 2200) file.line(x, 900, x, 1500, 0, kova::kThinLine);
        levels = levels_at_one_x(file, page, 6, 1400);
    });
    std::vector<PageSegment> leaders;
    for (const std::string& text : levels) {
        if (texts(f, text).empty() || leader_of(f, text) == nullptr) continue;
        EXPECT_TRUE(off_line_with_its_leader(f, text, 2000)) << text;
        leaders.push_back(kova::record_segments(*leader_of(f, text))[0]);
    }
    ASSERT_FALSE(leaders.empty());
    EXPECT_LT(leaders[0].x2, 2000);
    for (std::size_t k = 0; k < leaders.size(); ++k)
        for (std::size_t j = k + 1; j < leaders.size(); ++j)
            EXPECT_GE(std::abs(leaders[k].y1 - leaders[j].y1), kLetter)
                << leaders[k].y1 << " " << leaders[j].y1;
    EXPECT_EQ(note(f), kova::test::cp932("※図に収まらない標高 3 個を省略しました"));
}

}  // namespace
