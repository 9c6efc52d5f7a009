// The labels of the division figures and the check-condition figures, read back from the files the
// engines wrote, against the same figures drawn before their labels were placed: every record but the
// texts is the one drawn, each level stands at its height, a level's label keeps its side of its own
// line and crosses no other level's line, a block letter stays in its block, no label stands on a
// block's outline or runs into another text, and every text lies inside the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_labels.h"
#include "engines/fentola/division_figure.h"
#include "engines/wirando/check_figure.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "report_records/drawing_records.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/fentola/figure_designs.h"

namespace {

using namespace kova::test;
using kova::DrawingRecord;
using kova::DrawingRecords;
using kova::PageBox;
using kova::PageSegment;

std::string in_memory(const std::function<void(kova::DrawingFile&)>& draw) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    {
        kova::DrawingFile file(stream, kova::DrawingWriter::Division);
        draw(file);
    }
    std::fclose(stream);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

const std::regex kLevelText(R"(^ *(H\.W\.L|L\.W\.L|R\.W\.L)? *[+-][0-9]+\.[0-9]{3}$)");

bool is_level(const DrawingRecord& r) {
    return r.v[2] == 70 && std::regex_match(r.text, kLevelText);
}
bool is_letter(const DrawingRecord& r) {
    return r.v[2] == 70 && r.text.size() == 1 && r.text[0] >= 'A' && r.text[0] <= 'Z';
}

std::vector<const DrawingRecord*> texts_of(const DrawingRecords& f) {
    std::vector<const DrawingRecord*> out;
    for (const DrawingRecord& r : f.records)
        if (r.kind == 'K') out.push_back(&r);
    return out;
}

// The line a level's label was drawn beside: a line of constant page x along the text, nearest to it.
const PageSegment* own_line(const DrawingRecords& f, const PageBox& box) {
    const PageSegment* best = nullptr;
    int distance = 0;
    static std::vector<PageSegment> kept;
    kept.clear();
    for (const DrawingRecord& r : f.records)
        for (const PageSegment& s : kova::record_segments(r))
            if (s.x1 == s.x2 && s.weight == 2 && std::min(s.y1, s.y2) <= box.y2 &&
                std::max(s.y1, s.y2) >= box.y1)
                kept.push_back(s);
    for (const PageSegment& s : kept) {
        // The figures draw a level's text a fifth of its size (14) from its line.
        const int d =
            std::min(std::abs(std::abs(s.x1 - box.x1) - 14), std::abs(std::abs(s.x1 - box.x2) - 14));
        if (d <= 2 && (best == nullptr || d < distance)) {
            best = &s;
            distance = d;
        }
    }
    return best;
}

// Whether the straight way between the two points crosses a block's outline.
bool crosses_outline(const DrawingRecords& f, int x1, int y1, int x2, int y2) {
    for (const DrawingRecord& r : f.records)
        for (const PageSegment& s : kova::record_segments(r)) {
            if (s.weight != 3 || r.kind != 'L') continue;
            const auto side = [](const PageSegment& a, double px, double py) {
                return (a.x2 - a.x1) * (py - a.y1) - (a.y2 - a.y1) * (px - a.x1);
            };
            const double d1 = side(s, x1, y1), d2 = side(s, x2, y2);
            const PageSegment way{x1, y1, x2, y2, 0};
            const double d3 = side(way, s.x1, s.y1), d4 = side(way, s.x2, s.y2);
            if (((d1 < 0 && d2 > 0) || (d1 > 0 && d2 < 0)) && ((d3 < 0 && d4 > 0) || (d3 > 0 && d4 < 0)))
                return true;
        }
    return false;
}

// The faults of one figure as written, against the figure as first drawn.
std::vector<std::string> faults(const std::string& first_bytes, const std::string& placed_bytes) {
    const DrawingRecords first = kova::parse_drawing_records(first_bytes);
    const DrawingRecords placed = kova::parse_drawing_records(placed_bytes);
    std::vector<std::string> out;
    // Only texts move: every other record is the one drawn, in its place in the file.
    std::vector<const DrawingRecord*> first_drawn, placed_drawn;
    for (const DrawingRecord& r : first.records)
        if (r.kind != 'K') first_drawn.push_back(&r);
    for (const DrawingRecord& r : placed.records)
        if (r.kind != 'K') placed_drawn.push_back(&r);
    for (std::size_t k = 0; k < std::max(first_drawn.size(), placed_drawn.size()); ++k)
        if (k >= first_drawn.size() || k >= placed_drawn.size() ||
            first_drawn[k]->kind != placed_drawn[k]->kind || first_drawn[k]->v != placed_drawn[k]->v) {
            out.push_back("record " + std::to_string(k + 1) +
                          " of the drawing differs from the figure as drawn");
            break;
        }
    const auto first_texts = texts_of(first), placed_texts = texts_of(placed);
    // A text left out (beyond the frame) has no counterpart; the note of it has none either.
    std::vector<std::pair<const DrawingRecord*, const DrawingRecord*>> pairs;
    std::size_t j = 0;
    for (const DrawingRecord* a : first_texts) {
        std::size_t k = j;
        while (k < placed_texts.size() &&
               !(placed_texts[k]->text == a->text && placed_texts[k]->v[2] == a->v[2]))
            ++k;
        if (k == placed_texts.size()) continue;
        pairs.emplace_back(a, placed_texts[k]);
        j = k + 1;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [a, b] = pairs[i];
        const PageBox was = kova::text_box(*a), now = kova::text_box(*b);
        const std::string name =
            "\"" + b->text + "\" at " + std::to_string(b->v[0]) + "," + std::to_string(b->v[1]);
        if (i == 0) continue;  // the title, in its band
        if (!now.empty() &&
            (now.x1 < kova::engine::kFigureTextRoom.x1 || now.x2 > kova::engine::kFigureTextRoom.x2 ||
             now.y1 < kova::engine::kFigureTextRoom.y1 || now.y2 > kova::engine::kFigureTextRoom.y2))
            out.push_back(name + " leaves the frame");
        const auto outlines_met = [&](const PageBox& box) {
            int n = 0;
            for (const DrawingRecord& r : placed.records)
                for (const PageSegment& s : kova::record_segments(r))
                    if (s.weight == 3 && r.kind == 'L' && kova::segment_meets_box(s, box, 0)) ++n;
            return n;
        };
        if (is_level(*a)) {
            if (const PageSegment* line = own_line(first, was)) {
                const bool above = line->x1 >= was.x2;
                if (above ? now.x2 > line->x1 : now.x1 < line->x1)
                    out.push_back(name + " changed sides of its line");
                // Its own leader may bend from its level to its column: the pieces joined to its line.
                std::vector<PageSegment> own{*line};
                const auto joined = [](const PageSegment& a, const PageSegment& b) {
                    return (a.x1 == b.x1 && a.y1 == b.y1) || (a.x1 == b.x2 && a.y1 == b.y2) ||
                           (a.x2 == b.x1 && a.y2 == b.y1) || (a.x2 == b.x2 && a.y2 == b.y2);
                };
                const auto same = [](const PageSegment& a, const PageSegment& b) {
                    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
                };
                for (int round = 0; round < 2; ++round)
                    for (const DrawingRecord& r : first.records)
                        for (const PageSegment& s : kova::record_segments(r))
                            if (std::none_of(own.begin(), own.end(),
                                             [&](const PageSegment& o) { return same(o, s); }) &&
                                std::any_of(own.begin(), own.end(),
                                            [&](const PageSegment& o) { return joined(o, s); }))
                                own.push_back(s);
                for (const DrawingRecord& r : placed.records)
                    for (const PageSegment& s : kova::record_segments(r))
                        if (s.x1 == s.x2 && s.weight == 2 && kova::segment_meets_box(s, now, 0) &&
                            std::none_of(own.begin(), own.end(),
                                         [&](const PageSegment& o) { return same(o, s); }))
                            out.push_back(name + " crosses another level line");
            }
        }
        if (is_letter(*a)) {
            if (crosses_outline(first, (was.x1 + was.x2) / 2, (was.y1 + was.y2) / 2, (now.x1 + now.x2) / 2,
                                (now.y1 + now.y2) / 2))
                out.push_back(name + " left its block");
            // Where its block has no clear place, a letter keeps the one that touches least.
            if (outlines_met(now) > outlines_met(was))
                out.push_back(name + " lies on more outline than it was drawn on");
            continue;
        }
        if (b->v[2] == 50) continue;  // piece numbers stand on their pieces' centroids
        if (outlines_met(now) > 0) out.push_back(name + " lies on an outline");
        // The same label drawn twice on one place is one label.
        for (std::size_t k = 1; k < pairs.size(); ++k)
            if (k != i &&
                !(pairs[k].second->text == b->text && pairs[k].second->v[0] == b->v[0] &&
                  pairs[k].second->v[1] == b->v[1]) &&
                kova::boxes_meet(kova::text_box(*pairs[k].second), now, -1))
                out.push_back(name + " runs into \"" + pairs[k].second->text + "\"");
    }
    return out;
}

// Each level of a stack stands at its height: its leader starts at the page x of its value and runs,
// bent where the level before it lies within 112 (1.6 letters), to its column 112 beyond that one's.
// levels: by falling elevation, each with whether it is a water level (the longer leader).
std::vector<std::string> stack_faults(const DrawingRecords& drawn_first, const kova::engine::FigurePage& p,
                                      std::vector<std::pair<double, bool>> levels, int base, int water_end,
                                      int structure_end) {
    std::vector<std::string> out;
    const auto has_line = [&](int x1, int y1, int x2, int y2) {
        const std::array<int, 7> v{x1, y1, x2, y2, 0, 2, 0};
        return std::any_of(drawn_first.records.begin(), drawn_first.records.end(),
                           [&](const DrawingRecord& r) { return r.kind == 'L' && r.v == v; });
    };
    int previous = 0;
    for (const auto& [value, water] : levels) {
        const int a = p.page_x(value), c = a - previous >= 112 ? a : previous + 112;
        const int end = water ? water_end : structure_end;
        const bool drawn = c == a ? has_line(a, base, a, end)
                                  : has_line(a, base, a, base + 35) && has_line(a, base + 35, c, base + 70) &&
                                        has_line(c, base + 70, c, end);
        if (!drawn) out.push_back("the level " + std::to_string(value) + " is not drawn at its height");
        previous = c;
    }
    return out;
}

void expect_figures_read_right(const EngineFolder& folder, const std::string& design_name,
                               const std::vector<std::string>& engines = {"WIRANDO", "FENTOLA"}) {
    ASSERT_NO_FATAL_FAILURE(run_engines(folder, engines, {}, {}));
    using namespace kova::engine;
    design = DesignRecord{};
    CurrentFolder here(folder);
    read_condition_files();
    read_block_file();
    int figures = 0;
    for (int t = 0; t < kDivisionFigureCount; ++t) {
        const std::string name = division_figure_name(t);
        if (!folder.exists(name)) continue;
        ++figures;
        FigurePage page = division_page();
        const std::string first =
            in_memory([&](kova::DrawingFile& file) { draw_division_figure(file, page, t); });
        std::vector<std::string> found = faults(first, folder.read(name));
        // The water levels and the structure's top and bottom, by falling elevation (equal ones exchanged).
        std::pair<double, bool> levels[5] = {{design.tide_level[kova::kHwl], true},
                                             {design.tide_level[kova::kLwl], true},
                                             {page.zt, false},
                                             {page.zb, false},
                                             {design.tide_level[kova::kRwl], true}};
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (levels[i].first <= levels[j].first) std::swap(levels[i], levels[j]);
        const int base = page.Y0 + 100;
        for (const std::string& f :
             stack_faults(kova::parse_drawing_records(first), page, {std::begin(levels), std::end(levels)},
                          base, base + 70 + 35 * 17 + 150, base + 70 + 35 * 11))
            found.push_back(f);
        for (const std::string& f : found) ADD_FAILURE() << design_name << " " << name << ": " << f;
    }
    for (int c = 0; c < 2; ++c) {
        const std::string name = check_figure_name(c);
        if (!folder.exists(name)) continue;
        ++figures;
        CheckPage check = check_condition_page();
        const std::string first =
            in_memory([&](kova::DrawingFile& file) { draw_check_condition_figure(file, check, c); });
        std::vector<std::string> found = faults(first, folder.read(name));
        const double high = design.tide_level[kova::kHwl], low = design.tide_level[kova::kLwl];
        const int base = check.front_row(), end = base + 70 + 35 * 17 + 150;
        for (const std::string& f :
             stack_faults(kova::parse_drawing_records(first), check.page,
                          {{high > low ? high : low, true}, {high > low ? low : high, true}}, base, end, end))
            found.push_back(f);
        for (const std::string& f : found) ADD_FAILURE() << design_name << " " << name << ": " << f;
    }
    EXPECT_GE(figures, engines.size() == 1 ? 1 : 4) << design_name;
}

// The check itself sees each fault in a small figure.
TEST(FigureLabelPlaces, TheCheckSeesEachFault) {
    const std::string head = "F\r\n46  65\r\nK  325 6000  150  150   90 2\r\ntitle\r\n";
    const std::string first =
        head +
        "L 1000 1000 1000 2000 0 2\r\nK  986 1500   70   70   90 2\r\n+1.800\r\n"
        "L 2000 2000 2000 3000 0 3\r\nL 2500 2000 2500 3000 0 3\r\nK 2300 2500   70   70   90 2\r\nA\r\n";
    EXPECT_TRUE(faults(first, first).empty());
    struct Case {
        const char* what;
        std::string placed;
        const char* fault;
        bool drawn_so = false;  // the figure was drawn as placed, not as `first`
    };
    const Case cases[] = {
        {"below its line",
         head + "L 1000 1000 1000 2000 0 2\r\nK 1086 1500   70   70   90 2\r\n+1.800\r\nL 2000 2000 2000 "
                "3000 0 3\r\nL 2500 2000 2500 3000 0 3\r\nK 2300 2500   70   70   90 2\r\nA\r\n",
         "changed sides"},
        {"out of its block",
         head + "L 1000 1000 1000 2000 0 2\r\nK  986 1500   70   70   90 2\r\n+1.800\r\nL 2000 2000 2000 "
                "3000 0 3\r\nL 2500 2000 2500 3000 0 3\r\nK 2700 2500   70   70   90 2\r\nA\r\n",
         "left its block"},
        {"on an outline",
         head + "L 1000 1000 1000 2000 0 2\r\nK  986 1500   70   70   90 2\r\n+1.800\r\nL 2000 2000 2000 "
                "3000 0 3\r\nL 2500 2000 2500 3000 0 3\r\nK 2060 2500   70   70   90 2\r\nA\r\n",
         "lies on more outline"},
        {"beyond the frame",
         head + "L 1000 1000 1000 2000 0 2\r\nK  986  200   70   70   90 2\r\n+1.800\r\nL 2000 2000 2000 "
                "3000 0 3\r\nL 2500 2000 2500 3000 0 3\r\nK 2300 2500   70   70   90 2\r\nA\r\n",
         "leaves the frame"},
        {"a line moved",
         head + "L 1010 1000 1010 2000 0 2\r\nK  986 1500   70   70   90 2\r\n+1.800\r\nL 2000 2000 2000 "
                "3000 0 3\r\nL 2500 2000 2500 3000 0 3\r\nK 2300 2500   70   70   90 2\r\nA\r\n",
         "differs from the figure as drawn"},
        {"across another level's line",
         head + "L 1000 1000 1000 2000 0 2\r\nL  950 1000  950 2000 0 2\r\nK  986 1500   70   70   90 "
                "2\r\n+1.800\r\n"
                "L 2000 2000 2000 3000 0 3\r\nL 2500 2000 2500 3000 0 3\r\nK 2300 2500   70   70   90 "
                "2\r\nA\r\n",
         "crosses another level line", true},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> found = faults(c.drawn_so ? c.placed : first, c.placed);
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_NE(found[0].find(c.fault), std::string::npos) << c.what << ": " << found[0];
    }
    // Two texts end to end on one base line run into each other.
    const std::string together =
        head + "K 1500 1500   70   70   90 2\r\n+2.000\r\nK 1500 1300   70   70   90 2\r\nR.W.L +1.000\r\n";
    EXPECT_EQ(faults(together, together).size(), 2u);
}

TEST(FigureLabelPlaces, TheSamples) {
    for (const char* sample : {"SAMPLE1", "SAMPLE2", "SAMPLE3"}) {
        EngineFolder folder;
        put_sample(folder, sample);
        expect_figures_read_right(folder, sample);
    }
}

// SAMPLE2 with the wall raised a metre and the high water level at +2.4.
TEST(FigureLabelPlaces, SAMPLE2WithARaisedWallAndHighWater) {
    EngineFolder folder;
    put_sample(folder, "SAMPLE2");
    const auto edit = [&](const std::string& name, std::vector<std::pair<int, std::string>> lines) {
        std::string bytes = folder.read(name), out;
        int number = 1;
        for (std::size_t pos = 0; pos < bytes.size(); ++number) {
            std::size_t end = bytes.find("\r\n", pos);
            std::string line = bytes.substr(pos, end - pos);
            for (const auto& [n, text] : lines)
                if (n == number) line = text;
            out += line + "\r\n";
            pos = end + 2;
        }
        folder.put(name, out);
    };
    edit("KOVAJKN.CAL", {{9, "2.4,0.3,1.0"}, {54, "4,-5,-18,-20,0"}, {337, "4"}});
    edit("KOVABLK.CAL", {{102, "2,4,4,2,9999,9999,9999,9999,9999,9999"}});
    expect_figures_read_right(folder, "SAMPLE2 raised");
}

TEST(FigureLabelPlaces, TheQuayOfEveryFormAndEveryBlockType) {
    for (const int shape : kova::test::kEveryImprovementShape) {
        auto d = figure_test::quay_on_every_shape(shape);
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        expect_figures_read_right(folder, "quay, improvement shape " + std::to_string(shape));
    }
    auto d = figure_test::quay_on_every_shape(kova::kBlockForm);
    figure_test::other_block_types(*d, 3);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "every block type");
}

