// The gear machinery, turning and grinding. The tongs lie beside it. Something stands behind the
// gears: the chain shackle jammed in first and the bear trap after it stop them, and then the
// bottle can be reached.

#include "core/audio.hpp"
#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/basement/basement.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// Holds only pointers to the scene's pictures and clip; progress itself lives in the room's keys
// and taken items.
struct Gears {
  Image* tongs;
  Image* shackle;
  Reel* clip;
  Image* bottlegone;
  Image* trap;
};

// Redraws from the two stored keys: 1 and 0 shows the shackle, 1 and 1 swaps it for the trap and
// halts the clip. With 0 and 0 it changes nothing.
void showgearsstate(Room& room, Gears& g) {
  if (room[chainshackleplaced] == 1 && room[beartrapused] == 0) {
    g.shackle->alpha = 1;
  } else if (room[chainshackleplaced] == 1 && room[beartrapused] == 1) {
    g.shackle->alpha = 0;
    g.trap->alpha = 1;
    g.clip->still(1);
  }
}

// The trap works only once the shackle is in; selected earlier, it gets neither a use nor the
// hint.
void tapgears(Room& room, Gears& g) {
  if (room.selected(Item::chainshackle)) {
    useupitem(room, Item::chainshackle);
    room.play("sounds/chainlatch.mp3");
    // The key must be set before the redraw, which reads it.
    room.set(chainshackleplaced, 1);
    showgearsstate(room, g);
  } else if (room.selected(Item::beartrap) && room[chainshackleplaced] == 1) {
    useupitem(room, Item::beartrap);
    stopsound(room.game());  // the grinding stops with the gears
    room.play("sounds/gearstop.mp3");
    room.set(beartrapused, 1);
    showgearsstate(room, g);
  } else if (room[chainshackleplaced] == 1 && room[beartrapused] == 1 &&
             !room.taken(Item::gearbottle)) {
    takeitem(room, Item::gearbottle, [&g] { g.bottlegone->alpha = 1; });
  } else if (room[chainshackleplaced] == 0 && room[beartrapused] == 0 &&
             !room.selected(Item::beartrap)) {
    popupmessage(room.game(), "You can see an object behind the gears.", {nullptr, 7, 520});
  }
}

}  // namespace

void basementgears(Room& room) {
  // The tap handlers keep references to this state, so it can't be a plain local variable.
  Gears& g = room.local<Gears>();
  for (const char* s : {"sounds/gearsloop.mp3", "sounds/chainlatch.mp3", "sounds/gearstop.mp3"})
    room.sound(s);

  room.image("images/basementgears.jpg", {568, 320, 1136, 640});
  g.tongs = &room.image("images/tongspickup.jpg", {868, 456, 140, 132});
  room.onTap(*g.tongs,
             [&room, &g] { takeitem(room, Item::tongs, [&g] { g.tongs->visible = false; }); });
  g.shackle = &transparent(room.image("images/shacklegearplaced.jpg", {180, 292, 112, 284}));
  // Boxes are centred: this one spans x 145 to 739, clear of the tongs, which start at 798.
  room.area({442, 316, 594, 361}, [&room, &g] { tapgears(room, g); });
  g.clip = &room.reel(Room::frames("basementgearanim", 7), {518, 334, 460, 396});
  g.clip->visible = true;
  // Runs on every visit; the redraw below stills it if the trap is in.
  g.clip->run(12, 1, 7, 0);
  g.bottlegone = &transparent(room.image("images/gearbottletaken.jpg", {584, 444, 144, 92}));
  g.trap = &transparent(room.image("images/beartrapgearplaced.jpg", {262, 280, 252, 328}));

  if (room[beartrapused] == 0) room.play("sounds/gearsloop.mp3", {0, -1});
  if (room.taken(Item::gearbottle)) g.bottlegone->alpha = 1;
  // Must follow the creation of the pictures, since it writes through their pointers.
  showgearsstate(room, g);
  if (room.taken(Item::tongs)) g.tongs->visible = false;
}

}  // namespace tv::rooms
