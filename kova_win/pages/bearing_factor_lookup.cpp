/*
 * Holds the messages of GetBearingFactors in a RecordingPrompt and replays them to the real prompt
 * only when the cause of a failure differs from the one last reported. A success resets the
 * remembered cause to none.
 */
#include "kova_win/pages/bearing_factor_lookup.h"

#include <filesystem>
#include <system_error>

#include "kova_win/design/bearing_factors.h"

namespace kova {

bool BearingFactorLookup::Lookup(const std::string& app_path, double phi, double& nr, double& nq,
                                 UserPrompt& prompt) {
    RecordingPrompt held;
    // The lookup works on copies, so nr and nq change only on success.
    double found_nr = nr, found_nq = nq;
    if (GetBearingFactors(app_path, phi, found_nr, found_nq, held)) {
        reported_ = Cause::kNone;
        nr = found_nr;
        nq = found_nq;
        return true;
    }
    std::error_code ec;
    // The cause depends only on whether the table file exists; an error from the existence check
    // counts as missing.
    const Cause cause = std::filesystem::exists(std::filesystem::path(app_path) / kBearingTableName, ec)
                            ? Cause::kUnreadable
                            : Cause::kMissing;
    if (cause != reported_) {
        for (const RecordingPrompt::Box& box : held.boxes) prompt.show(box.text, box.title, box.style);
        reported_ = cause;
    }
    return false;
}

}  // namespace kova
