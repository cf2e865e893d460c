// The shield room: two wall torches, the marker boards on the side walls and, in the middle, the
// door that bears the centre shield, drawn at the angle the player turned it to. Each time the
// room is entered it reads both boards; when both show its pattern the door flares, glows and
// swings open, once. From then on the door leads down to the basement.

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "rooms/shield/shield.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kGlow = "sounds/tombstoneglow.mp3";

struct Hub {
  std::array<Image*, 5> afar{};  // the far shield at angles 1 to 4
  Reel* door = nullptr;
  bool doorready = true;  // off while the door opens
};

// Red stars thrown out from the door's middle, for the opening.
ParticleType flareout() {
  ParticleType t = tv::flareout("images/colored_stars2red.png", 68, 56, 800, 360);
  t.spin = 90;
  t.blend = Blend::add;
  return t;
}

void addeffects(Room& room) {
  ParticleSystem& ps = room.particles();
  TorchLook torch;
  torch.fire = torchFire2();
  addTorch(ps, room.view(), "fireE1", 353, 152, 0.6f, torch);
  addTorch(ps, room.view(), "fireE2", 783, 152, 0.6f, torch);

  ps.defineType("flareout", flareout());
  room.view().insert(ps.createEmitter("flareoutE1", 568, 286, 0, false));
  ps.attach("flareoutE1", "flareout", 10, 99999, 0);
  ps.setScale("flareoutE1", 0.5f);

  ParticleType flash = preset("flash");
  flash.images = {"images/colored_starsred.png"};
  flash.spin = 90;
  flash.startTint = {1, 1, 1, 1};
  addPointFlash(ps, room.view(), "flashE1", 568, 286, 3, 1.3f, false, flash);

  ps.start("fireE1");
  ps.start("fireE2");
}

void showshieldafar(Room& room, Hub& h) {
  const int angle = room[shielddoorpos];
  for (int a = 1; a <= 4; ++a) h.afar[a]->alpha = a == angle ? 1 : 0;
}

void openshielddoor(Room& room, Hub& h) {
  room.particles().stop("flareoutE1");
  room.particles().stop("flashE1");
  h.door->visible = true;
  h.door->run(8, 1, 6);
  room.play(room.game().sounds.doorsound, {6});
  h.doorready = true;
}

// An opened door stands open on every visit without replaying. The opening itself is stored at
// its first moment, so leaving during the flare loses nothing.
void checkshieldmarkers(Room& room, Hub& h) {
  if (room[shielddooropened] == 1) {
    h.door->visible = true;
    h.door->still(6);
    return;
  }
  if (!shield::solved(shield::savedboard(room, shield::kLeftKeys), shield::kLeftPattern) ||
      !shield::solved(shield::savedboard(room, shield::kRightKeys), shield::kRightPattern))
    return;
  room.play(kGlow);
  h.doorready = false;
  room.set(shielddooropened, 1);
  room.particles().start("flareoutE1");
  room.particles().start("flashE1");
  room.after(1500, [&room, &h] { openshielddoor(room, h); });
}

void tapdoor(Room& room, Hub& h) {
  if (!h.doorready) return;
  room.go(room[shielddooropened] == 1 ? SceneId::basement : SceneId::shieldroomdoor);
}

}  // namespace

void shieldroom(Room& room) {
  Hub& h = room.local<Hub>();
  addeffects(room);
  room.sound(kGlow);

  room.image("images/shieldroom.jpg", {568, 320, 1136, 640});
  h.afar[1] = &transparent(room.image("images/shieldafarpos1.jpg", {570, 282, 164, 236}));
  h.afar[2] = &transparent(room.image("images/shieldafarpos2.jpg", {556, 266, 236, 164}));
  h.afar[3] = &transparent(room.image("images/shieldafarpos3.jpg", {570, 234, 164, 236}));
  h.afar[4] = &transparent(room.image("images/shieldafarpos4.jpg", {584, 266, 236, 164}));
  h.door = &room.reel(Room::frames("shielddooranim", 6), {568, 262, 328, 524});
  room.area({262, 275, 137, 195}, [&room] { room.go(SceneId::shieldroomleft); });
  room.area({875, 275, 137, 195}, [&room] { room.go(SceneId::shieldroomright); });
  room.area({566, 263, 282, 436}, [&room, &h] { tapdoor(room, h); });

  checkshieldmarkers(room, h);
  showshieldafar(room, h);
}

}  // namespace tv::rooms
