// The tree door's symbol discs: which symbols face the player, how a turn plays, what glows, and
// when the door opens.

#include <gtest/gtest.h>

#include "rooms/tree/rules.hpp"

namespace tv::rooms::discs {
namespace {

Symbols on(std::initializer_list<int> numbers) {
  Symbols s{};
  for (int n : numbers) s[n - 1] = true;
  return s;
}

TEST(TreeDiscs, EachPositionShowsTwoSymbolsAndEverySymbolFacesOnce) {
  const Facing expected[] = {{2, 1}, {4, 3}, {5, 6}, {7, 8}};
  Symbols seen{};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(symbolAt(p, true), expected[p - 1].upper) << "position " << p;
    EXPECT_EQ(symbolAt(p, false), expected[p - 1].lower) << "position " << p;
    for (bool upper : {true, false}) {
      EXPECT_FALSE(seen[symbolAt(p, upper) - 1]) << "symbol " << symbolAt(p, upper) << " twice";
      seen[symbolAt(p, upper) - 1] = true;
    }
  }
  EXPECT_EQ(seen, on({1, 2, 3, 4, 5, 6, 7, 8}));
}

// Four pulls play the clip through once, each turn ending where the next position rests.
TEST(TreeDiscs, FourTurnsPlayTheClipOnceAndComeBackToTheStart) {
  int p = 1, frame = 0;
  for (int pull = 1; pull <= 4; ++pull) {
    const Frames turn = turnFrames(p);
    EXPECT_EQ(turn.first, frame + 1) << "pull " << pull;
    EXPECT_EQ(turn.last - turn.first, 5) << "pull " << pull;
    frame = turn.last;
    p = nextPosition(p);
    if (p != 1) {
      EXPECT_EQ(restFrame(p), frame) << "position " << p;
    }
  }
  EXPECT_EQ(p, 1);
  EXPECT_EQ(frame, 24);
  EXPECT_EQ(restFrame(1), 0);  // the room's picture shows the first position
}

TEST(TreeDiscs, OnlySymbolsThatAreOnAndFaceThePlayerGlow) {
  struct Case {
    int position;
    Symbols symbols, lit;
  };
  const Case cases[] = {
      {1, {}, {}},
      {1, on({1, 2, 3, 4, 5, 6, 7, 8}), on({1, 2})},
      {2, on({3}), on({3})},
      {3, on({3}), {}},  // still on, but turned away
      {3, on({5, 6, 8}), on({5, 6})},
      {4, on({1, 7}), on({7})},
  };
  for (const Case& c : cases) EXPECT_EQ(glowing(c.position, c.symbols), c.lit) << c.position;
}

TEST(TreeDiscs, TheDoorOpensOnExactlyTheArmourSymbolsOnceTheyHaveBeenSeen) {
  struct Case {
    Symbols left, right;
    bool clueseen, opens;
  };
  const Case cases[] = {
      {on({3, 5}), on({4, 6}), true, true},
      {on({3, 5}), on({4, 6}), false, false},    // not yet seen on the armour
      {on({1, 3, 5}), on({4, 6}), true, false},  // one symbol too many
      {on({3, 5}), on({4, 6, 8}), true, false},
      {on({3}), on({4, 6}), true, false},     // one missing
      {on({4, 6}), on({3, 5}), true, false},  // the discs swapped
      {on({1, 2, 3, 4, 5, 6, 7, 8}), on({1, 2, 3, 4, 5, 6, 7, 8}), true, false},
      {{}, {}, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dooropens(c.left, c.right, c.clueseen), c.opens) << &c - cases;
}

}  // namespace
}  // namespace tv::rooms::discs
