// The soak run's own random source: splitmix64, so that a seed plays the same actions
// with every compiler and standard library.
#pragma once

#include <QtGlobal>

#include <cstddef>

namespace kelamor::testing {

class RandomSource {
  public:
    explicit RandomSource(quint64 seed) : state_(seed) {}

    quint64 next() {
        state_ += 0x9e3779b97f4a7c15ULL;
        quint64 z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0 .. bound - 1; the modulo's bias is far too small to matter for a test's choices.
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

}  // namespace kelamor::testing
