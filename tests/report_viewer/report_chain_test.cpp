// The viewer on the files that the engines of a calculation run leave, for a design of every
// improvement shape with both cases: every print description is listed, reads and lays out without a
// problem, every generated form it names reads cleanly, every drawing file is drawn record by record,
// and the whole report is written as a PDF whose pages show it.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <cstdio>
#include <map>
#include <memory>

#include "canvas_calls.h"
#include "kova_win/design/design_data.h"
#include "report_viewer/drawing_renderer.h"
#include "report_viewer/report_files.h"
#include "report_viewer/report_folder.h"
#include "report_viewer/report_output.h"
#include "report_viewer/viewer_window.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "viewer_test_app.h"

namespace kova::report {
namespace {
namespace fs = std::filesystem;
using test::EngineFolder;

// A wall block 8 m wide on an improved body 12 m wide from -20 to -8, sand and clay on the land side,
// sand on the sea side, a surcharge on the ground surface.
std::unique_ptr<DesignData> run_design(int improve_type) {
    auto d = test::layered_quay("岸壁 No.1", improve_type, 2);
    d->surf_load = {10, 5};
    return d;
}

// The engines of a run in a fresh folder, once per shape for the whole test program.
const EngineFolder& run_folder(int improve_type) {
    static std::map<int, std::unique_ptr<EngineFolder>> runs;
    auto& folder = runs[improve_type];
    if (folder) return *folder;
    folder = std::make_unique<EngineFolder>();
    auto design = run_design(improve_type);
    test::run_chain(*design, *folder);
    return *folder;
}

std::vector<std::string> files_ending(const fs::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (n.size() > extension.size() && n.substr(n.size() - extension.size()) == extension)
            names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The calls a drawing file asks for, read with the standard library's scanner: a record's numbers
// separated by blanks or by the minus sign of the next one.
std::vector<CanvasCall> calls_of_records(const std::string& bytes) {
    std::vector<CanvasCall> calls;
    const std::vector<std::string> lines = split_lines(bytes).lines;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        int v[7] = {};
        const char* s = lines[i].c_str();
        const char kind = s[0];
        const int n = std::sscanf(s + 1, "%d%d%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
        if (kind == 'L' && n == 6)
            calls.push_back(
                {"line",
                 {double(v[0]), double(v[1]), double(v[2]), double(v[3]), double(v[4]), double(v[5])},
                 {}});
        if (kind == 'Q' && n == 6)
            calls.push_back(
                {"rectangle",
                 {double(v[0]), double(v[1]), double(v[2]), double(v[3]), double(v[4]), double(v[5])},
                 {}});
        if (kind == 'Y' && n == 7)
            calls.push_back({"arrow",
                             {double(v[0]), double(v[1]), double(v[2]), double(v[3]), double(v[4]),
                              double(v[5]), double(v[6])},
                             {}});
        if (kind == 'P' && n == 7)
            calls.push_back({"triangle",
                             {double(v[0]), double(v[1]), double(v[2]), double(v[3]), double(v[4]),
                              double(v[5]), double(v[6])},
                             {}});
        if (kind == 'K' && n == 6) {
            calls.push_back(
                {"text",
                 {double(v[0]), double(v[1]), double(v[2]), double(v[3]), double(v[4]), double(v[5])},
                 drawing_text_runs(lines.at(++i))});
        }
    }
    return calls;
}

class ViewerOnARun : public ::testing::TestWithParam<int> {};

TEST_P(ViewerOnARun, EveryDescriptionIsListedAndReadsWithoutAProblem) {
    const EngineFolder& folder = run_folder(GetParam());
    const std::vector<std::string> written = files_ending(folder.path(), ".PDT");
    ASSERT_FALSE(written.empty());

    const std::vector<ReportListing> listing = list_print_descriptions(folder.path());
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        listed.push_back(listing[i].file_name);
        EXPECT_FALSE(listing[i].title.empty()) << listing[i].file_name;
        if (i > 0) {
            EXPECT_LT(binding_rank(listing[i - 1].file_name), binding_rank(listing[i].file_name));
        }
    }
    std::vector<std::string> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, written);
    for (const std::string& name : listed)  // every one the viewer knows by its place in a run
        EXPECT_LT(binding_rank(name).group, binding_rank("UNKNOWN.PDT").group) << name;

