#pragma once
// In-process runs of the block engine's routines: a fresh design and run, a temporary current folder for
// the forms they write, the print-description lines they leave, and the block-sheet lines expected of them.
// Rectangles and polygons are described with the test design kit on the engine's design.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engines/tombari/block_engine_data.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

namespace tombari_test {

using kova::test::failure_of;
using kova::test::FailureSeen;

// The fixture of the in-process tests: the run they work on, fresh for each test, on a cleared design.
class TombariTest : public ::testing::Test {
  protected:
    TombariTest() { reset_all(); }

    // Clears the design and the block data and makes a fresh run.
    void reset_all();

    kova::engine::TombariRun block_run;
};

// A block slot with its head; vertices and layout are the caller's.
void set_head(int slot, int type, const char* name, double origin_x, double origin_y, double wet,
              double submerged, double saturated);

// Runs body with a temporary folder as the current folder and an open print description; returns what
// was written into the description. The folder stays for reading the forms.
class SheetRun {
  public:
    explicit SheetRun(const std::function<void(std::FILE*)>& body);
    const std::string& pdt() const { return pdt_; }
    std::string form(const std::string& name) const { return folder_.read(name); }
    bool has(const std::string& name) const { return folder_.exists(name); }

  private:
    kova::test::EngineFolder folder_;
    std::string pdt_;
};

// printf into a string (C locale).
std::string f(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Line groups of a block sheet as the block report writes them (UTF-8). The opening of a sheet, with its
// row count unless rows is 0; a slice of a rectangle or polygon, with its factor (nullptr: none) and the
// format of its last line; the totals, with the format of their last line; a piece of an improved body.
std::vector<std::string> opening(int rows, const std::string& name, const char* label);
std::vector<std::string> slice(int n, const char* factor, double b, double h, double g, double w, double x,
                               double y, double mx, double my, const char* last = "09  %12.3f ");
std::vector<std::string> totals(double w, double x, double y, double mx, double my,
                                const char* last = "04  %12.3f ");
std::vector<std::string> piece(int n, double w, double h, double g, double share, double load, double x,
                               double y, double mx, double my);

// The table form of the weight and buoyancy summaries: its header rows after the size line, and the
// border codes of a block's row and of the row below it, and of a row of a part of the improved body.
extern const std::vector<std::string> kWeightHeader;
inline constexpr const char* kRow = "1010,1010,1010,@,1010,1010";
inline constexpr const char* kRowBelow = "1110,1110,1110,@,1110,1110";
inline constexpr const char* kPart = "1010,1010,1000,0010,1010,1010";
inline constexpr const char* kPartBelow = "1110,1110,1110,1110,1110,1110";

}  // namespace tombari_test
