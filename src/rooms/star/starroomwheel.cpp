// The star wheel on the star room's left wall: a pointer that steps clockwise round ten places, a
// bar at each place that a touch on the centre pushes in across the wheel, and a catcher at the
// top left that pulls every bar out again. Some sets of bars show a symbol in the middle; the
// three figures that match the telescope's wheels go into the journal when they first appear.

#include <array>
#include <string>

#include "core/flipreel.hpp"
#include "core/journal.hpp"
#include "rooms/star/rules.hpp"
#include "rooms/star/star.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Wheel {
  std::array<Image*, star::kSymbols> symbol;
  std::array<Image*, star::kPlaces> bar;
  Group* pointer;
  Reel* book;
  bool ready = true;  // false while the pointer turns or a bar slides in
};

Key barkey(int place) {
  return family(pos1bar, place);
}

star::Bars savedbars(const Room& room) {
  star::Bars b = 0;
  for (int p = 1; p <= star::kPlaces; ++p)
    if (room[barkey(p)] == 1) b = static_cast<star::Bars>(b | star::bar(p));
  return b;
}

void lockwheel(Room& room, Wheel& w) {
  w.ready = false;
  room.after(1000, [&w] { w.ready = true; });
}

// Without a pattern the symbol that shows stays.
void checksymbols(Room& room, Wheel& w) {
  const star::Pattern* pattern = star::patternof(savedbars(room));
  if (!pattern) return;
  for (int k = 1; k <= star::kSymbols; ++k)
    room.fade(*w.symbol[k - 1], k == pattern->symbol ? 1 : 0, 400);
  if (pattern->journal != 0)
    checkjournal(room, *w.book, family(journalstarleftsymbol1, pattern->journal));
}

void turnpointer(Room& room, Wheel& w) {
  if (!w.ready) return;
  lockwheel(room, w);
  room.play("sounds/birdboxunlock.mp3");
  const int p = room[starwheeltrianglepos];
  room.set(starwheeltrianglepos, star::nextplace(p));
  if (p == 1) w.pointer->rotation = 0;
  room.tween(*w.pointer, {{{Prop::rotation, star::pointerturnend(p)}}, 1000});
}

void pushbar(Room& room, Wheel& w) {
  if (!w.ready) return;
  lockwheel(room, w);
  room.play("sounds/eyemagicactive.mp3");
  const int p = room[starwheeltrianglepos];
  room.set(barkey(p), 1);
  checksymbols(room, w);
  const star::Point in = star::kBarPlaces[p - 1].in;
  room.move(*w.bar[p - 1], in.x, in.y, 1000);
}

void releasebars(Room& room, Wheel& w) {
  room.play("sounds/dragonmove.mp3");
  for (int p = 1; p <= star::kPlaces; ++p) room.set(barkey(p), 0);
  for (Image* symbol : w.symbol) room.fade(*symbol, 0, 400);
  for (int p = 1; p <= star::kPlaces; ++p) {
    const star::Point out = star::kBarPlaces[p - 1].out;
    room.move(*w.bar[p - 1], out.x, out.y, 1000);
  }
}

// The stored wheel at once: its symbol, the bars pushed in, the pointer.
void showwheel(Room& room, Wheel& w) {
  const star::Bars b = savedbars(room);
  if (const star::Pattern* pattern = star::patternof(b)) w.symbol[pattern->symbol - 1]->alpha = 1;
  for (int p = 1; p <= star::kPlaces; ++p) {
    if (!star::pushedin(b, p)) continue;
    const star::Point in = star::kBarPlaces[p - 1].in;
    w.bar[p - 1]->moveTo(in.x, in.y);
  }
  w.pointer->rotation = star::pointerangle(room[starwheeltrianglepos]);
}

}  // namespace

void starroomwheel(Room& room) {
  Wheel& w = room.local<Wheel>();
  for (const char* path :
       {"sounds/birdboxunlock.mp3", "sounds/eyemagicactive.mp3", "sounds/dragonmove.mp3"})
    room.sound(path);

  const star::Point c = star::kWheelCentre;
  room.mask(room.image("images/starroomwheel.jpg", {568, 320, 1136, 640}),
            "images/starroomwheelmask.jpg");
  for (int k = 1; k <= star::kSymbols; ++k) {
    const std::string path = "images/wheelsymbol" + std::to_string(k) + ".jpg";
    w.symbol[k - 1] = &transparent(room.image(path, {566, 236, 268, 268}));
  }
  for (int p = 1; p <= star::kPlaces; ++p) {
    const star::BarPlace& place = star::kBarPlaces[p - 1];
    w.bar[p - 1] = &room.image("images/starwheelbar.png", {place.out.x, place.out.y, 20, 164});
    w.bar[p - 1]->rotation = place.rotation;
  }
  // The wall again over the bars, so they seem to slide in and out of its rim.
  room.mask(room.image("images/starroomwheel.jpg", {568, 320, 1136, 640}),
            "images/starroomwheelcovermask.jpg");
  room.mask(room.image("images/starwheelcover.jpg", {c.x, c.y, 392, 392}),
            "images/starwheelcovermask.jpg");
  w.pointer = &room.group(c.x, c.y);
  Image& triangle = room.image("images/wheeltriangle.png", {0, -150, 88, 88}, w.pointer);
  room.onTap(triangle, [&room, &w] { turnpointer(room, w); });
  room.image("images/wheelcatcher.png", {c.x, c.y, 88, 88});
  Image& catcher = room.image("images/wheelcatcher.png", {337, 88, 88, 88});
  room.onTap(catcher, [&room, &w] { releasebars(room, w); });
  room.area({c.x, c.y, 178, 178}, [&room, &w] { pushbar(room, w); });
  w.book = &journalbook(room);

  showwheel(room, w);
}

}  // namespace tv::rooms
