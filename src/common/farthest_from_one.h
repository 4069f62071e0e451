// The value farthest from 1 in order of magnitude among those offered.
//
// When a section's or a soil layer's arithmetic leaves the range of numbers, the message names
// the input value to correct: of the values the computation starts from, the one whose order of
// magnitude lies farthest from 1 (1E300 and 1E-300 alike), the first of equals. A value of 0,
// or one that is not a finite number, is never taken.
#pragma once

#include <cmath>
#include <utility>

namespace tarvo {

/// How far a value lies from 1 in order of magnitude; -1 for 0 or a value that is no number.
inline double Orders_From_One(double value) {
    const double a = std::fabs(value);
    if (!(a > 0.0) || !std::isfinite(a)) return -1.0;
    return std::fabs(std::log10(a));
}

/// Keeps, of the values offered with what names them, the one farthest from 1.
template <class Named> class Farthest_From_One {
  public:
    void offer(double value, Named named) {
        const double r = Orders_From_One(value);
        if (r <= orders_) return;
        orders_ = r;
        best_ = std::move(named);
    }
    bool any() const { return orders_ >= 0.0; }
    const Named& best() const { return best_; }

  private:
    double orders_ = -1.0;
    Named best_{};
};

} // namespace tarvo
