#pragma once
// The tree door's two symbol discs. A lever turns its disc through four positions; at each, two of
// the disc's eight symbols face the player, one above and one below, and only those can be touched
// or glow. A symbol keeps its own on or off however the disc turns. The door opens when exactly
// the right symbols are on, on both discs, and only once the player has seen those symbols on the
// armour in the coffin.

#include <array>

namespace tv::rooms::discs {

// Symbol n's state is [n - 1].
using Symbols = std::array<bool, 8>;

// Positions run 1 to 4.
struct Facing {
  int upper, lower;
};
constexpr Facing facing(int position) {
  constexpr Facing kFacing[4] = {{2, 1}, {4, 3}, {5, 6}, {7, 8}};
  return kFacing[(position + 3) % 4];
}
constexpr int symbolAt(int position, bool upper) {
  return upper ? facing(position).upper : facing(position).lower;
}
constexpr int nextPosition(int position) {
  return position % 4 + 1;
}

// The disc clip holds 24 frames, six a turn: the turn away from `position`.
struct Frames {
  int first, last;
};
constexpr Frames turnFrames(int position) {
  return {6 * (position - 1) + 1, 6 * position};
}
// The clip's frame of the disc at rest at `position`; 0 at position 1, which the room's picture
// already shows.
constexpr int restFrame(int position) {
  return position == 1 ? 0 : 6 * (position - 1);
}

// The symbols that glow: those that are on and face the player.
constexpr Symbols glowing(int position, const Symbols& on) {
  Symbols lit{};
  const Facing f = facing(position);
  lit[f.upper - 1] = on[f.upper - 1];
  lit[f.lower - 1] = on[f.lower - 1];
  return lit;
}

constexpr Symbols kLeftSolution = {false, false, true, false, true, false, false, false};
constexpr Symbols kRightSolution = {false, false, false, true, false, true, false, false};

// Whether the door opens: the whole pattern, whatever the discs' positions, and the clue seen.
constexpr bool dooropens(const Symbols& left, const Symbols& right, bool clueseen) {
  return clueseen && left == kLeftSolution && right == kRightSolution;
}

}  // namespace tv::rooms::discs
