// The forge's locks: the furnace top's rings and dots, the sliding tiles and the rune triangle,
// and that each can be solved from a new game by the moves a player has.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <vector>

#include "rooms/forge/rules.hpp"

namespace tv::rooms::forge {

// Checks the rules of three locks as plain functions over small state values: a move takes a state
// and yields the next, and a predicate says whether the lock is solved. Tables pin down single
// steps, and breadth-first searches then show that the solution can be reached by those same
// steps. The furnace and rune searches share one template, which needs the orderings below; the
// tiles have their own search over a reduced key. The printers and orderings stand outside the
// unnamed namespace because the test library and std::set find them through the namespace of their
// argument types.
void PrintTo(const Furnace& f, std::ostream* os) {
  *os << "rings " << f.ring[0] << ' ' << f.ring[1] << ' ' << f.ring[2] << " pattern " << f.pattern;
}
void PrintTo(const Runes& r, std::ostream* os) {
  *os << "runes";
  for (int s : r.rune) *os << ' ' << s;
  *os << " face " << r.face;
}

// Orders for the searches' sets of seen states.
bool operator<(const Furnace& a, const Furnace& b) {
  // std::set takes two states as equal when neither is less, so a field left out here would merge
  // different states and cut off parts of the search.
  return std::tie(a.ring, a.pattern) < std::tie(b.ring, b.pattern);
}
bool operator<(const Runes& a, const Runes& b) {
  // Six runes of four states and three faces make at most 4^6 * 3 = 12,288 states, few enough to
  // search in full.
  return std::tie(a.rune, a.face) < std::tie(b.rune, b.face);
}

namespace {

// Breadth first from `start` over `moves`; the fewest moves to a state `goal` accepts, or -1.
template <class State, class Move, class Apply, class Goal>
int fewestmoves(State start, const std::vector<Move>& moves, Apply apply, Goal goal) {
  // The start counts as seen from the outset, so moves that lead back to it are not queued again.
  std::set<State> seen{start};
  std::queue<std::pair<State, int>> todo;
  todo.push({start, 0});
  while (!todo.empty()) {
    // Copied rather than bound by reference, since pop() destroys the front entry.
    auto [s, n] = todo.front();
    todo.pop();
    // Entries leave the queue in order of their move count, so the first accepted state has the
    // fewest moves. A start that already meets the goal gives 0.
    if (goal(s)) return n;
    for (const Move& m : moves) {
      const State next = apply(s, m);
      // Marking a state when it is queued, not when it is taken out, keeps it from being queued
      // twice by two routes of equal length.
      if (seen.insert(next).second) todo.push({next, n + 1});
    }
  }
  return -1;
}

// --- The furnace top

TEST(FurnaceTop, RingsTurnASixthClockwiseAndTheLastGoesOnToAFullTurn) {
  const int next[] = {2, 3, 4, 5, 6, 1};
  for (int p = 1; p <= kRingPositions; ++p) {
    EXPECT_EQ(nextring(p), next[p - 1]) << "position " << p;
    const Turn t = ringturn(p);
    EXPECT_FLOAT_EQ(t.from, ringangle(p)) << "position " << p;
    EXPECT_FLOAT_EQ(t.to - t.from, 60) << "position " << p;
  }
  EXPECT_FLOAT_EQ(ringturn(1).from, 0);
  // Position 6 turns from 300 to 360, not to 0, which would run the ring backwards through 300
  // degrees.
  EXPECT_FLOAT_EQ(ringturn(6).to, 360);
  EXPECT_EQ(nextpattern(4), 1);
}

TEST(FurnaceTop, EachDotSitsOnItsOwnRing) {
  // The rings are drawn 156, 224 and 292 wide about one centre.
  const float outer[] = {78, 112, 146};
  for (int d = 1; d <= kFurnaceDots; ++d) {
    const Dot& dot = kDots[d - 1];
    // Offsets are measured from the common centre, so their length compares directly with the
    // radii, half the drawn widths. A dot of ring 2 must lie between 78 and 112.
    const float r = std::hypot(dot.offset.x, dot.offset.y);
    EXPECT_LT(r, outer[dot.ring - 1]) << "dot " << d;
    if (dot.ring > 1) {
      EXPECT_GT(r, outer[dot.ring - 2]) << "dot " << d;
    }
  }
}

TEST(FurnaceTop, EachPatternLightsItsDotsAndFourDotsNeverLight) {
  const std::vector<std::vector<int>> patterns = {
      {1, 7, 11, 13, 14}, {4, 8, 12, 13}, {11, 12, 13}, {1, 5, 9, 11, 12, 14}};
  for (int p = 1; p <= kPatterns; ++p) {
    std::vector<int> shown;
    for (int d = 1; d <= kFurnaceDots; ++d)
      if (lit(p, d)) shown.push_back(d);
    EXPECT_EQ(shown, patterns[p - 1]) << "pattern " << p;
  }
  for (int d : {2, 3, 6, 10})
    for (int p = 1; p <= kPatterns; ++p) EXPECT_FALSE(lit(p, d)) << "dot " << d;
}

TEST(FurnaceTop, OpensOnlyAtTheFirstPositionsAndPatternWithTheArrowheadSet) {
  struct Case {
    Furnace f;
    bool arrowhead, opens;
  };
  // After the opening case, each of the next five spoils one condition alone: the arrowhead, the
  // pattern, then each ring.
  const Case cases[] = {
      {{{1, 1, 1}, 1}, true, true},  {{{1, 1, 1}, 1}, false, false}, {{{1, 1, 1}, 2}, true, false},
      {{{2, 1, 1}, 1}, true, false}, {{{1, 6, 1}, 1}, true, false},  {{{1, 1, 4}, 1}, true, false},
      {kNewFurnace, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(furnaceopens(c.f, c.arrowhead), c.opens) << ::testing::PrintToString(c.f);
}

TEST(FurnaceTop, TenPressesOpenTheLockFromANewGame) {
  // Ring 1 four times, ring 3 three times and the dots three times; ring 2 already stands right.
  const std::vector<FurnaceButton> buttons = {FurnaceButton::ring1, FurnaceButton::ring2,
                                              FurnaceButton::ring3, FurnaceButton::dots};
  EXPECT_EQ(fewestmoves(kNewFurnace, buttons, press,
                        [](const Furnace& f) { return furnaceopens(f, true); }),
            10);
  // The search yields only a length; these presses show a route of that length. Ring 3 and the
  // dots alternate, as the order between parts does not matter.
  Furnace f = kNewFurnace;
  for (int i = 0; i < 4; ++i) f = press(f, FurnaceButton::ring1);
  for (int i = 0; i < 3; ++i) f = press(press(f, FurnaceButton::ring3), FurnaceButton::dots);
  EXPECT_TRUE(furnaceopens(f, true));
}

// --- The sliding tiles

TEST(PlatformTiles, EveryCellListsExactlyTheCellsBesideIt) {
  for (int a = 1; a <= kCells; ++a) {
    std::set<int> listed;
    // A 0 fills a slot of the table that has no neighbour.
    for (int b : kNeighbours[a - 1])
      if (b != 0) listed.insert(b);
    std::set<int> beside;
    for (int b = 1; b <= kCells; ++b) {
      const Vec2 pa = cellcentre(a), pb = cellcentre(b);
      // Neighbouring centres are 151 apart along one axis. A diagonal cell adds up to 302 and is
      // left out.
      if (std::abs(pa.x - pb.x) + std::abs(pa.y - pb.y) == 151) beside.insert(b);
    }
    EXPECT_EQ(listed, beside) << "cell " << a;
    for (int b : listed) EXPECT_EQ(samerow(a, b), cellcentre(a).y == cellcentre(b).y);
  }
}

TEST(PlatformTiles, ATileSlidesIntoTheFreeCellBesideItOrNowhere) {
  const Platform n = kNewPlatform;
  for (int k = 1; k <= kTiles; ++k) {
    const auto s = slide(n, k);
    // Cell 12 is the free one in a new game, with cell 8 above it and cell 11 to its left.
    if (k == 8 || k == 11) {
      ASSERT_TRUE(s) << "tile " << k;
      EXPECT_EQ(s->from, k);
      EXPECT_EQ(s->to, 12);
    } else {
      EXPECT_FALSE(s) << "tile " << k;
    }
  }
  const Platform moved = apply(n, 11, *slide(n, 11));
  EXPECT_EQ(moved.tile[10], 12);
  EXPECT_FALSE(moved.occupied[10]);
  EXPECT_TRUE(moved.occupied[11]);
  // Touched again, the tile slides back into the cell it has just left.
  EXPECT_EQ(apply(moved, 11, *slide(moved, 11)), n);
}

TEST(PlatformTiles, TheFirstFreeNeighbourInOrderTakesTheTileAndAnOffGridTileStays) {
  Platform p = kNewPlatform;
  // Only the flags change: tiles 2 and 10 still name these cells, so the result shows that slide
  // goes by the flags.
  p.occupied[1] = p.occupied[9] = false;  // cells 2 and 10 both free beside tile 6
  ASSERT_TRUE(slide(p, 6));
  EXPECT_EQ(slide(p, 6)->to, 2);
  // 0 and 13 lie just outside the cells 1 to 12, where the neighbour table has no row to look up.
  p.tile[5] = 0;
  EXPECT_FALSE(slide(p, 6));
  p.tile[5] = 13;
  EXPECT_FALSE(slide(p, 6));
}

TEST(PlatformTiles, OnlyTilesOneEightAndNineCountAndOnlyWithTheScroll) {
  // Tiles 11 and 4 still name cells 11 and 4, now shared with tiles 1 and 9, and the flags are
  // stale; the check must ignore all of that.
  Platform p = kNewPlatform;
  p.tile[0] = 11;
  p.tile[7] = 9;
  p.tile[8] = 4;
  EXPECT_TRUE(platformsolved(p, true));
  EXPECT_FALSE(platformsolved(p, false));
  for (int k : {1, 8, 9}) {
    Platform off = p;
    off.tile[k - 1] = 12;
    EXPECT_FALSE(platformsolved(off, true)) << "tile " << k;
  }
  EXPECT_FALSE(platformsolved(kNewPlatform, true));
}

TEST(PlatformTiles, SolvedTilesRestInPairsInTheOuterColumns) {
  std::map<int, int> count;
  for (int k = 1; k <= kTiles; ++k) {
    const Vec2 c = cellcentre(restcell(k));
    EXPECT_TRUE(c.x == 345 || c.x == 798) << "tile " << k;
    ++count[restcell(k)];
  }
  // Two columns of three cells hold twelve tiles in pairs, enough for the eleven.
  for (auto [cell, n] : count) EXPECT_LE(n, 2) << "cell " << cell;
}

TEST(PlatformTiles, TheMarkedCellsCanBeReachedFromANewGameByTouchesAlone) {
  // Only tiles 1, 8 and 9 and the free cell matter to the goal, so the search runs over those four
  // places; each of its steps is a touch on the tile beside the free cell, played on the whole
  // platform below.
  struct Key {
    // Four distinct places among 12 cells give at most 12 * 11 * 10 * 9 = 11,880 keys, against up
    // to 12! arrangements of the whole platform.
    int one, eight, nine, free;
    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
  };
  const auto keyof = [](const Platform& p) {
    int free = 0;
    for (int c = 1; c <= kCells; ++c)
      if (!p.occupied[c - 1]) free = c;
    return Key{p.tile[0], p.tile[7], p.tile[8], free};
  };
  // Holds the touches that first reached each key, and doubles as the set of seen keys.
  std::map<Key, std::vector<int>> route{{keyof(kNewPlatform), {}}};
  // Whole platforms are queued, not keys: platforms sharing a key can hold different tiles beside
  // the free cell, and a route's tile numbers fit only the platform they were played on.
  std::queue<Platform> todo;
  todo.push(kNewPlatform);
  std::vector<int> solution;
  bool found = false;
  while (!todo.empty() && !found) {
    const Platform p = todo.front();
    todo.pop();
    for (int k = 1; k <= kTiles && !found; ++k) {
      const auto s = slide(p, k);
      if (!s) continue;
      const Platform next = apply(p, k, *s);
      if (route.contains(keyof(next))) continue;
      // Inserting into a std::map leaves references to its other entries valid, so the route of p
      // can be copied while the new entry is made.
      route[keyof(next)] = route[keyof(p)];
      route[keyof(next)].push_back(k);
      if (platformsolved(next, true)) {
        solution = route[keyof(next)];
        found = true;
      }
      todo.push(next);
    }
  }
  ASSERT_TRUE(found);
  Platform p = kNewPlatform;
  for (int k : solution) {
    const auto s = slide(p, k);
    ASSERT_TRUE(s) << "tile " << k;
    p = apply(p, k, *s);
    // A cell must hold exactly one tile when flagged and none when free, so stacked tiles or a
    // stale flag show up at the very touch that causes them.
    for (int c = 1; c <= kCells; ++c) {
      int on = 0;
      for (int t : p.tile) on += t == c;
      EXPECT_EQ(on, p.occupied[c - 1] ? 1 : 0) << "cell " << c;
    }
  }
  EXPECT_TRUE(platformsolved(p, true));
  EXPECT_GT(solution.size(), 10u);
}

// --- The rune triangle

TEST(RuneTriangle, ARuneLightsOnItsFirstTouchAndThenGoesRoundItsThreeStates) {
  // State 0 is left on the first touch and never comes back, as 3 goes to 1.
  const int next[] = {1, 2, 3, 1};
  for (int s = 0; s <= 3; ++s) EXPECT_EQ(nextrune(s), next[s]) << "state " << s;
  EXPECT_EQ(nextface(3), 1);
  EXPECT_EQ(nextface(2), 3);
}

TEST(RuneTriangle, TheDotsStandWhereEachStateShowsThem) {
  struct Case {
    int rune, state;
    std::vector<Vec2> places;
  };
  // Places are listed by dot number, not by position. The first dot of rune 2 goes from (572, 53)
  // to (643, 210) to (495, 210), while the second stays one corner behind it.
  const Case cases[] = {
      {1, 1, {{430, 118}}},
      {1, 2, {{506, 265}}},
      {1, 3, {{364, 265}}},
      {2, 1, {{572, 53}, {495, 210}}},
      {2, 2, {{643, 210}, {572, 53}}},
      {2, 3, {{495, 210}, {643, 210}}},
      {3, 2, {{778, 267}}},
      {4, 1, {{437, 286}, {368, 428}}},
      {4, 2, {{510, 424}, {437, 286}}},
      {4, 3, {{368, 428}, {510, 424}}},
      {5, 3, {{499, 488}}},
      {6, 1, {{702, 290}, {629, 428}}},
      {6, 2, {{773, 428}, {702, 290}}},
      {6, 3, {{629, 428}, {773, 428}}},
  };
  for (const Case& c : cases) {
    // Stops the test on a mismatch, because the loop below indexes the places by the dot count.
    ASSERT_EQ(static_cast<int>(c.places.size()), dotcount(c.rune)) << "rune " << c.rune;
    for (int d = 0; d < dotcount(c.rune); ++d) {
      const Vec2 at = dotplace(c.rune, c.state, d);
      EXPECT_EQ(at.x, c.places[d].x) << "rune " << c.rune << " state " << c.state << " dot " << d;
      EXPECT_EQ(at.y, c.places[d].y) << "rune " << c.rune << " state " << c.state << " dot " << d;
    }
  }
}

TEST(RuneTriangle, EveryStepMovesEachDotOneCornerClockwise) {
  for (int s = 1; s <= 3; ++s) {
    for (int d = 0; d < 2; ++d)
      EXPECT_EQ(dotcorner(nextrune(s), d), (dotcorner(s, d) + 1) % 3) << s << ' ' << d;
    // A pair leaves the lower right corner empty in state 1, the lower left in 2, the top in 3.
    const Corner empty[] = {lowerright, lowerleft, top};
    EXPECT_NE(dotcorner(s, 0), empty[s - 1]);
    EXPECT_NE(dotcorner(s, 1), empty[s - 1]);
  }
}

TEST(RuneTriangle, FourteenTouchesSolveTheLockFromANewGame) {
  EXPECT_FALSE(runessolved(kNewRunes));
  for (int k = 0; k < kRunes; ++k) {
    Runes off = kRunesSolution;
    // One step always changes a lit rune, so each pass differs from the solution in a single rune
    // and shows that this rune counts.
    off.rune[k] = nextrune(off.rune[k]);
    EXPECT_FALSE(runessolved(off)) << "rune " << k + 1;
  }
  Runes face = kRunesSolution;
  face.face = 2;
  EXPECT_FALSE(runessolved(face));
  // Two turns of the plate and 12 rune touches: 2, 3, 3, 2, 1 and 1.
  EXPECT_EQ(fewestmoves(kNewRunes, std::vector<int>{0, 1, 2, 3, 4, 5, 6}, touch, runessolved), 14);
}

}  // namespace
}  // namespace tv::rooms::forge