TEST(FigureLabelPlaces, WaterLevelsCloseTogether) {
    auto d = figure_test::quay_on_every_shape(kova::kBlockForm);
    d->tide_level = {0.5, 0.45, 0.48};
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "water levels 5 cm apart");
}

std::unique_ptr<kova::DesignData> sample(const char* name) {
    auto d = new_design();
    kova::RecordingPrompt prompt;
    kova::ReadProjectFiles(*d, (program_path("samples") / name).string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    return d;
}

// Water levels a little above or below a layer's top: the residual water level 0.1 above the land
// layer at -4.0; the three levels about the seabed.
TEST(FigureLabelPlaces, WaterLevelsCloseToLayerTops) {
    {
        auto d = sample("SAMPLE1");
        d->tide_level[kova::kRwl] = -3.9;
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        expect_figures_read_right(folder, "SAMPLE1, R.W.L. at -3.9");
    }
    auto d = sample("SAMPLE1");
    const double seabed = d->soil_layer[kova::kPassiveSide][0].top;
    d->tide_level = {seabed + 0.1, seabed - 0.3, seabed - 0.2};
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "SAMPLE1, water levels about the seabed");
}

// The design with every item filled, and a wall-form quay with its pull-out check.
TEST(FigureLabelPlaces, EveryItemFilledAndAWallWithItsPullOutCheck) {
    {
        // Its first block cut at the residual water level has more points than FENTOLA's division
        // takes, which FENTOLA refuses: only WIRANDO draws it.
        auto d = kova::test::design_past_the_rooms();
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        expect_figures_read_right(folder, "every item filled", {"WIRANDO"});
    }
    auto d = kova::test::layered_quay("WALL", kova::kWallForm, 1);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "wall form");
}

// Fifty dimension points a side, 0.28 m apart: more texts than the frame holds beside the chain.
TEST(FigureLabelPlaces, ADimensionChainLongerThanThePage) {
    auto d = sample("SAMPLE1");
    for (int side = 0; side < 2; ++side) {
        d->dim_cnt[side] = 50;
        for (int k = 0; k < 50; ++k) d->dim_x[side][k] = 0.28 * k;
    }
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "SAMPLE1 with 50 dimension points");
    // What could not be shown is said in the figure.
    EXPECT_NE(folder.read("M_BLKDV.PZK").find(kova::test::cp932("省略しました")), std::string::npos);
}

// A wall vertex 32767 m out: the section shrinks to a sliver and its texts would stand far beyond the page.
TEST(FigureLabelPlaces, AVertexFarOutOfTheSection) {
    auto d = figure_test::quay_on_every_shape(kova::kBlockForm);
    d->wall_blk[2].vtx.x[3] = 32767;
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "a vertex at 32767 m");
    // The division figure's texts beyond the frame are left out, and it says so.
    EXPECT_NE(folder.read("M_BLKDV.PZK").find(kova::test::cp932("省略しました")), std::string::npos);
}

}  // namespace
