// The second cell's gate, seen from the corridor: locked until the cell key turns in it, then
// drawn closed on every visit and opened by the first tap.

#include <optional>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Gate {
  std::optional<Door> door;
};

void tapgate(Room& room, Gate& g) {
  if (room.selected(Item::cellkey)) {
    room.set(celltwodooropen, 1);
    useupitem(room, Item::cellkey);
    g.door->open();
  } else if (room[celltwodooropen] == 1) {
    g.door->tap();
  } else {
    const Sound locked = room.sound("sounds/celllocked.mp3");
    popupmessage(room.game(), "The door is locked.", {&locked, 0});
  }
}

}  // namespace

void cellhallcelldoor(Room& room) {
  Gate& g = room.local<Gate>();
  room.sound("sounds/gateopen.mp3");
  room.sound("sounds/celllocked.mp3");
  room.image("images/cellhallcelldoor.jpg", {568, 320, 1136, 640});
  room.area({567, 333, 299, 362}, [&room, &g] { tapgate(room, g); });
  Reel& clip = room.reel(Room::frames("celltwogateanim", 6), {644, 374, 440, 492});
  g.door.emplace(room, SceneId::celltwo, [&room, &clip] {
    room.play("sounds/gateopen.mp3");
    clip.visible = true;
    clip.run(8, 1, 6);
  });
}

}  // namespace tv::rooms
