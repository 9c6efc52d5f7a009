#pragma once
// The block file (".MBJ", "KOVABLK.*"): the 20 wall-block slots, the label table and the shape
// catalogue. It has no version of its own: it is read with the version of its conditions file.

#include <string>

#include "kova_win/design/design_data.h"
#include "kova_win/design/design_text_io.h"

namespace kova {

enum class BlockWriteResult {
    Complete,
    Refused,           // a wall-type improvement met an improved-soil polygon; the lines end after its type
    CapacityExceeded,  // a catalogue count beyond its arrays; the lines are not to be written
};

// The text that refuses a calculation whose shape catalogue holds more than the engines read (20
// entries, 50 submersion rows, 99 outline vertices and 99 drawing segments an entry); empty when it
// fits. A project holds the window's larger catalogue; only a calculation file must keep within these.
std::string CatalogueBeyondEngines(const DesignData& d);

// The lines of the block file. With refuse_wall_polygon (the calculation file) an improved-soil
// polygon under a wall-type improvement stops the file after that slot's type line. Trims the block
// and fill names in the design.
BlockWriteResult WriteBlockLines(DesignData& d, LineSink& out, bool refuse_wall_polygon);

// Reads a block file over the design with the version of its conditions file. On a damaged field, a
// slot's type outside -1 to 8 or a count beyond its array (a caisson's cells beyond its eight, as the
// engines count them, included) it stops there;
// what was read stays. Read by lines, every line must hold the items of the
// layout and the file end after them.
bool ReadBlockFile(FieldReader& in, DesignData& d, int version);

// One slot section after its type line, read into b (b.type included) as ReadBlockFile reads each, with
// the same limits; caisson_outline_values is 148 or 74. Also serves the block file of an imported quay
// wall design.
void ReadBlockSection(FieldReader& in, WallBlock& b, int type, int caisson_outline_values);

// One catalogue entry as ReadBlockFile reads it. A failure shows in `in`.
void ReadShapeEntry(FieldReader& in, ShapeCatalogEntry& c);

}  // namespace kova
