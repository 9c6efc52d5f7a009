#pragma once
// The reading and counting of tools/figure_audit (its head comment says what each count is), for the tool
// and for the tests that hold generated designs' figures to them.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "report_records/drawing_records.h"

namespace figure_audit {

inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// What a record is to the audit.
enum Role { kOther, kText, kLeaderLine, kOwnLine, kSymbolLine };

struct Leader {
    std::size_t first = 0, count = 0;  // its records: one, or two that bend to a column; none: count 0
};

struct LevelText {
    std::size_t record = 0;      // its text
    std::size_t first_line = 0;  // its own lines: the records from this one up to its text
    bool straight = false;       // they draw its level as one line of constant x, bent to a column or not
    bool bent = false;
    int x = 0, column = 0;
    int from = 0, to = 0;  // the rows of its own lines
    kova::PageBox box;
    std::size_t leader = kNone;  // among the figure's leaders
    std::size_t symbol = kNone;  // the first record of its water symbol
    int side = -1;
};

struct Counts {
    long texts = 0, leaders = 0, crossed = 0, led = 0, bent = 0, inverted = 0, by_middles = 0, sides = 0,
         upside_down_sides = 0, past_end = 0;
    double leader_mm = 0;
    long chain = 0, overlapping = 0, struck = 0, outside = 0, crossing = 0, moved_marks = 0;
    Counts& operator+=(const Counts& o);
    // Whether any text overlaps, is struck or lies outside, or a leader crosses, a chain or a side's
    // levels read upside down, or a symbol stands away from its text.
    bool faulty() const;
};

struct Figure {
    kova::DrawingRecords file;
    std::vector<Role> role;             // of each record
    std::vector<std::size_t> level_of;  // of each own line and symbol line: its level's text among levels
    std::vector<Leader> leaders;
    std::vector<LevelText> levels;
    std::vector<std::string> notes;   // the pairs read upside down, the texts past the end of their stack
    std::vector<std::string> faults;  // each of chain, over, struck, out, cross and mark, named
    Counts counts;
    long doubtful = 0;  // thin solid lines right after a text that are no leader
};

// The figure file audited; what could not be read is said on standard error.
Figure audit(const std::filesystem::path& p);

// The note of what a figure left out, in its title band: it names its counts.
bool left_out_note(const std::string& text);

// A record's kind and fields as the file holds them: "L 100 300 4000 300 0 3".
std::string record_text(const kova::DrawingRecord& r);

// A text of the figure as printed, in double quotes, without its leading blanks.
std::string shown(std::string_view cp932);

}  // namespace figure_audit
