#pragma once
// The program's help. The platform has no help viewer of its own: the help file is handed to the
// desktop's default handler for its type.

#include <QString>

class QWidget;

namespace kova {

inline constexpr const char* kHelpFileName = "KOVA_WIN.HLP";
// Told when the program folder holds no help file.
inline constexpr const char* kHelpFileMissing =
    "ヘルプファイル(KOVA_WIN.HLP)がプログラムのフォルダにありません。";

// The help file in the program folder, or the bare file name when the folder has none.
QString HelpFilePath(const QString& app_path);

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

// Opens the contents of the program's help file.
void ShowHelpContents(HelpViewer& viewer, const QString& app_path, QWidget* owner);

}  // namespace kova
