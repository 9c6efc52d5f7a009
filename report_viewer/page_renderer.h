#pragma once
// One sheet of a report on a canvas: the band with the description's title, run stamp and job title,
// the items laid out on it, and the footer with the description's name and the sheet number.

#include "report_viewer/report_canvas.h"
#include "report_viewer/report_pages.h"

namespace kova::report {

void draw_page(ReportCanvas& canvas, const ReportPage& page);

// The note beside the name of a template that is not in the folder.
inline constexpr const char* kMissingTemplate = "（テンプレートがこのフォルダにありません）";
inline constexpr const char* kContinued = "（続き）";
// The note beside the name of a template whose file is there but cannot be read.
inline constexpr const char* kUnreadableTemplate = "（ファイルが読み込めません）";
// The note beside the name of a file that is neither one of our templates nor a generated form.
inline constexpr const char* kForeignTemplate =
    "（このシステムのテンプレートでも生成された帳票でもありません）";

}  // namespace kova::report