    FolderFiles files(folder.path());
    for (const ReportListing& l : listing) {
        const PrintDescription d = read_print_description(folder.path() / l.file_name);
        EXPECT_TRUE(d.has_stamp) << l.file_name;
        for (const PdtEntry& e : d.entries) {
            EXPECT_NE(e.kind, PdtKind::Problem) << l.file_name << ": " << e.problem;
            if (e.kind != PdtKind::Template && e.kind != PdtKind::RunningHeader) continue;
            if (auto form = files.form(e.name)) {
                EXPECT_NE(form->kind, GeneratedForm::Kind::Unreadable) << e.name;
                EXPECT_TRUE(form->problems.empty()) << e.name << ": " << form->problems.front();
            }
        }
        for (const ReportPage& page : lay_out_description(d, files))
            for (const PageItem& item : page.items) {
                // the only notes of a clean run name installed drawings that are not in the folder
                if (item.kind == ItemKind::Note) {
                    EXPECT_NE(item.note.find("がこのフォルダにありません"), std::string::npos) << item.note;
                }
            }
    }

    test_app();
    ViewerWindow window(folder.path());
    EXPECT_EQ(description_list(window)->count(), static_cast<int>(written.size()));
}

TEST_P(ViewerOnARun, EveryDrawingFileIsDrawnRecordByRecord) {
    const EngineFolder& folder = run_folder(GetParam());
    const std::vector<std::string> drawings = files_ending(folder.path(), ".PZK");
    ASSERT_FALSE(drawings.empty());
    for (const std::string& name : drawings) {
        const std::string bytes = folder.read(name);
        const DrawingFigure d = read_drawing_file(folder.path() / name);
        EXPECT_TRUE(d.problems.empty()) << name << ": " << d.problems.front();
        RecordingCanvas canvas;
        const Placement p = fit_placement(drawing_extent(d), {15, 24, 180, 259});
        draw_drawing(canvas, d, p);
        std::vector<CanvasCall> expected = calls_of_records(bytes);
        EXPECT_FALSE(expected.empty()) << name;
        expected.insert(expected.begin(), {"placement", {p.scale, p.dx, p.dy}, {}});
        expected.push_back({"placement", {1, 0, 0}, {}});
        EXPECT_TRUE(same_calls(canvas.calls, expected)) << name;
    }
}

TEST_P(ViewerOnARun, TheWholeReportIsWrittenAsAPdfWhosePagesShowIt) {
    const EngineFolder& folder = run_folder(GetParam());
    test_app();
    FolderFiles files(folder.path());
    const std::vector<ReportPage> pages = lay_out_report(files, list_print_descriptions(folder.path()));
    ASSERT_FALSE(pages.empty());
    const fs::path pdf = folder.path() / "report.pdf";
    QString error;
    ASSERT_TRUE(save_pdf(QString::fromStdString(pdf.string()), pages, "report", &error))
        << error.toStdString();
    EXPECT_EQ(pdf_page_count(pdf), static_cast<int>(pages.size()));
#ifdef KOVA_PDFTOPPM
    // the first and the last page rendered by a reader of our own choosing show text on white
    const std::string last = std::to_string(pages.size());
    const std::string command = std::string(KOVA_PDFTOPPM) + " -r 40 -png -f 1 -l 1 '" + pdf.string() +
                                "' '" + (folder.path() / "first").string() + "' && " + KOVA_PDFTOPPM +
                                " -r 40 -png -f " + last + " -l " + last + " -singlefile '" + pdf.string() +
                                "' '" + (folder.path() / "last").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const auto& e : fs::directory_iterator(folder.path())) {
        const std::string n = e.path().filename().string();
        if (n.rfind("first", 0) != 0 && n.rfind("last", 0) != 0) continue;
        const QImage image(QString::fromStdString(e.path().string()));
        EXPECT_EQ(image.width(), 331) << n;  // 210 mm at 40 dots an inch
        const double share = inked_share(image);
        EXPECT_GT(share, 0.002) << n;
        EXPECT_LT(share, 0.5) << n;
    }
#endif
#ifdef KOVA_PDFTOTEXT
    // Its text, as a reader searches or copies it, is the text printed: the kanji that the font draws
    // with the glyph of their radical read as themselves.
    const fs::path text_file = folder.path() / "report.txt";
    const std::string extract =
        std::string(KOVA_PDFTOTEXT) + " -enc UTF-8 '" + pdf.string() + "' '" + text_file.string() + "'";
    ASSERT_EQ(std::system(extract.c_str()), 0);
    const QString text = QString::fromStdString(folder.read("report.txt"));
    EXPECT_TRUE(text.contains(QStringLiteral("土圧")));
    EXPECT_TRUE(text.contains(QStringLiteral("水")));
    QString radicals;
    for (const QChar c : text)
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) radicals += c;
    EXPECT_EQ(radicals.toStdString(), "") << "radicals in the text of the PDF";
#endif
}

INSTANTIATE_TEST_SUITE_P(ImprovementShapes, ViewerOnARun,
                         ::testing::Values(kova::kBlockForm, kova::kWallForm, kova::kTangentCircles,
                                           kova::kGridForm));

}  // namespace
}  // namespace kova::report
