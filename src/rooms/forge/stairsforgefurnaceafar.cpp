// The far side of the forge: the furnace and its steam pipe, the tile platform, the cobwebbed
// window and the rune plate, each a way into its close-up, and a vase on a high shelf. Once the
// lever by the furnace has driven the steam on with the bracelet plugging the crack, the first
// arrival here shows the steam blasting from the far pipe: the vase topples and shatters, and a
// shard can be picked out of the pieces.

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/forge/forge.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kSteam = "steamE1";
constexpr const char* kDust = "crashsmokeE1";

struct FarSide {
  Image* face2;
  Image* face3;
  Image* scroll;
  Image* brokenvase;
  Image* shardtaken;
  Image* vase;
  Image* pieces[4];
  bool landed = true;  // false while the vase is in the air, with no shard to pick up yet
};

// Pieces of the vase thrown apart where it lands, from the point it hits.
struct Piece {
  const char* path;
  float w, h, x, y, rotation;
};
constexpr Piece kPieces[4] = {
    {"images/objectvasefly1.png", 48, 44, -145, -89, 200},
    {"images/objectvasefly2.png", 46, 62, 145, 89, -200},
    {"images/objectvasefly1.png", 40, 40, 145, -89, -200},
    {"images/objectvasefly2.png", 52, 16, -145, 89, 200},
};

void showvase(Room& room, FarSide& f) {
  if (room[braceletleverpulled] != 1 || room[vasefallen] != 1) return;
  const bool shard = room.taken(Item::potteryshard);
  f.brokenvase->alpha = shard ? 0 : 1;
  f.vase->alpha = 0;
  if (shard) f.shardtaken->alpha = 1;
}

void showoverlays(Room& room, FarSide& f) {
  if (room[scrollplaced] == 1) f.scroll->alpha = 1;
  if (room[forgesymbolspos] == 2) f.face2->alpha = 1;
  if (room[forgesymbolspos] == 3) f.face3->alpha = 1;
}

void shattervase(Room& room, FarSide& f) {
  room.fade(*f.brokenvase, 1, 400);
  room.fade(*f.vase, 0, 400);
  room.play("sounds/glassbreak.mp3");
  for (int i = 0; i < 4; ++i) {
    const Piece& p = kPieces[i];
    f.pieces[i]->alpha = 1;
    room.tween(
        *f.pieces[i],
        {{{Prop::x, p.x}, {Prop::y, p.y}, {Prop::rotation, p.rotation}, {Prop::alpha, 0}}, 800});
  }
  f.landed = true;
}

// The steam sent on by the furnace lever, played once, on the first arrival after the pull.
void blowvaseoff(Room& room, FarSide& f) {
  room.set(vasefallen, 1);
  f.landed = false;
  room.play("sounds/steam.mp3");
  room.particles().start(kSteam);
  room.after(1000, [&room, &f] {
    room.tween(*f.vase, {{{Prop::x, 290}, {Prop::y, 406}, {Prop::rotation, -90}},
                         800,
                         0,
                         Ease::linear,
                         [&room, &f] { shattervase(room, f); }});
  });
  room.after(1200, [&room] { room.particles().start(kDust); });
  room.after(2000, [&room] { room.particles().stop(kSteam); });
}

void tapshelf(Room& room) {
  if (room[vasefallen] == 0) popupmessage(room.game(), "The vase is out of reach.");
}

// The shard lies among the pieces once the vase has come down.
void tapfloor(Room& room, FarSide& f) {
  if (room[vasefallen] != 1 || room.taken(Item::potteryshard) || !f.landed) return;
  takeitem(room, Item::potteryshard, [&room, &f] { showvase(room, f); });
}

}  // namespace

void stairsforgefurnaceafar(Room& room) {
  FarSide& f = room.local<FarSide>();
  addPipeSmoke(room.particles(), room.view(), kSteam, 386, 114, 270);
  room.sound("sounds/steam.mp3");
  room.sound("sounds/glassbreak.mp3");

  room.image("images/stairsforgefurnaceafar.jpg", {568, 320, 1136, 640});
  f.face2 = &transparent(room.image("images/forgesymbols2afar.jpg", {652, 136, 224, 272}));
  f.face3 = &transparent(room.image("images/forgesymbols3afar.jpg", {652, 136, 224, 272}));
  f.scroll = &transparent(room.image("images/scrollplacedafar.jpg", {846, 252, 196, 232}));
  f.brokenvase = &transparent(room.image("images/vasebroken.jpg", {288, 438, 228, 116}));
  f.shardtaken = &transparent(room.image("images/vasebrokentaken.jpg", {288, 438, 228, 116}));
  f.vase = &room.image("images/forgevase.png", {318, 120, 58, 76});
  // Where two areas overlap, the later one takes the touch: the furnace and the window lie over
  // the edges of the rune plate.
  room.area({652, 146, 232, 273}, [&room] { room.go(SceneId::stairsforgesymbols); });
  room.area({271, 423, 232, 110}, [&room, &f] { tapfloor(room, f); });
  room.area({525, 341, 277, 218}, [&room] { room.go(SceneId::stairsforgefurnace); });
  room.area({823, 417, 294, 201}, [&room] { room.go(SceneId::stairsforgeplatform); });
  room.area({874, 179, 246, 186}, [&room] { room.go(SceneId::stairsforgewindow); });
  room.area({321, 116, 221, 145}, [&room] { tapshelf(room); });

  Group& crash = room.group(295, 441);
  addCrashSmoke(room.particles(), crash, kDust, 0, 0);
  for (int i = 0; i < 4; ++i) {
    const Piece& p = kPieces[i];
    f.pieces[i] = &transparent(room.image(p.path, {0, 0, p.w, p.h}, &crash));
  }

  if (room[braceletleverpulled] == 1 && room[vasefallen] == 0) {
    blowvaseoff(room, f);
  } else {
    showvase(room, f);
  }
  showoverlays(room, f);
}

}  // namespace tv::rooms
