#pragma once
// The hit-test rule of the section view's mouse editors: among candidates offered in their order,
// the one nearest to the click that is not farther than the radius; on equal distance the later one.

#include <cmath>

namespace kova {

class NearestHit {
  public:
    NearestHit(double X, double Y, double radius) : X_(X), Y_(Y), best_(radius) {}

    // True when the candidate is the winner so far.
    bool offer(int index, double x, double y) {
        const double dx = x - X_, dy = y - Y_;
        // Either offset alone beyond the best distance cannot win.
        if (std::fabs(dx) > best_ || std::fabs(dy) > best_) return false;
        const double dist = std::sqrt(dx * dx + dy * dy);
        if (dist > best_) return false;
        best_ = dist;
        index_ = index;
        return true;
    }

    // The index of the winner, -1 when none lay within the radius.
    int index() const { return index_; }

  private:
    double X_, Y_;
    double best_;
    int index_ = -1;
};

}  // namespace kova
