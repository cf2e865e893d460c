// The window in the cell wall. The magnifying glass lies in it and is taken with a tap; afterwards
// the window only remarks on the light that falls through it, the light the glass will gather.

#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

namespace {

struct Window {
  Image* glass;
};

void showwindowstate(Room& room, Window& w) {
  if (room.taken(Item::magglass)) w.glass->visible = false;
}

void tapwindow(Room& room, Window& w) {
  if (!room.taken(Item::magglass)) {
    takeitem(room, Item::magglass, [&] { showwindowstate(room, w); });
  } else {
    popupmessage(room.game(), "Light pierces through the cell window.");
  }
}

}  // namespace

void cellwindow(Room& room) {
  Window& w = room.local<Window>();
  room.image("images/cellwindow.jpg", {568, 320, 1136, 640});
  w.glass = &room.image("images/magnfyingglasspickup.jpg", {724, 356, 272, 240});
  // The window's area leaves the lower right corner of the glass untouchable.
  room.area({601, 283, 466, 271}, [&room, &w] { tapwindow(room, w); });
  showwindowstate(room, w);
}

}  // namespace tv::rooms
