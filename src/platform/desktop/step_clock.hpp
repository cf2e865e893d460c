#pragma once
// Fixed game steps on a real-time clock: step k is due k/30 s after the start, counted in whole
// clock ticks so that no rounding drifts. After a stall only a few steps are caught up; the rest of
// the lost time is let go, so the game slows down rather than racing.

#include <algorithm>
#include <cstdint>

namespace tv {

class StepClock {
 public:
  StepClock(std::uint64_t ticksPerSecond, int stepsPerSecond = 30, int maxCatchUp = 4)
      : tps_(ticksPerSecond),
        sps_(static_cast<std::uint64_t>(stepsPerSecond)),
        maxCatchUp_(static_cast<std::uint64_t>(maxCatchUp)) {}

  // Starts counting afresh from `now` (at start-up and after the game was suspended).
  void restart(std::uint64_t now) {
    origin_ = now;
    done_ = 0;
  }

  // How many steps to run at `now`; they count as run.
  int due(std::uint64_t now) {
    if (now < origin_) return 0;
    const std::uint64_t reached = (now - origin_) * sps_ / tps_;
    std::uint64_t n = reached > done_ ? reached - done_ : 0;
    if (n > maxCatchUp_) {
      done_ += n - maxCatchUp_;
      n = maxCatchUp_;
    }
    done_ += n;
    // Whole seconds move into the origin, so the products above stay small.
    if (done_ >= sps_) {
      const std::uint64_t seconds = done_ / sps_;
      origin_ += seconds * tps_;
      done_ -= seconds * sps_;
    }
    return static_cast<int>(n);
  }

  // Clock ticks from `now` until the next step is due (0 if it already is).
  std::uint64_t untilNext(std::uint64_t now) const {
    const std::uint64_t at = origin_ + ((done_ + 1) * tps_ + sps_ - 1) / sps_;
    return at > now ? at - now : 0;
  }

 private:
  std::uint64_t tps_, sps_, maxCatchUp_;
  std::uint64_t origin_ = 0, done_ = 0;
};

}  // namespace tv
