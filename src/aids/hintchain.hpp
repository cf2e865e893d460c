#pragma once
// One fixed walkthrough of the whole game in 61 steps. Each step owns one or two progress flags
// (an item taken, or a thing done in a room) and a hint for each; the step the hint screen shows
// is the first one with a flag still to do, and the last step, which owns none, once all are done.
// Hints name places by their map area, as "scene 4".

#include <array>
#include <string_view>

#include "core/state.hpp"

namespace tv::aids {

constexpr int kStepCount = 61;

// A progress flag: an item's taken flag, or a key of the saved game set to 1 by a room. `alsoDone`
// is a second key that counts the flag done as well.
struct Flag {
  enum Kind { none, taken, key } kind = none;
  Item item = Item::none;
  Key k{}, alsoDone{};
  bool hasAlso = false;
};
constexpr Flag taken(Item item) {
  return {Flag::taken, item};
}
constexpr Flag key(Key k) {
  return {Flag::key, Item::none, k};
}
constexpr Flag either(Key k, Key alsoDone) {
  return {Flag::key, Item::none, k, alsoDone, true};
}

bool done(const GameState& g, const Flag& flag);

// The four hard puzzles the hint screen can skip.
enum class Skip { none, treedoor, shieldroom, spiraldoor, dragonwall };

struct HintStep {
  Flag flag[2];  // a pair step owns both; a single step only the first; the last step none
  std::string_view text[2];  // hint 1 and hint 2; a single step may carry a second text for below
  Skip skip = Skip::none;    // shown with hint 1, or with hint 2 in a pair step
};

const std::array<HintStep, kStepCount>& hintchain();
const HintStep& hintstepat(int step);  // 1..61

// The step that fits the saved progress: the first with a flag at 0, or the last.
int hintstep(const GameState& g);

}  // namespace tv::aids
