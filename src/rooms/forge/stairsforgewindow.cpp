// The forge window close up, a spider web spread across it. The scroll hung over the window
// lets the light through it onto the tile platform, where it marks three places.

#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/forge/forge.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Window {
  Image* scroll;
};

void tapwindow(Room& room, Window& w) {
  if (room.selected(Item::scroll)) {
    room.play("sounds/scroll.mp3");
    useupitem(room, Item::scroll);
    room.set(scrollplaced, 1);
    w.scroll->alpha = 1;
  } else if (room[scrollplaced] == 0) {
    popupmessage(room.game(), "A spider web extends across the window.");
  }
}

}  // namespace

void stairsforgewindow(Room& room) {
  Window& w = room.local<Window>();
  room.sound("sounds/scroll.mp3");
  room.image("images/stairsforgewindow.jpg", {568, 320, 1136, 640});
  room.area({601, 270, 323, 422}, [&room, &w] { tapwindow(room, w); });
  // The scroll, once hung, lets touches through to the window.
  w.scroll = &transparent(room.image("images/scrollplaced.jpg", {496, 410, 360, 460}));
  if (room[scrollplaced] == 1) w.scroll->alpha = 1;
}

}  // namespace tv::rooms
