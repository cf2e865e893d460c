// The coffin room's puzzle rules: what a tap on the lid, the helm, the fireplace's shield and
// hearth, the cauldron and the window does, for the stored state and the item selected.

#include <gtest/gtest.h>

#include "rooms/coffin/rules.hpp"

namespace tv::rooms {
namespace {

using enum Item;

// The answer hangs on crack count and stone flag together. At 1 with the stone in place the lid
// gives it up even with the hook selected. Pairs that disagree, 1 with the stone taken or 2 with
// it still there, answer nothing, even for the gilded key.
TEST(CoffinRules, TheLidCracksGivesTheStoneThenTakesOnlyTheGildedKey) {
  struct Case {
    int crack;
    bool stonetaken;
    Item selected;
    LidTap result;
  };
  const Case cases[] = {
      {0, false, none, LidTap::crack},       {0, false, gildedkey, LidTap::crack},
      {1, false, hook, LidTap::takestone},   {2, true, none, LidTap::keyhole},
      {2, true, potion, LidTap::keyhole},    {2, true, gildedkey, LidTap::turnkey},
      {1, true, gildedkey, LidTap::nothing}, {2, false, gildedkey, LidTap::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lidtap(c.crack, c.stonetaken, c.selected), c.result)
        << c.crack << " " << c.stonetaken << " " << position(c.selected);
}

// The visor's state is weighed before the item: a potion tapped on the closed helm opens it and is
// not poured until a later tap.
TEST(CoffinRules, TheHelmOpensFirstThenTakesThePotion) {
  EXPECT_EQ(helmtap(false, potion), HelmTap::openvisor);
  EXPECT_EQ(helmtap(false, none), HelmTap::openvisor);
  EXPECT_EQ(helmtap(true, none), HelmTap::peer);
  EXPECT_EQ(helmtap(true, emptyflask), HelmTap::peer);
  EXPECT_EQ(helmtap(true, potion), HelmTap::pour);
}

// shieldtap is told how many swords hang, not which, so swordone on a shield with one sword still
// answers hang. Two is the limit. With no sword selected, the bare shield is looked at, while one
// that holds a sword answers nothing.
TEST(CoffinRules, TheShieldTakesTwoSwordsInEitherOrder) {
  struct Case {
    int swords;
    Item selected;
    ShieldTap result;
  };
  const Case cases[] = {
      {0, swordone, ShieldTap::hang},    {0, swordtwo, ShieldTap::hang},
      {1, swordone, ShieldTap::hang},    {1, swordtwo, ShieldTap::hang},
      {2, swordone, ShieldTap::nothing}, {0, none, ShieldTap::look},
      {0, shieldone, ShieldTap::look},   {1, none, ShieldTap::nothing},
      {2, hook, ShieldTap::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shieldtap(c.swords, c.selected), c.result) << c.swords << " " << position(c.selected);
}

TEST(CoffinRules, TheHearthTakesCauldronWoodAndTorchInThatOrder) {
  // Each state sets one more flag than the one before, in the order cauldron, wood, torch.
  const Hearth empty{}, standing{true}, laid{true, true}, lit{true, true, true};
  struct Case {
    const char* what;
    Hearth h;
    Item selected;
    HearthTap result;
  };
  // A lit hearth is entered even with the cauldron selected, and wood or torch brought to an empty
  // one gets the same answer as no item.
  const Case cases[] = {
      {"empty, nothing selected", empty, none, HearthTap::empty},
      {"wood on the empty hearth", empty, treewood, HearthTap::empty},
      {"torch on the empty hearth", empty, torchlit, HearthTap::empty},
      {"the cauldron", empty, cauldron, HearthTap::placecauldron},
      {"the torch before the wood", standing, torchlit, HearthTap::nothing},
      {"nothing on the cauldron", standing, none, HearthTap::nothing},
      {"the wood", standing, treewood, HearthTap::laywood},
      {"another wood on the wood", laid, treewood, HearthTap::nothing},
      {"the torch", laid, torchlit, HearthTap::light},
      {"lit, nothing selected", lit, none, HearthTap::enter},
      {"lit, another item", lit, hook, HearthTap::enter},
      {"lit, the cauldron", lit, cauldron, HearthTap::enter},
  };
  for (const Case& c : cases) EXPECT_EQ(hearthtap(c.h, c.selected), c.result) << c.what;
}

// The order binds the herbs and the flask but not the water: a full bucket is poured even into a
// brew that already holds water and herbs.
TEST(CoffinRules, TheBrewTakesWaterHerbsAndFlaskInThatOrder) {
  const Brew dry{}, water{true}, herbs{true, true};
  EXPECT_EQ(brewtap(dry, treeherbs), BrewTap::nothing);
  EXPECT_EQ(brewtap(dry, emptyflask), BrewTap::nothing);
  EXPECT_EQ(brewtap(water, emptyflask), BrewTap::nothing);
  EXPECT_EQ(brewtap(dry, waterbucket), BrewTap::pour);
  EXPECT_EQ(brewtap(herbs, waterbucket), BrewTap::pour);
  EXPECT_EQ(brewtap(water, treeherbs), BrewTap::herbs);
  EXPECT_EQ(brewtap(herbs, emptyflask), BrewTap::flask);
  EXPECT_EQ(brewtap(herbs, none), BrewTap::nothing);
}

// With the pane broken and the shard still in place, a selected bucket takes the shard; it fills
// at a tap after the shard is gone.
TEST(CoffinRules, TheWindowBreaksGivesItsShardFirstThenFillsBuckets) {
  struct Case {
    bool broken, shardtaken;
    Item selected;
    WindowTap result;
  };
  const Case cases[] = {
      {false, false, none, WindowTap::patter},
      {false, false, bucket, WindowTap::patter},
      {false, false, coffinstone, WindowTap::breakpane},
      {true, false, none, WindowTap::takeshard},
      {true, false, bucket, WindowTap::takeshard},
      {true, true, none, WindowTap::raining},
      {true, true, hook, WindowTap::raining},
      {true, true, bucket, WindowTap::fill},
  };
  for (const Case& c : cases)
    EXPECT_EQ(windowtap(c.broken, c.shardtaken, c.selected), c.result)
        << c.broken << c.shardtaken << " " << position(c.selected);
}

}  // namespace
}  // namespace tv::rooms
