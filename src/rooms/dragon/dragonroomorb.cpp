// The dragon's four orbs close up. Each shows where one symbol of the right wall must stand and
// which way it faces, and is a page of the journal from its first showing. The journal keeps the
// pages in the wall's order, the other way round from the orbs: orb one is its last page, orb four
// its first. The four scenes differ only in their picture and page, so they are one scene drawn
// from a table.

#include "core/journal.hpp"
#include "rooms/dragon/dragon.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Orb {
  const char* picture;
  Key page;
};

const Orb kOrbs[] = {
    {"images/dragonroomorb1.jpg", journaldragonorb4},
    {"images/dragonroomorb2.jpg", journaldragonorb3},
    {"images/dragonroomorb3.jpg", journaldragonorb2},
    {"images/dragonroomorb4.jpg", journaldragonorb1},
};

void dragonorb(Room& room, int orb) {
  const Orb& o = kOrbs[orb - 1];
  room.image(o.picture, {568, 320, 1136, 640});
  checkjournal(room, journalbook(room), o.page);
}

}  // namespace

void dragonroomorbone(Room& room) {
  dragonorb(room, 1);
}
void dragonroomorbtwo(Room& room) {
  dragonorb(room, 2);
}
void dragonroomorbthree(Room& room) {
  dragonorb(room, 3);
}
void dragonroomorbfour(Room& room) {
  dragonorb(room, 4);
}

}  // namespace tv::rooms
