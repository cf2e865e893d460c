// The spike room's puzzle rules: what a tap on the catapult, the boulder door and the drain does
// for the stored state and the item selected, and the disc spinner's turns and lock.

#include <gtest/gtest.h>

#include <cmath>

#include "rooms/spike/rules.hpp"

namespace tv::rooms::spike {
namespace {

using enum Item;

TEST(SpikeRules, TheCatapultAnswersEachStageAsItsPartsAllow) {
  // The values run in the order wheel, rope, crank count, loaded, fired. The count is already 1
  // when only the rope is fitted, and 8 is the full draw.
  const Catapult bare{}, wheelonly{true, false, 0}, ropeonly{false, true, 1},
      cranking{true, true, 4}, drawn{true, true, 8}, loaded{true, true, 8, true},
      fired{true, true, 8, true, true};
  struct Case {
    const char* stage;
    Catapult c;
    Item selected;
    CatapultTap result;
  };
  // The wheel and the rope can be fitted in either order. A lone wheel still turns idly, while a
  // lone rope gives nothing to an empty hand. With both fitted and the arm not yet drawn, a tap
  // cranks even with the stone selected, and at 8 it opens the bucket whatever these rows select.
  // After firing, selecting the wheel again does not refit it.
  const Case cases[] = {
      {"bare", bare, none, CatapultTap::missingparts},
      {"bare", bare, shovel, CatapultTap::missingparts},
      {"bare", bare, turnwheel, CatapultTap::fitwheel},
      {"bare", bare, catapultrope, CatapultTap::fitrope},
      {"wheel only", wheelonly, none, CatapultTap::idleturn},
      {"wheel only", wheelonly, largestone, CatapultTap::idleturn},
      {"wheel only", wheelonly, catapultrope, CatapultTap::fitrope},
      {"rope only", ropeonly, none, CatapultTap::nothing},
      {"rope only", ropeonly, largestone, CatapultTap::nothing},
      {"rope only", ropeonly, turnwheel, CatapultTap::fitwheel},
      {"cranking", cranking, none, CatapultTap::crank},
      {"cranking", cranking, largestone, CatapultTap::crank},
      {"cranking at 7", {true, true, 7}, none, CatapultTap::crank},
      {"drawn", drawn, none, CatapultTap::openbucket},
      {"drawn", drawn, largestone, CatapultTap::openbucket},
      {"loaded", loaded, none, CatapultTap::fire},
      {"fired", fired, none, CatapultTap::nothing},
      {"fired", fired, turnwheel, CatapultTap::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(catapulttap(c.c, c.selected), c.result) << c.stage << " " << position(c.selected);
}

// The count goes from 1 to 8, so seven taps answer crank and the eighth answers openbucket. The
// loop raises the count itself, because catapulttap only says what a tap means and leaves the
// change to its caller.
TEST(SpikeRules, SevenCranksFromTheFittedRopeDrawTheArmFully) {
  Catapult c{true, true, 1};
  int cranks = 0;
  while (catapulttap(c, none) == CatapultTap::crank) {
    ++c.crank;
    ++cranks;
  }
  EXPECT_EQ(cranks, 7);
  EXPECT_EQ(c.crank, kFullDraw);
  EXPECT_EQ(catapulttap(c, none), CatapultTap::openbucket);
}

TEST(SpikeRules, TheBoulderDoorGoesFromSpikesToStoneToRubbleToKey) {
  // Each stage keeps the flags of the one before and sets one more, so the flags are filled from
  // left to right.
  const BoulderDoor guarded{}, wedged{true}, stonegone{true, true}, rubble{true, true, true},
      open{true, true, true, true};
  struct Case {
    const char* stage;
    BoulderDoor d;
    bool spikesready;
    Item selected;
    DoorTap result;
  };
  // The spikes matter in the guarded rows alone: ready, they trap the player, otherwise the tap
  // does nothing. The radiant key has no effect until the rubble stage, so selecting it early
  // neither skips the stone nor avoids the trap. Once open, the door answers the same with or
  // without it.
  const Case cases[] = {
      {"guarded", guarded, true, none, DoorTap::trap},
      {"guarded", guarded, true, radiantkey, DoorTap::trap},
      {"guarded, spikes up", guarded, false, none, DoorTap::nothing},
      {"wedged", wedged, true, none, DoorTap::takestone},
      {"wedged", wedged, true, radiantkey, DoorTap::takestone},
      {"stone gone", stonegone, true, radiantkey, DoorTap::wedged},
      {"stone gone", stonegone, false, none, DoorTap::wedged},
      {"rubble", rubble, true, none, DoorTap::locked},
      {"rubble", rubble, true, knife, DoorTap::locked},
      {"rubble", rubble, true, radiantkey, DoorTap::unlock},
      {"open", open, true, none, DoorTap::door},
      {"open", open, true, radiantkey, DoorTap::door},
  };
  for (const Case& c : cases)
    EXPECT_EQ(boulderdoortap(c.d, c.spikesready, c.selected), c.result)
        << c.stage << " " << position(c.selected);
}

TEST(SpikeRules, TheDrainTakesItsFourItemsOnlyOnceFlooded) {
  // The flags are flooded, rope gone and bar sawn. The last two are independent: the bar can be
  // sawn with the rope still there, and the rope can go while the bar is whole.
  const Drain dry{}, flooded{true}, ropegone{true, true}, sawn{true, false, true};
  struct Case {
    const char* stage;
    Drain d;
    Item selected;
    DrainTap result;
  };
  // Being dry outranks any item tried here. Once flooded, cloth and horn can be dipped through
  // whole bars, but the chalice needs the bar sawn first. Before that it gives nothing, unlike an
  // empty hand or the coin, which bring the remark about the thick bars.
  const Case cases[] = {
      {"dry", dry, none, DrainTap::barelysee},
      {"dry", dry, cloth, DrainTap::barelysee},
      {"dry", dry, saw, DrainTap::barelysee},
      {"flooded", flooded, none, DrainTap::barstoothick},
      {"flooded", flooded, coin, DrainTap::barstoothick},
      {"flooded", flooded, cloth, DrainTap::dipcloth},
      {"flooded", flooded, horn, DrainTap::diphorn},
      {"flooded", flooded, saw, DrainTap::sawbar},
      {"flooded", flooded, chalice, DrainTap::nothing},
      {"rope gone", ropegone, none, DrainTap::nothing},
      {"rope gone", ropegone, saw, DrainTap::sawbar},
      {"sawn", sawn, none, DrainTap::nothing},
      {"sawn", sawn, chalice, DrainTap::dipchalice},
      {"sawn", sawn, horn, DrainTap::diphorn},
  };
  for (const Case& c : cases)
    EXPECT_EQ(draintap(c.d, c.selected), c.result) << c.stage << " " << position(c.selected);
}

// Trying all four starting places shows that nextspin has no dead end and no shorter cycle hidden
// behind one start.
TEST(SpikeRules, EachSpinnerDiscTurnsAQuarterClockwiseAndComesRoundInFour) {
  for (int start = 1; start <= 4; ++start) {
    int p = start;
    for (int i = 0; i < 4; ++i) {
      const int next = nextspin(p);
      // Every turn ends a quarter on from where the disc rests, the last one on a full turn.
      EXPECT_FLOAT_EQ(spinturnend(p), spinangle(p) + 90);
      // The remainder is needed for the turn that ends at 360, since the disc then rests at 0.
      EXPECT_FLOAT_EQ(std::fmod(spinturnend(p), 360.0f), spinangle(next));
      p = next;
    }
    EXPECT_EQ(p, start);
  }
  // Together with the checks above, this puts place 4 at 270 degrees. Its turn runs on to 360 and
  // not back to 0, so the disc keeps turning the same way.
  EXPECT_FLOAT_EQ(spinturnend(4), 360);
}

// The discs start at 1, 2 and 3. The checks between turns show that a right middle disc is not
// enough and that the bottom one is still wrong a turn short.
TEST(SpikeRules, TheNewGameSpinnerOpensAfterThreeMiddleAndTwoBottomTurns) {
  int top = 1, middle = 2, bottom = 3;
  EXPECT_FALSE(spinneropens(top, middle, bottom));
  for (int i = 0; i < 3; ++i) middle = nextspin(middle);
  EXPECT_FALSE(spinneropens(top, middle, bottom));
  bottom = nextspin(bottom);
  EXPECT_FALSE(spinneropens(top, middle, bottom));
  bottom = nextspin(bottom);
  EXPECT_TRUE(spinneropens(top, middle, bottom));
  // The top disc is never turned on the way to the solution, so only this line shows that its
  // place counts too.
  EXPECT_FALSE(spinneropens(nextspin(top), middle, bottom));
}

}  // namespace
}  // namespace tv::rooms::spike
