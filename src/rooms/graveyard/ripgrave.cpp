// The grave at the edge of the graveyard, its tombstone standing beyond it, a knife lying by the
// stone. Two thrusts of the shovel dig the grave open on a chisel. The tombstone leads to its own
// close-up, and shows washed from here once it has been.

#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/graveyard/graveyard.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Grave {
  Image* washedstone;
  Image* dig[3];  // the first thrust, the open grave with the chisel, the open grave empty
  Image* knife;
  Image* shovel;
};

constexpr float kShovelX = 755, kShovelY = 170;

void showgravestate(Room& room, Grave& g) {
  if (room[tombstonerevealed] == 1) g.washedstone->alpha = 1;
  if (room[gravedug] == 1) g.dig[room.taken(Item::chisel) ? 2 : 1]->alpha = 1;
}

void thrust(Room& room, Grave& g, Image& stage) {
  g.shovel->alpha = 1;
  room.move(*g.shovel, 667, 210, 400);
  room.fade(stage, 1, 400);
  room.play("sounds/shovel.mp3");
}

// Each thrust: in, a twist of the blade, and back out; the second leaves the grave open.
void digstep(Room& room, Grave& g, int step) {
  switch (step) {
    case 0: thrust(room, g, *g.dig[0]); break;
    case 3: thrust(room, g, *g.dig[1]); break;
    case 1:
    case 4: room.tween(*g.shovel, {{{Prop::rotation, 40}}, 400}); break;
    case 2:
      room.tween(*g.shovel, {{{Prop::rotation, 0}, {Prop::x, kShovelX}, {Prop::y, kShovelY}}, 400});
      break;
    case 5:
      room.tween(
          *g.shovel,
          {{{Prop::rotation, 0}, {Prop::x, kShovelX}, {Prop::y, kShovelY}, {Prop::alpha, 0}}, 400});
      return;
  }
  room.after(400, [&room, &g, step] { digstep(room, g, step + 1); });
}

void tapgrave(Room& room, Grave& g) {
  switch (graveyard::gravetap(room[gravedug] == 1, room.taken(Item::chisel),
                              graveyard::selecteditem(room))) {
    case graveyard::GraveTap::dig:
      useupitem(room, Item::shovel);
      room.set(gravedug, 1);
      digstep(room, g, 0);
      break;
    case graveyard::GraveTap::takechisel:
      takeitem(room, Item::chisel);
      showgravestate(room, g);
      break;
    case graveyard::GraveTap::dugrecently:
      popupmessage(room.game(), "The grave has been dug up recently.");
      break;
    case graveyard::GraveTap::nothing: break;
  }
}

}  // namespace

void ripgrave(Room& room) {
  Grave& g = room.local<Grave>();
  room.sound("sounds/shovel.mp3");

  room.image("images/ripgrave.jpg", {568, 320, 1136, 640});
  g.washedstone = &transparent(room.image("images/tombstonewashedafar.jpg", {652, 154, 156, 192}));
  for (int i = 0; i < 3; ++i) {
    const std::string path = "images/gravedig" + std::to_string(i + 1) + ".jpg";
    g.dig[i] = &transparent(room.image(path, {574, 354, 272, 192}));
  }
  g.knife = &room.image("images/knifepickupafar.jpg", {512, 186, 80, 108});
  g.shovel = &transparent(room.image("images/shoveluse.png", {kShovelX, kShovelY, 284, 252}));
  room.area({642, 144, 321, 216}, [&room] { room.go(SceneId::riptombstone); });
  room.area({588, 360, 430, 216}, [&room, &g] { tapgrave(room, g); });

  showgravestate(room, g);
  if (room.taken(Item::knife)) g.knife->visible = false;
}

}  // namespace tv::rooms
