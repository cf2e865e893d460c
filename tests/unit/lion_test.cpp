// The mechanisms beyond the dragon room: the lion's star and dials, the sphere room's disc, gem
// and lamps, and the telescope's wheels; and for each, that a new game reaches its solution by the
// moves a player has, in the fewest taps the rooms are known for; and the freed lion mechanism as
// the room draws it when the ring is taken at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/room.hpp"
#include "core/state.hpp"
#include "rooms/lion/rules.hpp"
#include "tests/unit/headless_session.hpp"
#include "tools/play/runner.hpp"

namespace tv::rooms::lion {
namespace {

// Breadth first from `start` over `moves` (each may refuse by giving nothing): the fewest moves,
// by index, that reach a state for which `done` holds, or nothing.
template <class State, class Less = std::less<State>>
std::optional<std::vector<int>> fewest(
    const State& start, const std::vector<std::function<std::optional<State>(const State&)>>& moves,
    const std::function<bool(const State&)>& done, std::size_t* reached = nullptr) {
  std::map<State, std::pair<State, int>, Less> from;
  std::vector<State> queue{start};
  from.emplace(start, std::pair<State, int>{start, -1});
  std::optional<std::vector<int>> found;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const State here = queue[next];
    if (done(here) && !found) {
      std::vector<int> path;
      for (State s = here; from.at(s).second >= 0; s = from.at(s).first)
        path.insert(path.begin(), from.at(s).second);
      found = path;
      if (!reached) return found;
    }
    for (std::size_t m = 0; m < moves.size(); ++m) {
      const std::optional<State> to = moves[m](here);
      if (!to || from.count(*to)) continue;
      from.emplace(*to, std::pair<State, int>{here, static_cast<int>(m)});
      queue.push_back(*to);
    }
  }
  if (reached) *reached = from.size();
  return found;
}

// --- The lion's rings

struct RingsLess {
  bool operator()(const Rings& a, const Rings& b) const {
    return std::tie(a.star, a.dials) < std::tie(b.star, b.dials);
  }
};

bool permutation(const Dials& d) {
  Dials sorted = d;
  std::sort(sorted.begin(), sorted.end());
  return sorted == Dials{1, 2, 3, 4};
}

TEST(LionRings, TheStarPointsClockwiseFromTheTopRightAndAlwaysTurnsOn) {
  const Dial pointed[4] = {topright, botright, botleft, topleft};
  const float rest[4] = {75, 145, 215, 285}, end[4] = {145, 215, 285, 435};
  int star = 1;
  for (int tap = 0; tap < 4; ++tap) {
    EXPECT_EQ(pointeddial(star), pointed[tap]) << "star " << star;
    EXPECT_EQ(starangle(star), rest[tap]) << "star " << star;
    EXPECT_EQ(starturnend(star), end[tap]) << "star " << star;
    EXPECT_GT(starturnend(star), starangle(star)) << "the star never turns back";
    star = nextstar(star);
  }
  EXPECT_EQ(star, 1);
  EXPECT_EQ(starturnend(4) - 360, starangle(1)) << "the full turn looks like the first position";
}

TEST(LionRings, ADialTapSwapsWithThePointedDialAndThePointedDialChangesNothing) {
  struct Case {
    const char* name;
    int star;
    Dial tapped;
    Dials after;
  };
  // From the new game's dials 1, 3, 2, 4 (top left, top right, bottom left, bottom right).
  const Case cases[] = {
      {"top left with the star at the top right", 1, topleft, {3, 1, 2, 4}},
      {"bottom right with the star at the top right", 1, botright, {1, 4, 2, 3}},
      {"the pointed top right", 1, topright, kStartDials},
      {"bottom left with the star at the bottom right", 2, botleft, {1, 3, 4, 2}},
      {"the pointed bottom right", 2, botright, kStartDials},
      {"top right with the star at the bottom left", 3, topright, {1, 2, 3, 4}},
      {"the pointed bottom left", 3, botleft, kStartDials},
      {"bottom right with the star at the top left", 4, botright, {4, 3, 2, 1}},
      {"the pointed top left", 4, topleft, kStartDials},
  };
  for (const Case& c : cases) {
    const Rings after = tapdial({c.star, kStartDials}, c.tapped);
    EXPECT_EQ(after.dials, c.after) << c.name;
    EXPECT_EQ(after.star, c.star) << c.name;
  }
  EXPECT_EQ(dialangle(1), 0);
  EXPECT_EQ(dialangle(4), 270);
  EXPECT_FALSE(solved(Rings{}));
  for (int star = 1; star <= 4; ++star) EXPECT_TRUE(solved({star, {2, 3, 4, 1}}));
}

TEST(LionRings, ANewGameIsSolvedInThreeTapsAndEveryArrangementCanBeReached) {
  const std::vector<std::function<std::optional<Rings>(const Rings&)>> moves = {
      [](const Rings& r) { return turnstar(r); },
      [](const Rings& r) { return tapdial(r, topleft); },
      [](const Rings& r) { return tapdial(r, topright); },
      [](const Rings& r) { return tapdial(r, botleft); },
      [](const Rings& r) { return tapdial(r, botright); },
  };
  std::size_t reached = 0;
  const auto way = fewest<Rings, RingsLess>(
      Rings{}, moves, [](const Rings& r) { return solved(r); }, &reached);
  ASSERT_TRUE(way);
  // The star on to the bottom right, then the bottom-left dial and the top-left dial.
  EXPECT_EQ(*way, (std::vector<int>{0, 3, 1}));
  EXPECT_EQ(reached, 4u * 24u) << "every star position with every order of the four gems";

  // The dials always hold 1 to 4 once each, whatever is tapped.
  Rings r;
  for (int tap = 0; tap < 200; ++tap) {
    r = moves[(tap * 7 + tap / 3) % moves.size()](r).value();
    ASSERT_TRUE(permutation(r.dials)) << "after tap " << tap;
  }
}

// --- The sphere mechanism

struct SphereLess {
  bool operator()(const Sphere& a, const Sphere& b) const {
    return std::tie(a.step, a.place, a.lamps, a.solved) <
           std::tie(b.step, b.place, b.lamps, b.solved);
  }
};

TEST(SphereMechanism, EachPullJudgesItsStepAndAWrongStepPutsTheRoundOut) {
  struct Case {
    const char* name;
    Sphere before;
    Sphere after;
    int lit, putout;
  };
  const Case cases[] = {
      {"a new game's first pull, gem at the top", {1, 1, 0}, {2, 1, 0}, 0, 0},
      {"step 1 right", {1, 3, 0}, {2, 3, 1}, 1, 0},
      {"step 2 right", {2, 4, 1}, {3, 4, 2}, 2, 0},
      {"step 2 right place but the first step failed", {2, 4, 0}, {3, 4, 0}, 0, 2},
      {"step 3 wrong after two right", {3, 1, 2}, {4, 1, 0}, 0, 3},
      {"step 4 after a failed round", {4, 3, 0}, {1, 3, 0}, 0, 4},
      {"step 3 right on a return", {3, 2, 2}, {4, 2, 3}, 3, 0},
      {"step 4 right solves", {4, 3, 3}, {1, 3, 4, true}, 4, 0},
  };
  for (const Case& c : cases) {
    const Pull p = pull(c.before);
    EXPECT_EQ(p.after, c.after) << c.name;
    EXPECT_EQ(p.lit, c.lit) << c.name;
    EXPECT_EQ(p.putout, c.putout) << c.name;
    EXPECT_EQ(p.solves, c.after.solved) << c.name;
  }
  // The gem goes round the disc's places one a tap.
  Sphere s;
  for (int place : {2, 3, 4, 1}) EXPECT_EQ((s = movegem(s)).place, place);
}

TEST(SphereMechanism, TheMarksGlowGreenForTheRoundsLampsAndRedUpToTheStepToCome) {
  using enum Glow;
  struct Case {
    int step, lamps;
    Glow marks[4];
  };
  const Case cases[] = {
      {1, 0, {red, dark, dark, dark}},    {2, 0, {red, red, dark, dark}},
      {2, 1, {green, red, dark, dark}},   {3, 0, {red, red, red, dark}},
      {3, 2, {green, green, red, dark}},  {4, 0, {red, red, red, red}},
      {4, 3, {green, green, green, red}}, {1, 4, {green, green, green, green}},
  };
  for (const Case& c : cases)
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(indicator({c.step, 1, c.lamps}, k), c.marks[k - 1])
          << "step " << c.step << ", lamps " << c.lamps << ", mark " << k;
}

// Where a place on the disc shows on the screen with the disc turned to `step`: 1 top, 2 right,
// 3 bottom, 4 left.
constexpr int screenplace(int place, int step) {
  return (place - 1 + step - 1) % 4 + 1;
}

// The clue shows where the gem must stand on the screen; turned with the disc, the places the
// steps ask for come out as bottom, top, left and right.
TEST(SphereMechanism, TheRequiredPlacesShowBottomTopLeftRightAsTheDiscTurns) {
  const int onscreen[kSteps] = {3, 1, 4, 2};
  for (int step = 1; step <= kSteps; ++step) {
    EXPECT_EQ(screenplace(kRequiredPlace[step - 1], step), onscreen[step - 1]) << "step " << step;
    EXPECT_EQ(discangle(step), 90 * (step - 1));
    EXPECT_EQ(discturnend(step), 90 * step);
  }
  const Offset top = gemoffset(1), right = gemoffset(2), bottom = gemoffset(3), left = gemoffset(4);
  EXPECT_TRUE(top.x == 0 && top.y == -90 && right.x == 90 && right.y == 0);
  EXPECT_TRUE(bottom.x == 0 && bottom.y == 90 && left.x == -90 && left.y == 0);
}

TEST(SphereMechanism, ANewGameIsSolvedInTenTaps) {
  const std::vector<std::function<std::optional<Sphere>(const Sphere&)>> moves = {
      [](const Sphere& s) -> std::optional<Sphere> {
        if (s.solved) return std::nullopt;
        return movegem(s);
      },
      [](const Sphere& s) -> std::optional<Sphere> {
        if (s.solved) return std::nullopt;
        return pull(s).after;
      },
  };
  const auto way =
      fewest<Sphere, SphereLess>(Sphere{}, moves, [](const Sphere& s) { return s.solved; });
  ASSERT_TRUE(way);
  // Centre, centre, pull, centre, pull, centre, centre, pull, centre, pull.
  EXPECT_EQ(*way, (std::vector<int>{0, 0, 1, 0, 1, 0, 0, 1, 0, 1}));
  // Played out, the way lights the lamps one by one and ends with the disc back at its start.
  Sphere s;
  int lamps = 0;
  for (int m : *way) {
    if (m == 0) {
      s = movegem(s);
      continue;
    }
    const Pull p = pull(s);
    EXPECT_EQ(p.lit, ++lamps);
    s = p.after;
  }
  EXPECT_EQ(s, (Sphere{1, 3, 4, true}));
}

// --- The telescope

TEST(TelescopeWheels, EachWheelComesRoundInItsOwnStepsAndNeverTurnsBack) {
  for (int w = 1; w <= kWheels; ++w) {
    const Wheel& wheel = kWheel[w - 1];
    int p = 1;
    for (int tap = 1; tap <= wheel.positions; ++tap) {
      EXPECT_EQ(wheelturnend(w, p) - (p == 1 ? 0 : wheelangle(w, p)), wheel.step)
          << "wheel " << w << " from " << p;
      p = nextposition(w, p);
    }
    EXPECT_EQ(p, 1) << "wheel " << w;
    EXPECT_EQ(wheelturnend(w, wheel.positions), 360) << "wheel " << w;
    EXPECT_EQ(wheel.step * static_cast<float>(wheel.positions), 360) << "wheel " << w;
  }
}

TEST(TelescopeWheels, EverySettingShowsOnePictureAndMostShowTheSecond) {
  int count[7] = {};
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 5; ++b)
      for (int c = 1; c <= 3; ++c) {
        const int picture = starpicture({a, b, c});
        ASSERT_GE(picture, 1);
        ASSERT_LE(picture, 6);
        ++count[picture];
      }
  EXPECT_EQ(count[1], 1);
  EXPECT_EQ(count[2], 43);
  EXPECT_EQ(count[3], 4);
  EXPECT_EQ(count[4], 4);
  EXPECT_EQ(count[5], 7);
  EXPECT_EQ(count[6], 1);
  EXPECT_EQ(starpicture({3, 4, 3}), 1);
  EXPECT_EQ(starpicture({1, 1, 1}), 4) << "a new game";
  EXPECT_EQ(starpicture({4, 3, 3}), 2);
  EXPECT_EQ(starpicture({3, 1, 3}), 6);
}

