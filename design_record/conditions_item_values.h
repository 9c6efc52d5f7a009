#pragma once
// The values the readers of the conditions file take for one of its options or counts, found in the one
// description of its lines (conditions_layout.h) that they follow, so that an item set elsewhere (by an
// import) is held to the same values.

#include <optional>
#include <string>
#include <utility>

#include "design_record/conditions_layout.h"

namespace kova {

// Walks the layout and notes the values of the one item it looks for.
class ConditionsItemValues {
  public:
    explicit ConditionsItemValues(const int& item) : item_(&item) {}

    std::optional<std::pair<int, int>> values() const { return values_; }

    template <class Read, class Fill>
    void since(int, Read read, Fill) {
        read();
    }
    template <class Read, class Fill>
    void versioned(int, Read read, Fill) {
        read();
    }
    template <class Read>
    void passed_by_engines(int, Read read) {
        read();
    }
    void option(int& v, int low, int high) { note(v, low, high); }
    void count(int& v, int capacity) { note(v, 0, capacity); }
    void counts(int& a, int& b, int capacity) { note(a, 0, capacity), note(b, 0, capacity); }
    void computed(int, int& v, int low, int high) { note(v, low, high); }
    void computed(int, int&) {}
    void text(std::string&, int, int) {}
    template <class T>
    void i(T&) {}
    void d(double&) {}
    void ii(int&, int&) {}
    void dd(double&, double&) {}
    void ddd(double&, double&, double&) {}
    template <class T>
    void irun(T*, int, int) {}
    void drun(double*, int, int) {}
    template <class At>
    void drow(int, At) {}

  private:
    void note(const int& v, int low, int high) {
        if (&v == item_) values_ = std::pair{low, high};
    }

    const int* item_;
    std::optional<std::pair<int, int>> values_;
};

// low .. high for the option or count `item` of d (one of its items), as both readers of the file hold it
// to; none for an item whose values the layout does not list.
template <class Record>
std::optional<std::pair<int, int>> conditions_item_values(Record& d, const int& item) {
    ConditionsItemValues io(item);
    conditions_lines_3_to_24(io, d);
    conditions_lines_26_to_56(io, d);
    conditions_lines_57_to_521(io, d, 0);
    return io.values();
}

}  // namespace kova
