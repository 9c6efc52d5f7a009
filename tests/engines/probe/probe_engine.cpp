// Probe engine: does what the lines of "PROBE.IN" in its folder say, so that the frame, the message
// boxes, the clock and the print-description writer can be watched from outside.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/common/engine_frame.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "platform/hidden_window.h"
#include "platform/message_box.h"
#include "platform/run_clock.h"

namespace kova::engine {

// Returns the engine's name and the one-line description of what it does.
EngineUsage engine_usage() {
    return {"PROBE", "PROBE, the test engine: reads PROBE.IN and does what its lines say."};
}

// Reads PROBE.IN line by line and runs one action per recognised command, in file order; lines
// matching no command are skipped.
void engine_main() {
    std::FILE* in = std::fopen("PROBE.IN", "rb");
    // Without PROBE.IN the engine does nothing and returns.
    if (!in) return;
    char line[256];
    while (std::fgets(line, sizeof line, in)) {
        // Cuts the line at its first CR or LF so that commands compare equal whether the file uses
        // CRLF or LF endings.
        line[std::strcspn(line, "\r\n")] = '\0';
        if (std::strcmp(line, "header") == 0) {
            kova::RunStamp s = kova::run_clock_now();
            // Splits the clock stamp into year-month-day and hour-minute-second arrays, the form
            // both header writers take.
            int date[3] = {s.year, s.month, s.day}, time[3] = {s.hour, s.minute, s.second};
            std::FILE* f = open_print_description("PROBE.PDT");
            put_line(f, "プローブ〈常  時〉");
            write_pdt_header(f, date, time, "untitled");
            write_pdt_header_right15(f, date, time, "untitled");
            pdt_template_with_drawing(f, 1, "JS_DTS1.PFM", "JS_DTS1.PZK");
            pdt_value(f, 5, "%9.3f ", 12.5);
            close_print_description(f, "PROBE.PDT");
        } else if (std::strcmp(line, "ask") == 0) {
            // The button the box returns is written to ANSWER.TXT as a number, so the answer can
            // be read from outside.
            int a =
                kova::engine_message_box("続行しますか？", "waring", kova::MB_YESNO | kova::MB_ICONQUESTION);
            std::FILE* f = create_output_file("ANSWER.TXT");
            put_linef(f, "%d", a);
            close_output_file(f, "ANSWER.TXT");
        } else if (std::strcmp(line, "write") == 0) {
            std::FILE* f = create_output_file("BEFORE.TXT");
            put_line(f, "written");
            close_output_file(f, "BEFORE.TXT");
        } else if (std::strcmp(line, "fatal") == 0) {
            engine_fatal("条件設定ファイル (KOVAJKN.CAL) が見つかりません。\nテスト");
        } else if (std::strcmp(line, "badout") == 0) {
            // The output path sits under a folder named NO_SUCH_DIR.
            std::FILE* f = create_output_file("NO_SUCH_DIR/OUT.PDT");
            close_output_file(f, "NO_SUCH_DIR/OUT.PDT");
        } else if (std::strcmp(line, "window") == 0) {
            const kova::HiddenWindow* w = kova::hidden_window();
            std::FILE* f = create_output_file("WINDOW.TXT");
            // Writes the window's class name, title, width, height and visibility as 1 or 0,
            // comma-separated on one line.
            put_linef(f, "%s,%s,%d,%d,%d", w->class_name.c_str(), w->title.c_str(), w->width, w->height,
                      w->visible ? 1 : 0);
            close_output_file(f, "WINDOW.TXT");
        }
    }
    std::fclose(in);
}

}  // namespace kova::engine