TEST(TelescopeWheels, ANewGameReachesTheStarsInSevenTaps) {
  std::vector<std::function<std::optional<Setting>(const Setting&)>> moves;
  for (int w = 1; w <= kWheels; ++w)
    moves.push_back([w](const Setting& s) {
      Setting t = s;
      t[w - 1] = nextposition(w, s[w - 1]);
      return std::optional<Setting>(t);
    });
  std::size_t reached = 0;
  const auto way = fewest<Setting>(
      Setting{1, 1, 1}, moves, [](const Setting& s) { return starpicture(s) == 1; }, &reached);
  ASSERT_TRUE(way);
  EXPECT_EQ(way->size(), 7u);
  EXPECT_EQ(std::count(way->begin(), way->end(), 0), 2);
  EXPECT_EQ(std::count(way->begin(), way->end(), 1), 3);
  EXPECT_EQ(std::count(way->begin(), way->end(), 2), 2);
  EXPECT_EQ(reached, 60u);
}

// The ring taken while the freed strips still fade in after the win: they stand whole at once
// and stay so.
TEST(LionRings, TheRingTakenDuringTheWinsFadeShowsTheFreedMechanismWholeAtOnce) {
  play::Session s(testkit::headless());
  // One tap from the win: the top-left dial, swapping with the bottom right the star points at.
  StoreMap& m = s.store.saved["settings"];
  m["liontoothplaced"] = 1;
  m["lionstarpos"] = 2;
  m["topleftgempos"] = 1;
  m["toprightgempos"] = 3;
  m["botleftgempos"] = 4;
  m["botrightgempos"] = 2;
  s.launch();
  GameState& g = s.state();
  g.scenes.gotoScene("lionroomrings");
  g.scenes.settle();
  s.wait(400);
  const std::vector<const Image*> strips = testkit::imagesUnder(g.room->view(), "images/lionfree");
  ASSERT_EQ(strips.size(), 2u);
  s.touchAt(416, 235);
  ASSERT_EQ(g[Key::lionpuzzleunlocked], 1);
  s.wait(200);
  ASSERT_LT(strips[0]->alpha, 1);  // fading in
  s.touchAt(569, 344);
  ASSERT_EQ(g.flags(Item::metalring).pickup, 1);
  for (int ms = 0; ms < 1000; ms += 100) {
    s.wait(100);
    EXPECT_FLOAT_EQ(strips[0]->alpha, 1) << ms;
    EXPECT_FLOAT_EQ(strips[1]->alpha, 1) << ms;
  }
}

}  // namespace
}  // namespace tv::rooms::lion
