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
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/fentola/figure_designs.h"

namespace {

using namespace kova::test;
using kova::engine::PageBox;

struct Record {
    char kind = ' ';
    std::vector<int> v;
    std::string text;  // of a K record
};

std::vector<Record> records_of(const std::string& figure) {
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < figure.size();) {
        std::size_t end = figure.find("\r\n", pos);
        if (end == std::string::npos) end = figure.size();
        lines.push_back(figure.substr(pos, end - pos));
        pos = end + 2;
    }
    std::vector<Record> out;
    for (std::size_t k = 2; k < lines.size(); ++k) {
        if (lines[k].empty()) continue;
        Record r;
        r.kind = lines[k][0];
        std::istringstream fields(lines[k].substr(1));
        for (int n; fields >> n;) r.v.push_back(n);
        if (r.kind == 'K' && k + 1 < lines.size()) r.text = lines[++k];
        out.push_back(r);
    }
    return out;
}

// Every text but the title and the piece numbers, against every line of the figure, with the clearance
// the engines keep from a line of its weight less one unit: the texts that touch one, named with the line.
std::vector<std::string> labels_on_lines(const std::string& figure) {
    using kova::engine::kLabelClearance;
    const std::vector<Record> records = records_of(figure);
    std::vector<std::vector<int>> segments;  // x1, y1, x2, y2, clearance
    for (const Record& r : records) {
        if (r.kind == 'L' && r.v.size() >= 6)
            segments.push_back({r.v[0], r.v[1], r.v[2], r.v[3], kova::engine::line_clearance(r.v[5])});
        if (r.kind == 'Y' && r.v.size() >= 4)
            segments.push_back({r.v[0], r.v[1], r.v[2], r.v[3], kLabelClearance});
        if (r.kind == 'P' && r.v.size() >= 6) {
            segments.push_back({r.v[0], r.v[1], r.v[2], r.v[3], kLabelClearance});
            segments.push_back({r.v[2], r.v[3], r.v[4], r.v[5], kLabelClearance});
            segments.push_back({r.v[4], r.v[5], r.v[0], r.v[1], kLabelClearance});
        }
    }
    std::vector<std::string> found;
    bool title = true;
    for (const Record& r : records) {
        if (r.kind != 'K' || r.v.size() < 4) continue;
        if (title) {
            title = false;
            continue;
        }
        if (r.v[2] == 50) continue;  // piece numbers, centred on their pieces
        const PageBox box = kova::engine::text_box(r.v[0], r.v[1], r.v[2], r.v[3], r.text);
        for (const auto& s : segments) {
            if (kova::engine::segment_meets_box(s[0], s[1], s[2], s[3], box, s[4] - 1)) {
                std::ostringstream o;
                o << "\"" << r.text << "\" at " << r.v[0] << "," << r.v[1] << " on " << s[0] << "," << s[1]
                  << " " << s[2] << "," << s[3];
                found.push_back(o.str());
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
    // The letter moved off the line, and only so far as it takes: it stays inside its body.
    const std::string figure = folder.read("JY_KJKZ.PZK");
    EXPECT_NE(figure.find("K 2983 3267   70   70   90 2\r\nC\r\n"), std::string::npos);
}

// The quay's shear plane lies seaward of the section, so that the dimension of its distance runs over the
// water levels' labels and leaves them no clear place: its shear figures are not held to it.
TEST(FigureLabelClearance, TheQuayOfEveryImprovementShape) {
    for (int shape = 0; shape < 4; ++shape) {
        auto d = figure_test::quay_on_every_shape(shape);
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        expect_labels_clear(folder, "quay, improvement shape " + std::to_string(shape),
                            {"M_BLKDV.PZK", "M_FRKDV.PZK", "JY_KJKZ.PZK", "JS_KJKZ.PZK"});
    }
}

}  // namespace
