#include "report_viewer/drawing_renderer.h"

#include <gtest/gtest.h>

#include "canvas_calls.h"
#include "tests/engine_kit/engine_kit.h"

namespace kova::report {
namespace {
using test::cp932_lines;

DrawingFigure figure() {
    return parse_drawing_file(split_lines(cp932_lines({
        "FIG.PZK",
        "46 67",
        "Q    0    0 3900 5900 0 3",
        "L  100  300 4000  300 0 3",
        "K  225 5800  150  150   90 3",
        "土圧図",
        "Y 1000 2000 1500 2000 30 20 1",
        "P  -10   20   30   40   50   60 1",
        "K  100  200   60   60    0 2",
        "ｗ\\D1 = 2.50 kN/m\\U2",
    })));
}

TEST(DrawingRenderer, EveryRecordIsOneCallAtTheCoordinatesOfTheFile) {
    RecordingCanvas canvas;
    const Placement placement{0.5, 10, 20};
    draw_drawing(canvas, figure(), placement);
    const std::vector<CanvasCall> expected = {
        {"placement", {0.5, 10, 20}, {}},
        {"rectangle", {0, 0, 3900, 5900, 0, 3}, {}},
        {"line", {100, 300, 4000, 300, 0, 3}, {}},
        {"text", {225, 5800, 150, 150, 90, 3}, {{"土圧図", 6, 0}}},
        {"arrow", {1000, 2000, 1500, 2000, 30, 20, 1}, {}},
        {"triangle", {-10, 20, 30, 40, 50, 60, 1}, {}},
        {"text",
         {100, 200, 60, 60, 0, 2},
         {{"ｗ", 2, 0}, {"1", 1, -1}, {" = 2.50 kN/m", 12, 0}, {"2", 1, 1}}},
        {"placement", {1, 0, 0}, {}},
    };
    EXPECT_TRUE(same_calls(canvas.calls, expected));
}

TEST(DrawingRenderer, TheFigureIsFittedWholeAndUndistortedIntoItsBox) {
    // Extent: x from -10 (the triangle) to 4000 (the rule), y from 0 to 5900 (the frame); the turned
    // title (6 bytes of 150: 450 long, upwards from y 5800) and the small text (20 bytes of 60: to x 700)
    // stay inside it.
    const Extent e = drawing_extent(figure());
    EXPECT_FALSE(e.empty);
    EXPECT_DOUBLE_EQ(e.left, -10);
    EXPECT_DOUBLE_EQ(e.right, 4000);
    EXPECT_DOUBLE_EQ(e.top, 0);
    EXPECT_DOUBLE_EQ(e.bottom, 5900);

    // The height decides: 259 / 5900 < 180 / 4010; the width is centred.
    const Placement p = fit_placement(e, {15, 24, 180, 259});
    const double s = 259.0 / 5900.0;
    EXPECT_DOUBLE_EQ(p.scale, s);
    EXPECT_DOUBLE_EQ(p.dx, 15 + (180 - 4010 * s) / 2 + 10 * s);
    EXPECT_DOUBLE_EQ(p.dy, 24);

    // A wide figure: the width decides and the height is centred.
    Extent wide{100, 300, 4100, 1300, false};
    const Placement w = fit_placement(wide, {0, 0, 200, 100});
    EXPECT_DOUBLE_EQ(w.scale, 0.05);
    EXPECT_DOUBLE_EQ(w.dx, -5);
    EXPECT_DOUBLE_EQ(w.dy, 25 - 15);
}

TEST(DrawingRenderer, TextsRunAsTheFormatTurnsThem) {
    // a turned text covers one character height toward smaller x and its length toward smaller y
    const DrawingFigure turned =
        parse_drawing_file(split_lines("T\r\n46 67\r\nK  500 1000  100  100   90 2\r\nABCD\r\n"));
    const Extent e = drawing_extent(turned);
    EXPECT_DOUBLE_EQ(e.left, 400);
    EXPECT_DOUBLE_EQ(e.right, 500);
    EXPECT_DOUBLE_EQ(e.top, 800);
    EXPECT_DOUBLE_EQ(e.bottom, 1000);
}

}  // namespace
}  // namespace kova::report
