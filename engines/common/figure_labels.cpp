#include "engines/common/figure_labels.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engines/common/engine_frame.h"
#include "engines/common/figure_label_placement.h"
#include "engines/common/form_text.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace label_placement {

// The note of what was left out, in the title band beyond the title: the size of the labels, between
// the band's rules.
constexpr int kNoteX = 285, kNoteSize = 70, kNoteGap = 140;

namespace {

// The kinds of text a figure may leave out: each kind of label, the texts that stay (a piece number, a
// load's value) with the loads' values that move.
constexpr std::size_t left_out_slot(LabelKind kind) {
    return static_cast<std::size_t>(kind);
}
constexpr std::size_t kOtherTexts = left_out_slot(LabelKind::kLoadValue);
constexpr std::size_t kLeftOutKinds = kOtherTexts + 1;
constexpr std::array<std::string_view, kLeftOutKinds> kLeftOutNames = {"記号",   "水位",   "標高",
                                                                       "寸法値", "層の値", "その他の値"};
static_assert(kLeftOutNames[left_out_slot(LabelKind::kLetter)] == "記号" &&
                  kLeftOutNames[left_out_slot(LabelKind::kWater)] == "水位" &&
                  kLeftOutNames[left_out_slot(LabelKind::kElevation)] == "標高" &&
                  kLeftOutNames[left_out_slot(LabelKind::kDimension)] == "寸法値" &&
                  kLeftOutNames[left_out_slot(LabelKind::kLayerValue)] == "層の値" &&
                  kLeftOutNames[left_out_slot(LabelKind::kLoadValue)] == "その他の値",
              "each kind of label has its own name in the note");

// "※図に収まらない寸法値 12 個、層の値 3 個を省略しました"; empty when nothing was left out.
std::string left_out_note(const std::array<int, kLeftOutKinds>& counts) {
    std::string parts;
    for (std::size_t k = 0; k < kLeftOutKinds; ++k) {
        if (counts[k] == 0) continue;
        if (!parts.empty()) parts += "、";
        parts += std::string(kLeftOutNames[k]) + " " + std::to_string(counts[k]) + " 個";
    }
    return parts.empty() ? parts : "※図に収まらない" + parts + "を省略しました";
}

// The title of a figure: the text that write_figure_head draws in the title band, which stays.
bool is_title(const PlacedText& t) {
    return t.movable < 0 && t.record->v[0] == kFigureTitleX && t.record->v[1] == kFigureTitleY;
}

}  // namespace

void lost_label() {
    engine_fatal("図の文字の記録が見つかりません。", kova::MB_OK | kova::MB_ICONERROR);
}

// What becomes of each record where a level's text was pushed along its ladder: its own lines give way to
// its bent leader (written where the first of them stood).
std::vector<LabelPlacement::Rewrite> LabelPlacement::ladder_rewrites() const {
    std::vector<Rewrite> rewrite(figure_.records.size());
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const PlacedText& t = texts_[i];
        if (!t.pushed) continue;
        const LabelLeeway& l = leeway_of(t);
        const std::size_t own = static_cast<std::size_t>(l.own_lines);
        if (l.ladder.own_lines_bend)
            for (std::size_t k = t.record_index - own; k < t.record_index; ++k)
                rewrite[k] = {k == t.record_index - own ? Rewrite::kLeader : Rewrite::kDrop, i};
    }
    return rewrite;
}

void LabelPlacement::write(std::FILE* out, DrawingWriter writer,
                           const std::vector<std::string_view>& lines) const {
    const PlacedText* title = nullptr;
    for (const PlacedText& t : texts_)
        if (title == nullptr && is_title(t)) title = &t;
    // What was left out, by kind, with what lies beyond the frame (the title stands in its own band); a
    // text drawn twice at one place counts once.
    std::array<int, kLeftOutKinds> left_out{};
    std::vector<bool> dropped(texts_.size());
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const PlacedText& t = texts_[i];
        if (&t == title) continue;
        dropped[i] = t.dropped || (!t.box.empty() && !inside(t.box, kFigureTextRoom));
        if (dropped[i] && !t.twin)
            ++left_out[t.movable >= 0 ? left_out_slot(leeway_of(t).kind) : kOtherTexts];
    }
    DrawingFile file(out, writer);
    write_records(out, file, lines, dropped);
    const std::string note = left_out_note(left_out);
    if (note.empty()) return;
    // Beyond the title in its band, in the size of the labels where the band holds it.
    const int end = title == nullptr ? kFigureTextRoom.y2 : title->box.y1 - kNoteGap;
    const int length = static_cast<int>(note.size()) * kNoteSize / 2;
    const int size = end - length >= kFigureTextRoom.y1 ? kNoteSize : kFigureNoteSmallSize;
    file.text(kNoteX, end, size, size, 90, 2, note);
}

