// The knight hall's puzzle rules: which arrangement wakes the rune door, the symbol over each
// statue, and what a tap on a statue takes or places, also over long runs of taps.

#include <gtest/gtest.h>

#include <random>

#include "rooms/knights/rules.hpp"

namespace tv::rooms {
namespace {

constexpr Hall kNewGame = {{{true, false}, {true, false}, {false, true}, {false, true}}};

TEST(KnightRules, OnlyTheOneArrangementWakesTheDoor) {
  EXPECT_TRUE(winningset(kWinningHall));
  EXPECT_FALSE(winningset(kNewGame));
  // Each single arm out of place keeps the door asleep.
  for (int statue = 0; statue < 4; ++statue) {
    for (bool shield : {false, true}) {
      Hall h = kWinningHall;
      Arms& a = h[statue];
      (shield ? a.shield : a.sword) = !(shield ? a.shield : a.sword);
      EXPECT_FALSE(winningset(h)) << "statue " << statue << (shield ? " shield" : " sword");
    }
  }
  // Front left empty, back left a sword, back right both, front right a shield.
  EXPECT_EQ(statuesymbol(kWinningHall[0]), Symbol::circle);
  EXPECT_EQ(statuesymbol(kWinningHall[1]), Symbol::line);
  EXPECT_EQ(statuesymbol(kWinningHall[2]), Symbol::cross);
  EXPECT_EQ(statuesymbol(kWinningHall[3]), Symbol::dot);
}

TEST(KnightRules, AStatueTapTakesOrPlacesByTheseRules) {
  using enum Item;
  const StatueTap nothing{};
  auto take = [](Item i) { return StatueTap{StatueTap::take, i}; };
  auto place = [](Item i) { return StatueTap{StatueTap::place, i}; };
  struct Case {
    const char* what;
    Arms statue;
    Hands hands;
    StatueTap result;
  };
  const Case cases[] = {
      {"both held: the shield comes first", {true, true}, {}, take(shieldone)},
      {"sword only", {false, true}, {}, take(swordone)},
      {"shieldone in the bar gives shieldtwo", {true, false}, {none, true}, take(shieldtwo)},
      {"shieldone back from use gives shieldone",
       {true, false},
       {none, false, true},
       take(shieldone)},
      {"swordone held gives swordtwo", {false, true}, {none, false, false, true}, take(swordtwo)},
      {"both shields held: no shield and no sword either",
       {true, true},
       {none, true, true},
       nothing},
      {"both swords held", {false, true}, {none, false, false, true, true}, nothing},
      {"another item counts as none", {true, false}, {hook}, take(shieldone)},
      {"empty statue", {false, false}, {}, nothing},
      {"empty statue with another item", {false, false}, {hook}, nothing},
      {"a shield onto a statue without one",
       {false, true},
       {shieldtwo, false, true},
       place(shieldtwo)},
      {"a sword onto a shield-only statue",
       {true, false},
       {swordone, false, false, true},
       place(swordone)},
      {"a shield onto a shield is refused", {true, false}, {shieldone, true}, nothing},
      {"also when the statue has a sword too", {true, true}, {shieldone, true}, nothing},
      {"a sword onto a sword is refused, nothing is taken",
       {true, true},
       {swordtwo, false, false, false, true},
       nothing},
  };
  for (const Case& c : cases) EXPECT_EQ(statuetap(c.statue, c.hands), c.result) << c.what;
}

// Plays taps on the hall with a model of the bar, as the close-ups do.
struct Play {
  Hall hall = kNewGame;
  Hands hands;

  bool& held(Item i) {
    switch (i) {
      case Item::shieldone: return hands.shieldone;
      case Item::shieldtwo: return hands.shieldtwo;
      case Item::swordone: return hands.swordone;
      default: return hands.swordtwo;
    }
  }
  void tap(int statue, Item selected) {
    hands.selected = selected;
    const StatueTap t = statuetap(hall[statue], hands);
    const bool shield = t.item == Item::shieldone || t.item == Item::shieldtwo;
    bool& kind = shield ? hall[statue].shield : hall[statue].sword;
    if (t.kind == StatueTap::take) {
      ASSERT_TRUE(kind) << "taken from a statue that has none";
      ASSERT_FALSE(held(t.item)) << "handed out an id already held";
      kind = false;
      held(t.item) = true;
    } else if (t.kind == StatueTap::place) {
      ASSERT_EQ(t.item, selected);
      ASSERT_FALSE(kind) << "placed a second of a kind";
      ASSERT_TRUE(held(t.item));
      kind = true;
      held(t.item) = false;
    }
  }
  int count(bool shield) {
    int n = shield ? hands.shieldone + hands.shieldtwo : hands.swordone + hands.swordtwo;
    for (Arms a : hall) n += shield ? a.shield : a.sword;
    return n;
  }
};

TEST(KnightRules, SixTapsFromANewGameWakeTheDoor) {
  using enum Item;
  Play p;
  p.tap(0, none);       // front left: shieldone
  p.tap(1, none);       // back left: shieldtwo
  p.tap(3, none);       // front right: swordone
  p.tap(1, swordone);   // onto the back left
  p.tap(2, shieldone);  // one shield on each right-hand statue
  p.tap(3, shieldtwo);
  EXPECT_TRUE(winningset(p.hall));
}

TEST(KnightRules, LongRunsOfTapsNeverMakeOrLoseAnArm) {
  std::mt19937 rng(8);
  const Item choices[] = {Item::none,      Item::hook,     Item::shieldone,
                          Item::shieldtwo, Item::swordone, Item::swordtwo};
  for (int run = 0; run < 50; ++run) {
    Play p;
    for (int i = 0; i < 200; ++i) {
      Item selected = choices[rng() % 6];
      // Only an item in the bar can be selected.
      if (selected != Item::none && selected != Item::hook && !p.held(selected))
        selected = Item::none;
      p.tap(static_cast<int>(rng() % 4), selected);
      if (testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(p.count(true), 2);
      ASSERT_EQ(p.count(false), 2);
    }
  }
}

}  // namespace
}  // namespace tv::rooms
