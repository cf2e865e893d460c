// The stone cage, held shut by two rays of light from the shield slots. Each shield placed in its
// slot puts out one ray; with both out the cage stands open and the empty flask inside can be
// taken.

#include "core/popup.hpp"
#include "rooms/tree/tree.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Cage {
  Image* leftray;
  Image* rightray;
  Image* open;
  Image* flasktaken;
};

bool cageopen(const Room& room) {
  return room[treeshieldleftplaced] == 1 && room[treeshieldrightplaced] == 1;
}

void showstonecage(Room& room, Cage& c) {
  if (room[treeshieldrightplaced] == 1) c.rightray->alpha = 0;
  if (room[treeshieldleftplaced] == 1) c.leftray->alpha = 0;
  if (!cageopen(room)) return;
  c.open->alpha = 1;
  if (room.taken(Item::emptyflask)) c.flasktaken->alpha = 1;
}

void tapcage(Room& room, Cage& c) {
  if (!cageopen(room)) {
    popupmessage(room.game(), "A secured stone cage hides an item inside.");
  } else if (!room.taken(Item::emptyflask)) {
    takeitem(room, Item::emptyflask, [&] { showstonecage(room, c); });
  }
}

}  // namespace

void treeroombox(Room& room) {
  Cage& c = room.local<Cage>();
  room.image("images/treeroombox.jpg", {568, 320, 1136, 640});
  c.leftray = &room.image("images/treeboxleftray.jpg", {274, 248, 548, 496});
  c.rightray = &room.image("images/treeboxrightray.jpg", {836, 216, 480, 432});
  c.open = &transparent(room.image("images/boxflaskreveal.jpg", {568, 296, 476, 396}));
  // The flask's empty place is also the cage's touch area.
  c.flasktaken = &transparent(room.image("images/boxflasktaken.jpg", {568, 314, 280, 244}));
  c.flasktaken->hitTestable = true;
  room.onTap(*c.flasktaken, [&room, &c] { tapcage(room, c); });
  showstonecage(room, c);
}

}  // namespace tv::rooms