// The figure's lines as drawn, but where a record changed: a text moved or left out (`dropped`), a level's
// own lines bent, a leader written right after its text.
void LabelPlacement::write_records(std::FILE* out, DrawingFile& file,
                                   const std::vector<std::string_view>& lines,
                                   const std::vector<bool>& dropped) const {
    const std::vector<Rewrite> rewrite = ladder_rewrites();
    std::size_t next_line = 0;  // index of the next line to copy
    for (std::size_t k = 0; k < figure_.records.size(); ++k) {
        const DrawingRecord& r = figure_.records[k];
        const std::size_t at = static_cast<std::size_t>(r.line - 1);
        for (; next_line < at; ++next_line) kova::write_line(out, lines[next_line]);
        if (rewrite[k].kind != Rewrite::kKeep) {
            const PlacedText& t = texts_[rewrite[k].text];
            if (rewrite[k].kind == Rewrite::kLeader)
                for (const PageSegment& s : t.ladder_leader)
                    file.line(s.x1, s.y1, s.x2, s.y2, r.v[4], s.weight);
            next_line = at + 1;
            continue;
        }
        const std::size_t i = text_of_record_[k];
        if (i == kNoRecord) continue;
        const PlacedText& t = texts_[i];
        const bool moved = t.x != t.design_x || t.y != t.design_y;
        if (dropped[i] || moved) next_line = at + 2;  // the record and its text line
        if (!dropped[i] && moved) file.text(t.x, t.y, r.v[2], r.v[3], r.v[4], r.v[5], r.text);
        if (dropped[i] || t.twin) continue;
        for (; next_line < at + 2; ++next_line) kova::write_line(out, lines[next_line]);
        if (t.pushed && !leeway_of(t).ladder.own_lines_bend)
            for (const PageSegment& s : t.ladder_leader) file.line(s.x1, s.y1, s.x2, s.y2, 0, s.weight);
        if (t.led) file.line(t.leader.x1, t.leader.y1, t.leader.x2, t.leader.y2, 0, t.leader.weight);
    }
    for (; next_line < lines.size(); ++next_line) kova::write_line(out, lines[next_line]);
}

}  // namespace label_placement

using label_placement::LabelPlacement;
using label_placement::lost_label;

FigureLabels::FigureLabels() {
    memory_ = open_memstream(&buffer_, &size_);
    if (memory_ == nullptr)
        engine_fatal("図を作成するメモリが確保できません。", kova::MB_OK | kova::MB_ICONERROR);
}

FigureLabels::~FigureLabels() {
    if (memory_ != nullptr) std::fclose(memory_);
    std::free(buffer_);
}

void FigureLabels::last_text_moves(const DrawingFile& file, const LabelLeeway& leeway) {
    // Only a text just written into this figure can be one of its labels.
    if (file.stream() != memory_ || file.records_written() == 0 || !file.last_was_text()) lost_label();
    movable_.push_back({file.records_written() - 1, leeway});
}

void FigureLabels::write(std::FILE* out, DrawingWriter writer) {
    std::fflush(memory_);
    const std::string_view all(buffer_ != nullptr ? buffer_ : "", size_);
    // The lines as written, to copy every record that keeps its place byte for byte.
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < all.size();) {
        std::size_t end = all.find("\r\n", pos);
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(all.substr(pos, end - pos));
        pos = end + 2;
    }
    const DrawingRecords figure = parse_drawing_records(all);
    if (!figure.problems.empty()) lost_label();
    LabelPlacement placement(figure, movable_);
    placement.place_all();
    placement.write(out, writer, lines);
}

void put_figure_label(DrawingFile& file, const FigurePage& page, int x, int y, int size, const char* text,
                      const LabelLeeway& leeway) {
    put_figure_text(file, x, y, size, text);
    if (page.labels != nullptr) page.labels->last_text_moves(file, leeway);
}

void put_piece_label(DrawingFile& file, const FigurePage& page, double x, double y, int number,
                     std::vector<PageSegment> room) {
    const std::string text = data_text("%d", number);
    const int n = page.number_size;
    // Where no line crosses or touches it, it stays; else, like a block letter, the nearest place around its
    // point, inside its piece, where it meets no line.
    LabelLeeway around;
    around.kind = LabelKind::kLetter;
    around.ring = n / 4;
    around.rings = 12;
    around.room = std::move(room);
    around.keeps_readable_place = true;
    const PiecePoint at = piece_number_anchor(page, x, y, text);
    put_figure_label(file, page, at.x, at.y, n, text.c_str(), around);
}

}  // namespace kova::engine
