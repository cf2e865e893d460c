// The forge alcove: a pickaxe leans by the wall; beyond lie the glowing coals and the anvil, each
// a way into its close-up. From here the player sees the ball and chain in the coals, and on the
// anvil once it has been laid there.

#include "inventory/inventory.hpp"
#include "rooms/basement/basement.hpp"

namespace tv::rooms {

using enum Key;

void basementforge(Room& room) {
  room.image("images/basementforge.jpg", {568, 320, 1136, 640});
  Image& incoals = room.image("images/ballandchainafar.jpg", {556, 346, 52, 44});
  Image& pickaxe = room.image("images/pickaxepickup.jpg", {296, 426, 136, 176});
  room.onTap(pickaxe, [&room, &pickaxe] {
    takeitem(room, Item::pickaxe, [&pickaxe] { pickaxe.visible = false; });
  });
  Image& onanvil = transparent(room.image("images/ballchainafar.jpg", {900, 398, 72, 48}));
  room.area({569, 336, 235, 283}, [&room] { room.go(SceneId::basementcoals); });
  room.area({891, 439, 170, 180}, [&room] { room.go(SceneId::basementanvil); });

  if (room.taken(Item::ballandchain)) incoals.visible = false;
  if (room.taken(Item::pickaxe)) pickaxe.visible = false;
  if (room[ballandchainplaced] == 1 && !room.taken(Item::ironball)) onanvil.alpha = 1;
}

}  // namespace tv::rooms
