#pragma once
// The report writers run in a fresh current folder on engine data set by the test: every block slot
// empty, the run stamp of 24 March 2006, 8:00:00 and the job title "untitled".

#include <cstring>
#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace zumelto_test {

// The header line of that stamp and title.
inline constexpr char kHeader[] = "   6   3  24   8   0   0        untitled";

class ReportFolder : public kova::test::InFolder {
  public:
    ReportFolder() {
        kova::test::blank_record(design);
        const int date[3] = {6, 3, 24};
        const int time[3] = {8, 0, 0};
        for (int i = 0; i < 3; ++i) {
            design.run_date[i] = date[i];
            design.run_time[i] = time[i];
        }
        design.file_title = "untitled";
    }
    std::string read(const std::string& name) const { return folder().read(name); }
    bool exists(const std::string& name) const { return folder().exists(name); }
};

// UTF-8 text as a text of the design record: code-page-932 bytes.
inline void set_text(std::string& text, const char* utf8) {
    text = kova::test::cp932(utf8);
}

// The directive lines ("$...") of a print description.
inline std::vector<std::string> directives(const std::string& bytes) {
    std::vector<std::string> out;
    for (const std::string& line : kova::test::lines_of(bytes))
        if (!line.empty() && line[0] == '$') out.push_back(line);
    return out;
}

}  // namespace zumelto_test
