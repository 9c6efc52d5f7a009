// The templates we ship cover what is printed: over the three samples and designs of every improvement
// shape, normal and seismic, with liquefaction, clay, a ground given point by point, the block types
// that only block files bring and the eccentric check of both grounds, every template that a print
// description names and no run generates is one of ours in data/templates, with a place for every field
// number written for it, and so is every fixed figure named beside a template; the templates in the
// program folder are those; and every page of those runs is laid out from a template or a generated form,
// with its figures and every value in its place.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "design_record/design_items.h"
#include "kova_win/design/design_data.h"
#include "kova_win/eccentric/chart_reading.h"
#include "kova_win/eccentric/cohesive_check.h"
#include "kova_win/eccentric/cohesive_check_report.h"
#include "kova_win/eccentric/sandy_check.h"
#include "kova_win/eccentric/sandy_check_report.h"
#include "report_viewer/report_folder.h"
#include "report_viewer/report_pages.h"
#include "report_viewer/report_template.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

namespace kova::report {
namespace {
namespace fs = std::filesystem;
using test::EngineFolder;

const fs::path kTemplateSource = KOVA_TEMPLATE_SOURCE;

fs::path program_folder_of_build() {
    return test::program_path("VODARUZ2").parent_path();
}

// The quay of the viewer's chain test.
std::unique_ptr<DesignData> quay(int improve_type, int seismic_sw) {
    return test::layered_quay("岸壁 No.1", improve_type, seismic_sw);
}

struct ChainDesign {
    const char* name;
    std::function<std::unique_ptr<DesignData>()> make;
    bool notice = false;  // DORIVEX tells of the bearing formula's range in a box
};

const ChainDesign kChainDesigns[] = {
    {"block, both cases, ground and seabed surcharges",
     [] {
         auto d = quay(kova::kBlockForm, 2);
         d->surf_load = {10, 5};
         d->seabed_load = {5, 2};
         return d;
     }},
    {"wall, seismic coefficients from factors, a body-top surcharge",
     [] {
         auto d = quay(kova::kWallForm, 2);
         d->seismic_opt[kSeismicCoefMode] = kova::kSeismicCoefFromFactors;
         d->seismic_coef.regional = {0.15, 0.15};
         d->seismic_coef.ground_type = {1.0, 1.0};
         d->seismic_coef.importance = {1.0, 1.0};
         d->top_load[0] = {1.0, 5.0, 8.0, 4.0};
         d->surf_load = {10, 5};
         return d;
     }},
    {"tangent circles, normal case only, on clay",
     [] {
         auto d = quay(kova::kTangentCircles, 0);
         d->bear_layer.bear_type = 1;
         d->bear_layer.co = 60;
         d->bear_layer.k_grad = 2;
         return d;
     }},
    {"grid, both cases, liquefaction, ground point by point after a body-top surcharge",
     [] {
         auto d = quay(kova::kGridForm, 2);
         test::ground_by_points(*d);
         d->top_load[0] = {1.0, 5.0, 8.0, 4.0};
         d->liquefy_coef = 0.5;
         d->soil_layer[kActiveSide][1].liquefied = 1;
         d->soil_layer[kActiveSide][1].mud_gamma = 16.0;
         d->seabed_load = {8, 4};
         return d;
     }},
    {"block, normal case only, ground point by point",
     [] {
         auto d = quay(kova::kBlockForm, 0);
         test::ground_by_points(*d);
         return d;
     }},
    {"wall, nothing pushing the soil out in either case",
     [] {
         auto d = test::quay_without_pull_out_force("抜け出す力なし");
         d->seismic_coef.design_inertia = 0;
         return d;
     }},
    {"block on clay beyond the bearing formula",
     [] { return test::quay_beyond_bearing_formula("範囲外", kova::kBlockForm, 1); }, true},
    {"wall on clay without cohesion at the base",
     [] { return test::quay_beyond_bearing_formula("c0", kova::kWallForm, 0); }, true},
};

// One block of each type that only block files bring, and a polygon, for the block-condition pages.
std::unique_ptr<DesignData> every_block_type() {
    auto d = quay(kova::kBlockForm, 2);
    test::polygon(*d, 2, kBlockPolygon, "多角形", 20, 0, {0, 0, 2, 3, 2}, {0, 2, 3, 1, 0});
    WallBlock& c = d->wall_blk[3];
    c.type = kBlockCaisson;
    c.sub_kind = 1;
    c.cais.name = "ケーソン";
    c.cais.count_a = 3;
    c.cais.count_b = 2;
    c.cais.dim_table[0] = {10, 0.5, 0.6, 0, 0};
    c.cais.dim_table[1] = {8, 1.0, 0.4, 0.3, 0};
    c.cais.dim_table[2] = {15, 0.4, 0.3, 0, 0};
    c.cais.dim_table[3] = {0.2, 0.2, 0.3, 0, 0};
    c.cais.dim_rows[0] = {2.2, 2.0, 2.2};
    c.cais.dim_rows[1] = {7, 7};
    c.cais.part_count = 2;
    c.cais.part_name[0] = "中詰砂";
    c.cais.part_name[1] = "中詰石";
    c.cais.part_dim[kFillThickness] = {3, 6.5};
    c.cais.part_dim[kFillGammaSaturated] = {20, 20};
    c.cais.part_dim[kFillGammaWet] = {18, 18};
    c.cais.part_dim[kFillGammaSubmerged] = {10, 10};
    WallBlock& q = d->wall_blk[4];
    q.type = kBlockFourCorner;
    q.quad.name = "方塊";
    q.quad.quad_value = {100, 2, 2, 1};
    q.quad.corner_x = {40, 40, 42, 42};
    q.quad.corner_y = {0, 2, 2, 0};
    for (int kind : {1, 3}) {
        WallBlock& l = d->wall_blk[kind == 1 ? 5 : 6];
        l.type = kBlockLShaped;
        l.lblk.sub_kind = kind;
        l.lblk.name = "Ｌ型";
        l.lblk.count_a = 2;
        l.lblk.dim_table[0] = {5, 0.5, 1, 0.4, 0};
        l.lblk.dim_table[1] = {4, 0.4, 0.5, 0.6, 0};
        l.lblk.dim_table[2] = {5, 0.3, 0, 0, 0};
        l.lblk.dim_table[3] = {0.2, 0.2, 0, 0, 0};
        l.lblk.part_count = 1;
        l.lblk.part_name[0] = "裏込石";
        l.lblk.part_dim[kFillThickness][0] = 4;
        l.lblk.part_dim[kFillGammaSaturated][0] = 20;
        l.lblk.part_dim[kFillGammaWet][0] = 18;
        l.lblk.part_dim[kFillGammaSubmerged][0] = 10;
    }
    WallBlock& k = d->wall_blk[7];
    k.type = kBlockCatalogue;
    k.cat.name = "登録形状";
    k.cat.corner_x = {50, 50, 52, 52};
    k.cat.corner_y = {0, 2, 2, 0};
    d->shape_cnt = 1;
    d->shape_cat[0].name1 = "TRI";
    for (int s = 2; s < 8; ++s) d->blk_label[s] = s + 1;
    return d;
}

// The engines of a run on a sample project in a folder of its own.
void run_sample(const std::string& sample, const EngineFolder& folder) {
    SCOPED_TRACE(sample);
    test::put_sample(folder, sample);
    test::run_engines(folder);
}

// The eccentric check of the run's last results, as OK in either dialog writes it, with the installed
// charts and coefficient table.
void eccentric_check(const EngineFolder& folder, bool sandy, int cases) {
    const fs::path program = program_folder_of_build();
    if (sandy) {
        auto v = std::make_unique<SandyCheckValues>();
        ASSERT_EQ(ReadEccentricLoadData(folder.path() / kEccentricLoadFile, v->data),
                  EccentricLoadReading::kWhole);
        ASSERT_EQ(ReadPhiChartFile(program / kPhiChartFiles[0], v->charts[0]), ChartFileStatus::kRead);
        for (int c = 0; c < cases; ++c) {
            v->tan[c] = v->data.H[c] / v->data.V[c];
            double N = 0;
            ASSERT_TRUE(ReadChartN(v->charts, 0, v->data.ratio[c], *v->tan[c], N));
            v->N[c] = N;
            v->qa[c] = SandyBearingCapacity(v->data.gamma, v->data.B, v->N[c]);
            v->F[c] = SandySafetyFactor(v->qa[c], v->data.V[c], v->data.B);
            v->Fa[c] = 1.0;
            ASSERT_EQ(WriteSandyCaseReport(folder.path(), *v, c), "");
        }
        return;
    }
    auto v = std::make_unique<CohesiveCheckValues>();
    ASSERT_EQ(ReadEccentricLoadData(folder.path() / kEccentricLoadFile, v->data),
              EccentricLoadReading::kWhole);
    ASSERT_TRUE(LoadCoefficientTable(program, v->table));
    for (int c = 0; c < cases; ++c) {
        v->tan[c] = v->data.H[c] / v->data.V[c];
        v->Nc[c] = CoefficientsOfClasses(v->table, 1, 1, 1, v->data.ratio[c], v->tan[c]).Nc;
        double Fs = 1.5;
        v->qa[c] = CohesiveBearingCapacity(v->Nc[c], v->data.Co, v->data.overburden, Fs);
        ASSERT_EQ(WriteCohesiveCaseReport(folder.path(), *v, c, Fs), "");
    }
}

// The cohesive check of the seismic case of a run whose resultant lies beyond the toe (|ε| 1.2), into
// another folder: the page of a base that carries no check.
void cohesive_check_beyond_the_toe(const EngineFolder& run, const EngineFolder& folder) {
    auto v = std::make_unique<CohesiveCheckValues>();
    ASSERT_EQ(ReadEccentricLoadData(run.path() / kEccentricLoadFile, v->data), EccentricLoadReading::kWhole);
    v->data.ratio[1] = 1.2;
    ASSERT_EQ(WriteCohesiveCaseReport(folder.path(), *v, 1, 1.5), "");
}

// The runs, each made once for the whole test program: the folder and what it stands for.
struct RunFolder {
    std::string name;
    std::unique_ptr<EngineFolder> folder;
};

const std::vector<RunFolder>& runs() {
    static std::vector<RunFolder> all;
    if (!all.empty()) return all;
    auto add = [](std::string name) -> const EngineFolder& {
        all.push_back({std::move(name), std::make_unique<EngineFolder>()});
        return *all.back().folder;
    };
    for (const char* sample : {"SAMPLE1", "SAMPLE2", "SAMPLE3"}) {
        const EngineFolder& f = add(sample);
        run_sample(sample, f);
        if (::testing::Test::HasFatalFailure()) return all;
    }
    for (const ChainDesign& c : kChainDesigns) {
        SCOPED_TRACE(c.name);
        auto d = c.make();
        const EngineFolder& f = add(c.name);
        if (c.notice) {
            test::write_calc_files(*d, f.path());
            test::run_engines(f);
        } else {
            test::run_chain(*d, f);
        }
        if (::testing::Test::HasFatalFailure()) return all;
        // the eccentric check of the ground each design stands on, in the cases it computes
        eccentric_check(f, d->bear_layer.bear_type == 0, d->seismic_sw != 0 ? 2 : 1);
        if (::testing::Test::HasFatalFailure()) return all;
    }
    // the cohesive ground in both cases
    auto d = quay(kova::kBlockForm, 2);
    d->bear_layer.bear_type = 1;
    d->bear_layer.co = 60;
    d->bear_layer.k_grad = 2;
    const EngineFolder& cohesive = add("block, both cases, on clay");
    test::run_chain(*d, cohesive);
    if (::testing::Test::HasFatalFailure()) return all;
    eccentric_check(cohesive, false, 2);
    if (::testing::Test::HasFatalFailure()) return all;
    cohesive_check_beyond_the_toe(cohesive, add("block on clay, seismic resultant beyond the toe"));
    if (::testing::Test::HasFatalFailure()) return all;
    auto blocks = every_block_type();
    const EngineFolder& f = add("block conditions of every block type");
    test::run_chain(*blocks, f, {"ZUMELTO"});
    return all;
}

// A name that a run generated in its own folder: a table or text form of the run, not a template.
bool generated_in(const fs::path& folder, const std::string& name) {
    const auto path = find_in_folder(folder, name);
    if (!path) return false;
    const FileLines file = read_file_lines(*path);
    return !is_report_template(file);
}

// template → field → the first description that writes it
using Needed = std::map<std::string, std::map<int, std::string>>;

// fixed figure → the first description that names it beside its template
std::map<std::string, std::string> figures_needed_by_runs() {
    std::map<std::string, std::string> needed;
    for (const RunFolder& run : runs()) {
        const fs::path folder = run.folder->path();
        for (const ReportListing& l : list_print_descriptions(folder))
            for (const PdtEntry& e : read_print_description(folder / l.file_name).entries)
                if (e.kind == PdtKind::Template && !e.drawing.empty() && !find_in_folder(folder, e.drawing))
                    needed.emplace(e.drawing, run.name + ": " + l.file_name);
    }
    return needed;
}

Needed needed_by_runs() {
    Needed needed;
    for (const RunFolder& run : runs()) {
        const fs::path folder = run.folder->path();
        for (const ReportListing& l : list_print_descriptions(folder)) {
            const PrintDescription d = read_print_description(folder / l.file_name);
            for (const PdtEntry& e : d.entries) {
                if (e.name.empty() || (e.kind != PdtKind::Template && e.kind != PdtKind::RunningHeader))
                    continue;
                if (generated_in(folder, e.name)) continue;
                auto& fields = needed[e.name];
                const std::string where = run.name + ": " + l.file_name;
                fields.emplace(-1, where);  // the template itself
                for (const FieldValue& v : e.values) fields.emplace(v.field, where);
            }
        }
    }
    return needed;
}

TEST(TemplateCoverage, EveryTemplateNamedIsOursWithAPlaceForEveryFieldWritten) {
    const Needed needed = needed_by_runs();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_FALSE(needed.empty());
    // the runs reach every template of the design and block conditions and of the eccentric check
    for (const char* name :
         {"SJKN_000.PFM", "SJKN_010.PFM", "SJKN_011.PFM", "SJKN_020.PFM", "SJKN_021.PFM", "SJKN_022.PFM",
          "SJKN_030.PFM", "SJKN_040.PFM", "SJKN_042.PFM", "SJKN_050.PFM", "SJKN_051.PFM", "SJKN_052.PFM",
          "SJKN_053.PFM", "SJKN_060.PFM", "SJKN_061.PFM", "SJKN_070.PFM", "SJKN_071.PFM", "SJKN_072.PFM",
          "SJKN_073.PFM", "SJKN_080.PFM", "SJKN_081.PFM", "DUZ_BKK.PFM",  "DUZ_BKN0.PFM", "DUZ_BKN1.PFM",
          "DUZ_BKH.PFM",  "DUZ_BKSK.PFM", "DUZ_BKL0.PFM", "DUZ_BKL1.PFM", "DUZ_BKL2.PFM", "DUZ_BKS0.PFM",
          "DUZ_BKS1.PFM", "DUZ_BKS2.PFM", "DUZ_BKS3.PFM", "DUZ_BKS4.PFM", "DUZ_HKG1.PFM", "DUZ_HKG2.PFM",
          "DUZ_HKG3.PFM"})
        EXPECT_TRUE(needed.count(name)) << name << " is named by none of the runs";

    std::ostringstream missing, unplaced;
    int missing_count = 0, unplaced_count = 0;
    for (const auto& [name, fields] : needed) {
        const auto path = find_in_folder(kTemplateSource, name);
        const FileLines file = path ? read_file_lines(*path) : FileLines{};
        if (!is_report_template(file)) {
            ++missing_count;
            missing << "  " << name << " (" << fields.at(-1) << "), fields";
            for (const auto& [field, where] : fields) {
                char number[16];
                std::snprintf(number, sizeof number, " %02d", field);
                if (field >= 0) missing << number;
            }
            missing << "\n";
            continue;
        }
        const std::set<int> places = template_places(parse_report_template(file));
        for (const auto& [field, where] : fields) {
            if (field < 0 || places.count(field)) continue;
            ++unplaced_count;
            char number[16];
            std::snprintf(number, sizeof number, "%02d", field);
            unplaced << "  " << name << " field " << number << " (" << where << ")\n";
        }
    }
    for (const auto& [name, where] : figures_needed_by_runs()) {
        if (find_in_folder(kTemplateSource, name)) continue;
        ++missing_count;
        missing << "  " << name << " (" << where << ")\n";
    }
    EXPECT_EQ(missing_count + unplaced_count, 0)
        << missing_count << " template(s) or fixed figure(s) named but not in data/templates:\n"
        << missing.str() << unplaced_count << " field(s) without a place:\n"
        << unplaced.str();
}

TEST(TemplateCoverage, TheProgramFolderHoldsOurTemplates) {
    const fs::path program = program_folder_of_build();
    std::ostringstream differ;
    int count = 0;
    for (const auto& e : fs::directory_iterator(kTemplateSource)) {
        const std::string name = e.path().filename().string();
        ++count;
        if (e.path().extension() == ".PFM") {
            EXPECT_TRUE(is_report_template(read_file_lines(e.path()))) << name << " is not in our format";
        }
        if (test::read_bytes(program / name) != test::read_bytes(e.path())) differ << " " << name;
    }
    EXPECT_GT(count, 0);
    EXPECT_EQ(differ.str(), "") << "installed templates that differ from data/templates";
}

TEST(TemplateCoverage, EveryPageIsLaidOutFromATemplateOrAForm) {
    const fs::path program = program_folder_of_build();
    std::ostringstream shown;
    int count = 0;
    for (const RunFolder& run : runs()) {
        FolderFiles files(run.folder->path(), program);
        for (const ReportPage& page : lay_out_report(files, list_print_descriptions(run.folder->path())))
            for (const PageItem& item : page.items) {
                const bool no_form = item.kind == ItemKind::Template && (item.missing || item.foreign);
                const bool noted = item.kind == ItemKind::Note &&
                                   (item.note.find("に場所のない値") != std::string::npos ||
                                    item.note.find("がこのフォルダにありません") != std::string::npos);
                if ((no_form || noted) && count++ < 40)
                    shown << "  " << run.name << ": " << page.file_name << " "
                          << (no_form ? display_text(item.name) : item.note) << "\n";
            }
    }
    EXPECT_EQ(count, 0) << "pages not laid out from a template or a form:\n" << shown.str();
}

}  // namespace
}  // namespace kova::report
