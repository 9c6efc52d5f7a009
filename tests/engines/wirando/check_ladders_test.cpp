// The elevations of the check-condition figure pushed along their sides' ladders, read back from the placed
// figure on the page of the drawing-step tests: s = 100 from (xmin, ymin) = (0, -20) at (X0, Y0) = (3000,
// 4000), so H(z) = 3000 - trunc((z + 20) 100); the blocks end at x 10 (Yr = 3000). The labels are 70 high.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/common/figure_ladder_solve.h"
#include "engines/wirando/check_levels.h"
#include "engines/wirando/check_page.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engines/common/figure_label_kit.h"
#include "tests/engines/wirando/check_page_kit.h"

namespace {

using kova::DrawingFile;
using kova::engine::CheckPage;
using kova::engine::design;
using kova::engine::FigurePage;
using kova::engine::kLabelClearance;
using kova::engine::kWaterMarkReach;

// A blank design on the hand page.
CheckPage blank_hand_page() {
    kova::test::blank_record(design);
    CheckPage check;
    kova::test::set_hand_check_page(check);
    return check;
}

void layer_top(int side, int i, double top) {
    kova::test::put_layer(side, i, top, 18, 10, 30);
}

// Elevations crowded on either side are pushed along their side's ladder with thin leaders from their layers'
// lines, which stay: each leader leaves its line at its side's bend row, reaches its column half a letter
// (35) on and runs along it to the band's far end. The sea side's bend row lies half a letter and the
// clearance (12) before the letters of an elevation on the text row (eight half letters): 5565 - 9 * 35 - 12.
// The land side's leaders bend between the residual water level's symbol (its middle at page y 1990,
// reaching 75 either way) and the section: the bend ends the clearance past the symbol's reach, 1990 + 75 +
// 12, from 35 farther. The residual water level, its text struck wherever it stands beside its line, stands
// off the line with a thin leader that leaves it the clearance and one unit inside the band's far end
// (1400 + 13) and runs along its column to the clearance, half a letter and one unit past the text's row
// (1890 + 48).
TEST(CheckLadders, PushedElevationsLeadersBendInTheirSidesRows) {
    using namespace kova::engine::figure_test;
    const CheckPage check = blank_hand_page();
    const int half = 35;
    for (int i = 0; i < 4; ++i) {
        layer_top(kova::kPassiveSide, i, -10 - 0.1 * i);  // H = 2000, 2010, 2020, 2030
        layer_top(kova::kActiveSide, i, 1 - 0.1 * i);     // H = 900, 910, 920, 930
    }
    design.soil_layer[kova::kActiveSide][3].bottom = -12;  // H = 2200
    design.layer_cnt[kova::kPassiveSide] = design.layer_cnt[kova::kActiveSide] = 4;
    design.tide_level[kova::kRwl] = -5;  // H = 1500
    struct Case {
        const char* what;
        std::function<void(DrawingFile&, const CheckPage&)> draw;
        std::vector<std::pair<std::string, int>> levels;  // the texts and the page x of their lines
        int bend_row, end_row;
        std::size_t least_pushed;
    };
    const Case cases[] = {
        {"the sea side",
         kova::engine::draw_sea_layer_labels,
         {{" -10.000", 2000}, {" -10.100", 2010}, {" -10.200", 2020}, {" -10.300", 2030}},
         5565 - 9 * half - kLabelClearance,
         5600,
         2},
        {"the land side",
         kova::engine::draw_land_layer_labels,
         {{"  +1.000", 900}, {"  +0.900", 910}, {"  +0.800", 920}, {"  +0.700", 930}},
         1990 + kWaterMarkReach + kLabelClearance + half,
         1400,
         2},
        {"the residual water level",
         [](DrawingFile& file, const CheckPage& c) {
             file.line(1450, 3000, 1450, 1400, 0, kova::kNormalLine);
             kova::engine::draw_land_layer_labels(file, c);
         },
         {{"R.W.L  -5.000", 1500}},
         1400 + kLabelClearance + 1,
         1890 + kLabelClearance + half + 1,
         1},
    };
    for (const Case& c : cases) {
        const kova::DrawingRecords f = placed_on(check.page, [&](DrawingFile& file, const FigurePage& page) {
            CheckPage on = check;
            on.page = page;
            c.draw(file, on);
        });
        std::size_t pushed = 0;
        for (const auto& [text, x] : c.levels) {
            const std::vector<kova::PageSegment> leader = ladder_leader_of(f, text, x, 1000, 6000);
            if (leader.empty()) continue;
            ++pushed;
            EXPECT_TRUE(pushed_with_its_leader(f, text, x, 1000, 6000)) << c.what << " " << text;
            const int column = leader.back().x1, bend = c.end_row > c.bend_row ? half : -half;
            std::vector<std::vector<int>> got;
            for (const kova::PageSegment& s : leader) got.push_back({s.x1, s.y1, s.x2, s.y2, s.weight});
            const std::vector<std::vector<int>> expected = {
                {x, c.bend_row, column, c.bend_row + bend, kova::kThinLine},
                {column, c.bend_row + bend, column, c.end_row, kova::kThinLine}};
            EXPECT_EQ(got, expected) << c.what << " " << text;
        }
        EXPECT_GE(pushed, c.least_pushed) << c.what;
    }
}

// More elevations than their side's columns can hold (walls of lines on both sides of a narrow gap): the lay
// that holds the most stands them in the gap in the order of their levels, each reading with its leader, the
// rest where they can be read at their own places, and of those left out, the ones that can be read off
// their lines there, where the lay left them (the texts it stood keep their places): in the order of their
// levels, each with a thin leader straight across from its line.
TEST(CheckLadders, WhereNoLayHoldsEveryElevationTheMostOfThemStand) {
    using namespace kova::engine::figure_test;
    const CheckPage check = blank_hand_page();
    const int layers = 12;
    for (int i = 0; i < layers; ++i) layer_top(kova::kActiveSide, i, 1 - 0.05 * i);  // H = 900 + 5 i
    design.soil_layer[kova::kActiveSide][layers - 1].bottom = 0.4;  // H = 961 (20.4 m a hair short)
    design.layer_cnt[kova::kActiveSide] = layers;
    design.tide_level[kova::kRwl] = -15;  // H = 2500
    const kova::DrawingRecords f = placed_on(check.page, [&](DrawingFile& file, const FigurePage& page) {
        // No column for a text short of page x 880, nor beyond 1400 but beside the residual water level.
        for (int x = 420; x <= 880; x += 20) file.line(x, 300, x, 3000, 0, kova::kNormalLine);
        for (int x = 1400; x <= 3980; x += 20)
            if (x <= 2400 || x >= 2600) file.line(x, 300, x, 3000, 0, kova::kNormalLine);
        CheckPage on = check;
        on.page = page;
        kova::engine::draw_land_layer_labels(file, on);
    });
    // The gap holds three columns (page x 1096, 1208 and 1320), and the first layer's elevation stands at its
    // own place below its line: the three deepest of the rest stand in the gap, in order, with their leaders.
    std::vector<std::string> printed;
    for (int i = 0; i <= layers; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%+8.3f", i < layers ? 1 - 0.05 * i : 0.4);
        if (!texts(f, text).empty()) printed.push_back(text);
    }
    EXPECT_EQ(printed, (std::vector<std::string>{"  +1.000", "  +0.950", "  +0.900", "  +0.850", "  +0.800",
                                                 "  +0.500", "  +0.450", "  +0.400"}));
    int before = 0;
    for (const auto& [text, x] : {std::pair{"  +0.500", 950}, {"  +0.450", 955}, {"  +0.400", 961}}) {
        int column = 0;
        EXPECT_TRUE(pushed_with_its_leader(f, text, x, 1000, 6000, &column)) << text;
        EXPECT_GE(column - before, kova::engine::ladder_pitch(70)) << text;
        before = column;
    }
    for (const auto& [text, x] :
         {std::pair{"  +0.950", 905}, {"  +0.900", 910}, {"  +0.850", 915}, {"  +0.800", 920}})
        EXPECT_TRUE(off_line_with_its_leader(f, text, x)) << text;
    // The printed read in their levels' order by their letters' middles.
    int middle = 0;
    for (const std::string& text : printed) {
        const kova::PageBox box = kova::text_box(texts(f, text)[0]);
        EXPECT_GT((box.x1 + box.x2) / 2, middle) << text;
        middle = (box.x1 + box.x2) / 2;
    }
}

}  // namespace
