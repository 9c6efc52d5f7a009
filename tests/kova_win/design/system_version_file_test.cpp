#include "kova_win/design/system_version_file.h"

#include "design_test_kit.h"

namespace kova::test {
namespace {

TEST(SystemVersionFile, TheFirstItemOfTheFirstLine) {
    TempFolder folder;
    const fs::path file = folder / "SYSVER.DAT";
    const std::pair<std::string, std::string> cases[] = {
        {cp932_file({"1.02,2006/03/24", "9.99"}), "1.02"},
        {cp932_file({"\"Ver 2,01\",x"}), "Ver 2,01"},
        {cp932_file({"  第２版  , x"}), "第２版"},
        {cp932_file({"\"open"}), "open"},
        {"3.0", "3.0"},  // a last line without an end
        {"", ""},
        {"\x82", ""},  // a lead byte without its trail byte: unreadable
    };
    for (const auto& [bytes, version] : cases) {
        write_bytes(file, bytes);
        EXPECT_EQ(ReadSystemVersion(file), version) << bytes;
    }
    EXPECT_EQ(ReadSystemVersion(folder / "missing.DAT"), "");
}

}  // namespace
}  // namespace kova::test
