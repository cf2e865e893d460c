// The chains on the second cell's wall. A tap only rattles them; the metal rod breaks one loose,
// and the player keeps the chain in the rod's place.

#include <string>
#include <vector>

#include "core/flipreel.hpp"
#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

namespace {

struct Chains {
  Reel* shake;
  Reel* breakloose;
  Image* chaingone;
  bool chainready = true;  // the chains have stopped swinging
};

// The chains swing out and back, then hang still.
std::vector<std::string> shakeframes() {
  std::vector<std::string> paths;
  for (int i : {1, 2, 3, 4, 5, 4, 3, 2, 1, 6})
    paths.push_back("images/chainsanim" + std::to_string(i) + ".jpg");
  return paths;
}

void showchainstate(Room& room, Chains& c) {
  if (room.taken(Item::metalchain)) c.chaingone->alpha = 1;
}

void rattle(Room& room, Chains& c) {
  c.chainready = false;
  room.after(1000, [&c] { c.chainready = true; });
  room.play("sounds/chains.mp3");
  c.shake->visible = true;
  c.shake->run(8, 1, 10);
}

// The chain is in the bar at once; its empty place on the wall shows a second later.
void breakchain(Room& room, Chains& c) {
  exchangeitem(room, Item::metalrod, Item::metalchain, [&] {
    room.play("sounds/chainsbreak.mp3");
    c.breakloose->visible = true;
    c.breakloose->run(8, 1, 7);
    room.after(1000, [&room, &c] { room.fade(*c.chaingone, 1, 1000); });
  });
}

void tapchains(Room& room, Chains& c) {
  if (!c.chainready) return;
  if (room.selected(Item::metalrod)) {
    breakchain(room, c);
  } else if (!room.taken(Item::metalchain)) {
    rattle(room, c);
  }
}

}  // namespace

void celltwochains(Room& room) {
  Chains& c = room.local<Chains>();
  room.sound("sounds/chains.mp3");
  room.sound("sounds/chainsbreak.mp3");

  room.image("images/celltwochains.jpg", {568, 320, 1136, 640});
  room.area({495, 284, 568, 360}, [&room, &c] { tapchains(room, c); });
  c.shake = &room.reel(shakeframes(), {314, 388, 120, 504});
  c.breakloose = &room.reel(Room::frames("chainbreakanim", 7), {350, 234, 376, 244});
  c.chaingone = &transparent(room.image("images/chainwallgone.jpg", {316, 390, 332, 500}));
  showchainstate(room, c);
}

}  // namespace tv::rooms
