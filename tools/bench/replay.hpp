#pragma once
// Plays a play script's touches and waits on a headless game like thornvault-play does, but
// hands every step to a callback, so that a frame can be drawn and measured after each. Only
// `expect scene NAME` is checked (to know the replay kept in step with the script); the other
// expectations are the play tests' business.

#include <functional>
#include <string>

#include "tools/play/runner.hpp"

namespace bench {

struct ReplayResult {
  int cases = 0;
  long steps = 0;
  std::string error;  // the first line that did not play as written; empty when all did
};

class Replay {
 public:
  using OnStep = std::function<void(tv::play::Session&)>;
  Replay(const tv::play::Options& options, OnStep onStep)
      : options_(options), onStep_(std::move(onStep)) {}

  // Plays the cases of the script (only the one named `onlyCase`, when it is given).
  ReplayResult play(const std::string& scriptText, const std::string& onlyCase = {});

 private:
  void wait(tv::play::Session& s, double ms);
  const tv::play::Options& options_;
  OnStep onStep_;
  double target_ = 0;
  long steps_ = 0;
};

}  // namespace bench
