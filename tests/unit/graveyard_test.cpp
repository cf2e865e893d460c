// The graveyard's puzzle rules: the geared star discs and what a touch on either disc does, the
// grave and the tombstone, the lion statue and the stone compartment.

#include <gtest/gtest.h>

#include <cmath>

#include "rooms/graveyard/rules.hpp"

namespace tv::rooms::graveyard {
namespace {

using enum Item;

// Starting from the default discs, both at position 1, this checks three things in turn: with no
// coin a turn moves both discs, with the coin in it moves the left alone, and position 8 wraps
// round to 1.
TEST(GraveyardRules, FreeDiscsTurnTogetherAndTheCoinHoldsTheRightOne) {
  Discs d{};
  d = turned(d);
  EXPECT_EQ(d.left, 2);
  EXPECT_EQ(d.right, 2);
  d.coin = true;
  d = turned(d);
  EXPECT_EQ(d.left, 3);
  EXPECT_EQ(d.right, 2);
  // Assigning the whole struct also puts the coin back to its default, out, so the right disc is
  // free again and wraps along with the left.
  d = {8, 8};
  d = turned(d);
  EXPECT_EQ(d.left, 1);
  EXPECT_EQ(d.right, 1);
  // Each turn is an eighth on from the rest angle; the turn from 8 ends on the full turn.
  for (int p = 1; p <= kDiscPositions; ++p) {
    EXPECT_FLOAT_EQ(discturnend(p), discangle(p) + 45);
    // The end angle is not wrapped, so an animation can run forwards through it: from 8 it is 315
    // + 45 = 360, which reduces to 0, the rest angle of position 1.
    EXPECT_FLOAT_EQ(std::fmod(discturnend(p), 360.0f), discangle(nextdisc(p)));
  }
}

TEST(GraveyardRules, TheDiscsOpenOnlyWithLeftAtOneRightAtFiveGemAndCoin) {
  EXPECT_TRUE(discsopen({1, 5, true, true}));
  EXPECT_FALSE(discsopen({1, 5, true, false}));
  EXPECT_FALSE(discsopen({1, 5, false, true}));
  EXPECT_FALSE(discsopen({2, 5, true, true}));
  EXPECT_FALSE(discsopen({1, 4, true, true}));
  // With the coin out no turn can open them, since the coin is part of the answer.
  Discs d{1, 1, false, true};
  // Both discs start at 1 and move together, so they stay equal and can never stand at 1 and 5.
  // Sixty-four turns go through the cycle of eight positions eight times.
  for (int i = 0; i < 64; ++i) {
    d = turned(d);
    EXPECT_FALSE(discsopen(d));
  }
}

// Plays the whole solution in order. The tap rules take the discs and report an action without
// changing them, so the test applies each answer itself before the next tap.
TEST(GraveyardRules, FromANewGameFourTurnsTheCoinAndFourLeftTurnsSolve) {
  Discs d{};
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(rightdisctap(d, true, none), RightDiscTap::turn);
    d = turned(d);
  }
  EXPECT_EQ(d.left, 5);
  EXPECT_EQ(d.right, 5);
  // The coin has to go in while the right disc stands at 5, because from then on that disc is held
  // there.
  ASSERT_EQ(rightdisctap(d, true, coin), RightDiscTap::putcoin);
  d.coin = true;
  ASSERT_EQ(rightdisctap(d, true, liongem), RightDiscTap::setgem);
  d.gem = true;
  for (int i = 0; i < 4; ++i) {
    // Checked before each turn, so opening early at left 5, 6, 7 or 8 would fail; the fourth turn
    // wraps the left disc to 1.
    EXPECT_FALSE(discsopen(d));
    ASSERT_EQ(leftdisctap(d, false, true, liongem), LeftDiscTap::turn);
    d = turned(d);
  }
  EXPECT_EQ(d.right, 5);
  EXPECT_TRUE(discsopen(d));
}

TEST(GraveyardRules, EachDiscAnswersByStageReadinessAndSelection) {
  // The values are left, right, coin, gem and a last flag set for the solved stage alone; those
  // left out keep their defaults.
  const Discs fresh{}, coined{3, 5, true}, solved{1, 5, true, true, true};
  struct Case {
    const char* stage;
    Discs d;
    bool ready;
    Item selected;
    RightDiscTap right;
    LeftDiscTap left;  // with the star still in place
  };
  // Readiness holds back turning and placing the coin, but not taking the star: the last row still
  // expects takestar on the left while the right disc answers nothing.
  const Case cases[] = {
      {"fresh", fresh, true, none, RightDiscTap::turn, LeftDiscTap::turn},
      {"fresh", fresh, true, coin, RightDiscTap::putcoin, LeftDiscTap::nothing},
      {"fresh", fresh, true, liongem, RightDiscTap::setgem, LeftDiscTap::turn},
      {"fresh", fresh, true, shovel, RightDiscTap::turn, LeftDiscTap::turn},
      {"settling", fresh, false, none, RightDiscTap::nothing, LeftDiscTap::nothing},
      {"settling", fresh, false, coin, RightDiscTap::nothing, LeftDiscTap::nothing},
      {"coin in", coined, true, none, RightDiscTap::takecoin, LeftDiscTap::turn},
      {"coin in", coined, true, liongem, RightDiscTap::setgem, LeftDiscTap::turn},
      {"solved", solved, true, none, RightDiscTap::wontbudge, LeftDiscTap::takestar},
      {"solved", solved, true, liongem, RightDiscTap::wontbudge, LeftDiscTap::takestar},
      {"solved, settling", solved, false, none, RightDiscTap::nothing, LeftDiscTap::takestar},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rightdisctap(c.d, c.ready, c.selected), c.right)
        << c.stage << " " << position(c.selected);
    EXPECT_EQ(leftdisctap(c.d, false, c.ready, c.selected), c.left)
        << c.stage << " " << position(c.selected);
  }
  // With the star gone the left disc has nothing more to give, even when solved and ready.
  EXPECT_EQ(leftdisctap(solved, true, true, none), LeftDiscTap::nothing);
}

