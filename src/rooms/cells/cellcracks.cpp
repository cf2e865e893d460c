// The cell floor close-up: a cracked tile that gives up the hammer after four taps, and the spot
// where light rays fall, for the dynamite and then the magnifying glass that lights its fuse. The
// room then leaves by itself for the cell, which shows the explosion.

#include "core/audio.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Floor {
  Image* tile[4];  // the tile broken once, twice, three times, four times
  Image* hammertaken;
  Image* dynamite;
  Image* focusedlight;
  Image* blastmark;
};

void showcrackstate(Room& room, Floor& f) {
  const int crack = room[cellcrack];
  if (crack >= 1 && crack <= 3) f.tile[crack - 1]->visible = true;
  if (crack == 4) (room.taken(Item::hammer) ? f.hammertaken : f.tile[3])->visible = true;
  if (room[dynamiteplaced] == 1) f.dynamite->visible = true;
  if (room[dynamiteexploded] == 1) f.blastmark->alpha = 1;
}

void taptile(Room& room, Floor& f) {
  if (room[cellcrack] < 4) {
    room.play(room[cellcrack] % 2 == 0 ? "sounds/stonecrack.mp3" : "sounds/stonecrack2.mp3");
    room.set(cellcrack, room[cellcrack] + 1);
    showcrackstate(room, f);
  } else if (!room.taken(Item::hammer)) {
    takeitem(room, Item::hammer, [&] { showcrackstate(room, f); });
  }
}

void lightfuse(Room& room) {
  room.particles().start("fireE1");
  room.local<Floor>().focusedlight->visible = false;
  Sound explosion = room.release("sounds/explode.mp3");
  room.play(explosion, {kPickupChannel, 0,
                        [&g = room.game()](const SoundEnd& end) { disposecellexplosion(g, end); }});
  room.after(1500, [&room] { room.go(SceneId::cell); });
}

void taplightspot(Room& room, Floor& f) {
  const bool dynamite = room.selected(Item::dynamite), glass = room.selected(Item::magglass);
  if (!dynamite && !glass) {
    popupmessage(room.game(), "Light rays hit the floor.");
  } else if (dynamite) {
    room.play("sounds/dynamiteplace.mp3");
    useupitem(room, Item::dynamite);
    room.set(dynamiteplaced, 1);
    showcrackstate(room, f);
  } else if (room[dynamiteplaced] == 1) {
    useupitem(room, Item::magglass);
    room.set(magglassused, 1);
    f.focusedlight->visible = true;
    room.after(2000, [&room] { lightfuse(room); });
  }
}

}  // namespace

void cellcracks(Room& room) {
  Floor& f = room.local<Floor>();
  for (const char* s : {"sounds/stonecrack.mp3", "sounds/stonecrack2.mp3",
                        "sounds/dynamiteplace.mp3", "sounds/explode.mp3"})
    room.sound(s);

  TorchLook fuse;
  fuse.smoke.emissionRadius = 20;
  fuse.spark = quickSpark();
  fuse.sparks = TorchLook::Sparks::beforeSmoke;
  addTorch(room.particles(), room.view(), "fireE1", 709, 227, 0.8f, fuse);

  room.image("images/cellcracks.jpg", {568, 320, 1136, 640});
  room.area({791, 288, 374, 379}, [&room, &f] { taplightspot(room, f); });
  for (int i = 0; i < 4; ++i) {
    const std::string path = "images/cellcrackgone" + std::to_string(i + 1) + ".jpg";
    f.tile[i] = &hidden(room.image(path, {362, 332, 380, 300}));
  }
  // The first tile picture, hidden as it mostly is, is the tile's touch area.
  f.tile[0]->hitTestable = true;
  room.onTap(*f.tile[0], [&room, &f] { taptile(room, f); });
  f.hammertaken = &hidden(room.image("images/cellhammertaken.jpg", {362, 332, 380, 300}));
  f.dynamite = &hidden(room.image("images/dynamiteplaced.jpg", {770, 236, 260, 184}));
  f.focusedlight = &hidden(room.image("images/magglassused.jpg", {724, 202, 352, 236}));
  f.blastmark = &transparent(room.image("images/celltileexlodemark.jpg", {888, 254, 496, 408}));
  showcrackstate(room, f);
}

}  // namespace tv::rooms
