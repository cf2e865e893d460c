// The cell gate, close up. Through the bars on the left the crates stand just out of reach; the
// gate door itself is locked. Once the dynamite has blown the gate apart, both ways lead out into
// the corridor.

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Gate {
  Image* cratedown;
  Image* destroyed;
};

void showgatestate(Room& room, Gate& g) {
  if (room[dynamiteexploded] == 1) g.destroyed->alpha = 1;
  g.cratedown->visible = room[cratedown] == 1;
}

void tapcrates(Room& room) {
  room.go(room[dynamiteexploded] == 1 ? SceneId::cellhall : SceneId::cellcrates);
}

void tapdoor(Room& room) {
  if (room[dynamiteexploded] == 1) {
    room.go(SceneId::cellhall);
  } else {
    const Sound locked = room.sound("sounds/celllocked.mp3");
    popupmessage(room.game(), "The door is locked.", {&locked, 0});
  }
}

}  // namespace

void cellgate(Room& room) {
  Gate& g = room.local<Gate>();
  room.sound("sounds/celllocked.mp3");

  room.image("images/cellgate.jpg", {568, 320, 1136, 640});
  TorchLook torch;
  torch.smoke = wideSmoke();
  addTorch(room.particles(), room.group(), "fireE1", 718, 216, 0.6f, torch);
  room.particles().start("fireE1");
  g.cratedown = &hidden(room.image("images/cratedowngate.jpg", {284, 372, 220, 280}));
  g.destroyed = &transparent(room.image("images/gatedestroyedclose.jpg", {358, 370, 364, 540}));
  room.area({564, 335, 225, 373}, [&room] { tapdoor(room); });
  room.area({306, 365, 292, 314}, [&room] { tapcrates(room); });
  showgatestate(room, g);
}

}  // namespace tv::rooms
