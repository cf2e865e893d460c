// The pit seen from above. The ring lies beside it from the start; the net spread over it catches
// the nugget that the lever drops from the mask, and the nugget is taken from the net.

#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::PitTap;

namespace {

struct PitClose {
  Image* net;
  Image* nugget;
  Image* ring;
};

void showpitclosestate(Room& room, PitClose& p) {
  if (room[netplaced] == 1) {
    p.net->alpha = 1;
    if (room[nuggetcaught] == 1) p.nugget->alpha = room.taken(Item::goldnugget) ? 0 : 1;
  }
  if (room.taken(Item::statuering)) p.ring->visible = false;
}

void tapring(Room& room, PitClose& p) {
  if (!room.taken(Item::statuering))
    takeitem(room, Item::statuering, [&] { showpitclosestate(room, p); });
}

void tappit(Room& room, PitClose& p) {
  switch (stairs::pittap(room[netplaced] == 1, room[nuggetcaught] == 1,
                         room.taken(Item::goldnugget), stairs::selecteditem(room))) {
    case PitTap::spreadnet:
      useupitem(room, Item::pitnet);
      room.play("sounds/net.mp3");
      room.set(netplaced, 1);
      showpitclosestate(room, p);
      break;
    case PitTap::look: popupmessage(room.game(), "You look down the pit, but see no end."); break;
    case PitTap::takenugget:
      takeitem(room, Item::goldnugget, [&] { showpitclosestate(room, p); });
      break;
    case PitTap::nothing: break;
  }
}

}  // namespace

void stairsroompitclose(Room& room) {
  PitClose& p = room.local<PitClose>();
  room.sound("sounds/net.mp3");

  room.image("images/stairsroompitclose.jpg", {568, 320, 1136, 640});
  room.area({586, 325, 525, 295}, [&room, &p] { tappit(room, p); });
  room.area({263, 239, 120, 107}, [&room, &p] { tapring(room, p); });
  p.net = &transparent(room.image("images/pitnetplaced.jpg", {586, 325, 525, 295}));
  p.nugget = &transparent(room.image("images/nuggetcaught.jpg", {590, 330, 72, 56}));
  p.ring = &room.image("images/statueringpickup.jpg", {263, 239, 120, 107});
  showpitclosestate(room, p);
}

}  // namespace tv::rooms
