/*
 * Finds the hint that fits the player's progress by walking a fixed table from its start. In a row
 * with two flags, flag and text belong together by position: the first text helps with the first
 * flag, the second with the second. hintstep puts the flags to done in turn and gives back a step
 * number counted from 1, which hintstepat turns into the row. No position is stored, so the answer
 * is worked out afresh from the saved game on each call. The order of the rows is what guides the
 * player: moving a row changes which hint comes up first.
 */
#include "aids/hintchain.hpp"

namespace tv::aids {

namespace {

using enum Key;
using I = Item;

// Three hints serve two steps each, so they cannot name what is found.
constexpr std::string_view kSearchBasement =
    "Search scene 6 closely. There is something there for you to pick up.";
// Stands as hint 1 in step 26, for the gear bottle, and in step 29, for the unlit torch, so a
// change of wording must suit both. The "now" holds because hintstep leaves step 25 only once
// beartrapused is 1, which means the gears have been jammed before this text can come up.
constexpr std::string_view kBackAtTheGears =
    "Look at the gears of scene 6 again: there is something you can pick up there now.";
// Serves as hint 2 of step 39, for the turn wheel, and as hint 1 of step 41, for the saw. What is
// newly reached differs: in step 39 it follows from the climb and the boulder told of in hint 1,
// in step 41 from the steps in between. Naming a place here would make the text wrong for one of
// them.
constexpr std::string_view kNewlyReached =
    "Look into what you can newly reach in scene 8, and pick up what lies there.";

// The area numbers are those of the map. Until the graveyard's area is named (step 35), the spike
// room and the graveyard are the first and the second room of scene 8.
const std::array<HintStep, kStepCount> kChain = {{
    // 1 .. 6: the cells
    {{taken(I::hammer), taken(I::magglass)},
     {"A cracked tile in the floor of the cell in scene 1 hides something. Tap it until it breaks.",
      "Search the window of the cell in scene 1. Something useful lies there."}},
    {{taken(I::hook), taken(I::dynamite)},
     {"Break the chained rock in the corner of the cell in scene 1 with the hammer, and take what "
      "it frees.",
      "With the hook, pull down a crate beyond the cell gate in scene 1. Then look inside it and "
      "take what you find."}},
    {{key(dynamiteplaced), key(magglassused)},
     {"Lay the dynamite on the patch of light on the cracked floor of the cell in scene 1.",
      "Focus the light onto the dynamite with the magnifying glass to light its fuse (scene 1)."}},
    {{taken(I::cellkey), taken(I::stonerock)},
     {"Pick up the cell key in the corridor of scene 1. It opens the door of the second cell.",
      "Pick up the rock lying on the floor of the second cell in scene 1."}},
    {{taken(I::metalrod), taken(I::metalchain)},
     {"Keep throwing the rock at the barred window of the second cell in scene 1 until it breaks, "
      "then take the metal rod.",
      "Use the metal rod on the chains on the wall of the second cell in scene 1 to break one "
      "loose, and take it."}},
    {{key(halldoorunlocked)},
     {"Fit the chain onto the gears beside the hall door at the end of the corridor in scene 1, "
      "then pull the lever."}},
    // 7 .. 19: the knight hall, the coffin room and the tree room
    {{key(knightdooractivated)},
     {"Each knight's symbol shows what it holds. In scene 2, arm the four knights with swords and "
      "shields until their symbols match the runes on the knight door; the upper runes are the "
      "rear knights."}},
    {{taken(I::veiledkey), key(coffindooropen)},
     {"Take two swords from the knights in scene 2 and hang them on the shield above the "
      "fireplace in scene 3. Then take the veiled key.",
      "Unlock the door of the coffin room in scene 3 with the veiled key."}},
    {{taken(I::feather), taken(I::coffinstone)},
     {"A quill lies beside the sarcophagus in scene 3. Take it.",
      "Tap the crack in the lid of the sarcophagus in scene 3 until a stone comes loose."}},
    {{taken(I::bucket), taken(I::windowglass)},
     {"Pick the lock of the bird box in scene 4 with the quill, and take the bucket.",
      "Break the window of scene 3 with the stone and take a piece of the broken glass."}},
    {{taken(I::waterbucket), taken(I::treeherbs)},
     {"Fill the bucket with rain at the broken window in scene 3.",
      "Pick the herbs growing beside the tree in scene 4."}},
    {{taken(I::gildedkey), taken(I::treerope)},
     {"Pour the bucket of water onto the golden disc on the tree in scene 4, then take the gilded "
      "key from it.",
      "Cut the rope that holds the chandelier in scene 4 with the broken glass, and take the "
      "rope."}},
    {{taken(I::treeaxe), taken(I::treewood)},
     {"Pull the axe out of the tree in scene 4 with the rope.",
      "Chop some wood from the tree in scene 4 with the axe."}},
    {{taken(I::spear), taken(I::cauldron)},
     {"Open the lock of the sarcophagus in scene 3 with the gilded key, and take the spear from "
      "inside.",
      "Knock the cauldron off its high ledge in scene 4 with the spear."}},
    {{taken(I::torchlit), key(cauldronplaced)},
     {"Take the burning torch from the fallen chandelier in scene 4.",
      "Hang the cauldron in the fireplace of scene 3."}},
    {{key(cauldronwoodplaced), key(cauldrontorchused)},
     {"Lay the wood under the cauldron in the fireplace of scene 3.",
      "Light the fire under the cauldron in scene 3 with the burning torch."}},
    {{taken(I::emptyflask), key(waterpouredincauldron)},
     {"Take both shields from the knights in scene 2 and set them in the two shield slots of "
      "scene 4. The stone cage opens: take the empty flask.",
      "Fill the empty bucket with rain at the broken window in scene 3 again, then pour the water "
      "into the cauldron."}},
    {{key(herbsincauldron), key(cauldronflaskused)},
     {"Add the herbs to the water in the cauldron in scene 3.",
      "Fill the empty flask from the brew in the cauldron in scene 3."}},
    {{key(coffinpotionused)},
     {"Pour the potion into the helm of the armour in the open sarcophagus in scene 3."}},
    // 20 .. 21: the two doors that can be skipped
    {{key(treedooropened)},
     {"First study the symbols on the armour in the sarcophagus in scene 3. Then, in scene 4, turn "
      "the door's two discs with the levers and light the symbols that match them."},
     Skip::treedoor},
    {{key(shielddooropened)},
     {"In scene 5, turn the shield on the door and study its symbols. Then slide the markers on "
      "both wall boards to match them."},
     Skip::shieldroom},
    // 22 .. 31: the basement and the spiral stairs
    {{taken(I::coalsbrick), taken(I::pickaxe)},
     {"A loose brick lies by the glowing coals of the forge in room 6.",
      "A pickaxe lies in the forge alcove of room 6."}},
    {{taken(I::beartrap), taken(I::tongs)},
     {"Drop the brick onto the set bear trap by the cannon in scene 6, then take the sprung trap.",
      kSearchBasement}},
    {{taken(I::ballandchain), key(ballandchainbroken)},
     {"Lift the ball and chain out of the hot coals in scene 6 with the tongs.",
      "Lay the ball and chain on the anvil and cut it apart with the pickaxe."}},
    {{key(chainshackleplaced), key(beartrapused)},
     {"Take the iron ball and then the chain shackle from the anvil in scene 6, and set the "
      "shackle in the gears before the bear trap.",
      "Jam the turning gears in scene 6 with the bear trap."}},
    {{taken(I::gearbottle), taken(I::bottleofoil)},
     {kBackAtTheGears,
      "Fill the bottle at the dripping oil pipe by the basement door in scene 6."}},
    {{key(bmentlanterndoorlit), taken(I::arrow)},
     {"Light the lantern by the basement door in scene 6 with the bottle of oil.",
      "Set the pedestal in scene 6 to the pattern of a symbol on the basement door, then tap that "
      "symbol to test it. Light both symbols, then take the arrow from the pedestal."}},
    {{taken(I::bow), key(chandelierfallen)},
     {kSearchBasement, "Shoot down the chandelier in scene 6 with the bow and arrow."}},
    {{taken(I::torchunlit), key(ironballincannon)},
     {kBackAtTheGears,
      "Take the gear where the chandelier fell and fit it to the cannon in scene 6 as its wheel. "
      "Load the iron ball into the cannon too."}},
    {{taken(I::coalstorch), key(cannonlit)},
     {"Light the unlit torch in the glowing coals of scene 6.",
      "Tap the loaded cannon in scene 6 to turn it, then light its fuse with the burning torch."}},
    {{key(spiraldooropen)},
     {"In scene 7, set the runes you see in the three windows to match the runes on the door at "
      "the top of the stairs.",
      "Each eye's gem turns the runes of another window. Open a window and tap a rune stone to "
      "hold its rune still."},
     Skip::spiraldoor},
    // 32 .. 44: the spike room and the graveyard
    {{taken(I::shovel), taken(I::coin)},
     {"A shovel lies beside the catapult in the first room of scene 8.",
      "Pick up the coin by the drain in the first room of scene 8."}},
    {{taken(I::ladder), taken(I::knife)},
     {"Pick up the ladder in the graveyard, the second room of scene 8, behind the drain door.",
      "A knife lies by the tombstone in the graveyard, the second room of scene 8."}},
    {{taken(I::chisel), key(coinindisc)},
     {"Dig the grave in the graveyard, the second room of scene 8, with the shovel and take the "
      "chisel.",
      "Put the coin into the right-hand star disc in the graveyard, the second room of scene 8."}},
    {{taken(I::liongem), key(gemplaced)},
     {"Chisel the gem out of the lion statue's eye in scene 9.",
      "Set the gem into the right-hand star disc in scene 9."}},
    {{key(ripdiscsunlocked), key(caskbroken)},
     {"In scene 9, take the coin out and turn both star discs until the right one stands upside "
      "down. Put the coin back, turn the left star upright and take the throwing star.",
      "Throw the throwing star at the cask that hangs over the drain door in scene 8."}},
    {{taken(I::cloth), taken(I::dampcloth)},
     {"Cut a cloth from the banner by the boulder door in scene 8 with the knife.",
      "Soak the cloth in the flooded drain in scene 8."}},
    {{key(tombstonerevealed), taken(I::horn)},
     {"Wash the grimy tombstone in scene 9 with the wet cloth.",
      "The numerals on the washed tombstone in scene 9 tell how to set the three discs of the "
      "spinner by the drain door in scene 8. Then take the horn."}},
    {{taken(I::catapultrope), taken(I::turnwheel)},
     {"Lower the horn into the flooded drain in scene 8 to bring up the rope. Set the ladder by "
      "the boulder door, climb it and push the boulder off the ledge.",
      kNewlyReached}},
    {{key(catapultropeplaced), key(catapultwheelplaced)},
     {"Fit the rope to the arm of the catapult in scene 8.",
      "Fit the wheel to the catapult's crank in scene 8, then crank until the arm is fully "
      "drawn."}},
    {{taken(I::saw), taken(I::largestone)},
     {kNewlyReached, "Pick up the large stone before the boulder-blocked door in scene 8."}},
    {{key(catapultfired), taken(I::drainrod)},
     {"Crank the catapult in scene 8 to full draw, load the large stone into its bucket, and "
      "fire.",
      "Saw through the bar at the bottom of the drain in scene 8 to get a metal rod."}},
    {{taken(I::chalice), taken(I::filledgoblet)},
     {"Fit the metal rod as a handle on the stone compartment in scene 9, open it and take the "
      "chalice.",
      "Fill the chalice at the drain in scene 8."}},
    {{taken(I::radiantkey), key(boulderdooropened)},
     {"Pour the filled chalice into the lion statue's vase in scene 9, then take the radiant key "
      "from the statue's opened base.",
      "Unlock the door beneath the ledge in scene 8 with the radiant key. It leads up to the "
      "stairs hall."}},
    // 45 .. 53: the stairs hall, the statue room and the forge
    {{taken(I::candle), taken(I::statuering)},
     {"A candle stands on the table in the stairs hall, scene 10.",
      "Look closely at the pit in scene 10: a ring lies on its rim."}},
    {{taken(I::scroll), taken(I::bracelet)},
     {"Take the scroll from the statue's table in scene 11.",
      "A bracelet lies beside the crystal ball in scene 11."}},
    {{taken(I::potteryshard), taken(I::arrowhead)},
     {"Plug the cracked steam pipe of the furnace in scene 12 with the bracelet, pull the lever, "
      "and take a shard of the vase that falls.",
      "Lay the scroll over the web-covered window in scene 12. Then slide the platform's tiles "
      "until the right ones rest on the light marks, and take the arrowhead."}},
    {{taken(I::talons), taken(I::pitnet)},
     {"The symbols on the stairs-hall table (scene 10) and on the wall by the statue's table "
      "(scene 11) solve the rune lock in scene 12. Take the talons.",
      "Cut the net at the statue table in scene 11 with the pottery shard, then take the net by "
      "the fallen bird cage."}},
    {{taken(I::crystal), key(arrowheadplaced)},
     {"Open the three-hole lock of the bird cage in scene 11 with the talons, and take the "
      "crystal from the cage.",
      "Set the arrowhead on the sundial beside the statue-room door in scene 11."}},
    // A candle that went into the furnace before it lit the lamp can light it no more; the lamp
    // is then no longer asked for.
    {{either(statuelamplit, candleplaced), taken(I::waximprint)},
     {"Light the lamp beside the statue-room door in scene 11 with the candle.",
      "Set the furnace-top lock in scene 12 by the symbol on the lit sundial in scene 11. Put the "
      "candle in, pull the furnace lever and take the wax imprint."}},
    {{taken(I::bellows), taken(I::goldnugget)},
     {"Press the wax imprint into the chest on the stairs-hall table in scene 10, and take the "
      "bellows.",
      "Set the crystal as the golden mask's eye at the pit in scene 10. Spread the net in the pit, "
      "pull the lever, and take the gold nugget caught in the net."}},
    {{taken(I::stafforb), taken(I::goldkey)},
     {"Set the ring into the crystal ball in scene 11 and listen to the statue to the end. It "
      "hands you the orb.",
      "Put the gold nugget in the mould in scene 12 and pump the bellows until the gold key is "
      "cast. Take it."}},
    // The spell lifts for anyone who has been given the orb, also once it sits in the staff.
    {{key(statuedooropen), key(dragondoorrevealed)},
     {"Once the statue has given you the orb, tap the statue-room door in scene 11 to lift its "
      "spell. Then unlock the door with the gold key.",
      "In scene 13, each orb of the dragon wall shows where one right-wall symbol must stand and "
      "which way it faces. Set the left-wall discs to steer the symbols, then tap the grid."},
     Skip::dragonwall},
    // 54 .. 61: the lion, sphere, telescope and star rooms, and the portal
    {{taken(I::broom), taken(I::spheretorch)},
     {"Take the broom in the lion room, scene 14.",
      "Take the burning torch from the wall of the lion room in scene 14."}},
    {{taken(I::fang), key(liontoothplaced)},
     {"In scene 15, move the gem on the turning disc as the symbols on the sphere show, pulling "
      "the right lever after each move. Take the fang it frees.",
      "Set the fang into the socket of the lion rings in scene 14."}},
    {{taken(I::metalring), taken(I::vine)},
     {"In scene 14, turn the star to a gem dial and tap another dial to swap the two. Put the "
      "dials in the right order, then take the metal ring.",
      "Take the vine hanging by the telescope-room door in scene 16."}},
    {{taken(I::whip), key(telescopevinesburnt)},
     {"Fit the vine to the bar of the compartment in scene 15, pull the lever to open it, and "
      "take the whip.",
      "Lay the broom against the vines over the telescope-room door in scene 16, and set it "
      "alight with the torch."}},
    {{key(telescopeleverpulled), key(metalringplaced)},
     {"Pull down the high lever in the telescope room, scene 16, with the whip.",
      "Hang the metal ring on the telescope-room door in scene 16 as a knocker, then knock."}},
    {{key(stardiscsunlocked)},
     {"The shapes of the telescope's wheels (scene 16), set on the wheel in the star room (scene "
      "17), give symbols for the star room's right wall.",
      "The right wall's symbols tell how to set the telescope's wheels in scene 16. Set the star "
      "pattern then seen in the eyepiece on the discs of the star-room door in scene 17."}},
    {{key(malvportalactive)},
     {"Tap the staff case in the portal room, scene 18, until its bars are out, and take the "
      "staff. Then use it on the portal."}},
    {{}, {"Tap the activated portal in scene 18 to step through it."}},
}};

}  // namespace

// Judges one flag on its own, without regard to its step or to the flags before it. hintstep uses
// it to find the current step, and the hint screen uses it again to dim the finished half of a
// pair. Both must get the same answer, or the screen could show a step whose two hints are already
// checked off. It only reads the saved game, so it can be called as often as needed.
bool done(const GameState& g, const Flag& f) {
  // The kind decides which of the other fields mean anything. taken() fills only the item and
  // leaves the keys at their zero value, while key() and either() leave the item at Item::none.
  // Reading a field that belongs to another kind would test something the step never asked for.
  switch (f.kind) {
    // Progress is read from the item's own remove flag and not from a key. Only the exact value 1
    // counts; with any other value the hint stays open.
    case Flag::taken: return g.flags(f.item).remove == 1;
    // hasAlso must be tested before alsoDone is looked at. A flag made with key() leaves alsoDone
    // at the zero value of Key, and without this guard that unrelated entry could mark the flag
    // done. Step 50 is the one that uses the second key: with statuelamplit at 0 and candleplaced
    // at 1, the first test fails, the second succeeds and the lamp counts as done. Without that
    // second way the chain would stay at step 50 for a player who used up the candle first.
    case Flag::key: return g[f.k] == 1 || (f.hasAlso && g[f.alsoDone] == 1);
    // A flag that isn't there counts as done, so the empty second place of a single step, such as
    // step 6, can never hold the player back.
    case Flag::none: return true;
  }
  // Reached only if kind holds a value outside its three names, which the language allows for an
  // enum. Such a flag is treated like none, and the function doesn't run off its end without a
  // result, which would be undefined. A new kind needs a case of its own above, or its flags would
  // count as done from the start.
  return true;
}

// Gives the whole table for walking through it. Its index starts at 0 while steps count from 1, so
// step 20 is at [19]; hintstepat does that shift for a single step. When a row is added,
// kStepCount must grow with it: too many rows don't compile, but too few leave empty rows at the
// end, without flags or texts. The step numbers in the comments between the rows then shift as
// well.
const std::array<HintStep, kStepCount>& hintchain() {
  // The reference points at a constant that lives as long as the program, so it may be kept. The
  // texts are views of string literals and stay valid just as long.
  return kChain;
}

// Turns a step number, such as the one hintstep returns, into its row. The hint screen also asks
// for step 1 directly, to build its two texts before it knows the player's step.
const HintStep& hintstepat(int step) {
  // Step 53 reads index 52, the row with the dragon wall skip. Step 0 wraps to a huge index when
  // cast and step 62 gives 61, one past the end; at() throws std::out_of_range for both instead of
  // reading outside the table.
  return kChain.at(static_cast<std::size_t>(step - 1));
}

// Searches from step 1 on every call, so things done out of order need no special care. With steps
// 1 to 8 done and only the feather of step 9 taken, the result is 9, because the coffin stone is
// still open. If the stone and both items of step 10 are then taken before the next call, the
// result goes straight to 11. The reverse holds too: an early flag left undone keeps its step in
// front, however much has been done later in the chain.
int hintstep(const GameState& g) {
  // The loop ends at step 60 and leaves out the last one, which has no flag that could be open.
  // Both flags of a row are looked at, so one open flag is enough to stop there, whichever of the
  // two it is. The index s - 1 runs from 0 to 59 and stays inside the table, so the unchecked
  // access is in range.
  for (int s = 1; s < kStepCount; ++s)
    for (const Flag& f : kChain[static_cast<std::size_t>(s - 1)].flag)
      if (f.kind != Flag::none && !done(g, f)) return s;
  // All flags of the first 60 steps are done, so what remains is the walk through the portal. This
  // step must stay the last row and keep its flags empty: a flag given to it would never be looked
  // at here, and a row without flags placed earlier would always be passed over.
  return kStepCount;
}

}  // namespace tv::aids
