#include "kova_win/design/custom_data_file.h"

#include <string>
#include <vector>

#include "design_record/custom_data_layout.h"
#include "kova_win/design/design_numbers.h"
#include "kova_win/design/design_text_io.h"

namespace kova {
namespace {

// The writer of the layout in custom_data_layout.h (read by the plain layout reader). Numbers are
// written plainly.
class CustomDataWriter {
  public:
    void d(double& v) { lines.push_back(format_plain_double(v)); }
    void dd(double& a, double& b) { lines.push_back(format_plain_double(a) + "," + format_plain_double(b)); }
    void i(int& v) { lines.push_back(std::to_string(v)); }
    void option(int& v, int, int) { i(v); }

    std::vector<std::string> lines;
};

}  // namespace

bool ReadCustomDataFile(const std::filesystem::path& file, CustomData& values) {
    std::vector<std::string> lines;
    if (!read_file_lines(file, lines)) return false;
    FieldReader in(std::move(lines), FieldReader::Lines::by_lines);
    LayoutReader io(in);
    custom_data_lines_1_to_13(io, values);
    if (in.failed()) return false;
    if (in.at_end()) {
        values.PassiveVerticalOption = 1;
        return true;
    }
    io.i(values.PassiveVerticalOption);
    // Line 14 is the last: a line after it (text, line 14 again, a stray NUL or end-of-file mark) makes
    // the file damaged, as the engines find it.
    return !in.failed() && in.at_end();
}

bool WriteCustomDataFile(const std::filesystem::path& file, const CustomData& values) {
    CustomData c = values;
    CustomDataWriter io;
    custom_data_lines_1_to_13(io, c);
    io.i(c.PassiveVerticalOption);
    return write_lines_atomically(file, io.lines);
}

}  // namespace kova
