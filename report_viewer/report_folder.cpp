/*
 * Lists the print descriptions of a folder in binding order. Each name is upper-cased and matched
 * against the table of known run reports, giving a BindingRank of its table row, its slot in that
 * row and the case digit; names that match nothing rank after every row. list_print_descriptions
 * collects each regular ".PDT" file with its title line, sorts by rank and then by the name as
 * found.
 */
#include "report_viewer/report_folder.h"

#include <algorithm>
#include <cstdio>

#include "platform/regular_file.h"
#include "report_viewer/report_files.h"

namespace kova::report {
namespace fs = std::filesystem;
namespace {

// The names of a run, engine by engine; '#' stands for the case digit.
constexpr const char* kRunReports[][9] = {
    {"DM0000JK.PDT", "DM0000JS.PDT", "DM0000CK.PDT"},                                  // ZUMELTO
    {"DM#000JZ.PDT"},                                                                  // WIRANDO
    {"DM#00BLK.PDT"},                                                                  // TOMBARI
    {"DMBLOCKZ.PDT"},                                                                  // FENTOLA
    {"DMMATOME.PDT"},                                                                  // HEMIRON
    {"DM#01KJU.PDT", "DM#02DAT.PDT"},                                                  // SELUVOT
    {"DM#03KAT.PDT", "DM#04TEN.PDT", "DM#05HAN.PDT", "DM#06SIJ.PDT"},                  // DORIVEX
    {"DM#07TAN.PDT", "DM#08SEN.PDT", "DM#08ORK.PDT", "DM#09NUK.PDT", "DMMCALAS.PDT"},  // QUESTAL
    {"DM#06SHK.PDT"},                                                                  // eccentric-load check
};

// Compares a name with one pattern of the same length, character by character. '#' accepts only
// '0' or '1' and stores that digit in load_case, which can be written before a later mismatch, so
// each caller passes a fresh one.
bool matches(const char* pattern, const std::string& name, int& load_case) {
    const std::string_view p(pattern);
    if (p.size() != name.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '#') {
            if (name[i] != '0' && name[i] != '1') return false;
            load_case = name[i] - '0';
        } else if (p[i] != name[i]) {
            return false;
        }
    }
    return true;
}

// The title line, read no further than a title can be long.
std::string first_line(const fs::path& file) {
    // When the file cannot be opened the title is empty.
    std::FILE* in = open_regular_file(file.c_str());
    if (!in) return {};
    // At most 256 bytes are read, so a longer first line is cut there, and a file with no line end
    // in that span gives all that was read.
    std::string line(256, '\0');
    line.resize(std::fread(line.data(), 1, line.size(), in));
    std::fclose(in);
    line = line.substr(0, line.find('\n'));
    // A CR LF line end leaves its CR behind, which is removed here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

BindingRank binding_rank(const std::string& file_name) {
    // The patterns are upper case, so the name is upper-cased first: "dm105han.pdt" becomes
    // "DM105HAN.PDT" and matches row 6, slot 2, with load case 1.
    const std::string name = upper_ascii(file_name);
    const int groups = static_cast<int>(std::size(kRunReports));
    for (int g = 0; g < groups; ++g) {
        // A row ends at its first null slot; the first pattern that matches decides the rank.
        for (int s = 0; s < 9 && kRunReports[g][s]; ++s) {
            int load_case = 0;
            if (matches(kRunReports[g][s], name, load_case)) return {g, s, load_case, name};
        }
    }
    // Unknown names take the row count as their group, so they sort after every known report and
    // then by their upper-cased name.
    return {groups, 0, 0, name};
}

std::vector<ReportListing> list_print_descriptions(const fs::path& folder) {
    std::vector<std::pair<BindingRank, ReportListing>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // At least one character must precede ".PDT"; the extension is compared in any letter
        // case.
        if (name.size() < 5 || upper_ascii(name.substr(name.size() - 4)) != ".PDT") continue;
        std::error_code kind;
        // A separate error code, so a failed check skips just this entry and does not end the
        // listing.
        if (!it->is_regular_file(kind)) continue;
        found.push_back({binding_rank(name), {name, first_line(it->path())}});
    }
    // Ranks tie only for names that differ in letter case alone; the name as found then orders
    // them.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.file_name < b.second.file_name;
    });
    std::vector<ReportListing> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

}  // namespace kova::report
