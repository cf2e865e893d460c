#pragma once
// The spiral stairs' rune puzzle. Six rune stones stand two to a window, each turned a quarter at
// a time; the door at the top opens once all six stand upright. Each landing has a window and an
// eye, and every eye works the window of the landing above it (the top eye the bottom window):
// - its gem turns that window's two runes a quarter clockwise, but only in the dark, while the
//   eye's own window is closed; a locked rune stays as it is;
// - its two stones lock and unlock those runes, but only in the light, while its own window is
//   open;
// - its centre opens that window, but only while that window and its own are both closed.
// Only a window's lever closes it again.
//
// Runes, windows and eyes are numbered from 1; rune k is at [k - 1].

#include <array>
#include <optional>

namespace tv::rooms::runes {

constexpr int kRunes = 6, kWindows = 3, kEyes = 3;

struct Spiral {
  std::array<int, kRunes> rotation;  // 1 upright, then 90, 180, 270 degrees clockwise
  std::array<bool, kRunes> locked;
  std::array<bool, kWindows> open;
  std::array<int, kEyes> gem;  // 1 up, 2 right, 3 down, 4 left
  bool operator==(const Spiral&) const = default;
};

constexpr Spiral kNewGame = {{2, 3, 4, 2, 4, 2}, {}, {}, {1, 1, 1}};

// A quarter clockwise, for runes and gems alike.
constexpr int nextposition(int position) {
  return position % 4 + 1;
}
constexpr float degrees(int position) {
  return 90.0f * static_cast<float>(position - 1);
}

struct Pair {
  int left, right;
};
// Window w shows runes 2w - 1 (on the left) and 2w.
constexpr Pair windowrunes(int window) {
  return {2 * window - 1, 2 * window};
}
// The window an eye works: the next one up, and the top eye's is the bottom one.
constexpr int workedwindow(int eye) {
  return eye % kWindows + 1;
}
constexpr Pair eyerunes(int eye) {
  return windowrunes(workedwindow(eye));
}

constexpr bool canturngem(const Spiral& s, int eye) {
  return !s.open[eye - 1];
}
constexpr Spiral turngem(Spiral s, int eye) {
  s.gem[eye - 1] = nextposition(s.gem[eye - 1]);
  for (int rune : {eyerunes(eye).left, eyerunes(eye).right})
    if (!s.locked[rune - 1]) s.rotation[rune - 1] = nextposition(s.rotation[rune - 1]);
  return s;
}

constexpr bool canlock(const Spiral& s, int eye) {
  return s.open[eye - 1];
}
constexpr Spiral togglelock(Spiral s, int rune) {
  s.locked[rune - 1] = !s.locked[rune - 1];
  return s;
}

constexpr bool canopen(const Spiral& s, int eye) {
  return !s.open[eye - 1] && !s.open[workedwindow(eye) - 1];
}
constexpr Spiral openwindow(Spiral s, int eye) {
  s.open[workedwindow(eye) - 1] = true;
  return s;
}

constexpr bool canclose(const Spiral& s, int window) {
  return s.open[window - 1];
}
constexpr Spiral closewindow(Spiral s, int window) {
  s.open[window - 1] = false;
  return s;
}

// Only the runes count: locks, windows and gems may stand anyhow.
constexpr bool solved(const std::array<int, kRunes>& rotation) {
  for (int r : rotation)
    if (r != 1) return false;
  return true;
}
constexpr bool solved(const Spiral& s) {
  return solved(s.rotation);
}

// The runes that glow on the shut door: those already upright. An open door shows none.
constexpr std::array<bool, kRunes> glowing(const std::array<int, kRunes>& rotation, bool dooropen) {
  std::array<bool, kRunes> lit{};
  for (int k = 0; k < kRunes; ++k) lit[k] = !dooropen && rotation[k] == 1;
  return lit;
}

// Everything a player can do to the puzzle, as a value.
enum class Act { gem, leftstone, rightstone, centre, lever };
struct Move {
  Act act;
  int where;  // the eye, or for a lever the window
};
// The state after the move, or nothing if the move does nothing there.
constexpr std::optional<Spiral> apply(const Spiral& s, Move m) {
  switch (m.act) {
    case Act::gem:
      if (canturngem(s, m.where)) return turngem(s, m.where);
      break;
    case Act::leftstone:
      if (canlock(s, m.where)) return togglelock(s, eyerunes(m.where).left);
      break;
    case Act::rightstone:
      if (canlock(s, m.where)) return togglelock(s, eyerunes(m.where).right);
      break;
    case Act::centre:
      if (canopen(s, m.where)) return openwindow(s, m.where);
      break;
    case Act::lever:
      if (canclose(s, m.where)) return closewindow(s, m.where);
      break;
  }
  return std::nullopt;
}

}  // namespace tv::rooms::runes
