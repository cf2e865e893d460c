// The dragon room's walls: the discs' turns, the grid's move rule, the win, and the search for the
// fewest taps from a new game.

#include <gtest/gtest.h>

#include <algorithm>

#include "rooms/dragon/rules.hpp"

namespace tv::rooms::dragon {
namespace {

using Cells = std::array<int, kSymbols>;

Wall wallat(const Cells& cells, const Discs& facing = {1, 1, 1, 1}) {
  return {cells, facing, occupancy(cells)};
}

// Four taps bring a disc round once, each turn starting where the last one rested.
TEST(DragonDiscs, FourTapsTurnADiscOnceRoundClockwise) {
  int p = 1;
  float rest = restangle(p);
  for (int tap = 1; tap <= 4; ++tap) {
    const float start = p == 1 ? 0 : rest, end = discturnend(p);
    EXPECT_EQ(end - start, 90) << "tap " << tap;
    p = nextdisc(p);
    rest = restangle(p);
    if (p != 1) {
      EXPECT_EQ(rest, end) << "tap " << tap;
    }
  }
  EXPECT_EQ(p, 1);
  EXPECT_EQ(discturnend(4), 360);
  EXPECT_EQ(restangle(1), 0);
}

TEST(DragonGrid, NeighboursStopAtTheEdges) {
  // For each cell: up, right, down, left.
  const int expected[kCells][4] = {{0, 2, 4, 0}, {0, 3, 5, 1}, {0, 0, 6, 2},
                                   {1, 5, 7, 0}, {2, 6, 8, 4}, {3, 0, 9, 5},
                                   {4, 8, 0, 0}, {5, 9, 0, 7}, {6, 0, 0, 8}};
  for (int cell = 1; cell <= kCells; ++cell)
    for (int d = kUp; d <= kLeft; ++d)
      EXPECT_EQ(neighbour(cell, d), expected[cell - 1][d - 1]) << "cell " << cell << " way " << d;
}

// One tap from a wall: where the symbols end up and which of them moved.
TEST(DragonGrid, ATapMovesOnlySymbolsWithAFreeUncontestedCell) {
  struct Case {
    const char* name;
    Cells before;
    Discs discs;
    Cells after;
  };
  const Case cases[] = {
      {"a new game, all up", {9, 3, 1, 7}, {1, 1, 1, 1}, {6, 3, 1, 4}},
      {"a new game, all left", {9, 3, 1, 7}, {4, 4, 4, 4}, {8, 2, 1, 7}},
      {"no swaps", {1, 2, 7, 9}, {2, 4, 1, 1}, {1, 2, 4, 6}},
      {"no two into one cell", {4, 6, 1, 9}, {2, 4, 1, 1}, {4, 6, 1, 9}},
      {"no chains", {5, 8, 1, 9}, {1, 1, 1, 4}, {2, 8, 1, 9}},
      {"a moved symbol still blocks", {1, 6, 7, 9}, {2, 1, 1, 1}, {2, 6, 4, 9}},
      {"the fifth tap of the shortest way", {2, 9, 3, 5}, {4, 4, 3, 1}, {1, 8, 6, 5}},
      {"on target with wrong facings", {1, 8, 6, 5}, {4, 4, 3, 1}, {1, 7, 9, 2}},
  };
  for (const Case& c : cases) {
    const Pass pass = movepass(wallat(c.before, {2, 2, 2, 2}), c.discs);
    EXPECT_EQ(pass.wall.cell, c.after) << c.name;
    EXPECT_EQ(pass.wall.facing, c.discs) << c.name << ": every symbol faces its disc";
    EXPECT_EQ(pass.wall.occupied, occupancy(c.after)) << c.name;
    for (int k = 0; k < kSymbols; ++k) {
      EXPECT_EQ(pass.steps[k].from, c.before[k]) << c.name << ", symbol " << k + 1;
      EXPECT_EQ(pass.steps[k].to, c.after[k]) << c.name << ", symbol " << k + 1;
    }
  }
}

// The stored occupancy decides, not the symbols' cells: a cell marked taken stays closed.
TEST(DragonGrid, AStoredOccupiedCellIsNeverEntered) {
  Wall w = wallat({9, 3, 1, 7});
  w.occupied[6 - 1] = true;
  EXPECT_EQ(movepass(w, {1, 1, 1, 1}).wall.cell, (Cells{9, 3, 1, 4}));
}

TEST(DragonGrid, OnlyTheTargetCellsWithTheTargetFacingsSolveIt) {
  EXPECT_TRUE(solved(wallat({1, 8, 6, 5}, {4, 4, 3, 1})));
  EXPECT_FALSE(solved(wallat({1, 8, 6, 5}, {4, 4, 3, 2})));
  EXPECT_FALSE(solved(wallat({1, 8, 5, 6}, {4, 4, 3, 1})));
  EXPECT_FALSE(solved(Wall{}));
}

// A way through in five taps, tap by tap from a new game.
TEST(DragonGrid, FiveKnownTapsSolveANewGame) {
  const Discs taps[] = {{4, 3, 2, 1}, {1, 2, 2, 1}, {1, 1, 1, 3}, {1, 3, 1, 2}, {4, 4, 3, 1}};
  const Cells after[] = {{8, 6, 2, 4}, {5, 6, 3, 1}, {2, 6, 3, 4}, {2, 9, 3, 5}, {1, 8, 6, 5}};
  Wall w;
  for (int t = 0; t < 5; ++t) {
    EXPECT_FALSE(solved(w)) << "before tap " << t + 1;
    w = movepass(w, taps[t]).wall;
    EXPECT_EQ(w.cell, after[t]) << "tap " << t + 1;
  }
  EXPECT_TRUE(solved(w));
}

TEST(DragonGrid, TheFewestTapsFromANewGameAreFiveAndTheySolveIt) {
  const std::vector<Discs> taps = solution(Wall{});
  ASSERT_EQ(taps.size(), 5u);
  Wall w;
  for (const Discs& d : taps) w = movepass(w, d).wall;
  EXPECT_TRUE(solved(w));
  EXPECT_EQ(w.occupied, occupancy(kTargetCells));
}

// From wherever the symbols stand the wall can still be solved: no arrangement is a dead end.
// Walked backwards from the winning taps over every tap of every arrangement.
TEST(DragonGrid, NoArrangementIsADeadEnd) {
  std::vector<Cells> all;
  for (int a = 1; a <= kCells; ++a)
    for (int b = 1; b <= kCells; ++b)
      for (int c = 1; c <= kCells; ++c)
        for (int d = 1; d <= kCells; ++d)
          if (a != b && a != c && a != d && b != c && b != d && c != d) all.push_back({a, b, c, d});
  ASSERT_EQ(all.size(), 9u * 8 * 7 * 6);
  auto index = [&all](const Cells& cells) {
    return std::lower_bound(all.begin(), all.end(), cells) - all.begin();
  };
  std::vector<std::vector<std::size_t>> from(all.size());  // the arrangements one tap before
  std::vector<bool> solvable(all.size());
  std::vector<std::size_t> queue;
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (int s = 0; s < 256; ++s) {
      const Discs discs{s / 64 + 1, s / 16 % 4 + 1, s / 4 % 4 + 1, s % 4 + 1};
      const Wall after = movepass(wallat(all[i]), discs).wall;
      if (solved(after) && !solvable[i]) {
        solvable[i] = true;
        queue.push_back(i);
      }
      from[index(after.cell)].push_back(i);
    }
  }
  for (std::size_t next = 0; next < queue.size(); ++next)
    for (std::size_t before : from[queue[next]])
      if (!solvable[before]) {
        solvable[before] = true;
        queue.push_back(before);
      }
  EXPECT_EQ(queue.size(), all.size());
}

TEST(DragonGrid, ASolvedWallNeedsNoTap) {
  EXPECT_TRUE(solution(wallat(kTargetCells, kTargetFacings)).empty());
  // On the cells but facing wrong, one more tap from there cannot keep them: it takes more.
  EXPECT_GT(solution(wallat(kTargetCells, {1, 1, 1, 1})).size(), 1u);
}

}  // namespace
}  // namespace tv::rooms::dragon