TEST(GraveyardRules, TheGraveIsDugThenGivesTheChiselOnce) {
  struct Case {
    bool dug, chiseltaken;
    Item selected;
    GraveTap result;
  };
  // Before digging, the selected item decides between dig and dugrecently. Once dug, the chisel
  // comes out whether or not an item is selected.
  const Case cases[] = {
      {false, false, none, GraveTap::dugrecently},
      {false, false, dampcloth, GraveTap::dugrecently},
      {false, false, shovel, GraveTap::dig},
      {true, false, none, GraveTap::takechisel},
      {true, false, dampcloth, GraveTap::takechisel},
      {true, true, none, GraveTap::nothing},
      {true, true, knife, GraveTap::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gravetap(c.dug, c.chiseltaken, c.selected), c.result)
        << c.dug << c.chiseltaken << " " << position(c.selected);
  EXPECT_EQ(tombstonetap(false, dampcloth), StoneTap::wash);
  EXPECT_EQ(tombstonetap(false, knife), StoneTap::grimy);
  EXPECT_EQ(tombstonetap(true, none), StoneTap::glowing);
}

TEST(GraveyardRules, TheLionsEyeAndVaseAnswerTheirOwnItemOnly) {
  // The eye and the vase are each also tried with the item meant for the other, which must get a
  // remark instead of the action.
  EXPECT_EQ(eyetap(false, chisel), EyeTap::chisel);
  EXPECT_EQ(eyetap(false, filledgoblet), EyeTap::gemineye);
  EXPECT_EQ(eyetap(true, none), EyeTap::nothing);
  EXPECT_EQ(vasetap(false, false, filledgoblet), VaseTap::pour);
  EXPECT_EQ(vasetap(false, false, chisel), VaseTap::ornatevase);
  EXPECT_EQ(vasetap(true, false, none), VaseTap::nothing);
  // The filled goblet is still selected here, so this shows that the earlier pour cannot be
  // repeated.
  EXPECT_EQ(vasetap(true, true, filledgoblet), VaseTap::nothing);
}

TEST(GraveyardRules, TheCompartmentNeedsItsHandleAndOpensOnceAVisit) {
  struct Case {
    bool handle, lidopen, chalicetaken;
    Item selected;
    CompartmentTap result;
  };
  // The rows follow the stages in order: handle missing, handle fitted, lid open, chalice taken.
  // With the handle already fitted, a selected drainrod opens the lid like an empty hand.
  const Case cases[] = {
      {false, false, false, none, CompartmentTap::nohandle},
      {false, false, false, chalice, CompartmentTap::nohandle},
      {false, false, false, drainrod, CompartmentTap::fithandle},
      {true, false, false, none, CompartmentTap::openlid},
      {true, false, false, drainrod, CompartmentTap::openlid},
      {true, true, false, none, CompartmentTap::takechalice},
      {true, true, true, none, CompartmentTap::nothing},
      {true, true, true, drainrod, CompartmentTap::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(compartmenttap(c.handle, c.lidopen, c.chalicetaken, c.selected), c.result)
        << c.handle << c.lidopen << c.chalicetaken << " " << position(c.selected);
}

}  // namespace
}  // namespace tv::rooms::graveyard
