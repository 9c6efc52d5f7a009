// Writes COUNT generated crowded designs (tests/design_kit/generated_designs.h) from FIRST_SEED on (0 if
// not given), one folder each named by its seed (GEN_000123), as a calculation run writes them, and a line
// for each on standard output: its name and what it holds.
//   figure_generated_designs OUT_FOLDER PROGRAM_FOLDER COUNT [FIRST_SEED]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/design_kit/figure_design_kit.h"
#include "tests/design_kit/generated_designs.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: figure_generated_designs OUT_FOLDER PROGRAM_FOLDER COUNT [FIRST_SEED]\n";
        return 2;
    }
    const std::filesystem::path out = argv[1], program = argv[2];
    const unsigned count = static_cast<unsigned>(std::stoul(argv[3]));
    const unsigned first = argc == 5 ? static_cast<unsigned>(std::stoul(argv[4])) : 0;
    bool ok = true;
    for (unsigned seed = first; seed < first + count; ++seed) {
        figure_kit::GeneratedDesign g = figure_kit::generated_design(seed, program);
        if (g.design == nullptr || !figure_kit::write_calc(*g.design, out / g.name)) {
            std::cerr << g.name << ": the design could not be written\n";
            ok = false;
            continue;
        }
        std::cout << g.name << ": " << g.about << "\n";
    }
    return ok ? 0 : 1;
}
