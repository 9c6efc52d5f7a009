#pragma once
// The whole design that the windowed program holds while it runs, under the names that every window,
// file routine and engine shares. Texts are UTF-8; they become code page 932 only in the files.
//
// Integer items keep the range of a signed 16-bit integer in every file; a file value outside it
// does not read. Arrays are sized by capacity: std::array<double, 16> with elements 0 to 14 used
// means that 16 elements exist and only 0 to 14 ever reach a file or a window.
//
// Every record compares equal when all its fields are equal (NaN never is).
//
// One DesignData is large (a few hundred kilobytes): keep it on the heap or as a static, never copy
// it needlessly. A default-constructed one is all zeros (type 0 in every slot); ResetDesignData gives
// it the defaults of a new design.

#include <array>
#include <string>

#include "design_record/design_record.h"

namespace kova {

// The design record with what only the windowed program holds: its program state.
struct DesignData : DesignRecord {
    // Program and file state; in no file and left alone by ResetDesignData.
    std::string app_path;   // the program folder
    std::string file_path;  // the current project file, "無題" for a new design
    std::string file_base;  // file_path less its extension
    std::string sys_ver;
    std::string cmd_line;

    bool operator==(const DesignData&) const = default;
};

// Gives every item that has a default its default value (start-up, New, before an import). Block
// slots become empty but keep their names and other head values; the program state is left alone.
void ResetDesignData(DesignData& d);

}  // namespace kova
