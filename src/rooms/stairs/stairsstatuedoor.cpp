// The way out of the statue room: a door sealed by a spell, an old lamp to its left and a sundial
// to its right. The orb the statue gave lifts the spell, the gold key then unlocks the door, and it
// leads to the dragon room. The lamp and the sundial have close-ups; the lit lamp changes how the
// sundial is seen.

#include <optional>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::DoorTap;

namespace {

struct StatueDoor {
  Image* spell;
  std::optional<Door> door;
  bool spellready = true;  // a spell that has just flashed does not answer again at once
};

// The spell sign turns for as long as the room shows; it is seen only while it flashes.
void turnspell(Room& room, Image& spell) {
  spell.rotation = 0;
  room.tween(spell, {{{Prop::rotation, 360}}, 5000, 0, Ease::linear, [&room, &spell] {
                       turnspell(room, spell);
                     }});
}

void flashspell(Room& room, StatueDoor& d) {
  room.fade(*d.spell, 1, 500);
  room.after(1000, [&room, &d] { room.fade(*d.spell, 0, 1000); });
  room.after(2000, [&d] { d.spellready = true; });
}

void tapdoor(Room& room, StatueDoor& d) {
  const stairs::StatueDoor state{room[statuedoorspelllifted] == 1, room[statuedooropen] == 1,
                                 d.door->shown(), d.spellready, room.taken(Item::stafforb)};
  switch (stairs::statuedoortap(state, stairs::selecteditem(room))) {
    case DoorTap::unlock:
      room.set(statuedooropen, 1);
      useupitem(room, Item::goldkey);
      d.door->open();
      break;
    case DoorTap::replay:
    case DoorTap::enter: d.door->tap(); break;
    case DoorTap::needkey:
      popupmessage(room.game(), "The door requires a key.", {&room.game().sounds.doorlocked, 7});
      break;
    case DoorTap::spellholds:
      popupmessage(room.game(), "A spell covers the door and prevents entry.");
      d.spellready = false;
      flashspell(room, d);
      break;
    case DoorTap::liftspell:
      popupmessage(room.game(), "You raise the orb and the spell dissipates.");
      room.set(statuedoorspelllifted, 1);
      flashspell(room, d);
      break;
    case DoorTap::nothing: break;
  }
}

void tapsundial(Room& room) {
  room.go(room[statuelamplit] == 1 ? SceneId::stairsstatuesundiallit
                                   : SceneId::stairsstatuesundial);
}

}  // namespace

void stairsstatuedoor(Room& room) {
  StatueDoor& d = room.local<StatueDoor>();
  room.image("images/stairsstatuedoor.jpg", {568, 320, 1136, 640});
  Image& arrowhead = hidden(room.image("images/arrowheadplacedafar.jpg", {860, 330, 56, 56}));
  Image& lamplit = hidden(room.image("images/lamplitdoor.jpg", {270, 270, 240, 340}));
  d.spell = &transparent(room.image("images/doorspell.png", {568, 290, 280, 280}));
  Reel& clip = room.reel(Room::frames("statuedooranim", 4), {568, 290, 280, 420});
  d.door.emplace(room, SceneId::dragonroom, [&room, &clip] {
    clip.visible = true;
    clip.run(8, 1, 4);
    room.play(room.game().sounds.doorsound, {6});
  });

  room.area({568, 290, 280, 420}, [&room, &d] { tapdoor(room, d); });
  room.area({270, 270, 240, 340}, [&room] { room.go(SceneId::stairsstatuelamp); });
  room.area({860, 360, 240, 260}, [&room] { tapsundial(room); });

  if (room[arrowheadplaced] == 1) arrowhead.visible = true;
  if (room[statuelamplit] == 1) lamplit.visible = true;
  turnspell(room, *d.spell);
}

}  // namespace tv::rooms
