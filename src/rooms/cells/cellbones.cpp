// The corner of the cell where an earlier prisoner's bones lie beside a large stone with a chain
// and a hook. Four blows of the hammer break the stone, each one a swing, sparks on impact and the
// stone picture changing a moment later; the fourth blow wears the hammer out. Then the hook lies
// free and is taken with a tap.

#include <optional>

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// Where the hammer starts its swing for each blow and where the sparks fly from. The sparks stay
// where the last blow of the visit left them unless a blow moves them.
struct Blow {
  float hammerx, hammery;
  std::optional<float> sparkx, sparky;
  const char* sound;
};
constexpr Blow kBlows[] = {{500, 210, {}, {}, "sounds/brickhit1.mp3"},
                           {550, 150, 800, 180, "sounds/brickhit2.mp3"},
                           {550, 150, {}, {}, "sounds/brickhit1.mp3"},
                           {620, 180, 840, {}, "sounds/brickhit2.mp3"}};

struct Stone {
  Image* broken[4];  // the stone after one, two, three and four blows
  Image* hooktaken;
  Emitter* sparks;
  Image* hammer;
  bool hammerready = true;  // no new blow, and no hook, until the last blow has landed
};

void showstonestate(Room& room, Stone& s) {
  const int stone = room[cellstone];
  if (stone >= 1 && stone <= 3) s.broken[stone - 1]->visible = true;
  if (stone == 4) (room.taken(Item::hook) ? s.hooktaken : s.broken[3])->visible = true;
}

void tapbones(Room& room) {
  popupmessage(room.game(), "The last prisoner didn't fare too well.");
}

void strike(Room& room, Stone& s) {
  const Blow& b = kBlows[room[cellstone]];
  s.hammer->moveTo(b.hammerx, b.hammery);
  s.hammer->rotation = 0;
  s.hammer->alpha = 1;
  room.tween(*s.hammer, {{{Prop::rotation, 60}}, 800, 0, Ease::inQuad});
  if (b.sparkx) s.sparks->x = *b.sparkx;
  if (b.sparky) s.sparks->y = *b.sparky;
  room.after(800, [&room, sound = b.sound] {
    room.particles().start("sparkE1");
    room.play(sound);
  });
  room.after(1000, [&room, &s] {
    s.hammer->alpha = 0;
    s.hammerready = true;
    showstonestate(room, s);
  });
  s.hammerready = false;
  room.set(cellstone, room[cellstone] + 1);
  if (room[cellstone] == 4) useupitem(room, Item::hammer);
}

void tapstone(Room& room, Stone& s) {
  const bool hammer = room.selected(Item::hammer);
  const int stone = room[cellstone];
  if (!hammer && stone == 0) {
    popupmessage(room.game(), "A chain is attached to a large stone.");
  } else if (hammer && stone < 4 && s.hammerready) {
    strike(room, s);
  } else if (!hammer && stone == 4 && !room.taken(Item::hook) && s.hammerready) {
    takeitem(room, Item::hook, [&] { showstonestate(room, s); });
  }
}

}  // namespace

void cellbones(Room& room) {
  Stone& s = room.local<Stone>();
  room.sound("sounds/brickhit1.mp3");
  room.sound("sounds/brickhit2.mp3");

  room.image("images/cellbones.jpg", {568, 320, 1136, 640});
  room.area({412, 266, 381, 358}, [&room] { tapbones(room); });
  room.area({767, 266, 313, 358}, [&room, &s] { tapstone(room, s); });
  for (int i = 0; i < 3; ++i) {
    const std::string path = "images/cellstonebroken" + std::to_string(i + 1) + ".jpg";
    s.broken[i] = &hidden(room.image(path, {780, 206, 308, 272}));
  }
  s.broken[3] = &hidden(room.image("images/cellstonebroken4.jpg", {856, 266, 560, 400}));
  s.hooktaken = &hidden(room.image("images/hooktaken.jpg", {856, 266, 560, 400}));
  s.sparks = &addHitSparks(room.particles(), room.group(), "sparkE1", 734, 250, 40);
  // The hammer swings about a point near the end of its handle.
  s.hammer = &transparent(room.image("images/cellhammeruse.png", {563, 210, 178, 318}));
  s.hammer->anchorX = 0.1f;
  s.hammer->anchorY = 0.9f;
  showstonestate(room, s);
}

}  // namespace tv::rooms
