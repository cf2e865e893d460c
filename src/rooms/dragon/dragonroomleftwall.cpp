// The dragon room's left wall: four discs in a square, each pointing up, right, down or left. A
// tap turns a disc a quarter clockwise. Each disc steers the right-wall symbol that bears its
// picture: the way it points is the way that symbol moves, and faces, on every tap of the grid.

#include "rooms/dragon/dragon.hpp"
#include "rooms/dragon/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct DiscLook {
  Key position;
  const char* picture;
  float x, y;
};

// In drawing order.
const DiscLook kDiscs[] = {
    {drsymboltopleftpos, "images/dwallTLdisc.jpg", 406, 216},
    {drsymboltoprightpos, "images/dwallTRdisc.jpg", 732, 216},
    {drsymbolbotrightpos, "images/dwallBRdisc.jpg", 734, 420},
    {drsymbolbotleftpos, "images/dwallBLdisc.jpg", 404, 420},
};
constexpr int kDiscCount = 4;

struct LeftWall {
  Image* disc[kDiscCount];
  bool ready[kDiscCount] = {true, true, true, true};  // false while the disc turns
};

void setdiscrotations(Room& room, LeftWall& w) {
  for (int i = 0; i < kDiscCount; ++i)
    w.disc[i]->rotation = dragon::restangle(room[kDiscs[i].position]);
}

// The new way is stored at once; the turn only shows it.
void turndisc(Room& room, LeftWall& w, int i) {
  if (!w.ready[i]) return;
  w.ready[i] = false;
  room.after(1000, [&w, i] { w.ready[i] = true; });
  room.play("sounds/shieldturn.mp3");
  Image& disc = *w.disc[i];
  const int p = room[kDiscs[i].position];
  if (p == 1) disc.rotation = 0;
  room.tween(disc, {{{Prop::rotation, dragon::discturnend(p)}}, 1000});
  room.set(kDiscs[i].position, dragon::nextdisc(p));
}

}  // namespace

void dragonroomleftwall(Room& room) {
  LeftWall& w = room.local<LeftWall>();
  room.sound("sounds/shieldturn.mp3");
  room.image("images/dragonroomleftwall.jpg", {568, 320, 1136, 640});
  for (int i = 0; i < kDiscCount; ++i) {
    const DiscLook& d = kDiscs[i];
    w.disc[i] = &room.image(d.picture, {d.x, d.y, 156, 156});
    // Only the round disc takes a touch, not the corners of its picture.
    room.mask(*w.disc[i], "images/dwalldiscmask.jpg");
    room.onTap(*w.disc[i], [&room, &w, i] { turndisc(room, w, i); });
  }
  setdiscrotations(room, w);
}

}  // namespace tv::rooms
