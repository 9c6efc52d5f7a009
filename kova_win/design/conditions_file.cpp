#include "kova_win/design/conditions_file.h"

#include <string>
#include <vector>

#include "design_record/conditions_layout.h"
#include "design_record/design_items.h"
#include "kova_win/design/design_numbers.h"
#include "platform/number_items.h"

namespace kova {
namespace {

const char kCountDisagrees[] = "土層数が作用点の数と合いません。";
const char kBadVersionLine[] = "版番号が正しくありません（\"*\" に続けて整数ひとつ）。";

// The writer and the reader of the one layout description (conditions_layout.h).
class ConditionsWriter : public LayoutWriter {
  public:
    using LayoutWriter::LayoutWriter;

    // The writer has every item and always writes the newest layout, so the version hooks simply
    // call read.
    bool has(int) const { return true; }
    template <class Read, class Fill>
    void since(int, Read read, Fill) {
        read();
    }
    template <class Read, class Fill>
    void versioned(int version, Read read, Fill fill) {
        since(version, read, fill);
    }
    template <class Read>
    void passed_by_engines(int, Read read) {
        read();
    }
    void option(int& v, int, int) { i(v); }
    void ddd(double& a, double& b, double& c) { out_.doubles({a, b, c}); }
    template <class At>
    void drow(int n, At item_at) {
        std::vector<double> row;
        for (int k = 0; k < n; ++k) row.push_back(item_at(k));
        // The values are gathered first because item_at gives them one index at a time.
        out_.double_run(row.data(), n, 0);
    }
    // The derived value is written, not the stored one, so the file matches what the pages
    // compute.
    void computed(int v, int&, int = 0, int = 0) { out_.ints({v}); }
    void counts(int& a, int& b, int) { ii(a, b); }
};

class ConditionsReader : public LayoutReader {
  public:
    ConditionsReader(FieldReader& in, int version) : LayoutReader(in), version_(version) {}

    template <class Read, class Fill>
    void since(int version, Read read, Fill fill) {
        // Items newer than the file's version are not read; fill supplies them, unless the reader
        // has already failed.
        if (version_ >= version)
            read();
        else if (!in_.failed())
            fill();
    }
    template <class Read, class Fill>
    void versioned(int version, Read read, Fill fill) {
        since(version, read, fill);
    }
    template <class Read>
    void passed_by_engines(int, Read read) {
        read();
    }
    void ddd(double& a, double& b, double& c) {
        in_.line_of(3);
        item(a), item(b), item(c);
    }
    template <class At>
    void drow(int n, At item_at) {
        in_.line_of(n);
        for (int k = 0; k < n; ++k) item(item_at(k));
    }
    // The block count, read past; the block file gives it.
    void computed(int, int&) {
        // Skipped as one integer; the block count is taken from the block file.
        in_.line_of(1);
        in_.skip_integers(1);
    }
    // A soil-layer count, which the pages take from the action points: a file holding another count
    // is refused at its line, as the engines refuse it, so that it never reads as two designs.
    void computed(int derived, int&, int, int) {
        in_.line_of(1);
        int count = 0;
        // Checked only when the count scans and the file is read by lines; for example, 3 action
        // points with a count of 4 fails at this line.
        if (in_.integer(count) && in_.by_lines() && count != derived) in_.fail_at_last_line(kCountDisagrees);
    }
    void counts(int& a, int& b, int capacity) {
        in_.line_of(2);
        counted(a, capacity), counted(b, capacity);
    }

  private:
    int version_;
};

}  // namespace

void WriteConditionsLines1To56(DesignData& d, LineSink& out, bool clay_zone_forced) {
    ConditionsWriter io(out);
    // The version line; the reader takes the one whole number after "*".
    out.text("*000013");
    // An empty title is written as "untitled", which the reader turns back into an empty title.
    out.text(d.file_title.empty() ? std::string("untitled") : d.file_title);
    conditions_lines_3_to_24(io, d);
    // The clay-zone line can be forced to 1 in the file without changing the design.
    out.ints({clay_zone_forced ? 1 : d.seismic_opt[kova::kClayZoneMethod]});
    conditions_lines_26_to_56(io, d);
}

void WriteConditionsLines57To521(DesignData& d, LineSink& out) {
    ConditionsWriter io(out);
    conditions_lines_57_to_521(io, d, used_block_slots(d));
}

bool ReadConditionsFile(FieldReader& in, DesignData& d) {
    std::string first;
    if (!in.text(first)) return false;
    int version = 0;
    std::string title = first;
    // A first line starting with "*" holds the version and the title follows it; any other first
    // line is the title itself, with version 0.
    if (!first.empty() && first[0] == '*') {
        // One whole number, as the engines read it.
        std::string_view item;
        if (!split_number_line(std::string_view(first).substr(1), 1, &item) ||
            !read_whole_item(item, version)) {
            in.fail_at_last_line(kBadVersionLine);
            return false;
        }
        if (!in.text(title)) return false;
    }
    d.file_ver = version;
    // The title is trimmed before the comparison, so "untitled" padded with spaces also reads as
    // empty.
    title = trim_spaces(title);
    d.file_title = title == "untitled" ? std::string() : title;

    ConditionsReader io(in, version);
    conditions_lines_3_to_24(io, d);
    io.i(d.seismic_opt[kova::kClayZoneMethod]);
    conditions_lines_26_to_56(io, d);
    // The block count comes from the slots as the design holds them at this call.
    conditions_lines_57_to_521(io, d, used_block_slots(d));
    return !in.failed() && (in.ends_here() || !in.by_lines());
}

}  // namespace kova
