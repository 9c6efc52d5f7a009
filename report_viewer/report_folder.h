#pragma once
// The print descriptions that a run left in a folder, in the order a report is bound: the order in
// which the engines of a run write them (the chain order, then the eccentric-load check), within an
// engine section by section with the normal case before the seismic one; descriptions of any other
// name follow in name order.

#include <filesystem>
#include <string>
#include <vector>

namespace kova::report {

struct ReportListing {
    std::string file_name;  // as found in the folder
    std::string title;      // line 1, code-page-932 bytes; empty when unreadable
};

// Sort key of a description's name: smaller binds earlier. Names are compared without letter case.
struct BindingRank {
    int group = 0;    // known reports by their place in a run; unknown names after them
    int section = 0;  // place within the group
    int load_case = 0;
    std::string name;
    auto operator<=>(const BindingRank&) const = default;
};
BindingRank binding_rank(const std::string& file_name);

// Every file of the folder whose name ends in ".PDT" (any letter case), in binding order.
std::vector<ReportListing> list_print_descriptions(const std::filesystem::path& folder);

}  // namespace kova::report
