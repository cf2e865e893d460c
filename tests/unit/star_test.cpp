// The star room's discs and wheel and the staff's case: the turns, the patterns, the geometry the
// tables hold, and searches that each solution can be reached from a new game.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "rooms/star/rules.hpp"

namespace tv::rooms::star {
namespace {

// --- The star door

// A full round of taps turns a disc once round, each turn starting where the last one rested
// and always the same way.
TEST(StarDiscs, AFullRoundOfTapsTurnsEachDiscOnceClockwise) {
  for (int disc = 1; disc <= kDiscs; ++disc) {
    const int n = discpositions(disc);
    EXPECT_EQ(n, disc <= 5 ? 8 : 4) << "disc " << disc;
    int p = 1;
    float turned = 0;
    for (int tap = 1; tap <= n; ++tap) {
      const float start = p == 1 ? 0 : discangle(disc, p), end = discturnend(disc, p);
      EXPECT_FLOAT_EQ(end - start, discstep(disc)) << "disc " << disc << ", tap " << tap;
      turned += end - start;
      p = nextdisc(disc, p);
      if (p != 1) {
        EXPECT_FLOAT_EQ(discangle(disc, p), end) << "disc " << disc << ", tap " << tap;
      }
    }
    EXPECT_EQ(p, 1) << "disc " << disc;
    EXPECT_FLOAT_EQ(turned, 360) << "disc " << disc;
  }
}

TEST(StarDiscs, OnlyTheStarPictureOpensTheDoorAndATapMovesOneDiscOnly) {
  EXPECT_FALSE(dooropens(kNewDoor));
  EXPECT_TRUE(dooropens(kOpenDoor));
  // The solution's angles, as the telescope's star picture shows them.
  const float angles[kDiscs] = {270, 180, 180, 0, 0, 270, 270, 270, 270};
  for (int disc = 1; disc <= kDiscs; ++disc) {
    EXPECT_FLOAT_EQ(discangle(disc, kOpenDoor[disc - 1]), angles[disc - 1]) << "disc " << disc;
    // One disc a step off, either way, keeps the door shut.
    const Discs on = turndisc(kOpenDoor, disc);
    EXPECT_FALSE(dooropens(on)) << "disc " << disc;
    for (int other = 1; other <= kDiscs; ++other) {
      if (other != disc) {
        EXPECT_EQ(on[other - 1], kOpenDoor[other - 1]) << "disc " << disc;
      }
    }
  }
}

// The spin after the solve: how far each disc turns from where it stands.
TEST(StarDiscs, TheSpinEndsEveryDiscUpright) {
  for (int disc = 1; disc <= kDiscs; ++disc) {
    const float end = spinend(disc);
    EXPECT_FLOAT_EQ(std::fmod(std::fabs(end), 360.0f), 0) << "disc " << disc;
    EXPECT_FLOAT_EQ(end, disc == 3 || disc == 5 ? 360 : -360) << "disc " << disc;
  }
  // From the solution the large disc turns 630 degrees back, the top right one 180 on.
  EXPECT_FLOAT_EQ(discangle(1, kOpenDoor[0]) - spinend(1), 630);
  EXPECT_FLOAT_EQ(spinend(3) - discangle(3, kOpenDoor[2]), 180);
}

// Every arrangement of the nine discs, searched tap by tap from a new game: the solution is
// reached, in as few taps as the discs' own distances add up to.
TEST(StarDiscs, TheSolutionIsReachedFromANewGameIn26Taps) {
  // An arrangement's code: the positions as digits, disc 9 the lowest.
  std::array<std::uint32_t, kDiscs> weight{};
  std::uint32_t states = 1;
  for (int disc = kDiscs; disc >= 1; --disc) {
    weight[disc - 1] = states;
    states *= static_cast<std::uint32_t>(discpositions(disc));
  }
  auto code = [&](const Discs& d) {
    std::uint32_t c = 0;
    for (int disc = 1; disc <= kDiscs; ++disc)
      c += weight[disc - 1] * static_cast<std::uint32_t>(d[disc - 1] - 1);
    return c;
  };
  auto decode = [&](std::uint32_t c) {
    Discs d{};
    for (int disc = 1; disc <= kDiscs; ++disc) {
      d[disc - 1] = static_cast<int>(c / weight[disc - 1]) + 1;
      c %= weight[disc - 1];
    }
    return d;
  };
  const std::uint32_t target = code(kOpenDoor);
  std::vector<std::uint8_t> seen(states);
  std::vector<std::uint32_t> frontier{code(kNewDoor)};
  seen[frontier[0]] = 1;
  int found = -1;
  for (int depth = 0; found < 0 && !frontier.empty(); ++depth) {
    std::vector<std::uint32_t> next;
    for (std::uint32_t c : frontier) {
      if (c == target) found = depth;
      const Discs d = decode(c);
      for (int disc = 1; disc <= kDiscs; ++disc) {
        // A tap changes its own disc's digit only (checked above), so the code follows from it.
        const int step = turndisc(d, disc)[disc - 1] - d[disc - 1];
        const std::uint32_t to = c + static_cast<std::uint32_t>(step) * weight[disc - 1];
        if (seen[to]) continue;
        seen[to] = 1;
        next.push_back(to);
      }
    }
    frontier.swap(next);
  }
  int own = 0;
  for (int disc = 1; disc <= kDiscs; ++disc) own += kOpenDoor[disc - 1] - 1;
  EXPECT_EQ(found, own);
  EXPECT_EQ(found, 26);
}

// --- The star wheel

TEST(StarWheel, TenTurnsTakeThePointerOnceRoundClockwise) {
  const float steps[kPlaces] = {36, 24, 30, 18, 72, 72, 18, 30, 24, 36};
  int p = 1;
  for (int turn = 0; turn < kPlaces; ++turn) {
    const float start = p == 1 ? 0 : pointerangle(p);
    EXPECT_FLOAT_EQ(pointerturnend(p) - start, steps[turn]) << "from place " << p;
    p = nextplace(p);
  }
  EXPECT_EQ(p, 1);
  EXPECT_FLOAT_EQ(pointerturnend(10), 360);
}

// The bars lie on their places' rays: out at the rim, in across the centre, turned along the ray.
TEST(StarWheel, EachBarLiesOnItsPlacesRay) {
  constexpr float kPi = 3.14159265f;
  for (int p = 1; p <= kPlaces; ++p) {
    const BarPlace& b = kBarPlaces[p - 1];
    const float a = pointerangle(p) * kPi / 180;
    const float ux = std::sin(a), uy = -std::cos(a);
    auto along = [&](Point q) { return (q.x - kWheelCentre.x) * ux + (q.y - kWheelCentre.y) * uy; };
    auto across = [&](Point q) {
      return (q.x - kWheelCentre.x) * uy - (q.y - kWheelCentre.y) * ux;
    };
    // The centres are given to the nearest unit, and the pictures sit a unit or two off the ray.
    EXPECT_GE(along(b.out), 245.5) << "bar " << p;
    EXPECT_LE(along(b.out), 261.5) << "bar " << p;
    EXPECT_LE(-along(b.in), 94.5) << "bar " << p;
    EXPECT_GE(-along(b.in), 80.5) << "bar " << p;
    EXPECT_NEAR(across(b.out), 0, 3) << "bar " << p;
    EXPECT_NEAR(across(b.in), 0, 3) << "bar " << p;
    const float angle = pointerangle(p);
    EXPECT_FLOAT_EQ(b.rotation, angle >= 180 ? angle - 180 : angle) << "bar " << p;
  }
}

TEST(StarWheel, TwentyOnePatternsShowASymbolAndEveryOtherSetNone) {
  std::set<Bars> seen;
  int shown = 0;
  for (unsigned b = 0; b < 1024; ++b) {
    const Pattern* p = patternof(static_cast<Bars>(b));
    if (!p) continue;
    ++shown;
    EXPECT_EQ(p->in, b);
    EXPECT_GE(p->symbol, 1);
    EXPECT_LE(p->symbol, kSymbols);
    seen.insert(p->in);
  }
  EXPECT_EQ(shown, 21);
  EXPECT_EQ(seen.size(), 21u);
  struct Case {
    const char* name;
    Bars in;
    int symbol;
  };
  const Case cases[] = {
      {"none in", 0, 0},
      {"bar 1, a new game's first push", bars({1}), 2},
      {"bar 5 alone", bars({5}), 0},
      {"bar 6 alone", bars({6}), 0},
      {"the square", bars({1, 4, 6, 8}), 4},
      {"the square less its top", bars({4, 6, 8}), 8},
      {"all ten", bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 1},
  };
  for (const Case& c : cases) {
    const Pattern* p = patternof(c.in);
    EXPECT_EQ(p ? p->symbol : 0, c.symbol) << c.name;
  }
}

// The three journal figures are the regular polygons the ten places are made of, each kept on
// its own page: the pentagon shows symbol 5, the triangle 6 and the square 4.
TEST(StarWheel, TheJournalFiguresAreThePentagonTheTriangleAndTheSquare) {
  struct Figure {
    int corners, symbol, journal;
  };
  for (const Figure f : {Figure{5, 5, 1}, Figure{3, 6, 2}, Figure{4, 4, 3}}) {
    Bars in = 0;
    for (int p = 1; p <= kPlaces; ++p) {
      const float step = 360.0f / static_cast<float>(f.corners);
      const float offset = std::fmod(pointerangle(p) - 180 + 360, step);
      if (offset == 0) in = static_cast<Bars>(in | bar(p));
    }
    int corners = 0;
    for (int p = 1; p <= kPlaces; ++p) corners += pushedin(in, p) ? 1 : 0;
    EXPECT_EQ(corners, f.corners);
    const Pattern* pattern = patternof(in);
    ASSERT_NE(pattern, nullptr) << f.corners << " corners";
    EXPECT_EQ(pattern->symbol, f.symbol);
    EXPECT_EQ(pattern->journal, f.journal);
  }
  int journals = 0;
  for (const Pattern& p : kPatterns) journals += p.journal != 0 ? 1 : 0;
  EXPECT_EQ(journals, 3);
}

// The wheel from a new game, searched over turns, pushes and the catcher: every pattern can be
// made, the three journal figures in as few moves as the player needs.
TEST(StarWheel, EveryPatternIsReachedFromANewGame) {
  struct Wheel {
    int place;
    Bars in;
  };
  auto code = [](const Wheel& w) { return (w.place - 1) * 1024 + w.in; };
  std::vector<int> moves(kPlaces * 1024, -1);
  std::vector<Wheel> queue{{1, 0}};
  moves[code(queue[0])] = 0;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Wheel w = queue[next];
    const Wheel to[] = {{nextplace(w.place), w.in},
                        {w.place, static_cast<Bars>(w.in | bar(w.place))},
                        {w.place, 0}};
    for (const Wheel& t : to) {
      if (moves[code(t)] >= 0) continue;
      moves[code(t)] = moves[code(w)] + 1;
      queue.push_back(t);
    }
  }
  auto fewest = [&](Bars in) {
    int best = -1;
    for (int p = 1; p <= kPlaces; ++p) {
      const int m = moves[code({p, in})];
      if (m >= 0 && (best < 0 || m < best)) best = m;
    }
    return best;
  };
  for (const Pattern& p : kPatterns) EXPECT_GT(fewest(p.in), 0) << "symbol " << p.symbol;
  EXPECT_EQ(fewest(bars({2, 5, 6, 7, 10})), 14);
  EXPECT_EQ(fewest(bars({3, 6, 9})), 11);
  EXPECT_EQ(fewest(bars({1, 4, 6, 8})), 11);
}

// --- The staff's case

TEST(StaffCase, FiveTapsOpenTheBarsTopFirstAndTheSixthTakesTheStaffOnce) {
  int barpos = 1;
  bool taken = false;
  for (int tap = 1; tap <= 5; ++tap) {
    ASSERT_EQ(casetap(barpos, taken), CaseTap::slidebar) << "tap " << tap;
    for (int bar = 1; bar <= kStaffBars; ++bar)
      EXPECT_EQ(staffbaropen(bar, barpos), bar < tap) << "tap " << tap << ", bar " << bar;
    ++barpos;
  }
  EXPECT_EQ(barpos, kCaseOpen);
  for (int bar = 1; bar <= kStaffBars; ++bar) EXPECT_TRUE(staffbaropen(bar, barpos));
  EXPECT_EQ(casetap(barpos, taken), CaseTap::takestaff);
  taken = true;
  EXPECT_EQ(casetap(barpos, taken), CaseTap::nothing);
  for (int bar = 2; bar <= kStaffBars; ++bar) EXPECT_GT(kStaffBarY[bar - 1], kStaffBarY[bar - 2]);
}

}  // namespace
}  // namespace tv::rooms::star
