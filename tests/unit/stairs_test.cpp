// The stairs hall's and the statue room's puzzle rules: what a tap on the lever, the mask, the pit,
// the chest, the net, the ball, the cage and its lock, the door, the lamp and the sundial does,
// for the stored state and the item selected.

#include <gtest/gtest.h>

#include "rooms/stairs/rules.hpp"

namespace tv::rooms::stairs {
namespace {

using enum Item;

// The flags count in the order ready, mask, net, caught: an earlier one can settle the answer
// before a later one matters. A lever that isn't ready outranks everything else, and a shut mask
// outranks the net.
TEST(StairsRules, TheLeverDropsANuggetOnlyFromTheOpenMaskAndTheNetCatchesTheFirst) {
  // The four bools stand in the order of leverpull's parameters. Two of them swapped in a row
  // would still compile and quietly test another state.
  struct Case {
    bool ready, mask, net, caught;
    LeverPull result;
  };
  const Case cases[] = {
      {true, false, false, false, LeverPull::popup},
      // The net alone catches nothing while the mask is shut.
      {true, false, true, false, LeverPull::popup},
      {true, true, false, false, LeverPull::drop},
      {true, true, true, false, LeverPull::catchnugget},
      {true, true, true, true, LeverPull::empty},
      // Still swinging back, the lever answers nothing, whatever the state.
      {false, true, true, false, LeverPull::nothing},
      {false, false, false, false, LeverPull::nothing},
      {false, true, true, true, LeverPull::nothing},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure. The flags print as
  // words run together in field order, so the drop row reads truetruefalsefalse.
  for (const Case& c : cases)
    EXPECT_EQ(leverpull(c.ready, c.mask, c.net, c.caught), c.result)
        << c.ready << c.mask << c.net << c.caught;
}

TEST(StairsRules, TheMaskAndThePitTakeOnlyTheirOwnItemAndTheNuggetOnce) {
  // The item counts only while the first flag is false. Once it is true, even the crystal gets
  // nothing, so the eye can't be set twice.
  EXPECT_EQ(masktap(false, crystal), MaskTap::seteye);
  EXPECT_EQ(masktap(false, none), MaskTap::look);
  EXPECT_EQ(masktap(false, pitnet), MaskTap::look);
  EXPECT_EQ(masktap(true, crystal), MaskTap::nothing);
  EXPECT_EQ(masktap(true, none), MaskTap::nothing);

  struct Case {
    bool net, caught, taken;
    Item selected;
    PitTap result;
  };
  // The rows follow the pit's stages: no net, net spread, nugget caught, nugget taken. The
  // selected item decides only the first stage; later a candle in hand takes the nugget just as an
  // empty hand does.
  const Case cases[] = {
      {false, false, false, pitnet, PitTap::spreadnet},
      {false, false, false, none, PitTap::look},
      {false, false, false, crystal, PitTap::look},
      {true, false, false, none, PitTap::nothing},
      {true, false, false, pitnet, PitTap::nothing},
      {true, true, false, none, PitTap::takenugget},
      {true, true, false, candle, PitTap::takenugget},
      {true, true, true, none, PitTap::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pittap(c.net, c.caught, c.taken, c.selected), c.result)
        << c.net << c.caught << c.taken << position(c.selected);
}

TEST(StairsRules, TheChestOpensToTheImprintAndGivesTheBellowsOnceItHasOpened) {
  struct Case {
    bool opened, ready, bellowstaken;
    Item selected;
    ChestTap result;
  };
  // The selected item matters only while opened is false. After that ready and bellowstaken
  // decide: with opened true, ready false gives nothing, ready true gives the bellows, and
  // bellowstaken true ends it.
  const Case cases[] = {
      {false, true, false, none, ChestTap::locked},
      {false, true, false, candle, ChestTap::locked},
      {false, true, false, waximprint, ChestTap::pressimprint},
      // Opening: nothing until it stands open.
      {true, false, false, none, ChestTap::nothing},
      {true, true, false, none, ChestTap::takebellows},
      {true, true, false, scroll, ChestTap::takebellows},
      {true, true, true, none, ChestTap::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chesttap(c.opened, c.ready, c.bellowstaken, c.selected), c.result)
        << c.opened << c.ready << c.bellowstaken << position(c.selected);
  // The second flag has no effect until the first is set: alone it leaves frame 0, while with the
  // first it moves the chest from frame 5 to 6.
  EXPECT_EQ(chestframe(false, false), 0);
  EXPECT_EQ(chestframe(false, true), 0);
  EXPECT_EQ(chestframe(true, false), 5);
  EXPECT_EQ(chestframe(true, true), 6);
}

TEST(StairsRules, TheNetFallsToTheShardAndTheBallWakesToTheRingOnce) {
  EXPECT_EQ(nettap(false, potteryshard), NetTap::cut);
  EXPECT_EQ(nettap(false, none), NetTap::look);
  EXPECT_EQ(nettap(false, scroll), NetTap::look);
  // After the cut the item no longer counts, and the tap leads on to the cage instead of falling
  // silent as the ball does below.
  EXPECT_EQ(nettap(true, none), NetTap::tocage);
  EXPECT_EQ(nettap(true, potteryshard), NetTap::tocage);

  EXPECT_EQ(balltap(false, statuering), BallTap::setring);
  EXPECT_EQ(balltap(false, none), BallTap::look);
  EXPECT_EQ(balltap(false, bracelet), BallTap::look);
  EXPECT_EQ(balltap(true, none), BallTap::nothing);
  EXPECT_EQ(balltap(true, statuering), BallTap::nothing);
}

TEST(StairsRules, TheCageGivesNetThenLockThenCrystalAndReplaysItsOpeningUntilThen) {
  struct Case {
    bool nettaken, unlocked, ready, crystaltaken;
    CageTap result;
  };
  // A taken net is needed before the lock comes into play, and crystaltaken is what separates the
  // last two rows: the same open cage yields the crystal once, then nothing.
  const Case cases[] = {
      {false, false, true, false, CageTap::takenet},
      {true, false, true, false, CageTap::tolock},
      // While the cage opens the crystal is not there yet.
      {true, true, false, false, CageTap::nothing},
      {true, true, true, false, CageTap::takecrystal},
      {true, true, true, true, CageTap::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cagetap(c.nettaken, c.unlocked, c.ready, c.crystaltaken), c.result)
        << c.nettaken << c.unlocked << c.ready << c.crystaltaken;

  // Coming back to an unlocked cage plays the opening again as long as the crystal is still
  // inside; only with both flags set does it simply stand open.
  EXPECT_EQ(cagearrival(false, false), CageArrival::closed);
  EXPECT_EQ(cagearrival(true, false), CageArrival::replayopening);
  EXPECT_EQ(cagearrival(true, true), CageArrival::open);

  EXPECT_EQ(locktap(false, talons), LockTap::unlock);
  EXPECT_EQ(locktap(false, none), LockTap::look);
  EXPECT_EQ(locktap(false, goldkey), LockTap::look);
  EXPECT_EQ(locktap(true, none), LockTap::nothing);
}

TEST(StairsRules, TheSpellGivesWayToTheOrbAndThenTheDoorToTheGoldKey) {
  // The sealed and flashed rows expect different results though only spellready is named, so the
  // table relies on its default being true. Designated initializers must also follow the order of
  // StatueDoor's fields, so reordering those stops this compiling.
  const StatueDoor sealed{}, flashed{.spellready = false};
  const StatueDoor withorb{.orbgiven = true};
  const StatueDoor lifted{.spelllifted = true, .orbgiven = true};
  const StatueDoor unlocked{.spelllifted = true, .open = true, .orbgiven = true};
  const StatueDoor replayed{.spelllifted = true, .open = true, .shown = true, .orbgiven = true};
  struct Case {
    const char* what;
    StatueDoor d;
    Item selected;
    DoorTap result;
  };
  // Each stage hides the later ones: the gold key is ignored until the spell is lifted, and once
  // the door is open the key no longer counts. Then shown alone decides, false giving the replay
  // and true letting the player in.
  const Case cases[] = {
      {"sealed, no orb", sealed, none, DoorTap::spellholds},
      {"sealed, the gold key counts for nothing", sealed, goldkey, DoorTap::spellholds},
      {"sealed, just flashed", flashed, none, DoorTap::nothing},
      {"the orb given, nothing selected", withorb, none, DoorTap::liftspell},
      {"the orb given, the gold key selected", withorb, goldkey, DoorTap::liftspell},
      {"lifted, no key", lifted, none, DoorTap::needkey},
      {"lifted, another item", lifted, candle, DoorTap::needkey},
      {"lifted, the gold key", lifted, goldkey, DoorTap::unlock},
      {"open, first tap of the visit", unlocked, none, DoorTap::replay},
      {"open, the gold key still selected", unlocked, goldkey, DoorTap::replay},
      {"open and replayed", replayed, none, DoorTap::enter},
  };
  for (const Case& c : cases) EXPECT_EQ(statuedoortap(c.d, c.selected), c.result) << c.what;
}

// The orb is set into the portal staff later in the game. A player who passes the dragon wall by
// the hint screen's skip can come back with the orb spent; the spell must still give way, or the
// door, and the game, could never be finished.
TEST(StairsRules, TheSpellLiftsForAnOrbGivenAndSinceSpentOnTheStaff) {
  // Nothing is selected and orbgiven is the only trace of the orb, so the rule has to rest on that
  // lasting flag and not on the orb being at hand.
  const StatueDoor spent{.spellready = true, .orbgiven = true};
  EXPECT_EQ(statuedoortap(spent, none), DoorTap::liftspell);
  // The next stage is checked as well: with the spell lifted this way, the gold key still unlocks
  // the door.
  EXPECT_EQ(statuedoortap(StatueDoor{.spelllifted = true, .orbgiven = true}, goldkey),
            DoorTap::unlock);
}

TEST(StairsRules, TheLampLightsToTheCandleOnce) {
  EXPECT_EQ(lamptap(false, candle), LampTap::light);
  EXPECT_EQ(lamptap(false, none), LampTap::look);
  EXPECT_EQ(lamptap(false, arrowhead), LampTap::look);
  // The lit flag comes before the item, so a candle still selected doesn't light the lamp again,
  // and a lit lamp no longer gives the look answer.
  EXPECT_EQ(lamptap(true, candle), LampTap::nothing);
  EXPECT_EQ(lamptap(true, none), LampTap::nothing);
}

TEST(StairsRules, EitherSundialTakesTheArrowheadAndOnlyTheLitOneLeadsCloser) {
  struct Case {
    bool lit, placed;
    Item selected;
    SundialTap result;
  };
  // Placing depends on the arrowhead and not on lit. Afterwards lit alone decides: a placed
  // arrowhead with the candle selected gives look on the unlit dial, while the lit one gives
  // closeup even with the gold key in hand.
  const Case cases[] = {
      {false, false, arrowhead, SundialTap::place}, {false, false, none, SundialTap::look},
      {false, false, candle, SundialTap::look},     {false, true, none, SundialTap::look},
      {false, true, candle, SundialTap::look},      {true, false, arrowhead, SundialTap::place},
      {true, false, none, SundialTap::look},        {true, false, goldkey, SundialTap::look},
      {true, true, none, SundialTap::closeup},      {true, true, goldkey, SundialTap::closeup},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sundialtap(c.lit, c.placed, c.selected), c.result)
        << c.lit << c.placed << position(c.selected);
}

}  // namespace
}  // namespace tv::rooms::stairs
