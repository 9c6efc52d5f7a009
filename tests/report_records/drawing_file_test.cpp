/*
 * Tests that DrawingFile writes byte-exact records for each DrawingWriter. drawn() hands a
 * DrawingFile the stream from written() and returns the bytes for comparison against CRLF-ended
 * strings. The table test checks field layouts per writer, and a second test checks the two header
 * lines begin() writes.
 */
#include "report_records/drawing_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "tests/engine_kit/test_bytes.h"

using namespace kova;

namespace {
using kova::test::written;

// The DrawingFile exists only inside the callback, so its lifetime ends before written() hands
// back the bytes being compared.
std::string drawn(DrawingWriter writer, const std::function<void(DrawingFile&)>& draw) {
    return written([&](std::FILE* f) {
        DrawingFile d(f, writer);
        draw(d);
    });
}

// One table row: a label printed on failure, the writer whose layout applies, the drawing call,
// and the exact bytes expected.
struct RecordCase {
    const char* what;
    DrawingWriter writer;
    std::function<void(DrawingFile&)> draw;
    const char* bytes;
};

// The cases show two layouts. Report and Division put a blank before each number and pad it to 4
// columns, so 100 is "  100" and -1234 widens to " -1234". Chart pads to 5 columns with no blank,
// so -1234 touches the "L". In every layout a wider number, up to INT_MIN, is written whole rather
// than clipped. A CR and an LF inside a text each become a blank, so "a\r\nb" is written as "a  b"
// and stays one line.
TEST(DrawingFile, RecordsKeepEachWritersFieldWidths) {
    using W = DrawingWriter;
    const RecordCase cases[] = {
        {"turned report frame", W::Report, [](DrawingFile& d) { d.frame(0, 5900, 3900, 0); },
         "Q    0 5900 3900    0 0 3\r\n"},
        {"solid normal line", W::Report, [](DrawingFile& d) { d.line(100, 300, 3800, 300, 0, 2); },
         "L  100  300 3800  300 0 2\r\n"},
        {"five-character numbers widen their fields", W::Report,
         [](DrawingFile& d) { d.line(-1234, 10000, 5, 0, 1, 2); }, "L -1234 10000    5    0 1 2\r\n"},
        {"a minus sign inside four columns", W::Division, [](DrawingFile& d) { d.line(-12, -5, 0, 7, 2, 1); },
         "L  -12   -5    0    7 2 1\r\n"},
        {"report text", W::Report, [](DrawingFile& d) { d.text(100, 225, 60, 60, 90, 2, "w\\D1"); },
         "K  100  225   60   60   90 2\r\nw\\D1\r\n"},
        {"empty text keeps its line", W::Report, [](DrawingFile& d) { d.text(0, 0, 0, 0, 0, 2, ""); },
         "K    0    0    0    0    0 2\r\n\r\n"},
        {"upright title", W::Report, [](DrawingFile& d) { d.title(100, 225, 150, 150, 0, "T"); },
         "K  100  225  150  150 0 3\r\nT\r\n"},
        {"turned title", W::Report, [](DrawingFile& d) { d.title(225, 5800, 150, 150, 90, "T"); },
         "K  225 5800  150  150 90 3\r\nT\r\n"},
        {"load arrow", W::Report, [](DrawingFile& d) { d.arrow(10, 20, 30, 40, 30, 20, 1); },
         "Y   10   20   30   40 30 20 1\r\n"},
        {"division arrow pads its head", W::Division,
         [](DrawingFile& d) { d.arrow(10, 20, 30, 40, 40, 20, 2); }, "Y   10   20   30   40   40   20 2\r\n"},
        {"angle mark", W::Report, [](DrawingFile& d) { d.triangle(1, 2, 3, 4, 5, 6, 1); },
         "P    1    2    3    4    5    6 1\r\n"},
        {"division title record", W::Division,
         [](DrawingFile& d) { d.text(325, 6000, 150, 150, 90, 2, "X"); },
         "K  325 6000  150  150   90 2\r\nX\r\n"},
        {"chart curve", W::Chart, [](DrawingFile& d) { d.line(1950, 2911, 2139, 2722, 0, 3); },
         "L 1950 2911 2139 2722 0 3\r\n"},
        {"chart numbers touch when five wide", W::Chart, [](DrawingFile& d) { d.line(-1234, 5, 0, 0, 0, 2); },
         "L-1234    5    0    0 0 2\r\n"},
        {"chart numbers of six characters stay whole", W::Chart,
         [](DrawingFile& d) { d.line(100000, -12345, 3, 0, 0, 3); }, "L100000-12345    3    0 0 3\r\n"},
        {"the widest numbers stay whole", W::Division,
         [](DrawingFile& d) { d.line(INT_MIN, INT_MAX, -1, 0, 0, 1); },
         "L -2147483648 2147483647   -1    0 0 1\r\n"},
        {"the widest numbers stay whole in a chart's arrow", W::Chart,
         [](DrawingFile& d) { d.arrow(INT_MIN, INT_MAX, -9999, 99999, -10000, 0, 1); },
         "Y-21474836482147483647-999999999-10000    0 1\r\n"},
        {"chart text", W::Chart, [](DrawingFile& d) { d.text(3621, 3256, 60, 60, 0, 2, "e"); },
         "K 3621 3256   60   60    0 2\r\ne\r\n"},
        {"a line break inside a text stays in its line", W::Division,
         [](DrawingFile& d) { d.text(1, 2, 3, 4, 90, 2, "a\r\nb"); },
         "K    1    2    3    4   90 2\r\na  b\r\n"},
    };
    // Each case gets a fresh DrawingFile, so no state carries from one record to the next.
    for (const RecordCase& c : cases) EXPECT_EQ(drawn(c.writer, c.draw), c.bytes) << c.what;
}

// begin() writes the given caption, then a second line that depends only on the writer. The
// spacing differs between writers, so the comparison is byte for byte.
TEST(DrawingFile, SecondLineIsTheWritersLiteral) {
    EXPECT_EQ(drawn(DrawingWriter::Report, [](DrawingFile& d) { d.begin("DOATU_Z0.PZK  T[X]"); }),
              "DOATU_Z0.PZK  T[X]\r\n46 67\r\n");
    EXPECT_EQ(drawn(DrawingWriter::Division, [](DrawingFile& d) { d.begin("M_BLKDV.PZK"); }),
              "M_BLKDV.PZK\r\n46  65\r\n");
    EXPECT_EQ(drawn(DrawingWriter::Chart, [](DrawingFile& d) { d.begin("M_HSK06H.PZK"); }),
              "M_HSK06H.PZK\r\n46  35\r\n");
}

}  // namespace
