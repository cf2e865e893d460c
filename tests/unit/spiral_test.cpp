// The spiral stairs' rune puzzle: what each gem, stone, centre and lever does, and that the door's
// runes can be set upright from a new game by the moves a player has.

#include <gtest/gtest.h>

#include <vector>

#include "rooms/spiral/runes.hpp"

namespace tv::rooms::runes {

void PrintTo(const Spiral& s, std::ostream* os) {
  *os << "runes";
  for (int r : s.rotation) *os << ' ' << r;
  *os << " locks";
  for (bool l : s.locked) *os << ' ' << l;
  *os << " windows";
  for (bool o : s.open) *os << ' ' << o;
  *os << " gems";
  for (int g : s.gem) *os << ' ' << g;
}

namespace {

constexpr Move gem(int eye) {
  return {Act::gem, eye};
}
constexpr Move left(int eye) {
  return {Act::leftstone, eye};
}
constexpr Move right(int eye) {
  return {Act::rightstone, eye};
}
constexpr Move centre(int eye) {
  return {Act::centre, eye};
}
constexpr Move lever(int window) {
  return {Act::lever, window};
}

Spiral with(Spiral s, std::initializer_list<int> openwindows,
            std::initializer_list<int> locks = {}) {
  for (int w : openwindows) s.open[w - 1] = true;
  for (int k : locks) s.locked[k - 1] = true;
  return s;
}

TEST(SpiralRunes, EachEyeWorksTheWindowAboveItAndTheTopEyeTheBottomOne) {
  EXPECT_EQ(workedwindow(1), 2);
  EXPECT_EQ(workedwindow(2), 3);
  EXPECT_EQ(workedwindow(3), 1);
  const Pair expected[] = {{3, 4}, {5, 6}, {1, 2}};
  for (int e = 1; e <= kEyes; ++e) {
    EXPECT_EQ(eyerunes(e).left, expected[e - 1].left) << "eye " << e;
    EXPECT_EQ(eyerunes(e).right, expected[e - 1].right) << "eye " << e;
  }
}

TEST(SpiralRunes, EachMoveActsOnlyWhereTheLightAllowsIt) {
  struct Case {
    const char* what;
    Spiral before;
    Move move;
    std::optional<Spiral> after;
  };
  const Spiral n = kNewGame;
  const Case cases[] = {
      {"a gem in the dark turns itself and its two runes", n, gem(1),
       Spiral{{2, 3, 1, 3, 4, 2}, {}, {}, {2, 1, 1}}},
      {"the top eye turns the bottom window's runes", n, gem(3),
       Spiral{{3, 4, 4, 2, 4, 2}, {}, {}, {1, 1, 2}}},
      {"a locked rune stays", with(n, {}, {3}), gem(1),
       Spiral{{2, 3, 4, 3, 4, 2}, {false, false, true}, {}, {2, 1, 1}}},
      {"two locked runes: only the gem turns", with(n, {}, {5, 6}), gem(2),
       Spiral{{2, 3, 4, 2, 4, 2}, {false, false, false, false, true, true}, {}, {1, 2, 1}}},
      {"a gem in the light does nothing", with(n, {1}), gem(1), std::nullopt},
      {"a gem turns while another window is open", with(n, {2}), gem(1),
       Spiral{{2, 3, 1, 3, 4, 2}, {}, {false, true}, {2, 1, 1}}},
      {"a stone in the dark does nothing", n, left(1), std::nullopt},
      {"a stone lit by the eye's own window locks", with(n, {1}), left(1), with(n, {1}, {3})},
      {"the worked window's light is not enough", with(n, {2}), right(1), std::nullopt},
      {"a second tap frees the rune", with(n, {3}, {2}), right(3), with(n, {3})},
      {"the centre opens the window above", n, centre(2), with(n, {3})},
      {"the top centre opens the bottom window", n, centre(3), with(n, {1})},
      {"not while the eye's own window is open", with(n, {2}), centre(2), std::nullopt},
      {"not while the window above is open already", with(n, {3}), centre(2), std::nullopt},
      {"another window open does not matter", with(n, {1}), centre(2), with(n, {1, 3})},
      {"a lever closes its open window", with(n, {1, 2}), lever(2), with(n, {1})},
      {"a closed window's lever won't budge", n, lever(1), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(apply(c.before, c.move), c.after) << c.what;
}

TEST(SpiralRunes, FourTurnsBringTheGemAndTheRunesBackAndAPositionWrapsToOne) {
  Spiral s = kNewGame;
  std::vector<int> rune4;
  for (int turn = 0; turn < 4; ++turn) {
    s = turngem(s, 1);
    rune4.push_back(s.rotation[3]);
  }
  EXPECT_EQ(s, kNewGame);
  EXPECT_EQ(rune4, (std::vector<int>{3, 4, 1, 2}));
}

TEST(SpiralRunes, OnlyTheRunesCountForTheDoor) {
  EXPECT_FALSE(solved(kNewGame));
  Spiral s = with(Spiral{{1, 1, 1, 1, 1, 1}, {}, {}, {3, 2, 4}}, {1, 3}, {2, 5});
  EXPECT_TRUE(solved(s));
  for (int k = 0; k < kRunes; ++k) {
    Spiral off = s;
    off.rotation[k] = 2 + k % 3;
    EXPECT_FALSE(solved(off)) << "rune " << k + 1;
  }
}

TEST(SpiralRunes, TheShutDoorGlowsWithExactlyTheUprightRunes) {
  using Lit = std::array<bool, kRunes>;
  struct Case {
    std::array<int, kRunes> rotation;
    bool dooropen;
    Lit lit;
  };
  const Case cases[] = {
      {kNewGame.rotation, false, {}},
      {{1, 3, 4, 1, 4, 1}, false, {true, false, false, true, false, true}},
      {{1, 1, 1, 1, 1, 1}, false, {true, true, true, true, true, true}},
      {{1, 1, 1, 1, 1, 1}, true, {}},  // the hint screen's skip, or opened before
      {{1, 2, 1, 2, 1, 2}, true, {}},
  };
  for (const Case& c : cases) {
    const Lit got = glowing(c.rotation, c.dooropen);
    EXPECT_TRUE(got == c.lit) << "case " << (&c - cases) + 1;
  }
}

// One way up the stairs, the one the play script takes: each eye turns its pair until one rune
// stands upright, the light from below lets that rune be locked, the lever shuts the light out
// again and the gem brings the other rune round.
TEST(SpiralRunes, TheWalkthroughSolvesItFromANewGame) {
  const Move walk[] = {
      gem(1),   gem(2),   gem(3), gem(3), centre(3),  // runes 3, 5, 2 upright
      left(1),  lever(1), gem(1), gem(1), centre(1),  // rune 3 locked, 4 upright
      left(2),  lever(2), gem(2), gem(2), centre(2),  // rune 5 locked, 6 upright
      right(3), lever(3), gem(3),                     // rune 2 locked, 1 upright
  };
  Spiral s = kNewGame;
  for (const Move& m : walk) {
    const auto next = apply(s, m);
    ASSERT_TRUE(next) << "move " << (&m - walk) + 1 << " does nothing";
    s = *next;
  }
  EXPECT_TRUE(solved(s));
}

// Every state a player can reach, breadth first, by every move there is. Where the gems point
// decides no move, so two states that differ only in that count as one.
TEST(SpiralRunes, TheSolvedStateIsReachableAndTakesEighteenMovesAtLeast) {
  auto code = [](const Spiral& s) {
    unsigned c = 0;
    for (int r : s.rotation) c = c * 4 + static_cast<unsigned>(r - 1);
    for (bool l : s.locked) c = c * 2 + l;
    for (bool o : s.open) c = c * 2 + o;
    return c;
  };
  std::vector<bool> seen(1u << 21);
  std::vector<Move> moves;
  for (int e = 1; e <= kEyes; ++e)
    for (Act a : {Act::gem, Act::leftstone, Act::rightstone, Act::centre, Act::lever})
      moves.push_back({a, e});
  std::vector<Spiral> level = {kNewGame}, next;
  seen[code(kNewGame)] = true;
  int shortest = -1;
  for (int depth = 0; !level.empty() && shortest < 0; ++depth) {
    next.clear();
    for (const Spiral& s : level) {
      if (solved(s)) shortest = depth;
      for (const Move& m : moves)
        if (const auto after = apply(s, m); after && !seen[code(*after)]) {
          seen[code(*after)] = true;
          next.push_back(*after);
        }
    }
    level.swap(next);
  }
  EXPECT_EQ(shortest, 18);
}

}  // namespace
}  // namespace tv::rooms::runes
