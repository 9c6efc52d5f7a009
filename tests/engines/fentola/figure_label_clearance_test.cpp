// The labels of the division figures and the check-condition figures stand clear of every line of their
// figure: the figures are read back from their records, each text as the room its letters take and each
// line, arrow and triangle as its segments. Run on the samples, on SAMPLE2 with a short-wall depth that
// puts the improvement line through the body's letter, and on the quay of every improvement shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engines/common/figure_labels.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "report_records/drawing_records.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/fentola/figure_designs.h"

namespace {

using namespace kova::test;

// Every text but the title and the piece numbers, against every line of the figure, with the clearance
// that a text keeps at the least from a line: the texts that touch one, named with the line.
std::vector<std::string> labels_on_lines(const std::string& bytes, const std::string& only = {}) {
    const kova::DrawingRecords figure = kova::parse_drawing_records(bytes);
    std::vector<std::string> found;
    bool title = true;
    for (const kova::DrawingRecord& r : figure.records) {
        if (r.kind != 'K') continue;
        if (title) {
            title = false;
            continue;
        }
        if (r.v[2] == 50) continue;  // piece numbers, centred on their pieces
        // A block letter keeps to its block: where that has no clear place (a thin slab) it takes the one
        // that touches least, which the test of the labels' places holds it to.
        if (!only.empty() ? r.text != only : (r.text.size() == 1 && r.text[0] >= 'A' && r.text[0] <= 'Z'))
            continue;
        const kova::PageBox box = kova::text_box(r);
        for (const kova::DrawingRecord& line : figure.records) {
            for (const kova::PageSegment& s : kova::record_segments(line)) {
                if (kova::segment_meets_box(s, box, kova::engine::kTouchClearance)) {
                    std::ostringstream o;
                    o << "\"" << r.text << "\" at " << r.v[0] << "," << r.v[1] << " on " << s.x1 << ","
                      << s.y1 << " " << s.x2 << "," << s.y2;
                    found.push_back(o.str());
                }
            }
        }
    }
    return found;
}

const char* const kFigures[] = {"M_BLKDV.PZK",  "M_FRKDV.PZK", "M_SEN1DV.PZK",
                                "M_SEN2DV.PZK", "JY_KJKZ.PZK", "JS_KJKZ.PZK"};

void expect_labels_clear(const EngineFolder& folder, const std::string& design,
                         const std::vector<std::string>& figures = {std::begin(kFigures),
                                                                    std::end(kFigures)}) {
    ASSERT_NO_FATAL_FAILURE(run_engines(folder, {"WIRANDO", "FENTOLA"}, {}, {}));
    for (const std::string& name : figures) {
        if (!folder.exists(name)) continue;
        for (const std::string& hit : labels_on_lines(folder.read(name)))
            ADD_FAILURE() << design << " " << name << ": " << hit;
    }
}

// The checker itself: a text beside a line is clear, one across it is not.
TEST(FigureLabelClearance, TheCheckSeesATextOnALine) {
    const std::string beside =
        "F\r\n46  65\r\nK 0 0 150 150 90 2\r\ntitle\r\nL 100 0 100 500 0 2\r\n"
        "K 86 400 70 70 90 2\r\n+1.800\r\n";
    EXPECT_TRUE(labels_on_lines(beside).empty());
    const std::string across =
        "F\r\n46  65\r\nK 0 0 150 150 90 2\r\ntitle\r\nL 0 300 200 300 0 2\r\n"
        "K 86 400 70 70 90 2\r\n+1.800\r\n";
    EXPECT_EQ(labels_on_lines(across).size(), 1u);
    // Blanks before the value take no room.
    const std::string blanks =
        "F\r\n46  65\r\nK 0 0 150 150 90 2\r\ntitle\r\nL 0 380 200 380 0 2\r\n"
        "K 86 400 70 70 90 2\r\n  +1.800\r\n";
    EXPECT_TRUE(labels_on_lines(blanks).empty());
}

TEST(FigureLabelClearance, TheSamplesLabelsStandClearOfTheirLines) {
    for (const char* sample : {"SAMPLE1", "SAMPLE2", "SAMPLE3"}) {
        EngineFolder folder;
        put_sample(folder, sample);
        expect_labels_clear(folder, sample);
    }
}

// SAMPLE2 (wall form) with the short walls 6 m deep: the improvement line runs through the middle of the
// body, where its letter stands.
TEST(FigureLabelClearance, ABodysLetterLeavesTheImprovementLine) {
    auto d = new_design();
    kova::RecordingPrompt prompt;
    kova::ReadProjectFiles(*d, (program_path("samples") / "SAMPLE2").string(), prompt);
    ASSERT_TRUE(prompt.boxes.empty());
    d->body_dim[kova::kBodyDs] = 6;
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_labels_clear(folder, "SAMPLE2 Ds 6");
    // The letter moved off the line: it meets none.
    const std::string figure = folder.read("JY_KJKZ.PZK");
    EXPECT_NE(figure.find("   70   70   90 2\r\nC\r\n"), std::string::npos);
    EXPECT_TRUE(labels_on_lines(figure, "C").empty());
}

// The quay's shear plane lies seaward of the section, so that the dimension of its distance runs over the
// water levels' labels and leaves them no clear place: its shear figures are not held to it.
TEST(FigureLabelClearance, TheQuayOfEveryImprovementShape) {
    for (const int shape : kova::test::kEveryImprovementShape) {
        auto d = figure_test::quay_on_every_shape(shape);
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        expect_labels_clear(folder, "quay, improvement shape " + std::to_string(shape),
                            {"M_BLKDV.PZK", "M_FRKDV.PZK", "JY_KJKZ.PZK", "JS_KJKZ.PZK"});
    }
}

// The piece numbers of the block figures, against every line: those that a line crosses, or comes within
// the clearance of.
std::vector<std::string> numbers_struck(const std::string& bytes, int clearance = 0) {
    const kova::DrawingRecords figure = kova::parse_drawing_records(bytes);
    std::vector<std::string> found;
    for (const kova::DrawingRecord& r : figure.records) {
        if (r.kind != 'K' || r.v[2] != 50) continue;
        const kova::PageBox box = kova::text_box(r);
        for (const kova::DrawingRecord& line : figure.records)
            for (const kova::PageSegment& s : kova::record_segments(line))
                if (kova::segment_meets_box(s, box, clearance))
                    found.push_back("\"" + r.text + "\" at " + std::to_string(r.v[0]) + "," +
                                    std::to_string(r.v[1]));
    }
    return found;
}

// The quay with a block of every type: its third block's corner piece is a sliver that the block's sloped
// outline runs through where its number is centred. The number moves inside its piece, off the outline;
// every other number of the figure, clear where it was drawn, keeps its place.
TEST(FigureLabelClearance, APieceNumberLeavesTheOutlineThatStrikesIt) {
    auto d = figure_test::quay_on_every_shape(kova::kBlockForm);
    figure_test::other_block_types(*d, 3);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    ASSERT_NO_FATAL_FAILURE(run_engines(folder, {"WIRANDO", "FENTOLA"}, {}, {}));
    for (const char* name : {"M_BLKDV.PZK", "M_FRKDV.PZK"}) {
        ASSERT_TRUE(folder.exists(name)) << name;
        for (const std::string& hit : numbers_struck(folder.read(name))) ADD_FAILURE() << name << ": " << hit;
    }
    const std::string figure = folder.read("M_BLKDV.PZK");
    // The clear numbers of that block where they were drawn, the struck one off its drawn place.
    for (const char* kept :
         {"K 1837 4831   50   50   90 2\r\n1\r\n", "K 2299 4802   50   50   90 2\r\n3\r\n",
          "K 2228 4613   50   50   90 2\r\n4\r\n", "K 2549 4571   50   50   90 2\r\n5\r\n"})
        EXPECT_NE(figure.find(kept), std::string::npos) << kept;
    EXPECT_EQ(figure.find("K 1856 4734   50   50   90 2\r\n2\r\n"), std::string::npos);
    // Inside its piece, the triangle (1754, 4742), (1870, 4742), (1870, 4684) on the page.
    int twos = 0;
    for (const kova::DrawingRecord& r : kova::parse_drawing_records(figure).records) {
        if (r.kind != 'K' || r.v[2] != 50 || r.text != "2") continue;
        const kova::PageBox b = kova::text_box(r);
        if (b.x1 < 1754 || b.x2 > 1870 || b.y2 > 4742) continue;
        ++twos;
        for (const int x : {b.x1, b.x2})
            EXPECT_GE(2 * b.y1, 2 * 4742 - (x - 1754)) << r.v[0] << "," << r.v[1];
    }
    EXPECT_EQ(twos, 1);
}

// The quay on every improvement shape: the wall's second piece is a triangle under its sloped face, and
// its number, centred there, comes within a hair of the slope. It moves inside its piece, where no line
// touches it.
TEST(FigureLabelClearance, APieceNumberKeepsOffAnOutlineItWouldTouch) {
    for (const int shape : kova::test::kEveryImprovementShape) {
        auto d = figure_test::quay_on_every_shape(shape);
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        ASSERT_NO_FATAL_FAILURE(run_engines(folder, {"WIRANDO", "FENTOLA"}, {}, {}));
        for (const char* name : {"M_BLKDV.PZK", "M_FRKDV.PZK"}) {
            ASSERT_TRUE(folder.exists(name)) << name;
            for (const std::string& hit : numbers_struck(folder.read(name), kova::engine::kTouchClearance))
                ADD_FAILURE() << "shape " << shape << ", " << name << ": " << hit;
        }
    }
}

}  // namespace
