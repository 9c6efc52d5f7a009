// The box of the section content, its margins and the fit into the drawing area.

#include "kova_win/view/section_extents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "kova_win/view/section_transform.h"
#include "tests/design_kit/design_kit.h"

namespace {

using kova::DesignData;
using kova::SectionViewState;

std::unique_ptr<DesignData> empty_design() {
    return kova::test::new_design();
}

// A rectangle block between (x0, y0) and (x1, y1), corners as the outline builder leaves them.
void put_rectangle(DesignData& d, int slot, double x0, double y0, double x1, double y1) {
    kova::WallBlock& b = d.wall_blk[slot];
    b.type = kova::kBlockRectangle;
    b.vtx.origin_x = x0;
    b.vtx.origin_y = y0;
    b.vtx.x[10] = x0, b.vtx.y[10] = y0;
    b.vtx.x[11] = x0, b.vtx.y[11] = y1;
    b.vtx.x[12] = x1, b.vtx.y[12] = y1;
    b.vtx.x[13] = x1, b.vtx.y[13] = y0;
}

// The fit of a widened box worked from its formulas.
SectionViewState fitted(double xmin, double xmax, double ymin, double ymax) {
    SectionViewState v;
    v.view_xmin = xmin, v.view_xmax = xmax, v.view_ymin = ymin, v.view_ymax = ymax;
    kova::FitDrawingScale(v);
    return v;
}

void expect_view(const SectionViewState& got, const SectionViewState& want) {
    EXPECT_NEAR(got.view_scale, want.view_scale, 1e-9);
    EXPECT_NEAR(got.view_xmin, want.view_xmin, 1e-9);
    EXPECT_NEAR(got.view_xmax, want.view_xmax, 1e-9);
    EXPECT_NEAR(got.view_ymin, want.view_ymin, 1e-9);
    EXPECT_NEAR(got.view_ymax, want.view_ymax, 1e-9);
}

TEST(SectionExtents, AnEmptySectionFitsTheTenMetreBoxWithRoomForTheLabels) {
    auto d = empty_design();
    SectionViewState v;
    kova::CalcSectionExtents(v, *d);

    // The box 0..10 gets 10 % above and 11 % below: -1.1 .. 11 both ways, 12.1 m.
    const double s0 = 6375 / 12.1;       // the height limits: 6795 / 12.1 is larger
    const double u = 1000 / s0;          // metres of the labels' 1000 twips
    const double s = 6795 / (12.1 + u);  // smaller than s0: the width limits now
    EXPECT_NEAR(v.view_scale, 485.4251, 5e-5);
    EXPECT_DOUBLE_EQ(v.view_scale, s);
    const double cx = -1.1 + (12.1 + u) / 2 - u;
    EXPECT_NEAR(v.view_xmin, cx - 6795 * 0.5 / s, 1e-12);
    EXPECT_NEAR(v.view_ymax, 4.95 + 6375 * 0.5 / s, 1e-12);
    EXPECT_EQ(kova::PictureX(v, 0), 1455);
    EXPECT_EQ(kova::PictureY(v, 0), 5590);

    // The content box is stored as found: nothing.
    EXPECT_EQ(v.sect_xmin, 9999.9);
    EXPECT_EQ(v.sect_ymax, -9999.9);
    EXPECT_EQ(v.sect_ymin, 9999.9);
}

TEST(SectionExtents, FitCentresTheAxisWithRoomToSpare) {
    // A low drawing area: the height limits, 2000 / 12.1 twips per metre.
    SectionViewState v;
    v.view_width = 6795;
    v.view_height = 2000;
    v.view_xmin = -1.1, v.view_xmax = 11, v.view_ymin = -1.1, v.view_ymax = 11;
    kova::FitDrawingScale(v);
    EXPECT_DOUBLE_EQ(v.view_scale, 2000 / 12.1);
    // Labels take 1000 / s = 6.05 m; the middle of -7.15 .. 11 is 1.925; half the width is 20.554875 m.
    EXPECT_NEAR(v.view_xmin, 1.925 - 20.554875, 1e-12);
    EXPECT_NEAR(v.view_xmax, 1.925 + 20.554875, 1e-12);
    EXPECT_NEAR(v.view_ymin, -1.1, 1e-12);
    EXPECT_NEAR(v.view_ymax, 11, 1e-12);
}

TEST(SectionExtents, MarginsAreAMetreBelowTenMetresAndTenPercentFromThere) {
    const struct {
        double lo, hi;            // content
        double want_lo, want_hi;  // widened
    } cases[] = {
        {0, 9.99, -1, 10.99},  // below 10 m: a metre each side
        {0, 10, -1.1, 11},     // 10 m: 10 % above, then 10 % of 11 m below
        {-5, 15, -7.2, 17},    // 20 m: +2, then 10 % of 22 m
        {2, 2, 1, 3},          // a line has no extent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lo << " .. " << c.hi);
        auto d = empty_design();
        put_rectangle(*d, 3, c.lo, c.lo, c.hi, c.hi);
        SectionViewState v;
        kova::CalcSectionExtents(v, *d);
        EXPECT_EQ(v.sect_xmin, c.lo);
        EXPECT_EQ(v.sect_ymin, c.lo);
        EXPECT_EQ(v.sect_ymax, c.hi);
        expect_view(v, fitted(c.want_lo, c.want_hi, c.want_lo, c.want_hi));
    }
}

TEST(SectionExtents, UnsetVerticesCountOnlyForTheOtherBlockTypes) {
    auto d = empty_design();
    put_rectangle(*d, 0, 0, -5, 20, 3);
    d->wall_blk[0].vtx.y[12] = kova::kNoVertex;  // an unset corner
    kova::VertexLayout& poly = d->wall_blk[1].vtx;
    d->wall_blk[1].type = kova::kBlockImprovedPolygon;
    poly.origin_x = 1, poly.origin_y = -6;
    poly.vertex_count = 3;
    poly.x[0] = 0, poly.y[0] = 0;
    poly.x[1] = kova::kNoVertex, poly.y[1] = 50;  // unset in X only
    poly.x[2] = 4, poly.y[2] = -2;                // widens the bottom to -8
    SectionViewState v;
    kova::CalcSectionExtents(v, *d);
    EXPECT_EQ(v.sect_xmin, 0);
    EXPECT_EQ(v.sect_ymax, 3);
    EXPECT_EQ(v.sect_ymin, -8);

    // A four-corner block's coordinates are taken as they stand, 9999 included.
    kova::WallBlock& quad = d->wall_blk[2];
    quad.type = kova::kBlockFourCorner;
    quad.quad.corner_x = {0, 0, 1, 1, 0};
    quad.quad.corner_y = {0, kova::kNoVertex, 1, 0, 0};
    kova::CalcSectionExtents(v, *d);
    EXPECT_EQ(v.sect_ymax, kova::kNoVertex);
}

TEST(SectionExtents, GroundPointsWidenTheBoxOnlyForAnArbitrarySurface) {
    auto d = empty_design();
    put_rectangle(*d, 0, 0, -10, 10, 3);
    d->grd_cnt = 2;
    d->grd_x[0] = -30, d->grd_y[0] = 5;
    d->grd_x[1] = 40, d->grd_y[1] = -12;
    SectionViewState v;
    d->grd_arb = 0;
    kova::CalcSectionExtents(v, *d);
    EXPECT_EQ(v.sect_xmin, 0);
    EXPECT_EQ(v.sect_ymax, 3);
    EXPECT_EQ(v.sect_ymin, -10);

    d->grd_arb = 1;
    kova::CalcSectionExtents(v, *d);
    EXPECT_EQ(v.sect_xmin, -30);
    EXPECT_EQ(v.sect_ymax, 5);
    EXPECT_EQ(v.sect_ymin, -12);
    expect_view(v, fitted(-30 - 0.1 * 77, 47, -12 - 0.1 * 18.7, 6.7));
}

TEST(SectionExtents, ATinyDrawingAreaIsDrawnAtOneTwipPerMetre) {
    auto d = empty_design();
    put_rectangle(*d, 0, 0, 0, 5000, 100);
    SectionViewState v;
    v.view_width = 600;
    v.view_height = 400;
    kova::CalcSectionExtents(v, *d);
    EXPECT_EQ(v.view_scale, 1);
    // The content overflows the picture: the view spans 600 m around its centre.
    EXPECT_NEAR(v.view_xmax - v.view_xmin, 600, 1e-9);

    // A drawing area of no size still gives a finite view.
    v.view_width = 0;
    v.view_height = -100;
    kova::CalcSectionExtents(v, *d);
    EXPECT_EQ(v.view_scale, 1);
    EXPECT_TRUE(std::isfinite(v.view_xmin) && std::isfinite(v.view_ymax));
}

}  // namespace
