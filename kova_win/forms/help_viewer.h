#pragma once
// The program's help. The platform has no help viewer of its own: the help file is handed to the
// desktop's default handler for its type. Nor can the desktop search for a bare file name, so a program
// folder without the help file is said so in a box.

#include <QString>

class QWidget;

namespace kova {

class UserPrompt;

inline constexpr const char* kHelpFileName = "KOVA_WIN.HLP";
// Told when the program folder holds no help file.
inline constexpr const char* kHelpFileMissing =
    "ヘルプファイル(KOVA_WIN.HLP)がプログラムのフォルダにありません。";

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Opens the help file on its contents without waiting for the viewer.
    virtual void open(const QString& help_file, QWidget* owner) = 0;
};

class DesktopHelpViewer : public HelpViewer {
  public:
    void open(const QString& help_file, QWidget* owner) override;
};

// Opens the contents of the help file in the program folder, owned by `owner`; without that file, shows
// kHelpFileMissing in an exclamation box under the application title instead.
void ShowHelpContents(HelpViewer& viewer, UserPrompt& prompt, const QString& app_path, QWidget* owner);

}  // namespace kova
