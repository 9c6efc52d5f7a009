// The eccentric inclined load check's place in the main window: Form8 for a cohesive bearing layer,
// Form7 for a sandy one, each shown modally over the main window. What the checks keep between
// openings lives as long as the program.
#include "kova_win/eccentric/cohesive_check_dialog.h"
#include "kova_win/eccentric/sandy_check_dialog.h"
#include "kova_win/mainwin/main_window.h"

namespace kova {

void Form1::ShowEccentricCheck() {
    if (design_->bear_layer.bear_type != 0) {
        static CohesiveCheckValues cohesive;
        Form8 dialog(*design_, cohesive, services_, this);
        if (dialog.StaysOpen()) services_.dialogs.exec(dialog);
        return;
    }
    static const auto sandy = std::make_unique<SandyCheckValues>();
    Form7 dialog(*design_, *sandy, services_, this);
    if (dialog.StaysOpen()) services_.dialogs.exec(dialog);
}

}  // namespace kova
