// The coffin room's door to the tree room, with two small flames over it. Locked until the veiled
// key turns in it; then drawn closed on every visit and opened by the first tap.

#include <optional>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/coffin/coffin.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct TreeDoor {
  std::optional<Door> door;
};

void tapdoor(Room& room, TreeDoor& d) {
  if (room.selected(Item::veiledkey)) {
    useupitem(room, Item::veiledkey);
    room.set(coffindooropen, 1);
    d.door->open();
  } else if (room[coffindooropen] == 1) {
    d.door->tap();
  } else {
    popupmessage(room.game(), "The door is locked.", {&room.game().sounds.doorlocked, 7});
  }
}

}  // namespace

void coffindoor(Room& room) {
  TreeDoor& d = room.local<TreeDoor>();
  TorchLook fire;
  fire.smoke = wideSmoke();
  fire.fire = torchFire2();
  addTorch(room.particles(), room.view(), "fireE1", 544, 83, 0.3f, fire);
  addTorch(room.particles(), room.view(), "fireE2", 591, 83, 0.3f, fire);
  room.particles().start("fireE1");
  room.particles().start("fireE2");

  room.image("images/coffindoor.jpg", {568, 320, 1136, 640});
  room.area({572, 339, 259, 401}, [&room, &d] { tapdoor(room, d); });
  // The clip takes no touches: a tap on it reaches the door beneath.
  Reel& clip = room.reel(Room::frames("coffindooranim", 6), {574, 350, 300, 456});
  clip.hitTestable = false;
  d.door.emplace(room, SceneId::treeroom, [&room, &clip] {
    clip.visible = true;
    clip.run(8, 1, 6);
    room.play(room.game().sounds.doorsound, {6});
  });
}

}  // namespace tv::rooms
