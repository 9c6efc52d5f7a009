#pragma once
// The bearing-layer page's way to GetBearingFactors: the page looks the factors up on every change of
// φ, keystrokes included, so a table that cannot be read is reported once for each cause (missing,
// or present but unreadable or damaged) and not again until a lookup has succeeded.

#include <string>

#include "kova_win/design/user_prompt.h"

namespace kova {

class BearingFactorLookup {
  public:
    // As GetBearingFactors: true with nr and nq set; false with them untouched.
    bool Lookup(const std::string& app_path, double phi, double& nr, double& nq, UserPrompt& prompt);

  private:
    enum class Cause { kNone, kMissing, kUnreadable };
    Cause reported_ = Cause::kNone;
};

}  // namespace kova
