#include "report_viewer/report_folder.h"

#include <gtest/gtest.h>

#include "report_viewer/report_files.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/unreadable_files.h"

namespace kova::report {
namespace {
using test::cp932;
using test::EngineFolder;

TEST(ReportFolder, DescriptionsAreBoundInTheOrderARunWritesThem) {
    // engine by engine as a run starts them, then the eccentric-load check; within an engine section by
    // section, the normal case before the seismic one; other names last, by name
    const std::vector<std::string> bound = {
        "DM0000JK.PDT", "DM0000JS.PDT", "DM0000CK.PDT",                                  // ZUMELTO
        "DM0000JZ.PDT", "DM1000JZ.PDT",                                                  // WIRANDO
        "DM000BLK.PDT", "DM100BLK.PDT",                                                  // TOMBARI
        "DMBLOCKZ.PDT",                                                                  // FENTOLA
        "DMMATOME.PDT",                                                                  // HEMIRON
        "DM001KJU.PDT", "DM101KJU.PDT", "DM002DAT.PDT", "DM102DAT.PDT",                  // SELUVOT
        "DM003KAT.PDT", "DM103KAT.PDT", "DM004TEN.PDT", "DM104TEN.PDT", "DM005HAN.PDT",  // DORIVEX
        "DM105HAN.PDT", "DM006SIJ.PDT", "DM106SIJ.PDT",                                  //
        "DM007TAN.PDT", "DM107TAN.PDT", "DM008SEN.PDT", "DM108SEN.PDT", "DM008ORK.PDT",  // QUESTAL
        "DM108ORK.PDT", "DM009NUK.PDT", "DM109NUK.PDT", "DMMCALAS.PDT",                  //
        "DM006SHK.PDT", "DM106SHK.PDT",                                                  // eccentric check
        "A.PDT",        "DM200BLK.PDT", "ZZ.pdt",                                        // unknown
    };
    EngineFolder folder;
    for (auto it = bound.rbegin(); it != bound.rend(); ++it)
        folder.put(*it, cp932("表題 " + *it + "\r\n2\r\n"));
    folder.put("DM000BLK.PFM", "not listed");
    std::filesystem::create_directory(folder.path() / "DIR.PDT");

    const std::vector<ReportListing> listing = list_print_descriptions(folder.path());
    std::vector<std::string> names;
    for (const ReportListing& l : listing) names.push_back(l.file_name);
    EXPECT_EQ(names, bound);
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(listing[0].title, cp932("表題 DM0000JK.PDT"));
}

// A print description, form or drawing in whose place stands something other than a regular file the
// viewer may read is not read (a FIFO would block it, a device never end), and is not listed.
TEST(ReportFolder, AFileThatIsNoRegularFileOrCannotBeReadIsNeitherReadNorListed) {
    for (test::Unreadable u : test::kEveryUnreadable) {
        SCOPED_TRACE(test::unreadable_name(u));
        EngineFolder folder;
        folder.put("DM000BLK.PDT", cp932("表題\r\n"));
        ASSERT_TRUE(test::put_unreadable(folder.path() / "DM100BLK.PDT", u, "title\r\n"));
        auto attempt = [&folder] {
            const FileLines lines = read_file_lines(folder.path() / "DM100BLK.PDT");
            std::string seen = lines.opened ? "opened" : "not opened";
            for (const ReportListing& l : list_print_descriptions(folder.path())) seen += " " + l.file_name;
            return seen;
        };
        const std::string seen = test::attempt_reading(u, folder.path(), attempt);
        if (test::needs_unprivileged(u)) {
            // Listed by its name (it is a regular file), with no title: it cannot be read.
            EXPECT_EQ(seen, "not opened DM000BLK.PDT DM100BLK.PDT");
        } else {
            EXPECT_EQ(seen, "not opened DM000BLK.PDT");
        }
    }
}

TEST(ReportFolder, AMissingFolderListsNothing) {
    EXPECT_TRUE(list_print_descriptions("/nonexistent/folder").empty());
}

}  // namespace
}  // namespace kova::report
