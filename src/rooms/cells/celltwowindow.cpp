// The second cell's window, close up. Three throws of the rock break it: the rock drops onto the
// pane, and the new crack shows as it fades away. The third throw is the last of the rock. Then
// the metal rod can be taken from the broken window.

#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Window {
  Image* stage[3];  // the pane after one, two and three throws
  Image* rodtaken;
  Image* rock;             // the rock in flight
  bool throwready = true;  // the last throw has landed and faded
};

void showwindowstate(Room& room, Window& w) {
  if (room.taken(Item::metalrod)) w.rodtaken->alpha = 1;
  const int breaks = room[windowbreakpos];
  if (breaks == 0) return;
  for (int i = 0; i < 3; ++i) w.stage[i]->alpha = i == breaks - 1 ? 1 : 0;
}

void throwrock(Room& room, Window& w) {
  w.rock->moveTo(337, 110);
  w.rock->alpha = 1;
  w.rock->rotation = -50;
  room.tween(*w.rock, {{{Prop::y, 327}, {Prop::rotation, 30}}, 800, 0, Ease::inQuad});
  room.after(800, [&room] { room.play("sounds/rockbreak.mp3"); });
  room.after(1000, [&room, &w] {
    room.fade(*w.rock, 0, 400, [&w] { w.throwready = true; });
    showwindowstate(room, w);
  });
}

void tapwindow(Room& room, Window& w) {
  if (!w.throwready) return;
  if (room[windowbreakpos] < 3 && room.selected(Item::stonerock)) {
    w.throwready = false;
    throwrock(room, w);
    room.set(windowbreakpos, room[windowbreakpos] + 1);
    if (room[windowbreakpos] == 3) useupitem(room, Item::stonerock);
  } else if (room[windowbreakpos] == 3 && !room.taken(Item::metalrod)) {
    takeitem(room, Item::metalrod, [&] { showwindowstate(room, w); });
  }
}

}  // namespace

void celltwowindow(Room& room) {
  Window& w = room.local<Window>();
  room.sound("sounds/rockbreak.mp3");

  room.image("images/celltwowindow.jpg", {568, 320, 1136, 640});
  for (int i = 0; i < 3; ++i) {
    const std::string path = "images/windowbroke" + std::to_string(i + 1) + ".jpg";
    w.stage[i] = &transparent(room.image(path, {394, 410, 212, 152}));
  }
  w.rodtaken = &transparent(room.image("images/windowrodtaken.jpg", {378, 308, 164, 332}));
  w.rock = &transparent(room.image("images/stonerockuse.png", {337, 110, 204, 180}));
  w.rock->rotation = -50;
  room.area({575, 311, 575, 325}, [&room, &w] { tapwindow(room, w); });
  showwindowstate(room, w);
}

}  // namespace tv::rooms
