// The eccentric inclined load check's place in the main window: Form8 for a cohesive bearing layer,
// Form7 for a sandy one. Until those windows exist the command says so.
#include "kova_win/mainwin/main_window.h"

namespace kova {

void Form1::ShowEccentricCheck() {
    services_.prompt.show("偏心傾斜による検討はこの版ではまだ使えません。", "偏心傾斜",
                          MB_OK | MB_ICONINFORMATION);
}

}  // namespace kova
