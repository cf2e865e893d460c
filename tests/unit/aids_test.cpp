// The aids' rules: the castle areas and the map's drag limits, the journal's page turns, and the
// walkthrough chain with its texts, each of which must be drawable in the game's font and fit its
// place on every device class. The map's drag is played on the real screen, since a script cannot
// see where the map stands.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "aids/areas.hpp"
#include "aids/hintchain.hpp"
#include "aids/journalpages.hpp"
#include "core/font.hpp"
#include "core/room.hpp"
#include "tests/unit/headless_session.hpp"
#include "tools/play/runner.hpp"

namespace tv::aids {
namespace {

using testkit::headless;

// --- Areas

TEST(MapAreas, EverySceneLiesInExactlyOneAreaAndEachHubInItsOwn) {
  std::map<int, int> scenesPerArea;
  for (int n = 1; n <= kRoomCount; ++n) {
    const auto a = areaofscene(n);
    ASSERT_TRUE(a) << "scene " << n;
    ++scenesPerArea[*a];
  }
  EXPECT_FALSE(areaofscene(0));
  EXPECT_FALSE(areaofscene(119));
  EXPECT_EQ(scenesPerArea.size(), 18u);
  EXPECT_EQ(*areaofscene(92), 11);  // the table's symbols, seen from the stairs hall
  EXPECT_EQ(*areaofscene(93), 12);
  for (int a = 1; a <= kAreaCount; ++a) {
    const MapArea& m = maparea(a);
    EXPECT_EQ(m.number, a);
    EXPECT_EQ(m.hub.has_value(), a != 1);
    EXPECT_EQ(m.unlock.has_value(), a != 1);
    if (a == 1) continue;
    EXPECT_EQ(*areaofscene(info(*m.hub).number), a) << "hub of area " << a;
    EXPECT_EQ(info(*m.unlock).name, "mapunlockpos" + std::to_string(a));
  }
}

// No two tiles overlap, so the order they are drawn in does not matter.
TEST(MapAreas, CoverTilesDoNotOverlap) {
  for (int a = 2; a <= kAreaCount; ++a)
    for (int b = a + 1; b <= kAreaCount; ++b) {
      const Vec2 p = maparea(a).spot, q = maparea(b).spot;
      EXPECT_TRUE(std::abs(p.x - q.x) >= 264 || std::abs(p.y - q.y) >= 148) << a << " and " << b;
    }
}

TEST(MapDrag, EachDeviceClassHoldsTheMapWithinItsLimits) {
  struct Case {
    bool iphonefour, ipad;
    Vec2 in, out;
  };
  const Case cases[] = {
      {false, false, {1200, 50}, {730, 50}},  {false, false, {-300, 50}, {405, 50}},
      {true, false, {1200, 50}, {820, 50}},   {true, false, {-300, 50}, {315, 50}},
      {false, true, {1200, 50}, {870, 50}},   {false, true, {-300, 50}, {265, 50}},
      {true, true, {1200, 900}, {820, 655}},  {false, false, {600, -400}, {600, -20}},
      {false, false, {600, 300}, {600, 300}},
  };
  for (const Case& c : cases) {
    const Vec2 got = clampmap(draglimits(c.iphonefour, c.ipad), c.in);
    EXPECT_EQ(got.x, c.out.x) << c.in.x << ", " << c.in.y;
    EXPECT_EQ(got.y, c.out.y) << c.in.x << ", " << c.in.y;
  }
}

// --- The map screen itself: where the map stands after real touches.

struct MapScreen : ::testing::Test {
  play::Options options = headless();
  play::Session s{options};
  GameState& g() { return s.state(); }
  void open(int scene, const char* model = nullptr, int pixels = 1136) {
    if (model) {
      s.system.model = model;
      s.system.pixels = pixels;
    }
    s.store.saved["settings"]["scene"] = scene;
    s.store.saved["settings"]["mapunlockpos13"] = 1;
    s.launch();
    g().scenes.gotoScene("map");
    g().scenes.settle();
  }
  void settle() {
    for (int i = 0; i < 300 && !g().accepting(); ++i) s.wait(kFrameMs);
  }
  // The map picture is the only image at map size; its parent is the dragged group.
  const Group& group() {
    for (const auto& n : g().room->view().children())
      if (const auto* grp = dynamic_cast<const Group*>(n.get())) return *grp;
    throw std::runtime_error("no map group");
  }
  Vec2 at() { return {group().x, group().y}; }
  const Node& child(const std::string& path) {
    for (const auto& n : group().children()) {
      const auto* img = dynamic_cast<const Image*>(n.get());
      if (img ? img->path() == path : path == "spot") return *n;
    }
    throw std::runtime_error("no " + path);
  }
};

TEST_F(MapScreen, OpensOnThePlayersAreaWithItsTileGoneAndTheSpotOnIt) {
  open(99);  // a close-up of the dragon room, area 13
  settle();
  EXPECT_EQ(at().x, 500);
  EXPECT_EQ(at().y, 50);
  EXPECT_EQ(child("spot").x, 499);
  EXPECT_EQ(child("spot").y, 475);
  EXPECT_EQ(child("images/mapblack13.jpg").alpha, 0);
  EXPECT_EQ(child("images/mapblack12.jpg").alpha, 1);
}

TEST_F(MapScreen, FollowsTheFingerAndStopsAtEachClassesLimits) {
  struct Case {
    const char* model;
    int pixels;
    float right, left;
  };
  for (const Case& c : {Case{nullptr, 1136, 730, 405}, Case{"iPhone4,1", 960, 820, 315},
                        Case{"iPad3,1", 2048, 870, 265}}) {
    SCOPED_TRACE(c.model ? c.model : "widescreen");
    open(1, c.model, c.pixels);
    settle();
    s.dragFrom(600, 300, 650, 330);
    EXPECT_EQ(at().x, 750 > c.right ? c.right : 750);
    EXPECT_EQ(at().y, 80);
    s.dragFrom(100, 300, 1100, 20);  // far right and up: both limits
    EXPECT_EQ(at().x, c.right);
    EXPECT_EQ(at().y, -20);
    s.dragFrom(1100, 100, 10, 630);
    EXPECT_EQ(at().x, c.left);
    EXPECT_EQ(at().y, 510);
    s.dragFrom(500, 20, 500, 630);
    EXPECT_EQ(at().y, 655);
  }
}

TEST_F(MapScreen, ATouchBegunDuringTheFadeMovesTheMapOnlyOnceTheScreenTakesTouches) {
  open(1);
  g().scenes.settle();
  ASSERT_FALSE(g().accepting());
  s.game->touch({Touch::began, 600, 300, 600, 300});
  s.game->touch({Touch::moved, 620, 300, 600, 300});
  EXPECT_EQ(at().x, 700);
  settle();
  s.game->touch({Touch::moved, 640, 310, 600, 300});
  EXPECT_EQ(at().x, 730);  // the whole way, held at the limit
  EXPECT_EQ(at().y, 60);
  s.game->touch({Touch::ended, 640, 310, 600, 300});
}

TEST_F(MapScreen, ATouchOnTheBackArrowLeavesAndDoesNotDrag) {
  open(1);
  settle();
  s.dragFrom(220, 574, 600, 300);
  EXPECT_EQ(at().x, 700);
  EXPECT_EQ(at().y, 50);
  s.wait(900);
  EXPECT_EQ(g().scenes.currentName(), "cell");
}

// --- Journal pages

Unlocked pages(std::initializer_list<int> unlocked) {
  Unlocked u{};
  for (int p : unlocked) u[static_cast<std::size_t>(p - 1)] = true;
  return u;
}

TEST(JournalPages, ATurnPassesOverLockedPagesAndStoresEachItPassesOnTo) {
  struct Case {
    std::initializer_list<int> unlocked;
    int start, direction, shown;
    std::vector<int> passed;
  };
  const Case cases[] = {
      {{1, 2, 5}, 3, +1, 5, {4, 5}},
      {{1, 2, 5}, 6, +1, 1, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1}},
      {{1, 2, 5}, 17, -1, 5, {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5}},
      {{1, 2, 17}, 1, +1, 1, {}},
      {{1, 2, 3}, 2, +1, 2, {}},
      {{1}, 1, +1, 1, {}},
      {{1}, 2, +1, 1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1}},
      // Page 1 locked (the tree door skipped before the armour was seen): still a page to end on.
      {{2, 3}, 1, +1, 2, {2}},
      {{2, 3}, 1, -1, 3, {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
  };
  for (const Case& c : cases) {
    const auto found = searchpage(pages(c.unlocked), c.start, c.direction);
    ASSERT_TRUE(found) << c.start;
    EXPECT_EQ(found->page, c.shown) << c.start << " " << c.direction;
    EXPECT_EQ(found->passed, c.passed) << c.start << " " << c.direction;
  }
  EXPECT_FALSE(searchpage(pages({}), 1, +1));
  EXPECT_EQ(wrapjournalpage(18), 1);
  EXPECT_EQ(wrapjournalpage(0), 17);
  EXPECT_EQ(wrapjournalpage(9), 9);
}

// --- The walkthrough chain

// Every flag owned by one step only: 71 items taken and 41 things done, the last step owning none.
TEST(HintChain, HasItsFiftyTwoPairsEightSinglesAndTheLastStepOver112Flags) {
  std::set<std::string> names;
  int items = 0, keys = 0;
  std::vector<int> singles;
  for (int n = 1; n <= kStepCount; ++n) {
    const HintStep& s = hintstepat(n);
    int owned = 0;
    for (const Flag& f : s.flag) {
      if (f.kind == Flag::none) continue;
      ++owned;
      const std::string name = f.kind == Flag::taken ? std::string(info(f.item).id) + "remove"
                                                     : std::string(info(f.k).name);
      EXPECT_TRUE(names.insert(name).second) << name << " owned twice";
      (f.kind == Flag::taken ? items : keys)++;
    }
    EXPECT_EQ(owned == 0, n == kStepCount) << "step " << n;
    if (owned == 1) singles.push_back(n);
    EXPECT_TRUE(owned != 2 || !s.text[1].empty()) << "step " << n;
  }
  EXPECT_EQ(names.size(), 112u);
  EXPECT_EQ(items, 71);
  EXPECT_EQ(keys, 41);
  EXPECT_EQ(singles, (std::vector<int>{6, 7, 19, 20, 21, 31, 59, 60}));
  EXPECT_EQ(hintstepat(20).skip, Skip::treedoor);
  EXPECT_EQ(hintstepat(21).skip, Skip::shieldroom);
  EXPECT_EQ(hintstepat(31).skip, Skip::spiraldoor);
  EXPECT_EQ(hintstepat(53).skip, Skip::dragonwall);
}

struct HintProgress : ::testing::Test {
  play::Options options = headless();
  play::Session s{options};
  void SetUp() override { s.launch(); }
  GameState& g() { return s.state(); }
  void mark(const Flag& f, int value = 1) {
    if (f.kind == Flag::taken) g().setRemove(f.item, value);
    if (f.kind == Flag::key) g().set(f.k, value);
  }
  void completeUpTo(int step) {
    for (int n = 1; n < step; ++n)
      for (const Flag& f : hintstepat(n).flag) mark(f);
  }
};

// A whole game played in the chain's order: each step applies until its last flag is done.
TEST_F(HintProgress, AGamePlayedInOrderMeetsEveryStepInTurn) {
  for (int n = 1; n < kStepCount; ++n) {
    ASSERT_EQ(hintstep(g()), n);
    const HintStep& st = hintstepat(n);
    mark(st.flag[0]);
    if (st.flag[1].kind != Flag::none) {
      EXPECT_EQ(hintstep(g()), n) << "with hint 1 of step " << n << " done";
      mark(st.flag[1]);
    }
  }
  EXPECT_EQ(hintstep(g()), kStepCount);
}

TEST_F(HintProgress, AFlagLeftBehindHoldsTheChainThereWhateverCameAfter) {
  completeUpTo(kStepCount);
  mark(key(Key::coinindisc), 0);  // the coin taken back out of the unsolved star discs
  EXPECT_EQ(hintstep(g()), 34);
  mark(key(Key::coinindisc));
  mark(taken(Item::hammer), 0);
  EXPECT_EQ(hintstep(g()), 1);
}

// The candle put in the furnace top before it lit the lamp can light it no more.
TEST_F(HintProgress, TheCandleMeltedBeforeTheLampIsLitDoesNotHoldTheChainAtTheLamp) {
  completeUpTo(50);
  EXPECT_FALSE(done(g(), hintstepat(50).flag[0]));
  g().set(Key::candleplaced, 1);
  EXPECT_TRUE(done(g(), hintstepat(50).flag[0]));
  g().setRemove(Item::waximprint, 1);
  EXPECT_EQ(hintstep(g()), 51);
}

// The dragon wall skipped with the statue-room door still sealed: the chain asks for the door,
// whose spell lifts for anyone who has been given the orb, until it is open.
TEST_F(HintProgress, TheDragonWallSkippedBeforeTheStatueDoorKeepsAskingForTheDoor) {
  completeUpTo(53);
  g().set(Key::dragondoorrevealed, 1);
  for (int n = 54; n < kStepCount; ++n)
    for (const Flag& f : hintstepat(n).flag) mark(f);
  EXPECT_EQ(hintstep(g()), 53);
  const std::string text(hintstepat(53).text[0]);
  EXPECT_NE(text.find("given you the orb"), std::string::npos);
  g().set(Key::statuedooropen, 1);
  EXPECT_EQ(hintstep(g()), kStepCount);
}

// --- The hint screen's texts, which a script cannot read: what each place holds and how it shows.

struct HintScreen : HintProgress {
  void open() {
    g().scenes.gotoScene("hints");
    g().scenes.settle();
    for (int i = 0; i < 300 && !g().accepting(); ++i) s.wait(kFrameMs);
  }
  // The upper and lower hint, the first two texts the screen makes.
  const Text& hint(int i) {
    int n = 0;
    for (const auto& c : g().room->view().children())
      if (const auto* t = dynamic_cast<const Text*>(c.get()); t && n++ == i) return *t;
    throw std::runtime_error("no hint text");
  }
  void tapcover(int i) { s.touchAt(568, i == 0 ? 200 : 400); }
};

TEST_F(HintScreen, AHintDoneShowsDimmedAndAnotherShowsFullOnceRevealed) {
  completeUpTo(2);
  g().setRemove(Item::hook, 1);
  open();
  EXPECT_EQ(hint(0).text(), hintstepat(2).text[0]);
  EXPECT_EQ(hint(0).alpha, 0.5f);
  EXPECT_EQ(hint(1).text(), hintstepat(2).text[1]);
  EXPECT_EQ(hint(1).alpha, 0);
  tapcover(1);
  EXPECT_EQ(hint(1).alpha, 1);
  EXPECT_EQ(hint(0).alpha, 0.5f);
}

TEST_F(HintScreen, TheFirstStepKeepsItsWideTextsAndTheOthersWrapNarrower) {
  open();
  tapcover(0);
  EXPECT_EQ(hint(0).text(), hintstepat(1).text[0]);
  EXPECT_EQ(hint(0).alpha, 1);
  EXPECT_GT(hint(0).width(), 500);  // it wraps at 590
  EXPECT_EQ(hint(1).alpha, 0);
}

// One cover over two texts: the spiral door's step reveals both at once, the skip beneath them.
TEST_F(HintScreen, ASingleStepRevealsItsSecondTextBelowWithTheSameTouch) {
  completeUpTo(31);
  open();
  EXPECT_EQ(hint(1).alpha, 0);
  tapcover(0);
  EXPECT_EQ(hint(0).text(), hintstepat(31).text[0]);
  EXPECT_EQ(hint(1).text(), hintstepat(31).text[1]);
  EXPECT_EQ(hint(0).alpha, 1);
  EXPECT_EQ(hint(1).alpha, 1);
}

TEST_F(HintScreen, TheLastStepRevealsTheWayIntoThePortal) {
  completeUpTo(kStepCount);
  open();
  tapcover(1);  // no lower cover
  EXPECT_EQ(hint(0).alpha, 0);
  tapcover(0);
  EXPECT_EQ(hint(0).text(), hintstepat(kStepCount).text[0]);
  EXPECT_EQ(hint(0).alpha, 1);
  EXPECT_EQ(hint(1).alpha, 0);
}

// --- The hint texts

TEST(HintTexts, OneHundredAndTwelveTextsInTheFormOfTheWalkthrough) {
  std::map<std::string_view, std::vector<std::pair<int, int>>> places;
  for (int n = 1; n <= kStepCount; ++n)
    for (int i = 0; i < 2; ++i)
      if (!hintstepat(n).text[i].empty()) places[hintstepat(n).text[i]].push_back({n, i + 1});
  int count = 0;
  for (const auto& [text, at] : places) count += static_cast<int>(at.size());
  EXPECT_EQ(count, 115);
  EXPECT_EQ(places.size(), 112u);
  using Places = std::vector<std::pair<int, int>>;
  EXPECT_EQ(places[hintstepat(23).text[1]], (Places{{23, 2}, {28, 1}}));
  EXPECT_EQ(places[hintstepat(26).text[0]], (Places{{26, 1}, {29, 1}}));
  EXPECT_EQ(places[hintstepat(39).text[1]], (Places{{39, 2}, {41, 1}}));

  for (const auto& [text, at] : places) {
    const std::string t(text);
    const std::string where =
        "step " + std::to_string(at[0].first) + " hint " + std::to_string(at[0].second) + ": " + t;
    EXPECT_GE(t.size(), 24u) << where;
    EXPECT_LE(t.size(), 211u) << where;
    for (char c : t)
      EXPECT_TRUE(c == ' ' || kGlyphOrder.find(c) != std::string_view::npos)
          << where << ": '" << c << "'";
    // Places are named by map area: "scene N", or "room 6" in step 22; two texts name none.
    const bool unnamed = (at[0] == std::pair{24, 2}) || (at[0] == std::pair{31, 2});
    const bool room6 = at[0].first == 22;
    EXPECT_EQ(t.find("scene ") != std::string::npos, !unnamed && !room6) << where;
    EXPECT_TRUE(!room6 || t.find("room 6") != std::string::npos) << where;
  }
}

// A text fits when it keeps to its half of the panel: the upper one below the heading and above
// the middle, the lower one below the middle and above the more-help button, or above the skip
// button that shows with it. Lines never pass the wrap width.
TEST(HintTexts, EveryTextFitsItsPlaceOnEveryDeviceClass) {
  auto font = makeCustomFont();
  for (float scale : {kFontScale, kFontScaleIpad}) {
    font->setScale(scale);
    for (int n = 1; n <= kStepCount; ++n) {
      const HintStep& s = hintstepat(n);
      for (int i = 0; i < 2; ++i) {
        if (s.text[i].empty()) continue;
        const float wrap = n == 1 ? kTextWrap : 500;
        const auto lay =
            font->layout(std::string(s.text[i]), wrap, false, kTextCharSpacing, kTextLineSpacing);
        const float centre = i == 0 ? 200 : 400, half = lay.height * scale / 2;
        float bottom = i == 0 ? 296 : 536;
        if (i == 1 && n == 31) bottom = 480 - 22 - 4;  // the spiral door's skip button
        if (i == 1 && n == 53) bottom = 510 - 22 - 4;  // the dragon wall's
        const std::string where = "step " + std::to_string(n) + " hint " + std::to_string(i + 1) +
                                  " at scale " + std::to_string(scale) + ", " +
                                  std::to_string(lay.lines) + " lines";
        EXPECT_LE(lay.width * scale, wrap) << where;
        EXPECT_GE(centre - half, i == 0 ? 100 : 304) << where;
        EXPECT_LE(centre + half, bottom) << where;
      }
    }
  }
}

}  // namespace
}  // namespace tv::aids
