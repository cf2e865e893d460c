// The statue room: the spell-sealed door with its lamp and sundial on the left, the statue, its
// table and the net hanging from the ceiling on the right. Small pictures show what has been done
// in the close-ups.

#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct StatueRoom {
  Image* arrowhead;
  Image* lamplit;
  Image* netcut;
  Image* cagewithnet;
  Image* cagewithoutnet;
  Image* scroll;
  Image* orbtaken;
};

void showstatueroomstate(Room& room, StatueRoom& s) {
  if (room[arrowheadplaced] == 1) s.arrowhead->alpha = 1;
  if (room[statuelamplit] == 1) s.lamplit->alpha = 1;
  if (room[netcut] == 1) {
    s.netcut->alpha = 1;
    (room.taken(Item::pitnet) ? s.cagewithoutnet : s.cagewithnet)->alpha = 1;
  }
  if (room.taken(Item::scroll)) s.scroll->alpha = 0;
  if (room.taken(Item::stafforb)) s.orbtaken->alpha = 1;
}

}  // namespace

void stairsstatueroom(Room& room) {
  StatueRoom& s = room.local<StatueRoom>();
  room.image("images/stairsstatueroom.jpg", {568, 320, 1136, 640});
  s.arrowhead = &transparent(room.image("images/arrowheadplacedafarroom.jpg", {482, 320, 64, 72}));
  s.lamplit = &transparent(room.image("images/lamplitdoorafar.jpg", {110, 280, 220, 452}));
  s.netcut = &transparent(room.image("images/netcutafar.jpg", {756, 290, 64, 116}));
  s.cagewithnet =
      &transparent(room.image("images/birdcagenetdroppedroom.jpg", {748, 406, 124, 72}));
  s.cagewithoutnet =
      &transparent(room.image("images/birdcagenettakenroom.jpg", {748, 406, 124, 72}));
  s.scroll = &room.image("images/scrollpickupafar.jpg", {852, 368, 60, 44});
  s.orbtaken = &transparent(room.image("images/orbtakenafarafar.jpg", {618, 326, 20, 20}));

  room.area({784, 348, 394, 229}, [&room] { room.go(SceneId::stairsstatuetable); });
  room.area({342, 337, 446, 252}, [&room] { room.go(SceneId::stairsstatuedoor); });
  showstatueroomstate(room, s);
}

}  // namespace tv::rooms
