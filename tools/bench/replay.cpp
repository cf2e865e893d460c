/*
 * Runs a play script line by line: the first word of a line picks the action, played on the
 * session that the latest `case` line made. Script time passes in wait(), the one place that calls
 * onStep_ and counts steps. The first failure ends the run and is returned with the counts so far.
 */
#include "tools/bench/replay.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <vector>

#include "core/state.hpp"

namespace bench {

using tv::play::Session;

namespace {

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

float num(const std::string& w) {
  return std::stof(w);
}

}  // namespace

void Replay::wait(Session& s, double ms) {
  // Starting from the old deadline keeps the part of a frame the last wait left over: with 40 ms
  // frames, two waits of 100 make 2 + 3 steps, not 2 + 2.
  target_ = std::max(target_, s.game->now()) + ms;
  // The small margin keeps rounding from costing the last frame when the target falls exactly on
  // it.
  while (s.game->now() + tv::kFrameMs <= target_ + 1e-6) {
    s.game->step();
    ++steps_;
    onStep_(s);
  }
}

ReplayResult Replay::play(const std::string& scriptText, const std::string& onlyCase) {
  ReplayResult r;
  std::unique_ptr<Session> s;
  bool skipping = false;
  std::istringstream in(scriptText);
  std::string line;
  int lineNo = 0;
  steps_ = 0;
  auto fail = [&](const std::string& why) {
    if (r.error.empty()) r.error = "line " + std::to_string(lineNo) + ": " + why;
  };
  auto scene = [&](const std::string& name) {
    const std::string& now = s->state().scenes.currentName();
    if (now != name) fail("expected scene " + name + ", found " + now);
  };
  while (std::getline(in, line) && r.error.empty()) {
    ++lineNo;
    const std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    const std::string& c = w[0];
    if (c == "case") {
      skipping = !onlyCase.empty() && (w.size() < 2 || w[1] != onlyCase);
      // Also leaves no session during a skipped case.
      s.reset();
      if (!skipping) {
        s = std::make_unique<Session>(options_);
        ++r.cases;
      }
      continue;
    }
    if (skipping || !s) continue;
    // Null until the session has a game; every command but `start` then ends in the failure below.
    tv::GameState* g = s->game ? &s->state() : nullptr;
    if (c == "start" && w.size() == 1) {
      s->launch();
      // A deadline kept from the earlier game would lengthen the next wait.
      target_ = 0;
    } else if (c == "restart" && g) {
      s->restart();
      target_ = 0;
    } else if (c == "wait" && g && w.size() == 2) {
      wait(*s, num(w[1]));
    } else if (c == "tap" && g && w.size() == 3) {
      s->touchAt(num(w[1]), num(w[2]));
    } else if (c == "drag" && g && w.size() == 5) {
      s->dragFrom(num(w[1]), num(w[2]), num(w[3]), num(w[4]));
    } else if (c == "go" && g && w.size() == 4) {
      s->touchAt(num(w[1]), num(w[2]));
      wait(*s, 900);
      scene(w[3]);
    } else if (c == "back" && g && w.size() <= 2) {
      s->touchAt(g->hud.backtouch->x, g->hud.backtouch->y);
      if (w.size() == 2) {
        wait(*s, 900);
        scene(w[1]);
      }
    } else if (c == "item" && g && w.size() == 2) {
      const auto item = tv::itemNamed(w[1]);
      int slot = 0;
      // An unknown name or `none` leaves slot at 0, which means not found.
      for (int k = 1; k <= tv::kSlotCount && item && *item != tv::Item::none; ++k)
        if (g->slots[k] == *item) slot = k;
      if (!slot) {
        fail("no slot holds " + w[1]);
        continue;
      }
      const tv::Node& icon = *g->hud.icons[tv::position(*item)];
      s->touchAt(icon.x, icon.y);
    } else if (c == "expect" && g) {
      if (w.size() == 3 && w[1] == "scene" && !std::isdigit(static_cast<unsigned char>(w[2][0])))
        scene(w[2]);
    } else {
      // A known command with the wrong number of words lands here too.
      fail("a command this replay does not play: " + line);
    }
  }
  r.steps = steps_;
  return r;
}

}  // namespace bench
