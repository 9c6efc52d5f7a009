#pragma once
// Which line of which input file an item of the engine design data was read from: the one place that
// walks the layouts of the conditions file, the custom data and the block file as their readers read
// them, so that a refused item is named by its file and line whichever reader refuses it.

namespace kova::engine {

// The damaged-file names of the three files, as their readers name them (code page 932; defined in the
// engine library, so that a program compiled in another character set still names them so).
extern const char kConditionsFileName[];
extern const char kCustomFileName[];
extern const char kBlockFileName[];

struct InputLine {
    const char* file = nullptr;  // one of the three names; null for an item of none of the files
    long line = 0;
};

// Notes how many lines of the conditions file read come before the layout's line 3: 2 (the version and
// the title), or 1 in the older form without a version line, whose title is its first line.
void note_conditions_head_lines(int lines);

// The file and line from which `item`, an item of the design data (engine_design_data.h, the block
// data included), was read.
InputLine input_line_of(const void* item);

// Ends the engine as for a damaged file, naming the file and line from which the engine read `item`: an
// item that its formulas cannot carry (one whose use gives a value that is not finite), or one beyond
// what any design holds.
[[noreturn]] void refuse_input_value(const void* item);

// The number of the conditions file, the custom data or the block file of the largest magnitude beyond
// kBeyondAnyDesignQuantity (design_record/input_limits.h), or null when there is none: the input to name
// when a value written turns out not to be finite.
const void* input_beyond_any_design();

// Ends the engine at the line of the number of the largest magnitude beyond kBeyondAnyDesignQuantity,
// when there is one: no design holds such a number, and the window refuses it at open.
void refuse_input_beyond_any_design();

}  // namespace kova::engine
