// The seeded random source of the generated dictionaries and the soak run: splitmix64,
// small, fast and fully defined by its code, so that a seed gives the same stream with
// every compiler and library (std::rand and the std distributions do not promise that).
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <iterator>

namespace kelamor {

class SeededRandom {
  public:
    explicit SeededRandom(quint64 seed) : state_(seed) {}

    quint64 next() {
        state_ += 0x9e3779b97f4a7c15ULL;
        quint64 z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0 .. bound - 1; the bias of the modulo is far too small to matter for these uses.
    quint64 below(quint64 bound) { return next() % bound; }
    int between(int low, int high) {
        return low + static_cast<int>(below(static_cast<quint64>(high - low + 1)));
    }
    // True `numerator` times in `denominator`.
    bool chance(quint64 numerator, quint64 denominator) { return below(denominator) < numerator; }
    template <class Items>
    decltype(auto) pick(const Items& items) {
        return items[static_cast<std::size_t>(below(std::size(items)))];
    }

  private:
    quint64 state_;
};

}  // namespace kelamor
