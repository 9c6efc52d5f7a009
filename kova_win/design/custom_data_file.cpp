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

bool read_custom_data(FieldReader& in, CustomData& values) {
    // An option beyond the values the layout gives it makes the file unreadable at its line, as every
    // engine refuses it there.
    LayoutReader io(in);
    custom_data_lines_1_to_13(io, values);
    if (in.failed()) return false;
    if (in.at_end()) {
        values.PassiveVerticalOption = 1;
        return true;
    }
    custom_data_line_14(io, values);
    // Line 14 is the last: a line after it (text, line 14 again, a stray NUL or end-of-file mark) makes
    // the file damaged, as the engines find it.
    return !in.failed() && in.ends_here();
}

}  // namespace

CustomData InstalledCustomData() {
    return CustomData{.WallFrictionAngle = 15,
                      .ClayCollapseAngle = {45, 45},
                      .ConsolidationCoefficient = 0.5,
                      .RestPressureCoefficient = 0.5,
                      .GroundDummyLength = 10,
                      .ToeRestraintOption = 1,
                      .PullOutPitch = 0.5,
                      .BackfillVerticalOption = 1,
                      .PassiveVerticalOption = 1};
}

bool ReadCustomDataFile(const std::filesystem::path& file, CustomData& values, std::string* box_text) {
    std::vector<std::string> lines;
    const bool read = read_file_lines(file, lines);
    FieldReader in(std::move(lines), FieldReader::Lines::by_lines);
    if (read && read_custom_data(in, values)) return true;
    if (box_text) *box_text = UnreadableFileText(kCustomDataReadError, in);
    return false;
}

bool WriteCustomDataFile(const std::filesystem::path& file, const CustomData& values) {
    CustomData c = values;
    CustomDataWriter io;
    custom_data_lines_1_to_13(io, c);
    custom_data_line_14(io, c);
    return write_lines_atomically(file, io.lines);
}

}  // namespace kova
