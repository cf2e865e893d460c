// The forge as the player walks in from the stairs hall: the hearth with the mould on the left,
// the furnace side on the right. Small pictures show what has been done over there: the face the
// rune plate shows, the scroll over the window, and the vase once the steam has knocked it off
// its shelf.

#include "rooms/forge/forge.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Hub {
  Image* face2;
  Image* face3;
  Image* scroll;
  Image* vase;
  Image* brokenvase;
};

void showforgestate(Room& room, Hub& h) {
  if (room[braceletleverpulled] == 1 && room[vasefallen] == 1) {
    h.brokenvase->alpha = 1;
    h.vase->alpha = 0;
  }
  if (room[scrollplaced] == 1) h.scroll->alpha = 1;
  if (room[forgesymbolspos] == 2) h.face2->alpha = 1;
  if (room[forgesymbolspos] == 3) h.face3->alpha = 1;
}

}  // namespace

void stairsforge(Room& room) {
  Hub& h = room.local<Hub>();
  room.image("images/stairsforge.jpg", {568, 320, 1136, 640});
  room.area({299, 239, 355, 359}, [&room] { room.go(SceneId::stairsforgeclose); });
  room.area({723, 239, 453, 359}, [&room] { room.go(SceneId::stairsforgefurnaceafar); });
  h.face2 = &transparent(room.image("images/forgesymbols2afarafar.jpg", {750, 190, 140, 152}));
  h.face3 = &transparent(room.image("images/forgesymbols3afarafar.jpg", {750, 190, 140, 152}));
  h.scroll = &transparent(room.image("images/scrollplacedafarafar.jpg", {860, 236, 140, 136}));
  h.vase = &room.image("images/vaseafar.jpg", {566, 178, 36, 52});
  h.brokenvase = &transparent(room.image("images/vasebrokenafar.jpg", {554, 334, 112, 44}));
  showforgestate(room, h);
}

}  // namespace tv::rooms
