// The sphere room: two torches burn on the back wall, their glows brightening in turn. The disc
// mechanism stands on the left, the sphere in the middle and a wooden compartment on the right;
// once the compartment has been opened it shows open from here.

#include "core/particlepresets.hpp"
#include "rooms/lion/lion.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// One glow brightens while the other dims, and then the other way, for as long as the room shows.
void pulseglows(Room& room, Node& left, Node& right, bool leftbright) {
  room.fade(right, leftbright ? 0 : 1, 800);
  room.fade(left, leftbright ? 1 : 0, 800,
            [&room, &left, &right, leftbright] { pulseglows(room, left, right, !leftbright); });
}

}  // namespace

void sphereroom(Room& room) {
  ParticleSystem& ps = room.particles();
  addTorch(ps, room.view(), "fireE1", 288, 131, 0.5f);
  addTorch(ps, room.view(), "fireE2", 855, 131, 0.5f);
  ps.start("fireE1");
  ps.start("fireE2");

  room.image("images/sphereroom.jpg", {568, 320, 1136, 640});
  Image& open = transparent(room.image("images/spherecombartopenafar.jpg", {768, 274, 180, 132}));
  Image& left = transparent(room.image("images/spheretorchglowleft.jpg", {270, 104, 252, 208}));
  Image& right = transparent(room.image("images/spheretorchglowright.jpg", {862, 104, 252, 208}));

  room.area({371, 271, 132, 132}, [&room] { room.go(SceneId::sphereroompuzzle); });
  room.area({758, 271, 132, 132}, [&room] { room.go(SceneId::sphereroomcompartment); });
  room.area({564, 291, 157, 171}, [&room] { room.go(SceneId::sphereroomsphere); });

  pulseglows(room, left, right, true);
  if (room[spherecompartmentopen] == 1) open.alpha = 1;
}

}  // namespace tv::rooms
