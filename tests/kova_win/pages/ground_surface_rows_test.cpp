/*
 * Tests the mapping between a design's ground-surface arrays and the page's working rows. Loading
 * takes every point, but only layers with a unit weight and only strips with a load above zero,
 * and numbers the kept rows by their place. Storing packs the strips and zeroes every slot after
 * each count. Row texts follow each column's decimal pattern but keep any extra decimals. Reading
 * a grid back goes up to its last used row and stops at 80 point rows.
 */
#include "kova_win/pages/ground_surface_rows.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/kova_win/design/design_test_kit.h"

namespace kova::test {
namespace {

using Strip = std::array<double, 4>;
using Layer = std::array<double, 3>;

TEST(GroundSurfaceRows, TheShowTakesEveryPointAndOnlyLayersAndStripsThatCarrySomething) {
    auto d = new_design();
    d->grd_cnt = 3;
    d->grd_x = {{0, 4, 9}};
    d->grd_y = {{1, 2.5, 3}};
    d->emb_cnt = 3;
    d->emb_layer = {{{5, 18, 10}, {7, 0, 0}, {9, 0, 9.5}}};
    // The load scans every strip slot, so this count does not limit what it takes.
    d->load_cnt = 1;  // not consulted
    d->load_strip = {{{0, 5, 10, 0}, {5, 8, 0, 0}, {8, 12.346, 0, 5}, {1, 2, -3, -1}, {2, 3, 1, 0}}};

    GroundSurfaceRows rows;
    // Loading resets this stale row to zeros.
    rows.kj_row[5] = {6, 1, 1};  // left from an earlier show
    LoadGroundSurfaceRows(*d, rows);
    ASSERT_EQ(rows.kj_cnt, 3);
    EXPECT_EQ(rows.kj_row[1].number, 2);
    EXPECT_EQ(rows.kj_row[1].x, 4);
    EXPECT_EQ(rows.kj_row[1].y, 2.5);
    EXPECT_EQ(rows.kj_row[5].number, 0);
    EXPECT_EQ(rows.kj_row[5].x, 0);

    ASSERT_EQ(rows.tj_cnt, 2);  // the layer without a unit weight is left out
    EXPECT_EQ(rows.tj_row[1].number, 2);
    EXPECT_EQ(rows.tj_row[1].top, 9);
    EXPECT_EQ(rows.tj_row[1].gamma_sub, 9.5);

    ASSERT_EQ(rows.jk_cnt, 3);  // strips 1 and 3 carry no load greater than 0
    // The kept strips are renumbered 1 to 3, so the fifth slot becomes row 3.
    const double expected[3][5] = {{1, 0, 5, 10, 0}, {2, 8, 12.346, 0, 5}, {3, 2, 3, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        const SurchargeRow& r = rows.jk_row[i];
        EXPECT_EQ((std::array<double, 5>{double(r.number), r.xmin, r.xmax, r.normal, r.seismic}),
                  (std::array<double, 5>{expected[i][0], expected[i][1], expected[i][2], expected[i][3],
                                         expected[i][4]}))
            << i;
    }
}

TEST(GroundSurfaceRows, TheStorePacksTheStripsAndClearsWhatFollowsTheRows) {
    auto d = new_design();
    // Every slot is filled with 7, so any slot the store clears shows up as 0.
    d->grd_x.fill(7);
    d->grd_y.fill(7);
    for (auto& layer : d->emb_layer) layer = {7, 7, 7};
    for (auto& strip : d->load_strip) strip = {7, 7, 7, 7};

    GroundSurfaceRows rows;
    rows.kj_cnt = 3;
    rows.kj_row[0] = {1, 0, 1};
    rows.kj_row[1] = {2, 4, 2};
    // The row number plays no part in what is stored; only X and Y are written.
    rows.kj_row[2] = {0, 9, 3};
    rows.kj_row[3] = {4, 99, 99};  // beyond the count
    rows.tj_cnt = 1;
    rows.tj_row[0] = {1, 5, 0, 0};  // a top without unit weights is stored
    rows.jk_cnt = 3;
    rows.jk_row[0] = {1, 0, 5, 10, 0};
    rows.jk_row[1] = {2, 5, 8, 0, 0};  // dropped with its range
    rows.jk_row[2] = {3, 8, 12, 0, 3};
    StoreGroundSurfaceRows(rows, *d);

    EXPECT_EQ(d->grd_cnt, 3);
    EXPECT_EQ(d->grd_x[2], 9);
    EXPECT_EQ(d->grd_y[2], 3);
    // The 80 point slots after the count are all zeroed.
    for (int i = 3; i < 80; ++i) EXPECT_EQ(d->grd_x[i] + d->grd_y[i], 0) << i;
    EXPECT_EQ(d->emb_cnt, 1);
    EXPECT_EQ(d->emb_layer[0], (Layer{5, 0, 0}));
    EXPECT_EQ(d->emb_layer[1], (Layer{}));
    EXPECT_EQ(d->emb_layer[2], (Layer{}));
    EXPECT_EQ(d->load_cnt, 2);
    EXPECT_EQ(d->load_strip[0], (Strip{0, 5, 10, 0}));
    EXPECT_EQ(d->load_strip[1], (Strip{8, 12, 0, 3}));
    for (int i = 2; i < 5; ++i) EXPECT_EQ(d->load_strip[i], (Strip{})) << i;
}

TEST(GroundSurfaceRows, RowTextsUseEachGridsPatterns) {
    // Points use three decimals, and layer tops use two.
    EXPECT_EQ(GroundPointRowText({1, 1.5, -2.25}), "1\t1.500\t-2.250");
    EXPECT_EQ(EmbankmentRowText({2, 3.5, 18, 9.5}), "2\t3.50\t18.000\t9.500");
    // A value with more decimals than its pattern shows them all.
    EXPECT_EQ(EmbankmentRowText({2, 3.456, 18.0625, 9.5}), "2\t3.456\t18.0625\t9.500");
    // Xmax has two decimals where Xmin has three.
    EXPECT_EQ(SurchargeRowText({3, 0.5, 12.346, 10, 5.556}), "3\t0.500\t12.346\t10.00\t5.556");
}

TEST(GroundSurfaceRows, AnEditedGridIsReadBackUpToItsLastUsedRow) {
    std::map<std::pair<int, int>, double> cells = {{{1, 1}, 2}, {{1, 2}, 3}, {{3, 1}, 7}, {{3, 4}, 9}};
    // The fake grid returns 0 for any cell that has no entry, just as an empty cell would read.
    const GridCell cell = [&cells](int r, int c) {
        auto it = cells.find({r, c});
        return it == cells.end() ? 0.0 : it->second;
    };
    GroundSurfaceRows rows;
    rows.jk_row[0].number = 1;
    // A last used row of 3 reads grid rows 1 to 3 into row indices 0 to 2.
    ReadSurchargeRows(3, cell, rows);
    EXPECT_EQ(rows.jk_cnt, 3);
    EXPECT_EQ(rows.jk_row[0].number, 1);  // numbers stay as they were
    EXPECT_EQ(rows.jk_row[0].xmin, 2);
    EXPECT_EQ(rows.jk_row[0].xmax, 3);
    EXPECT_EQ(rows.jk_row[1].xmin, 0);  // an empty row between reads 0
    EXPECT_EQ(rows.jk_row[2].xmin, 7);
    EXPECT_EQ(rows.jk_row[2].seismic, 9);

    ReadEmbankmentRows(3, cell, rows);
    EXPECT_EQ(rows.tj_cnt, 3);
    EXPECT_EQ(rows.tj_row[0].gamma, 3);
    // A last used row of 90 is cut to the 80 working rows.
    ReadGroundPointRows(90, cell, rows);  // never beyond the working rows
    EXPECT_EQ(rows.kj_cnt, 80);
    ReadGroundPointRows(0, cell, rows);
    EXPECT_EQ(rows.kj_cnt, 0);
}

}  // namespace
}  // namespace kova::test
