// Audits the figures of calculation runs: how the label placement left the levels' texts, and, given two
// runs of the same designs (a build before a change and one after), what changed.
//   figure_audit [--summary] RUN_FOLDER [OTHER_RUN_FOLDER]
// A run folder is a design's folder after the eight engines ran in it (its ".PZK" figure files: FENTOLA's,
// WIRANDO's and SELUVOT's), or a folder of such folders, one a design (tools/figure_runs.sh makes one);
// two designs' folders are compared as one design whatever their names.
//
// What it reads in a figure (page x grows toward lower elevations, page y toward the sea side):
//   A level's text is a text of a signed number with three decimals, a water level's name before it or not,
//   whose record comes right after its own lines, which draw its level: one line of constant page x; or
//   three that bend from the level to another page x, its column (a line of constant x, a slanted line
//   and a line of constant x, end to end, of one line type and weight), as the figures bend the stack of
//   water levels; or a line of constant x and an inclined line starting at that x (an inclined seabed or
//   ground surface). Its level's x is where its own lines start; its rows are those they span. SELUVOT's
//   pressure figures (DOATU_*) write such a text before its lines: no level's text is read there.
//   A leader is what the label placement adds right after a text that it moved off its line (a level's
//   text, or a layer's value outside its band): one thin line (line type 0, weight 1) ending at the text's
//   room grown by the leader's gap, or two that bend from the level's line to a column and run along it
//   beside the text (within a letter of its room across, along its rows). A level's column is the x its
//   bent own lines end at, else its level's x (a two-line leader leaves its level's line, which stays).
//   A water level's symbol is the six line records after a water level's text and its leader; it stands
//   at the level's column.
//   A side is a group of levels' texts whose own lines share rows, joined until none is left to join (a
//   figure's sea side and its land side), as the placement groups them.
//
// For each figure file it prints a line, and for each design and for all of them a line of sums
// ("(design)", "(all designs)"; --summary: the sums only), of these columns:
//   texts    the text records;
//   lead, mm the leaders and their length in mm, summed over their lines (a unit of the page is 0.05 mm);
//   crossed  the levels' own lines the leaders cross or touch, those a leader starts on not counted, each
//            level once a leader (levels whose lines start at one point once: a water level and the
//            elevation of the same height);
//   led      the levels' texts with a leader;
//   bent     the levels' texts whose own lines bend to another column;
//   inv      the pairs of levels' texts of one side, on their lines or off them, that read wholly upside
//            down: the higher level's text (its level at the smaller page x) wholly below the other's
//            (its room's least x beyond the other's greatest);
//   mid      the pairs of one side that read upside down by their middles: the higher level's text's
//            middle in page x beyond the other's (those of inv among them). Two texts of one level's x
//            count in neither;
//   sides    the sides that hold a pair of inv or mid, of all sides ("1/2");
//   past     the levels' texts with a leader or bent own lines that stand past the far end of their
//            side's stack: wholly below the text of the side's lowest level, or wholly above the text of
//            its highest, where a reader takes them for that end's level;
//   (inv, mid and past read the elevations' texts among themselves and the water levels' apart: a water
//   level's name and symbol say which it is, and its chain is read by `chain`)
// and, in the cross-section figures (not SELUVOT's pressure figures, whose page is another):
//   chain    the pairs of one water chain's texts read upside down by their middles, as mid reads them: in
//            FENTOLA's division figures (M_*DV) the H.W.L, L.W.L, R.W.L and the structure's top and bottom
//            (five blanks, then the level), in WIRANDO's check figures (J?_KJKZ) the H.W.L and L.W.L;
//   over     the pairs of texts whose rooms share more than an edge, a twin (the same string at the
//            same anchor) not counted;
//   struck   the texts that a line record's segment crosses or touches, but for the text's own lines, its
//            leader and its water symbol, and for the frame and the title rule where the text is the title
//            or the note of what was left out;
//   out      the texts whose room is not wholly inside the figures' text room (figure_page.h), but for the
//            title and the note, which stand in the title band;
//   cross    the pairs of leaders, levels' own lines bent to a column and a water chain's own lines where
//            they run straight (its leader where its column is its level), that cross at a point inside both
//            (not at an end of either);
//   mark     the water symbols not at their column: a chain's at the column of the line that reaches its
//            text (a two-line leader's column, a one-line leader's start, else its own lines' end), any
//            other's at its level, wherever its text went.
// Under a figure's line it names each pair of inv and mid by its side (numbered in the figure's order),
// the higher level's text first: `side 1: "+3.000" below "+1.850" (wholly)`, or "(by middles)" for a pair
// of mid alone; and each text of past: `side 2: "+2.200" above "+3.000" (past the end)`.
// Then each fault of the last six columns by its column's name: `struck: "+1.200" at K ... by L ...`. After
// the sums, the design with the most of each fault: `most over   GEN_000258 (6)`.
//
// With two run folders it audits both side by side ("|" between them), for the designs and figure files
// both hold, and compares each figure, naming under its line: the texts by their strings (a text of the
// first run that the second lacks is "lost", one it gains "gained"; the note of what a figure left out
// names its counts and is compared apart from them), and the other records, which must be the same and
// in the same order (else the first that differs is named), but for what placing the labels may change:
// the leaders are left out; a level's own lines of constant x, straight or bent to a column, are compared
// as the one line from where they start to the row they end at, with their type and weight (so a level
// still drawn from its height compares equal wherever its text's column went, and one whose start or end
// moved is a changed record); a water level's symbol is compared with its column taken as page x 0. Last
// it counts the figure files with a text lost or other records changed. A design or figure file that only
// one run holds is named. Exit code 0; 1 where a figure lost a text or changed another record; 2 where a
// folder cannot be read. The lines of a file that are no record are left out, and said so on standard
// error, as are thin lines right after a text that do not end at it (not counted as leaders).
// A tool for development, not a test: it trusts the files to be the engines' own.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "report_records/drawing_records.h"
#include "tools/figure_audit_lib.h"

