// The shield room's marker boards as plain values: what a tap on a hole does, the hub's two
// patterns, and that both patterns can be reached from a new game by the board's own moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/tables.hpp"
#include "rooms/shield/board.hpp"

namespace tv::rooms::shield {
namespace {

// A board holding just these markers (marker, hole); the others stand nowhere.
Board boardwith(std::initializer_list<std::pair<int, int>> markers, bool radial) {
  Board b;
  b.radial = radial;
  for (auto [k, h] : markers) {
    b.at[k] = h;
    b.taken[h] = true;
  }
  return b;
}

bool consistent(const Board& b) {
  for (int h = 1; h <= kHoles; ++h) {
    const int count = static_cast<int>(std::count(b.at.begin() + 1, b.at.end(), h));
    if (count > 1 || b.taken[h] != (count == 1)) return false;
  }
  return true;
}

TEST(ShieldBoard, ANewGameIsTheSavedDefaults) {
  Board saved;
  for (int k = 1; k <= kMarkers; ++k) saved.at[k] = info(family(Key::marker1pos, k)).def;
  for (int h = 1; h <= kHoles; ++h) saved.taken[h] = info(family(Key::markpos1occupy, h)).def == 1;
  EXPECT_EQ(saved, startboard());
  for (int k = 1; k <= kMarkers; ++k)
    EXPECT_EQ(info(family(Key::markerright1pos, k)).def, info(family(Key::marker1pos, k)).def);
  for (int h = 1; h <= kHoles; ++h)
    EXPECT_EQ(info(family(Key::markrightpos1occupy, h)).def,
              info(family(Key::markpos1occupy, h)).def);
  EXPECT_TRUE(consistent(startboard()));
}

// Every step the board allows, by mode: from, to. Any other step is blocked.
struct Step {
  bool radial;
  int from, to;
};
constexpr Step kSteps[] = {{false, 1, 2},   {false, 2, 3},   {false, 3, 10}, {false, 10, 16},
                           {false, 16, 15}, {false, 15, 14}, {false, 14, 7}, {false, 7, 1},
                           {true, 1, 4},    {true, 4, 1},    {true, 2, 5},   {true, 5, 2},
                           {true, 3, 6},    {true, 6, 3},    {true, 10, 9},  {true, 9, 10},
                           {true, 16, 13},  {true, 13, 16},  {true, 15, 12}, {true, 12, 15},
                           {true, 14, 11},  {true, 11, 14},  {true, 7, 8},   {true, 8, 7}};

TEST(ShieldBoard, ALoneMarkerTakesExactlyTheStepsOfItsMode) {
  for (bool radial : {false, true}) {
    for (int h = 1; h <= kHoles; ++h) {
      const Board b = boardwith({{5, h}}, radial);
      int to = 0;
      for (const Step& s : kSteps)
        if (s.radial == radial && s.from == h) to = s.to;
      const HoleTap tap = holetap(b, h);
      SCOPED_TRACE(testing::Message() << (radial ? "radial " : "ring ") << h);
      if (to == 0) {
        EXPECT_EQ(tap, (HoleTap{HoleTap::blocked, 5, h, 0}));
        EXPECT_EQ(aftertap(b, tap), b);
      } else {
        EXPECT_EQ(tap, (HoleTap{HoleTap::slide, 5, h, to}));
        EXPECT_EQ(aftertap(b, tap), boardwith({{5, to}}, radial));
      }
    }
  }
}

struct TapCase {
  const char* what;
  Board board;
  int hole;
  HoleTap tap;
};

TEST(ShieldBoard, TapsOnAFullerBoard) {
  Board startradial = startboard();
  startradial.radial = true;
  const TapCase cases[] = {
      {"a new game in ring mode: an inner marker rattles",
       startboard(),
       4,
       {HoleTap::blocked, 1, 4, 0}},
      {"an empty hole does nothing", startboard(), 1, {}},
      {"radial mode takes marker 1 out to hole 1", startradial, 4, {HoleTap::slide, 1, 4, 1}},
      {"ring mode: an inner marker with a free partner still rattles",
       boardwith({{4, 8}}, false),
       8,
       {HoleTap::blocked, 4, 8, 0}},
      {"radial mode: the partner is taken",
       boardwith({{1, 1}, {2, 4}}, true),
       1,
       {HoleTap::blocked, 1, 1, 4}},
      {"ring mode: the next outer hole is taken",
       boardwith({{1, 7}, {2, 1}}, false),
       7,
       {HoleTap::blocked, 1, 7, 1}},
      {"ring mode: the ring closes from 7 to 1",
       boardwith({{3, 7}, {2, 2}}, false),
       7,
       {HoleTap::slide, 3, 7, 1}},
      {"ring mode: a full outer ring is stuck",
       boardwith({{1, 1}, {2, 2}, {3, 3}, {4, 10}, {5, 16}, {6, 15}, {7, 14}, {8, 7}}, false),
       16,
       {HoleTap::blocked, 5, 16, 15}},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(holetap(c.board, c.hole), c.tap);
  }
}

TEST(ShieldBoard, ASlideMovesTheMarkerAndBothFlagsAndNothingElse) {
  Board b = startboard();
  b.radial = true;
  const Board after = aftertap(b, holetap(b, 13));
  EXPECT_EQ(after.at[8], 16);
  EXPECT_TRUE(after.taken[16]);
  EXPECT_FALSE(after.taken[13]);
  Board expected = b;
  expected.at[8] = 16;
  expected.taken[16] = true;
  expected.taken[13] = false;
  EXPECT_EQ(after, expected);
  EXPECT_TRUE(consistent(after));
}

TEST(ShieldBoard, ThePatternsAskForShapesNotMarkers) {
  EXPECT_FALSE(solved(startboard(), kLeftPattern));
  EXPECT_FALSE(solved(startboard(), kRightPattern));

  // Left: horizontals on 6 9 13 in any order, diagonals two on 4 5, diagonals one on 11 12,
  // the vertical on 8.
  Board left =
      boardwith({{1, 13}, {2, 6}, {3, 9}, {4, 5}, {6, 4}, {5, 12}, {8, 11}, {7, 8}}, false);
  EXPECT_TRUE(solved(left, kLeftPattern));
  EXPECT_FALSE(solved(left, kRightPattern));
  std::swap(left.at[4], left.at[5]);  // a diagonal of the wrong kind
  EXPECT_FALSE(solved(left, kLeftPattern));

  const Board right =
      boardwith({{1, 4}, {2, 11}, {3, 8}, {4, 13}, {6, 12}, {5, 6}, {8, 5}, {7, 9}}, true);
  EXPECT_TRUE(solved(right, kRightPattern));
  EXPECT_FALSE(solved(right, kLeftPattern));

  // Only the markers' holes count, not the flags or the mode.
  Board stale = right;
  stale.taken.fill(false);
  stale.radial = false;
  EXPECT_TRUE(solved(stale, kRightPattern));
}

// --- A search over the board's own moves, the lever included.

// What tells two boards apart for the pattern: the shape in each hole, and the mode.
std::uint64_t signature(const Board& b) {
  std::uint64_t s = b.radial ? 1 : 0;
  for (int k = 1; k <= kMarkers; ++k)
    s |= std::uint64_t(static_cast<int>(kMarkerShape[k]) + 1) << (3 * b.at[k]);
  return s;
}

// The fewest steps from hole to hole, whatever the mode and the other markers.
using Distances = std::array<std::array<int, kHoles + 1>, kHoles + 1>;
Distances stepdistances() {
  Distances d;
  for (auto& row : d) row.fill(99);
  for (int from = 1; from <= kHoles; ++from) {
    std::deque<int> q = {from};
    d[from][from] = 0;
    while (!q.empty()) {
      const int h = q.front();
      q.pop_front();
      for (int to : {kHoleWays[h].successor, kHoleWays[h].partner})
        if (to != 0 && d[from][to] == 99) {
          d[from][to] = d[from][h] + 1;
          q.push_back(to);
        }
    }
  }
  return d;
}

// A lower bound on the taps left: each shape's markers matched to its holes at the least cost.
struct Estimate {
  Distances d = stepdistances();
  std::array<std::vector<int>, kShapes> markers, holes;
  explicit Estimate(const Pattern& p) {
    for (int k = 1; k <= kMarkers; ++k) markers[static_cast<int>(kMarkerShape[k])].push_back(k);
    for (int s = 0; s < kShapes; ++s)
      for (int h = 1; h <= kHoles; ++h)
        if (p[s] & (1u << h)) holes[s].push_back(h);
  }
  int operator()(const Board& b) const {
    int total = 0;
    for (int s = 0; s < kShapes; ++s) {
      std::array<int, kMarkers> to{};
      std::copy(holes[s].begin(), holes[s].end(), to.begin());
      const auto end = to.begin() + static_cast<long>(holes[s].size());
      int best = 1 << 20;
      do {
        int cost = 0;
        for (std::size_t i = 0; i < markers[s].size(); ++i) cost += d[b.at[markers[s][i]]][to[i]];
        best = std::min(best, cost);
      } while (std::next_permutation(to.begin(), end));
      total += best;
    }
    return total;
  }
};

// The player's actions: a tap on hole 1..16, or 0 for a throw of the lever.
std::vector<int> solve(const Pattern& p) {
  const Estimate taps_left(p);
  struct Node {
    Board board;
    int parent, action, cost;
  };
  std::vector<Node> nodes = {{startboard(), -1, 0, 0}};
  std::unordered_map<std::uint64_t, int> best = {{signature(startboard()), 0}};
  // The estimate, then the taps so far negated (deeper first on a tie), then the node.
  using Entry = std::tuple<int, int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({taps_left(startboard()), 0, 0});
  while (!open.empty()) {
    const int n = std::get<2>(open.top());
    open.pop();
    const Node cur = nodes[n];
    if (best[signature(cur.board)] < cur.cost) continue;
    if (solved(cur.board, p)) {
      std::vector<int> path;
      for (int i = n; nodes[i].parent >= 0; i = nodes[i].parent) path.push_back(nodes[i].action);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int action = 0; action <= kHoles; ++action) {
      Board next = cur.board;
      if (action == 0) {
        next.radial = !next.radial;
      } else {
        const HoleTap tap = holetap(cur.board, action);
        if (tap.kind != HoleTap::slide) continue;
        next = aftertap(cur.board, tap);
      }
      const auto [it, fresh] = best.try_emplace(signature(next), cur.cost + 1);
      if (!fresh && it->second <= cur.cost + 1) continue;
      it->second = cur.cost + 1;
      nodes.push_back({next, n, action, cur.cost + 1});
      open.push(
          {cur.cost + 1 + taps_left(next), -(cur.cost + 1), static_cast<int>(nodes.size()) - 1});
    }
  }
  return {};
}

TEST(ShieldBoard, BothPatternsCanBeReachedFromANewGame) {
  for (const Pattern* p : {&kLeftPattern, &kRightPattern}) {
    const std::vector<int> path = solve(*p);
    ASSERT_FALSE(path.empty());
    // Played back tap by tap, every tap is a slide and the flags always match the markers.
    Board b = startboard();
    for (int action : path) {
      if (action == 0) {
        b.radial = !b.radial;
        continue;
      }
      const HoleTap tap = holetap(b, action);
      ASSERT_EQ(tap.kind, HoleTap::slide) << "hole " << action;
      b = aftertap(b, tap);
      ASSERT_TRUE(consistent(b));
    }
    EXPECT_TRUE(solved(b, *p));
  }
}

}  // namespace
}  // namespace tv::rooms::shield
