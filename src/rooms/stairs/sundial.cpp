// The sundial beside the statue-room door, in its dark and its lit view: the same dial, on which
// the arrowhead is set in either. Only the lit dial then shows its symbol close up.

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms::stairs {

using enum Key;

namespace {

struct Sundial {
  Reel* clip;
  Image* placed;
};

void placearrowhead(Room& room, Sundial& s) {
  useupitem(room, Item::arrowhead);
  s.placed->alpha = 1;
  room.play("sounds/visor.mp3");
  s.clip->visible = true;
  s.clip->run(8, 1, 7);
  room.set(arrowheadplaced, 1);
}

void tapdial(Room& room, Sundial& s, bool lit) {
  switch (sundialtap(lit, room[arrowheadplaced] == 1, selecteditem(room))) {
    case SundialTap::place: placearrowhead(room, s); break;
    case SundialTap::closeup: room.go(SceneId::stairsstatuesundiallitclose); break;
    case SundialTap::look:
      popupmessage(room.game(), "A sundial. Perhaps it used for more than just time.");
      break;
    case SundialTap::nothing: break;
  }
}

}  // namespace

void sundialview(Room& room, const SundialLook& look) {
  Sundial& s = room.local<Sundial>();
  room.sound("sounds/visor.mp3");

  room.image(look.background, {568, 320, 1136, 640});
  s.clip = &room.reel(Room::frames(look.clip, 7), {568, 310, 520, 380});
  s.placed = &transparent(room.image(look.placed, {568, 300, 120, 96}));
  const bool lit = look.lit;
  room.area({568, 310, 520, 380}, [&room, &s, lit] { tapdial(room, s, lit); });

  if (room[arrowheadplaced] == 1) {
    s.placed->alpha = 1;
    s.clip->visible = true;
    s.clip->still(7);
  }
}

}  // namespace tv::rooms::stairs
