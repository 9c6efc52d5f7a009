/*
 * Loads the cohesive-ground coefficient table from the program folder in the order of the file's
 * items. The lines are read whole, blank lines are dropped, and a FieldReader then hands out the
 * numbers one at a time: first the three runs of class values, then a and b in the file's nesting.
 * Reading stops at the first missing or non-numeric item.
 */
#include "kova_win/eccentric/coefficient_table.h"

#include <string>
#include <vector>

#include "kova_win/design/design_text_io.h"

namespace kova {
namespace {

// Fills values in order and stops at the first item that is not a number; the values already
// written stay.
bool read_run(FieldReader& in, double* values, int count) {
    for (int k = 0; k < count; ++k) {
        double v = 0;
        if (!in.number(v)) return false;
        values[k] = v;
    }
    return true;
}

}  // namespace

bool LoadCoefficientTable(const std::filesystem::path& folder, AbCoefficientTable& table) {
    std::vector<std::string> lines;
    if (!read_file_lines(folder / kCoefficientFile, lines)) return false;
    // Lines of only blanks and tabs are removed, so they are never handed to the reader.
    std::erase_if(lines,
                  [](const std::string& l) { return l.find_first_not_of(" \t") == std::string::npos; });
    FieldReader in(std::move(lines));
    if (!read_run(in, table.eps_class, kEpsClasses) || !read_run(in, table.tan_class, kTanClasses) ||
        !read_run(in, table.bkco_class, kBkCoClasses))
        return false;
    // The file nests |ε|, then Bk/Co, then six a and six b over tanθ, while the arrays are indexed
    // [|ε|][tanθ][Bk/Co]; hence one number per call.
    for (int e = 0; e < kEpsClasses; ++e) {
        for (int j = 0; j < kBkCoClasses; ++j) {
            for (int t = 0; t < kTanClasses; ++t)
                if (!read_run(in, &table.a[e][t][j], 1)) return false;
            for (int t = 0; t < kTanClasses; ++t)
                if (!read_run(in, &table.b[e][t][j], 1)) return false;
        }
    }
    return true;
}

}  // namespace kova
