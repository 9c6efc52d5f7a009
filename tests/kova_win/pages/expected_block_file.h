#pragma once
// The block file (".MBJ") of a design as its lines are laid out, for comparing a saved file with
// sections written out by hand: "0", the used count, one section a slot, the label numbers, the
// catalogue count.

#include <string>
#include <utility>
#include <vector>

namespace kova::test {

// Values of a vertex section: 118 X and 118 Y texts, "9999" unless given.
struct VertexSection {
    VertexSection(std::string type_code, std::string block_name)
        : type(std::move(type_code)), name(std::move(block_name)) {}
    std::string type;
    std::string name;  // UTF-8; an empty name is written as 16 blanks
    std::string origin_x = "0", origin_y = "0", head = "0";
    std::string weights = "0,0,0,0,0,0";
    std::string label = "0,0", aux = "0,0";
    std::string count = "0", flag = "0";
    std::vector<std::string> x, y;  // the first values; the rest are "9999"
};

inline void add_run(std::vector<std::string>& lines, std::vector<std::string> values) {
    values.resize(118, "9999");
    for (std::size_t i = 0; i < values.size(); i += 10) {
        std::string line;
        for (std::size_t k = i; k < i + 10 && k < values.size(); ++k) line += (k > i ? "," : "") + values[k];
        lines.push_back(line);
    }
}

inline void add_section(std::vector<std::string>& lines, const VertexSection& s) {
    lines.insert(lines.end(), {s.type, "0", "0", s.name.empty() ? std::string(16, ' ') : s.name, s.origin_x,
                               s.origin_y, s.head, s.weights, s.label, s.aux, s.count, s.flag});
    add_run(lines, s.x);
    add_run(lines, s.y);
    lines.push_back("0,0,0");
}

// A design of a new project whose slots hold the sections given (by slot) and are empty otherwise.
inline std::vector<std::string> block_file(const std::vector<std::pair<int, VertexSection>>& used,
                                           const std::string& labels) {
    std::vector<std::string> lines = {"0", std::to_string(used.size())};
    for (int s = 0; s < 20; ++s) {
        VertexSection section{"-1", ""};
        for (const auto& [slot, given] : used)
            if (slot == s) section = given;
        add_section(lines, section);
    }
    lines.push_back(labels);
    lines.push_back("0");
    return lines;
}

}  // namespace kova::test
