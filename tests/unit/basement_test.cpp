// The pedestal's line puzzle: the two moves, how the formations draw the lines, when a door symbol
// lights, and that both symbols can be reached from a new game by the moves alone; and the door's
// lightning, played on a headless machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/room.hpp"
#include "core/state.hpp"
#include "rooms/basement/pedestal.hpp"
#include "tests/unit/headless_session.hpp"
#include "tools/play/runner.hpp"

namespace tv::rooms::pedestal {
namespace {

TEST(Pedestal, SixSlidesAndEightTurnsComeBackWithNothingElseChanged) {
  const State start{2, {1, 8, 3, 4, 7, 6}};
  State s = start;
  for (int i = 1; i <= 6; ++i) {
    s = slide(s);
    EXPECT_EQ(s.lines, start.lines) << "a slide turned a line";
    if (i < 6) {
      EXPECT_NE(s.formation, start.formation);
    }
  }
  EXPECT_EQ(s, start);
  for (int line = 1; line <= kLines; ++line) {
    State t = start;
    for (int i = 1; i <= 8; ++i) {
      t = turn(t, line);
      EXPECT_EQ(t.formation, start.formation);
      for (int other = 1; other <= kLines; ++other)
        if (other != line) {
          EXPECT_EQ(t.lines[other - 1], start.lines[other - 1]);
        }
      if (i < 8) {
        EXPECT_NE(t.lines[line - 1], start.lines[line - 1]);
      }
    }
    EXPECT_EQ(t, start) << "line " << line;
  }
  EXPECT_EQ(nextformation(6), 1);
  EXPECT_EQ(nextposition(8), 1);
}

// Which stud each stroke is drawn to reach, by formation, line and position (0: none).
constexpr int kReaches[kFormations][kLines][kPositions] = {
    {
        {0, 0, 0, 2, 4, 3, 0, 0},
        {0, 0, 0, 0, 0, 4, 3, 1},
        {0, 1, 2, 4, 6, 5, 0, 0},
        {1, 2, 0, 0, 0, 6, 5, 3},
        {0, 3, 4, 6, 0, 0, 0, 0},
        {3, 4, 0, 0, 0, 0, 0, 5},
    },
    {
        {0, 0, 0, 0, 4, 3, 2, 0},
        {1, 0, 0, 0, 0, 5, 3, 0},
        {0, 1, 4, 0, 5, 0, 2, 0},
        {0, 0, 3, 5, 6, 0, 0, 0},
        {3, 4, 0, 0, 0, 6, 0, 2},
        {2, 5, 0, 0, 0, 0, 0, 0},
    },
    {
        {0, 0, 2, 3, 5, 4, 0, 0},
        {0, 0, 0, 0, 3, 6, 1, 0},
        {2, 0, 0, 0, 0, 5, 4, 1},
        {0, 1, 3, 5, 6, 0, 0, 0},
        {4, 2, 5, 0, 0, 0, 0, 0},
        {1, 3, 0, 0, 0, 0, 6, 4},
    },
    {
        {0, 0, 0, 2, 3, 4, 0, 0},
        {0, 0, 0, 0, 0, 5, 3, 1},
        {1, 0, 2, 0, 5, 0, 4, 0},
        {0, 1, 3, 5, 6, 0, 0, 0},
        {3, 2, 0, 0, 6, 0, 0, 4},
        {5, 0, 0, 0, 0, 0, 0, 0},
    },
    {
        {0, 0, 0, 3, 2, 5, 0, 0},
        {0, 0, 0, 0, 0, 6, 2, 1},
        {1, 0, 3, 0, 0, 4, 0, 0},
        {0, 2, 0, 0, 6, 0, 5, 0},
        {0, 1, 4, 6, 0, 0, 0, 0},
        {4, 3, 0, 0, 0, 0, 0, 5},
    },
    {
        {0, 0, 0, 0, 3, 4, 1, 0},
        {0, 0, 2, 3, 4, 5, 0, 0},
        {2, 0, 0, 0, 0, 6, 4, 1},
        {1, 2, 3, 0, 6, 0, 5, 0},
        {0, 1, 4, 6, 0, 0, 0, 0},
        {4, 3, 0, 0, 0, 0, 0, 5},
    },
};

// The stud nearest a point, and how far it is.
std::pair<int, float> neareststud(int formation, Vec2 p) {
  int best = 0;
  float dist = 1e9f;
  for (int k = 1; k <= kLines; ++k) {
    const Vec2 n = node(formation, k);
    const float d = std::hypot(n.x - p.x, n.y - p.y);
    if (d < dist) best = k, dist = d;
  }
  return {best, dist};
}

// The stud a drawn line touches: it points at the stud's centre within 3 degrees and its far end
// stops between 10 short of it and 20 beyond it. Rotation 0 points straight down, clockwise on
// the screen.
std::optional<int> reachedstud(int formation, int line, int position) {
  const LineCell c = linecell(formation, line, position);
  const int from = neareststud(formation, {c.x, c.y}).first;
  std::optional<int> reached;
  for (int k = 1; k <= kLines; ++k) {
    if (k == from) continue;
    const Vec2 n = node(formation, k);
    const float dx = n.x - c.x, dy = n.y - c.y;
    float bearing = std::atan2(-dx, dy) * 180 / 3.14159265f;
    if (bearing < 0) bearing += 360;
    const float off = std::fabs(bearing - c.rotation), turnoff = std::fmin(off, 360 - off);
    const float reach = 0.9f * c.height, dist = std::hypot(dx, dy);
    if (turnoff <= 3 && reach >= dist - 10 && reach <= dist + 20) {
      EXPECT_FALSE(reached) << "two studs at " << formation << "/" << line << "/" << position;
      reached = k;
    }
  }
  return reached;
}

TEST(Pedestal, EveryLineHangsFromAStudAndReachesExactlyTheStudItIsDrawnFor) {
  for (int f = 1; f <= kFormations; ++f) {
    for (int line = 1; line <= kLines; ++line) {
      for (int p = 1; p <= kPositions; ++p) {
        const LineCell c = linecell(f, line, p);
        const float d = neareststud(f, {c.x, c.y}).second;
        EXPECT_TRUE(d >= 1 && d <= 4.01f) << f << "/" << line << "/" << p << " pivot " << d;
        EXPECT_EQ(reachedstud(f, line, p).value_or(0), kReaches[f - 1][line - 1][p - 1])
            << "formation " << f << " line " << line << " position " << p;
        if (p % 2 == 0) {
          EXPECT_EQ(c.rotation, (p / 2 + 1) % 4 * 90) << f << "/" << line;
        }
      }
    }
  }
}

// Each line, turned by its button, draws one pivot all round except where a stroke has its own.
TEST(Pedestal, ALineKeepsItsPivotAllRoundButForItsOwnStrokes) {
  int own = 0;
  for (int f = 1; f <= kFormations; ++f)
    for (int line = 1; line <= kLines; ++line)
      for (int p = 1; p <= kPositions; ++p) {
        const LineCell c = linecell(f, line, p);
        const Vec2 row = kRows[f - 1][line - 1].pivot;
        if (c.x != row.x || c.y != row.y) ++own;
      }
  EXPECT_EQ(own, 6);
  const LineCell c = linecell(3, 4, 2);
  EXPECT_EQ(c.x, 492);
  EXPECT_EQ(c.y, 304);
  EXPECT_EQ(c.rotation, 180);
  EXPECT_EQ(c.height, 112);
}

// The joins that each symbol's setting draws, as unordered pairs of studs.
std::vector<std::pair<int, int>> joins(const State& s) {
  std::vector<std::pair<int, int>> out;
  for (int line = 1; line <= kLines; ++line) {
    const LineCell c = linecell(s.formation, line, s.lines[line - 1]);
    const int from = neareststud(s.formation, {c.x, c.y}).first;
    if (const auto to = reachedstud(s.formation, line, s.lines[line - 1]))
      out.push_back({std::min(from, *to), std::max(from, *to)});
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Pedestal, TheDoorSettingsDrawTheDoorSymbols) {
  // The upper symbol: the hexagon's two long diagonals crossing, three of its sides, and a stroke
  // standing up from the top stud (which joins nothing).
  EXPECT_EQ(joins(kUpperSymbol),
            (std::vector<std::pair<int, int>>{{1, 2}, {1, 5}, {3, 4}, {3, 5}, {4, 6}}));
  // The lower symbol: three sides of the square, its middle stud to a corner, the outer stud to
  // the square, and a stroke off to the left.
  EXPECT_EQ(joins(kLowerSymbol),
            (std::vector<std::pair<int, int>>{{1, 4}, {2, 3}, {2, 5}, {4, 5}, {5, 6}}));
}

TEST(Pedestal, ASymbolLightsOnExactlyItsSettingAndOnlyByTheLanternsLight) {
  struct Case {
    State pedestal;
    bool lanternlit, upper, lower;
  };
  const Case cases[] = {
      {kUpperSymbol, true, true, false},
      {kLowerSymbol, true, false, true},
      {kUpperSymbol, false, false, false},
      {kLowerSymbol, false, false, false},
      {{}, true, false, false},                       // a new game
      {{4, {3, 2, 6, 3, 1, 1}}, true, false, false},  // the upper lines, the lower formation
      {{3, {6, 6, 3, 8, 8, 1}}, true, false, false},  // and the other way round
      {{3, {3, 2, 6, 3, 1, 2}}, true, false, false},  // one line an eighth off
      {{4, {6, 6, 3, 8, 8, 8}}, true, false, false},
      {{3, {3, 2, 6, 3, 5, 1}}, true, false, false},  // one line the other way
  };
  for (const Case& c : cases) {
    EXPECT_EQ(symbollights(c.pedestal, kUpperSymbol, c.lanternlit), c.upper);
    EXPECT_EQ(symbollights(c.pedestal, kLowerSymbol, c.lanternlit), c.lower);
  }
}

// Every state of the pedestal gets a number, for the search.
constexpr int kStates = kFormations * 8 * 8 * 8 * 8 * 8 * 8;
int index(const State& s) {
  int i = s.formation - 1;
  for (int p : s.lines) i = i * kPositions + (p - 1);
  return i;
}
State stateat(int i) {
  State s;
  for (int n = kLines - 1; n >= 0; --n, i /= kPositions) s.lines[n] = i % kPositions + 1;
  s.formation = i + 1;
  return s;
}

// The fewest taps and presses from `from` to every state, by the two moves alone (-1: never).
std::vector<int> fewestmoves(const State& from) {
  std::vector<int> dist(kStates, -1), todo;
  todo.reserve(kStates);
  dist[index(from)] = 0;
  todo.push_back(index(from));
  for (std::size_t next = 0; next < todo.size(); ++next) {
    const State s = stateat(todo[next]);
    const int d = dist[todo[next]] + 1;
    for (int move = 0; move <= kLines; ++move) {
      const int i = index(move == 0 ? slide(s) : turn(s, move));
      if (dist[i] >= 0) continue;
      dist[i] = d;
      todo.push_back(i);
    }
  }
  return dist;
}

TEST(Pedestal, BothSymbolsCanBeSetFromANewGameByTheMovesAlone) {
  // Two slides and ten presses to the upper symbol, then one slide and 24 presses to the lower.
  const std::vector<int> fromnewgame = fewestmoves(State{});
  EXPECT_EQ(fromnewgame[index(kUpperSymbol)], 12);
  EXPECT_EQ(fromnewgame[index(kLowerSymbol)], 3 + 5 + 5 + 2 + 7 + 7);
  EXPECT_EQ(fewestmoves(kUpperSymbol)[index(kLowerSymbol)], 25);
  EXPECT_EQ(stateat(index(kLowerSymbol)), kLowerSymbol);
}

}  // namespace
}  // namespace tv::rooms::pedestal

namespace tv {
namespace {

// Both symbols lit, the lantern burning and the pedestal still at the lower pattern, the reveal
// not yet seen: each visit of the door plays the lightning and leaves for the basement.
TEST(BasementDoor, ATouchOnALitSymbolRestartsTheLightningAndTheRoomStillLeavesOnce) {
  play::Session s(testkit::headless());
  StoreMap& m = s.store.saved["settings"];
  m["bmentlanterndoorlit"] = 1;
  m["bmentsymbol1active"] = 1;
  m["bmentsymbol2active"] = 1;
  m["pedestalpos"] = rooms::pedestal::kLowerSymbol.formation;
  for (int line = 1; line <= rooms::pedestal::kLines; ++line)
    m["pedestalround" + std::to_string(line) + "pos"] =
        rooms::pedestal::kLowerSymbol.lines[line - 1];
  s.launch();
  GameState& g = s.state();
  g.scenes.gotoScene("basementdoor");
  g.scenes.settle();
  const auto emitting = [&g] {
    int n = 0;
    for (const char* e : {"E1", "E2", "E3", "E1botarc", "E2botflare", "E3botflare"})
      n += g.room->particles().find(e)->running();
    return n;
  };
  EXPECT_EQ(emitting(), 6);
  s.wait(1200);  // the first lightning has stopped; the way back is 300 ms off
  ASSERT_EQ(g.scenes.currentName(), "basementdoor");
  EXPECT_EQ(emitting(), 0);
  g.mixer.clearPlayed();
  s.touchAt(562, 356);
  const std::vector<std::string> sounds = {"sounds/rune.mp3", "sounds/electric.mp3"};
  EXPECT_EQ(g.mixer.played(), sounds);
  EXPECT_EQ(emitting(), 6);

  // One arrival in the basement, when the first lightning said, and no second one after it.
  int arrivals = 0;
  const SceneBase* shown = g.scenes.current();
  for (int ms = 0; ms < 6000; ms += 10) {
    s.wait(10);
    if (g.scenes.current() == shown) continue;
    shown = g.scenes.current();
    EXPECT_EQ(g.scenes.currentName(), "basement");
    ++arrivals;
    if (arrivals == 1) {
      EXPECT_NEAR(ms, 300 + 400, 40);  // the curtain, then the basement
    }
  }
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(g[Key::basementpedestalunlocked], 1);
}

}  // namespace
}  // namespace tv