namespace fs = std::filesystem;
using figure_audit::audit;
using figure_audit::Counts;
using figure_audit::Figure;
using figure_audit::kLeaderLine;
using figure_audit::kNone;
using figure_audit::kOwnLine;
using figure_audit::kSymbolLine;
using figure_audit::kText;
using figure_audit::left_out_note;
using figure_audit::LevelText;
using figure_audit::record_text;
using figure_audit::shown;
using kova::DrawingRecord;

namespace {

// The strings of the figure's texts.
std::multiset<std::string> texts(const Figure& f) {
    std::multiset<std::string> out;
    for (const DrawingRecord& r : f.file.records)
        if (r.kind == 'K') out.insert(r.text);
    return out;
}

// A record as the comparison takes it, and how to name it.
struct Compared {
    DrawingRecord r;
    std::string name;
};

// The records other than texts and leaders, with their fields only (not their lines): a level's straight
// own lines as one line from their start to their end row, a water level's symbol with its column at 0.
std::vector<Compared> fixed_records(const Figure& f) {
    const std::vector<DrawingRecord>& r = f.file.records;
    std::vector<Compared> out;
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (f.role[k] == kText || f.role[k] == kLeaderLine) continue;
        DrawingRecord c = r[k];
        c.line = 0;
        c.text.clear();
        std::string name = record_text(c);
        const std::size_t level = f.level_of[k];
        if (level != kNone) {
            const LevelText& t = f.levels[level];
            const std::string of = shown(r[t.record].text);
            if (f.role[k] == kOwnLine && t.straight) {
                if (k != t.first_line) continue;
                const DrawingRecord& end = r[t.record - 1];
                c.v = {t.x, r[k].v[1], t.x, end.v[3], end.v[4], end.v[5], 0};
                name = "the line of " + of + " from (" + std::to_string(t.x) + ", " + std::to_string(c.v[1]) +
                       ") to row " + std::to_string(c.v[3]) + ", type " + std::to_string(c.v[4]) +
                       ", weight " + std::to_string(c.v[5]);
            } else if (f.role[k] == kSymbolLine) {
                c.v[0] -= t.column;
                c.v[2] -= t.column;
                name = "a line of the symbol of " + of + " at column " + std::to_string(t.column) + ": " +
                       record_text(r[k]);
            }
        }
        out.push_back({c, name});
    }
    return out;
}

