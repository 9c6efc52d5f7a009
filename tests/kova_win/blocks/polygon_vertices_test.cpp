#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kova_win/blocks/clockwise_vertices.h"
#include "kova_win/blocks/polygon_preview.h"
#include "kova_win/blocks/vertex_angle.h"

namespace {
using namespace kova;

const char* const kAngleBox = "in Function funAtn2 データが不正か座標が近すぎます";
const char* const kTurnBox = "入力順が左回りになっています。\n右回りに変換します。";

std::vector<std::string> texts(const RecordingPrompt& p) {
    std::vector<std::string> out;
    for (const auto& b : p.boxes) {
        EXPECT_EQ(b.title, kApplicationTitle);
        EXPECT_EQ(b.style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
        out.push_back(b.text);
    }
    return out;
}

TEST(FunAtn2, AnglesComeFromTheFixedDecimalConstants) {
    const double half = 1.570796326794895, pi = 3.14159265358979;
    struct Case {
        double u, v, want;
    };
    // (u, v) = (Y difference, X difference): 0 upwards, +half to +X, -half to -X.
    const Case cases[] = {
        {1, 0, 0},                      // arctan(0 / 1)
        {0, 1, half},                   // half - arctan(0)
        {0, -1, half - pi},             // half - arctan(-0), then less pi
        {-1, 0, pi},                    // arctan(-0) is not above 0: plus pi
        {1, 1, std::atan(1.0)},         // |v| = |u| takes arctan(v / u)
        {-1, -1, std::atan(1.0) - pi},  // u < 0 and r > 0: less pi
        {-2, 1, std::atan(-0.5) + pi},  // u < 0 and r < 0: plus pi
        {3, -4, half - std::atan(-0.75) - pi},
    };
    RecordingPrompt prompt;
    for (const Case& c : cases) EXPECT_EQ(funAtn2(c.u, c.v, prompt), c.want) << c.u << ", " << c.v;
    EXPECT_NE(funAtn2(0, 1, prompt), M_PI / 2);  // the literal is short of full precision
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST(FunAtn2, PointsWithinAThousandthGiveMinusHundredWithABox) {
    RecordingPrompt prompt;
    EXPECT_EQ(funAtn2(0.001, -0.001, prompt), -100);
    EXPECT_EQ(texts(prompt), std::vector<std::string>{kAngleBox});
    EXPECT_EQ(funAtn2(0.0011, 0, prompt), 0);
    EXPECT_EQ(prompt.boxes.size(), 1u);
}

class Clockwise : public ::testing::Test {
  protected:
    void store(std::vector<VertexPoint> pts) {
        d->wall_blk[kSlot].vtx.x[118] = 5;  // never written
        d->wall_blk[kSlot].vtx.y[118] = 6;
        StoreVerticesClockwise(*d, kSlot, pts.data(), static_cast<int>(pts.size()), prompt);
    }
    std::vector<std::pair<double, double>> stored(int n) const {
        std::vector<std::pair<double, double>> out;
        for (int k = 0; k < n; ++k) out.emplace_back(v().x[k], v().y[k]);
        return out;
    }
    const VertexLayout& v() const { return d->wall_blk[kSlot].vtx; }
    void expect_empty_from(int first) const {
        for (int k = first; k < 118; ++k) {
            EXPECT_EQ(v().x[k], kNoVertex) << k;
            EXPECT_EQ(v().y[k], kNoVertex) << k;
        }
        EXPECT_EQ(v().x[118], 5);
        EXPECT_EQ(v().y[118], 6);
    }

    static constexpr int kSlot = 4;
    std::unique_ptr<DesignData> d = std::make_unique<DesignData>();
    RecordingPrompt prompt;
};

using Pairs = std::vector<std::pair<double, double>>;

TEST_F(Clockwise, ACounterClockwiseSquareIsReportedAndReversed) {
    store({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    EXPECT_EQ(texts(prompt), std::vector<std::string>{kTurnBox});
    EXPECT_EQ(stored(4), (Pairs{{0, 0}, {0, 3}, {4, 3}, {4, 0}}));
    expect_empty_from(4);
}

TEST_F(Clockwise, AClockwiseListIsStoredAsEntered) {
    store({{0, 0}, {0, 3}, {4, 3}, {4, 0}, {2, -1}});
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(stored(5), (Pairs{{0, 0}, {0, 3}, {4, 3}, {4, 0}, {2, -1}}));
    expect_empty_from(5);
}

TEST_F(Clockwise, TheFirstOfTwoLowestVerticesDecides) {
    // Lowest Y -1 at vertices 1 and 3. At vertex 1 the next one (0, 2) lies at a = arctan(-1/3),
    // left of the previous one (5, 0) at b = half - arctan(1/4): clockwise. Tested at vertex 3 the list
    // would read counter-clockwise (a = half - arctan(5), b = half - arctan(-1/2) - pi).
    store({{5, 0}, {1, -1}, {0, 2}, {6, -1}, {7, 4}});
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(stored(5), (Pairs{{5, 0}, {1, -1}, {0, 2}, {6, -1}, {7, 4}}));
}

TEST_F(Clockwise, ANeighbourOnTheLowestVertexCountsAsMinusHundred) {
    // The one after the lowest coincides: a = -100 < b, stored as entered after funAtn2's box.
    store({{0, 3}, {0, 0}, {0.0005, 0.0005}, {4, 3}});
    EXPECT_EQ(texts(prompt), std::vector<std::string>{kAngleBox});
    EXPECT_EQ(stored(4), (Pairs{{0, 3}, {0, 0}, {0.0005, 0.0005}, {4, 3}}));

    // The one before coincides: b = -100 <= a, reversed with both boxes.
    prompt.boxes.clear();
    store({{0, 0}, {0, 3}, {4, 3}, {0.001, 0.001}});
    EXPECT_EQ(texts(prompt), (std::vector<std::string>{kAngleBox, kTurnBox}));
    EXPECT_EQ(stored(4), (Pairs{{0, 0}, {0.001, 0.001}, {4, 3}, {0, 3}}));
}

TEST_F(Clockwise, AListLongerThanTheBlockFileHoldsIsCut) {
    std::vector<VertexPoint> pts;
    for (int k = 0; k < 130; ++k) pts.push_back({static_cast<double>(k), k % 2 ? 1.0 : 0.0});
    pts[0] = {0, -1};
    StoreVerticesClockwise(*d, kSlot, pts.data(), 130, prompt);
    EXPECT_EQ(v().x[117], 117);
    EXPECT_EQ(v().x[118], 0);  // untouched
}

TEST(PreviewScale, FitsTheVertexBoxIntoThePicture) {
    // 0.5 m wide and 0.2 m high: 0.8 * min(5700 / 0.5, 5100 / 0.2) = 0.8 * 11400 = 9120.
    const VertexPoint box[] = {{1, 2}, {1.5, 2}, {1.5, 2.2}, {1, 2.2}};
    const PreviewScale s = CalcPreviewScale(box, 4);
    EXPECT_DOUBLE_EQ(s.scale, 9120);
    EXPECT_DOUBLE_EQ(s.origin_x, 1.25 - 2850 / 9120.0);
    EXPECT_DOUBLE_EQ(s.origin_y, 2.1 - 2550 / 9120.0);

    // A level line counts its height as 1: 0.8 * min(5700 / 10, 5100 / 1) = 456.
    const VertexPoint line[] = {{0, 5}, {10, 5}};
    EXPECT_DOUBLE_EQ(CalcPreviewScale(line, 2).scale, 456);
    EXPECT_DOUBLE_EQ(CalcPreviewScale(line, 2).origin_y, 5 - 2550 / 456.0);

    // One vertex: 0.8 * 5100; a huge box: never below 1.
    EXPECT_DOUBLE_EQ(CalcPreviewScale(line, 1).scale, 4080);
    const VertexPoint huge[] = {{0, 0}, {1e5, 1e5}};
    EXPECT_DOUBLE_EQ(CalcPreviewScale(huge, 2).scale, 1);
}

}  // namespace
