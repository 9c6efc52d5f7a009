#pragma once
// In-process runs of the block engine's routines: a fresh design, a temporary current folder for the
// forms they write, and the print-description lines they leave.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine_kit/engine_kit.h"

namespace tombari_test {

// Clears the design, the block data and every result, as at the start of a run.
void reset_all();

// A block slot with its head; vertices and layout are the caller's.
void set_head(int slot, int type, const char* name, double origin_x, double origin_y, double wet,
              double submerged, double saturated);
// A rectangle of type 1 or 7 with its four absolute corners.
void set_rectangle(int slot, int type, const char* name, double origin_x, double origin_y, double width,
                   double height, double wet, double submerged, double saturated);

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

}  // namespace tombari_test
