// The table in the stairs hall: a letter to read large, a candle to take, symbols carved into the
// wood with a close-up of their own, and a chest marked with a strange symbol that the wax imprint
// from the forge opens. The bellows lie inside.

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::ChestTap;

namespace {

struct Table {
  Image* letter;
  Image* candle;
  Image* wax;
  Image* letterview;
  Rect* candlespot;
  Rect* symbolsspot;
  Rect* chestspot;
  Reel* chest;
  bool letteropen = false;
  bool chestready = true;  // not while the chest is opening
};

void showchest(Room& room, Table& t) {
  const int frame = stairs::chestframe(room[chestwaxplaced] == 1, room.taken(Item::bellows));
  if (frame == 0) return;
  t.chest->visible = true;
  t.chest->still(frame);
}

void showcandle(Room& room, Table& t) {
  if (room.taken(Item::candle)) t.candle->visible = false;
}

// While the letter is read the table under it takes no touches; the bar and the back area still do.
void showletter(Table& t, bool open) {
  t.letteropen = open;
  t.letterview->alpha = open ? 1 : 0;
  t.letter->alpha = open ? 0 : 1;
  for (Rect* spot : {t.candlespot, t.symbolsspot, t.chestspot}) spot->hitTestable = !open;
}

void tapletter(Room& room, Table& t) {
  if (t.letteropen) return;
  room.play("sounds/scroll.mp3");
  showletter(t, true);
}

void closeletter(Table& t) {
  if (t.letteropen) showletter(t, false);
}

void tapcandle(Room& room, Table& t) {
  if (!room.taken(Item::candle)) takeitem(room, Item::candle, [&] { showcandle(room, t); });
}

void pressimprint(Room& room, Table& t) {
  useupitem(room, Item::waximprint);
  // The chest counts as open from here: leaving before it has opened still finds it open.
  room.set(chestwaxplaced, 1);
  room.play("sounds/cut.mp3");
  t.wax->alpha = 1;
  t.chestready = false;
  room.after(1000, [&room, &t] {
    room.play("sounds/chest.mp3");
    t.chest->visible = true;
    t.chest->run(8, 1, 5);
    room.after(600, [&t] { t.chestready = true; });
  });
}

void tapchest(Room& room, Table& t) {
  switch (stairs::chesttap(room[chestwaxplaced] == 1, t.chestready, room.taken(Item::bellows),
                           stairs::selecteditem(room))) {
    case ChestTap::pressimprint: pressimprint(room, t); break;
    case ChestTap::takebellows:
      t.chest->visible = true;
      t.chest->still(6);
      takeitem(room, Item::bellows, [&] { showchest(room, t); });
      break;
    case ChestTap::locked:
      popupmessage(room.game(), "A strange symbol marks the chest. It's locked.");
      break;
    case ChestTap::nothing: break;
  }
}

}  // namespace

void stairsroomtable(Room& room) {
  Table& t = room.local<Table>();
  for (const char* s : {"sounds/scroll.mp3", "sounds/cut.mp3", "sounds/chest.mp3"}) room.sound(s);

  room.image("images/stairstable.jpg", {568, 320, 1136, 640});
  // The letter lying on the table is its own touch area.
  t.letter = &room.image("images/lettertableafar.jpg", {862, 188, 132, 104});
  room.onTap(*t.letter, [&room, &t] { tapletter(room, t); });
  t.candle = &room.image("images/candlepickup.jpg", {310, 112, 100, 152});
  t.candlespot = &room.area({310, 112, 100, 152}, [&room, &t] { tapcandle(room, t); });
  room.area({582, 242, 346, 330}, [&t] { closeletter(t); });
  t.wax = &transparent(room.image("images/waxplaced.jpg", {567, 352, 72, 72}));
  t.chestspot = &room.area({567, 364, 414, 193}, [&room, &t] { tapchest(room, t); });
  t.symbolsspot =
      &room.area({572, 142, 286, 166}, [&room] { room.go(SceneId::stairsroomtablesymbols); });
  t.chest = &room.reel(Room::frames("stairschestanim", 6), {567, 364, 414, 193});
  t.letterview = &transparent(room.image("images/stairstableletter.jpg", {576, 284, 468, 568}));

  showchest(room, t);
  showcandle(room, t);
}

}  // namespace tv::rooms
