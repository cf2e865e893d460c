// The eyes on the spiral stairs, close up. In the dark a gem on a pivot in the middle of the eye
// points up, right, down or left, with a glow at its tip; a tap on the tip turns it a quarter
// clockwise, and the two runes of the window above turn with it. When the eye's own window stands
// open, light falls on it: the gem is gone and the two rune stones beside the eye show, and each
// tap on a stone locks or frees its rune. The centre opens the window above while both windows are
// dark, and glows while that window stands open. The three eyes differ only in their number and
// in the picture of their centre.

#include <string>

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "rooms/spiral/spiral.hpp"

namespace tv::rooms {

namespace {

constexpr const char* kLock = "sounds/runeactive2.mp3";
constexpr const char* kUnlock = "sounds/rune2off.mp3";
constexpr const char* kTurn = "sounds/magichover.mp3";
constexpr const char* kOpen = "sounds/eyemagicactive.mp3";

constexpr const char* kCentreGlow = "E5";
constexpr const char* kTipGlow = "E1";

struct Eye {
  int number = 1;
  bool gemready = true;  // off for the second a turn lasts
  Group* gem = nullptr;  // turns about its pivot, with the tip glow
  Image* gempicture = nullptr;
  Image* light = nullptr;
  Image* stone[2][2] = {};  // [left, right][plain, locked]
};

// The rune a stone locks: 0 the left stone, 1 the right.
int stonerune(const Eye& e, int side) {
  const runes::Pair pair = runes::eyerunes(e.number);
  return side == 0 ? pair.left : pair.right;
}

std::string stonepicture(int rune, bool locked) {
  return std::string("images/spiraleyerune") + runeletter(rune) + (locked ? "active" : "") + ".jpg";
}

// The eye's own window decides the whole visit: dark, with the gem and its glow, or lit, with the
// stones showing which runes are locked.
void showeyelight(Room& room, Eye& e) {
  const runes::Spiral s = savedspiral(room);
  const bool lit = s.open[e.number - 1];
  if (!lit && s.open[runes::workedwindow(e.number) - 1]) room.particles().start(kCentreGlow);
  if (!lit) room.particles().start(kTipGlow);
  e.light->visible = lit;
  e.gempicture->visible = !lit;
  for (int side = 0; side < 2; ++side) {
    const bool locked = s.locked[stonerune(e, side) - 1];
    e.stone[side][0]->visible = lit && !locked;
    e.stone[side][1]->visible = lit && locked;
  }
}

// Each gem area takes a tap only while the gem's tip lies in it: area p at gem position p.
void tapgem(Room& room, Eye& e, int area) {
  const runes::Spiral s = savedspiral(room);
  if (s.gem[e.number - 1] != area || !e.gemready || !runes::canturngem(s, e.number)) return;
  room.play(kTurn);
  storespiral(room, runes::turngem(s, e.number));
  e.gemready = false;
  // From the left the gem turns on to a full turn; from the top it starts again at 0, which looks
  // the same, so it never turns back the long way.
  if (area == 1) e.gem->rotation = 0;
  room.tween(*e.gem, {{{Prop::rotation, 90.0f * static_cast<float>(area)}}, 1000});
  room.after(1000, [&e] { e.gemready = true; });
}

void tapstone(Room& room, Eye& e, int side) {
  const runes::Spiral s = savedspiral(room);
  if (!runes::canlock(s, e.number)) {
    popupmessage(room.game(), "You touch the stone, but nothing happens.");
    return;
  }
  const int rune = stonerune(e, side);
  room.play(s.locked[rune - 1] ? kUnlock : kLock);
  storespiral(room, runes::togglelock(s, rune));
  showeyelight(room, e);
}

void tapcentre(Room& room, Eye& e) {
  const runes::Spiral s = savedspiral(room);
  if (!runes::canopen(s, e.number)) return;
  room.play(kOpen);
  storespiral(room, runes::openwindow(s, e.number));
  room.particles().start(kCentreGlow);
}

void spiraleye(Room& room, int number, const char* centrepicture) {
  Eye& e = room.local<Eye>();
  e.number = number;
  ParticleSystem& ps = room.particles();
  addSymbolGlow(ps, room.view(), kCentreGlow, 567, 305, 0.4f, orangeFlash(), "redflash");
  for (const char* s : {kLock, kUnlock, kTurn, kOpen}) room.sound(s);

  room.image("images/spiraleye.jpg", {568, 320, 1136, 640});
  if (centrepicture) room.image(centrepicture, {568, 290, 256, 180});
  e.light = &hidden(room.image("images/spiraleyelight.jpg", {570, 320, 912, 640}));
  // The gem turns about a point on its centre line 70% of its height from the top, 157 below its
  // tip; the tip glow sits 140 above the pivot and turns with it.
  e.gem = &room.group(567, 285);
  addSymbolGlow(ps, *e.gem, kTipGlow, 0, -140, 0.4f, orangeFlash(), "redflash");
  e.gempicture = &room.image("images/spiraleyegem.png", {0, 0, 36, 224}, e.gem);
  e.gempicture->anchorY = 0.7f;

  // A stone's plain picture takes its taps, also while the locked one lies over it.
  const float stonex[2] = {258, 882};
  for (int side = 0; side < 2; ++side) {
    const Box box = {stonex[side], 302, 164, 212};
    Image& plain = hidden(room.image(stonepicture(stonerune(e, side), false), box));
    plain.hitTestable = true;
    room.onTap(plain, [&room, &e, side] { tapstone(room, e, side); });
    e.stone[side][0] = &plain;
    e.stone[side][1] = &hidden(room.image(stonepicture(stonerune(e, side), true), box));
  }

  // Where the gem's tip lies at positions 1 to 4.
  const Vec2 tips[4] = {{568, 147}, {715, 288}, {568, 410}, {430, 289}};
  for (int p = 1; p <= 4; ++p)
    room.area({tips[p - 1].x, tips[p - 1].y, 70, 70}, [&room, &e, p] { tapgem(room, e, p); });
  room.area({567, 303, 67, 67}, [&room, &e] { tapcentre(room, e); });

  e.gem->rotation = runes::degrees(room[gemkey(number)]);
  showeyelight(room, e);
}

}  // namespace

void spiraleyeone(Room& room) {
  spiraleye(room, 1, nullptr);
}
void spiraleyetwo(Room& room) {
  spiraleye(room, 2, "images/spiraleye2open.jpg");
}
void spiraleyethree(Room& room) {
  spiraleye(room, 3, "images/spiraleye3open.jpg");
}

}  // namespace tv::rooms
