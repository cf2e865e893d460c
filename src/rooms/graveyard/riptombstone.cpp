// The tombstone behind the grave, caked in grime, a knife lying on the ground beside it. The wet
// cloth washes it: numerals come out and glow, the clue to the disc spinner, and the journal
// gains their page.

#include "core/flipreel.hpp"
#include "core/journal.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/graveyard/graveyard.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Tombstone {
  Image* grime;
  Image* glow;
  Image* knife;
  Image* cloth;
  Reel* book;
};

// The numerals brighten and dim, two seconds each way, while the player looks.
void pulse(Room& room, Tombstone& t, bool brighten) {
  room.fade(*t.glow, brighten ? 1 : 0, 2000, [&room, &t, brighten] { pulse(room, t, !brighten); });
}

void showtombstonestate(Room& room, Tombstone& t) {
  if (room[tombstonerevealed] == 1) {
    pulse(room, t, true);
    t.grime->alpha = 0;
  }
  if (room.taken(Item::knife)) t.knife->visible = false;
}

// Three strokes of the cloth; the grime is gone within the first.
void wash(Room& room, Tombstone& t) {
  room.play("sounds/wash.mp3");
  useupitem(room, Item::dampcloth);
  t.cloth->alpha = 1;
  room.move(*t.cloth, 648, 308, 800, Ease::linear, [&room, &t] {
    room.move(*t.cloth, 480, 369, 800, Ease::linear,
              [&room, &t] { room.move(*t.cloth, 648, 360, 800); });
  });
  room.set(tombstonerevealed, 1);
  checkjournal(room, *t.book, journaltombstonenumerals);
  room.fade(*t.grime, 0, 1000);
  room.after(2000, [&room, &t] { room.fade(*t.cloth, 0, 1000); });
  room.after(3000, [&room, &t] { pulse(room, t, true); });
}

void tapstone(Room& room, Tombstone& t) {
  switch (graveyard::tombstonetap(room[tombstonerevealed] == 1, graveyard::selecteditem(room))) {
    case graveyard::StoneTap::wash: wash(room, t); break;
    case graveyard::StoneTap::grimy:
      popupmessage(room.game(), "The tombstone is covered in grime.");
      break;
    case graveyard::StoneTap::glowing:
      popupmessage(room.game(), "Numerals glow brightly on the stone.");
      break;
  }
}

}  // namespace

void riptombstone(Room& room) {
  Tombstone& t = room.local<Tombstone>();
  room.sound("sounds/wash.mp3");

  room.image("images/riptombstone.jpg", {568, 320, 1136, 640});
  t.grime = &room.image("images/tombstonedirtglow.jpg", {566, 276, 388, 424});
  t.glow = &transparent(room.image("images/tombstonedglow.jpg", {566, 276, 388, 424}));
  room.area({566, 278, 302, 369}, [&room, &t] { tapstone(room, t); });
  // The knife's picture is its own touch area; once it is taken, nothing is left to touch.
  t.knife = &room.image("images/knifepickup.jpg", {268, 398, 200, 180});
  room.onTap(*t.knife,
             [&room, &t] { takeitem(room, Item::knife, [&t] { t.knife->visible = false; }); });
  t.cloth = &transparent(room.image("images/wetclothuse.png", {480, 369, 144, 380}));
  t.book = &journalbook(room);

  showtombstonestate(room, t);
}

}  // namespace tv::rooms
