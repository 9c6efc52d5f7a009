#pragma once
// The result files of a run in the program folder, deleted before every run and when a design is
// created, opened or the program starts, so that no result of another design can be shown.

#include <QString>

namespace kova {

// Deletes, by absolute path, every file of the folder matching "*.PDT", "CAL_AN?.DAT", "CAL_HEN.DAT"
// or "DAT_*.DAT" in any letter case, and the run's state "CAL_STOP.DAT". The work files, "CAL_ANS.TXT", the
// generated table forms and the drawing files stay.
void DeleteResultFiles(const QString& app_path);

}  // namespace kova
