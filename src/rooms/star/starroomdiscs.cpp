// The star door close up: nine discs set into it, a large one in the middle, four on the diagonals
// and four small ones around, each with a glow at its rim. A tap turns a disc clockwise by a
// step. Once all nine stand as the telescope's stars show them, the glows grow, the discs spin
// back upright and the room leaves by itself for the star room, where the door then opens.

#include <array>
#include <string>

#include "core/particlepresets.hpp"
#include "rooms/star/rules.hpp"
#include "rooms/star/star.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct DiscLook {
  const char* stem;  // the picture "images/<stem>.jpg", cut round by "images/<stem>mask.jpg"
  Box disc;          // centre and size of the picture
  Box area;          // the touch area, which does not turn
  float glowdrop;    // the glow stands this far above the centre when the disc is upright
};

// Drawn in this order, so the small discs lie over the edges of the others.
const std::array<DiscLook, star::kDiscs> kDiscLooks{{
    {"stardisc1", {568, 280, 248, 248}, {568, 324, 164, 164}, 90},
    {"stardisc2", {424, 136, 192, 192}, {425, 135, 164, 164}, 60},
    {"stardisc2", {714, 136, 192, 192}, {715, 135, 164, 164}, 60},
    {"stardisc2", {424, 424, 192, 192}, {425, 424, 164, 164}, 60},
    {"stardisc2", {714, 424, 192, 192}, {715, 424, 164, 164}, 60},
    {"stardisc6", {568, 103, 140, 140}, {568, 108, 116, 116}, 40},
    {"stardisc6", {397, 279, 140, 140}, {397, 280, 116, 116}, 40},
    {"stardisc6", {741, 279, 140, 140}, {742, 280, 116, 116}, 40},
    {"stardisc6", {568, 453, 140, 140}, {568, 452, 116, 116}, 40},
}};

struct StarDoor {
  std::array<Group*, star::kDiscs> disc;
  std::array<bool, star::kDiscs> ready{true, true, true, true, true, true, true, true, true};
};

Key discposition(int k) {
  return family(stardisc1pos, k);
}
std::string glow(int k) {
  return "Esymbol" + std::to_string(k);
}

star::Discs saveddiscs(const Room& room) {
  star::Discs d{};
  for (int k = 1; k <= star::kDiscs; ++k) d[k - 1] = room[discposition(k)];
  return d;
}

void placediscs(Room& room, StarDoor& s) {
  for (int k = 1; k <= star::kDiscs; ++k)
    s.disc[k - 1]->rotation = star::discangle(k, room[discposition(k)]);
}

void spindiscs(Room& room, StarDoor& s) {
  for (int k = 1; k <= star::kDiscs; ++k)
    room.tween(*s.disc[k - 1], {{{Prop::rotation, star::spinend(k)}}, 1000});
}

// Judged on the stored positions, so it holds whatever the discs still show, and it holds again
// on the next arrival if the player left before the room could.
void checkdiscsunlock(Room& room, StarDoor& s) {
  if (!star::dooropens(saveddiscs(room))) return;
  room.after(1000, [&room, &s] { spindiscs(room, s); });
  room.play("sounds/spellreveal2.mp3");
  room.set(stardiscsunlocked, 1);
  for (int k = 1; k <= star::kDiscs; ++k) room.particles().setScale(glow(k), 0.8f);
  room.after(3000, [&room] { room.go(SceneId::starroom); });
}

void turndisc(Room& room, StarDoor& s, int k) {
  if (!s.ready[k - 1]) return;
  s.ready[k - 1] = false;
  room.after(1000, [&s, k] { s.ready[k - 1] = true; });
  room.play("sounds/stoneshort.mp3");
  const int p = room[discposition(k)];
  room.set(discposition(k), star::nextdisc(k, p));
  Group& disc = *s.disc[k - 1];
  if (p == 1) disc.rotation = 0;
  room.tween(disc, {{{Prop::rotation, star::discturnend(k, p)}}, 1000});
  room.after(1000, [&room, &s] { checkdiscsunlock(room, s); });
}

}  // namespace

void starroomdiscs(Room& room) {
  StarDoor& s = room.local<StarDoor>();
  room.sound("sounds/stoneshort.mp3");
  room.sound("sounds/spellreveal2.mp3");

  room.image("images/starroomdiscs.jpg", {568, 320, 1136, 640});
  // Each disc is a group holding its glow and its picture, so the glow turns with the disc.
  for (int k = 1; k <= star::kDiscs; ++k) {
    const DiscLook& d = kDiscLooks[k - 1];
    Group& disc = room.group(d.disc.cx, d.disc.cy);
    addSymbolGlow(room.particles(), disc, glow(k), 0, -d.glowdrop, 0.3f);
    const std::string stem = std::string("images/") + d.stem;
    Image& picture = room.image(stem + ".jpg", {0, 0, d.disc.w, d.disc.h}, &disc);
    room.mask(picture, stem + "mask.jpg");
    s.disc[k - 1] = &disc;
  }
  for (int k = 1; k <= star::kDiscs; ++k) room.particles().start(glow(k));
  for (int k = 1; k <= star::kDiscs; ++k)
    room.area(kDiscLooks[k - 1].area, [&room, &s, k] { turndisc(room, s, k); });

  checkdiscsunlock(room, s);
  placediscs(room, s);
}

}  // namespace tv::rooms