std::string counts_line(const Counts& c) {
    char s[200];
    const std::string sides = std::to_string(c.upside_down_sides) + "/" + std::to_string(c.sides);
    std::snprintf(s, sizeof s,
                  "%5ld %4ld %8.1f %7ld %4ld %4ld %4ld %4ld %7s %4ld %5ld %4ld %6ld %4ld %5ld %4ld", c.texts,
                  c.leaders, c.leader_mm, c.crossed, c.led, c.bent, c.inverted, c.by_middles, sides.c_str(),
                  c.past_end, c.chain, c.overlapping, c.struck, c.outside, c.crossing, c.moved_marks);
    return s;
}

const char* const kHeader =
    "texts lead       mm crossed  led bent  inv  mid   sides past chain over struck  out cross mark";

bool has_figures(const fs::path& d) {
    for (const auto& e : fs::directory_iterator(d))
        if (e.path().extension() == ".PZK") return true;
    return false;
}

// The designs of a run folder: the folder itself where it holds figure files, else its folders that do.
std::map<std::string, fs::path> designs(const fs::path& run) {
    std::map<std::string, fs::path> out;
    if (has_figures(run)) {
        fs::path named = fs::absolute(run).lexically_normal();
        if (named.filename().empty()) named = named.parent_path();
        out[named.filename().string()] = run;
        return out;
    }
    for (const auto& e : fs::directory_iterator(run))
        if (e.is_directory() && has_figures(e.path())) out[e.path().filename().string()] = e.path();
    return out;
}

std::vector<std::string> figure_names(const fs::path& d) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(d))
        if (e.path().extension() == ".PZK") out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The strings of `a` that `b` lacks, as many times as it lacks them.
