/*
 * Prints the checklist text on numbered text pages of the report, one piece per page line, then
 * appends the block pages and closes the report. The report stays open throughout, and every page
 * form writes into it.
 */
#include "engines/zumelto/input_check_report.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "engines/common/engine_frame.h"
#include "engines/common/form_text.h"
#include "engines/common/generated_forms.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/zumelto/block_conditions_report.h"
#include "platform/cp932_clip.h"
#include "platform/message_box.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

constexpr char kReportName[] = "DM0000CK.PDT";
constexpr char kCheckListName[] = "DUZ_CHEK.TMP";
// At most 10 x 60 = 600 pieces are printed; the rest of the file is never read.
constexpr int kPages = 10;
constexpr int kLinesPerPage = 60;
constexpr std::size_t kPieceBytes = 127;  // the room of one line of the page

// The checklist's lines, a long line coming in pieces.
class CheckListPieces {
  public:
    explicit CheckListPieces(std::FILE* file) : reader_(file) {}

    // An empty line still gives one empty piece. Example: a line of 300 single-byte characters
    // gives pieces of 127, 127 and 46.
    bool next(std::string& piece) {
        if (!in_line_) {
            if (!reader_.next(line_)) return false;
            at_ = 0;
            in_line_ = true;
        }
        const std::string_view head = kova::clip_cp932(std::string_view(line_).substr(at_), kPieceBytes);
        piece.assign(head);
        at_ += head.size();
        in_line_ = at_ < line_.size();
        return true;
    }

  private:
    kova::LineReader reader_;
    std::string line_;
    std::size_t at_ = 0;
    bool in_line_ = false;
};

[[noreturn]] void check_list_unreadable() {
    const std::string text = std::string(kCheckListName) + " が読み込めません。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

}  // namespace

void write_input_check_pdt() {
    std::FILE* pdt = open_print_description(kReportName);
    put_line(pdt, "入力条件チェックリスト");
    write_pdt_header(pdt);

    std::FILE* list = kova::open_regular_file(kCheckListName);
    if (!list) check_list_unreadable();
    CheckListPieces pieces(list);
    std::string piece;
    // A page opens only after its first piece has been read, so no empty page follows the last
    // line.
    for (int page = 1; page <= kPages && pieces.next(piece); ++page) {
        const std::string name = form_text("DUZ_CHE%d.PFM", page);
        TextForm form(pdt, name.c_str(), "DUZ_CHEK.PFM", 63);
        form.line(piece);
        for (int n = 1; n < kLinesPerPage && pieces.next(piece); ++n) form.line(piece);
        form.close();
    }
    // The error flag is read before fclose. A read fault ends the run with the same box as a file
    // that cannot be opened.
    const bool read_fault = std::ferror(list) != 0;
    std::fclose(list);
    if (read_fault) check_list_unreadable();

    write_block_pages(pdt);
    pdt_end(pdt);
    close_print_description(pdt, kReportName);
}

}  // namespace kova::engine
