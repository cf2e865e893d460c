// The graveyard beyond the drain door, lit by two torches: the grave on the left, the stone
// compartment, the lion statue in the middle, the star discs on the wall to its right, and a
// ladder leaning by the wall, which the player takes. Small pictures show what was won in the
// close-ups: the star gone from the discs, the compartment and the statue standing open.

#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/graveyard/graveyard.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Graveyard {
  Image* ladder;
  Image* lionopen;
  Image* disctaken;
  Image* compartmentopen;
};

void showgraveyardstate(Room& room, Graveyard& g) {
  if (room.taken(Item::throwingstar)) g.disctaken->alpha = 1;
  if (room.taken(Item::chalice)) g.compartmentopen->alpha = 1;
  if (room.taken(Item::radiantkey)) g.lionopen->alpha = 1;
  if (room.taken(Item::ladder)) g.ladder->visible = false;
}

}  // namespace

void riproom(Room& room) {
  Graveyard& g = room.local<Graveyard>();
  for (const auto& [name, x] : {std::pair{"fireE1", 118.0f}, std::pair{"fireE2", 1018.0f}}) {
    addTorch(room.particles(), room.view(), name, x, 150, 0.6f);
    room.particles().start(name);
  }

  room.image("images/riproom.jpg", {568, 320, 1136, 640});
  // The ladder's picture is its own touch area; once it is taken, nothing is left to touch.
  g.ladder = &room.image("images/ladderpickup.jpg", {930, 310, 170, 380});
  room.onTap(*g.ladder, [&room, &g] {
    takeitem(room, Item::ladder, [&room, &g] { showgraveyardstate(room, g); });
  });
  g.lionopen = &transparent(room.image("images/lionopenafar.jpg", {568, 420, 110, 90}));
  g.disctaken = &transparent(room.image("images/ripdisctaken.jpg", {712, 320, 84, 96}));
  g.compartmentopen = &transparent(room.image("images/ripcompoopenafar.jpg", {410, 330, 150, 190}));

  room.area({410, 330, 150, 190}, [&room] { room.go(SceneId::ripcompartment); });
  room.area({190, 400, 260, 200}, [&room] { room.go(SceneId::ripgrave); });
  room.area({568, 290, 150, 360}, [&room] { room.go(SceneId::riplion); });
  room.area({735, 320, 170, 190}, [&room] { room.go(SceneId::ripdiscs); });

  showgraveyardstate(room, g);
}

}  // namespace tv::rooms