std::vector<std::string> lacking(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
    std::vector<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Compares two figures; appends what differs to `notes` and returns whether nothing was lost and the
// fixed records are the same. The note of what was left out is compared apart from the other texts.
bool compare(const Figure& a, const Figure& b, std::vector<std::string>& notes) {
    bool sound = true;
    std::multiset<std::string> ta = texts(a), tb = texts(b);
    std::string note_a = "none", note_b = "none";
    for (auto [t, note] : {std::pair{&ta, &note_a}, std::pair{&tb, &note_b}})
        for (auto it = t->begin(); it != t->end();)
            if (left_out_note(*it)) {
                *note = shown(*it);
                it = t->erase(it);
            } else {
                ++it;
            }
    for (const std::string& t : lacking(ta, tb)) {
        notes.push_back("lost " + shown(t));
        sound = false;
    }
    for (const std::string& t : lacking(tb, ta)) notes.push_back("gained " + shown(t));
    if (note_a != note_b) notes.push_back("left-out note " + note_a + " -> " + note_b);
    const std::vector<Compared> ra = fixed_records(a), rb = fixed_records(b);
    std::size_t k = 0;
    while (k < ra.size() && k < rb.size() && ra[k].r == rb[k].r) ++k;
    if (k < ra.size() || k < rb.size()) {
        sound = false;
        notes.push_back("records other than texts and leaders differ from number " + std::to_string(k + 1) +
                        " on (" + std::to_string(ra.size()) + " against " + std::to_string(rb.size()) +
                        "): " + (k < ra.size() ? ra[k].name : "none") + " -> " +
                        (k < rb.size() ? rb[k].name : "none"));
    }
    return sound;
}

int run(const std::vector<fs::path>& runs, bool summary) {
    std::vector<std::map<std::string, fs::path>> found;
    for (const fs::path& r : runs) {
        std::error_code ec;
        if (!fs::is_directory(r, ec)) {
            std::fprintf(stderr, "figure_audit: %s is not a folder\n", r.c_str());
            return 2;
        }
        found.push_back(designs(r));
    }
    const bool two = runs.size() == 2;
    // Two designs' folders: the one design, whatever the folders are called.
    if (two && has_figures(runs[0]) && has_figures(runs[1])) found[1] = {{found[0].begin()->first, runs[1]}};
    std::printf("%-42s %-12s %s%s%s\n", "design", "figure", kHeader, two ? "   |  " : "", two ? kHeader : "");
    std::vector<Counts> all(runs.size());
    long figures = 0, unsound = 0;
    // The design with the most of each fault, in the first run.
    struct Worst {
        const char* name;
        long Counts::*count;
        long most;
        std::string design;
    } worst[] = {{"inv", &Counts::inverted, 0, {}},   {"mid", &Counts::by_middles, 0, {}},
                 {"chain", &Counts::chain, 0, {}},    {"over", &Counts::overlapping, 0, {}},
                 {"struck", &Counts::struck, 0, {}},  {"out", &Counts::outside, 0, {}},
                 {"cross", &Counts::crossing, 0, {}}, {"mark", &Counts::moved_marks, 0, {}}};
    if (two)
        for (const auto& [name, folder] : found[1])
            if (!found[0].count(name)) std::printf("%-42s only in the second run\n", name.c_str());
    for (const auto& [name, folder] : found[0]) {
        if (two && !found[1].count(name)) {
            std::printf("%-42s only in the first run\n", name.c_str());
            continue;
        }
        std::vector<Counts> sum(runs.size());
        std::vector<std::string> names = figure_names(folder);
        if (two) {
            const std::vector<std::string> other = figure_names(found[1].at(name));
            for (const std::string& n : other)
                if (!std::binary_search(names.begin(), names.end(), n))
                    std::printf("%-42s %-12s only in the second run\n", name.c_str(), n.c_str());
        }
        for (const std::string& n : names) {
            std::vector<Figure> f{audit(folder / n)};
            if (two) {
                if (!fs::exists(found[1].at(name) / n)) {
                    std::printf("%-42s %-12s only in the first run\n", name.c_str(), n.c_str());
                    continue;
                }
                f.push_back(audit(found[1].at(name) / n));
            }
            std::vector<std::string> notes = f[0].notes;
            notes.insert(notes.end(), f[0].faults.begin(), f[0].faults.end());
            if (two) {
                for (std::string& s : notes) s = "first run: " + s;
                for (const std::string& s : f[1].notes) notes.push_back("second run: " + s);
                for (const std::string& s : f[1].faults) notes.push_back("second run: " + s);
                ++figures;
                if (!compare(f[0], f[1], notes)) ++unsound;
            }
            for (std::size_t k = 0; k < f.size(); ++k) sum[k] += f[k].counts;
            if (summary) continue;
            std::printf("%-42s %-12s %s", name.c_str(), n.c_str(), counts_line(f[0].counts).c_str());
            if (two) std::printf("   |  %s", counts_line(f[1].counts).c_str());
            std::printf("\n");
            for (const std::string& s : notes) std::printf("    %s\n", s.c_str());
        }
        std::printf("%-42s %-12s %s", name.c_str(), "(design)", counts_line(sum[0]).c_str());
        if (two) std::printf("   |  %s", counts_line(sum[1]).c_str());
        std::printf("\n");
        for (std::size_t k = 0; k < sum.size(); ++k) all[k] += sum[k];
        for (Worst& w : worst)
            if (sum[0].*w.count > w.most) {
                w.most = sum[0].*w.count;
                w.design = name;
            }
    }
    std::printf("%-42s %-12s %s", "(all designs)", "", counts_line(all[0]).c_str());
    if (two) std::printf("   |  %s", counts_line(all[1]).c_str());
    std::printf("\n");
    for (const Worst& w : worst)
        if (w.most > 0) std::printf("most %-6s %s (%ld)\n", w.name, w.design.c_str(), w.most);
    if (two)
        std::printf("%ld figure files compared, %ld with a text lost or other records changed\n", figures,
                    unsound);
    return unsound > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> runs;
    bool summary = false;
    for (int k = 1; k < argc; ++k) {
        const std::string_view a = argv[k];
        if (a == "--summary")
            summary = true;
        else
            runs.emplace_back(a);
    }
    if (runs.empty() || runs.size() > 2) {
        std::fprintf(stderr, "usage: figure_audit [--summary] RUN_FOLDER [OTHER_RUN_FOLDER]\n");
        return 2;
    }
    return run(runs, summary);
}
