// The fireplace close up. An old shield hangs over it: two swords hung on it, in either order,
// open the key place low at the left, where the veiled key lies. The hearth takes the cauldron,
// the wood and the lit torch in that order; once the fire burns, it leads to the cauldron.

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/coffin/coffin.hpp"

namespace tv::rooms {

using enum Key;

ParticleType hearthflame(float radius) {
  ParticleType t;
  t.images = {"images/flame1.png", "images/flame2.png", "images/flame3.png", "images/flame4.png"};
  t.width = t.height = 128;
  t.hasPivot = true;  // the flames grow from their foot
  t.pivotX = 64;
  t.pivotY = 75;
  t.weight = -0.05f;
  t.startSpeed = 10;
  t.speedSpread = 45;
  t.speedChange = 1;
  t.startOpacity = 0;
  t.fadeInSpeed = 3;
  t.fadeOutSpeed = -3;
  t.fadeOutDelay = 500;
  t.startScale = 0.05f;
  t.scaleSpread = 0.5f;
  t.scaleInSpeed = 5;
  t.emissionShape = 1;
  t.emissionRadius = radius;
  t.removedOffScreen = true;
  t.lifetime = 2000;
  t.blend = Blend::add;
  t.tintChange[0] = -0.07f;
  t.tintChange[1] = -0.29f;
  t.tintChange[2] = -0.29f;
  return t;
}

ParticleType hearthsmoke(float radius) {
  ParticleType t;
  t.images = {"images/smoke4.png"};
  t.width = t.height = 256;
  t.weight = -0.1f;
  t.startSpeed = 50;
  t.speedSpread = 25;
  t.speedChange = -0.5f;
  t.startOpacity = 0.25f;
  t.fadeInSpeed = 0.5f;
  t.fadeOutSpeed = -0.5f;
  t.fadeOutDelay = 1500;
  t.startScale = 0.1f;
  t.scaleSpread = 0.75f;
  t.scaleInSpeed = 0.64f;
  t.scaleOutSpeed = -0.01f;
  t.scaleOutDelay = 3000;
  t.rotationSpread = 360;
  t.spin = 30;
  t.emissionShape = 1;
  t.emissionRadius = radius;
  t.lifetime = 6000;
  t.blend = Blend::screen;
  return t;
}

namespace {

struct Fireplace {
  Image* cauldron;
  Image* wood;
  Image* lit;
  Image* onesword;
  Image* twoswords;
  Reel* key;
};

void showfireplacestage(Room& room, Fireplace& f) {
  const bool cauldron = room[cauldronplaced] == 1, wood = room[cauldronwoodplaced] == 1,
             lit = room[cauldrontorchused] == 1;
  if (cauldron && !wood && !lit) {
    f.cauldron->alpha = 1;
  } else if (cauldron && wood && !lit) {
    f.cauldron->alpha = 0;
    f.wood->alpha = 1;
  } else if (cauldron && wood && lit) {
    f.cauldron->alpha = 0;
    f.wood->alpha = 0;
    f.lit->alpha = 1;
    room.particles().start("fireE1");
  }
}

// The key place: empty once the key is taken, holding the key once it has opened.
void showkeyplace(Room& room, Fireplace& f) {
  if (room.taken(Item::veiledkey)) {
    f.key->visible = true;
    f.key->still(6);
  } else if (room[veiledkeyrevealed] == 1) {
    f.key->visible = true;
    f.key->still(5);
  }
}

// The swords on the shield, and the key place opening once, when the second one is hung.
void showshieldswords(Room& room, Fireplace& f) {
  if (room[fireplaceshieldpos] == 1) {
    f.onesword->alpha = 1;
    f.twoswords->alpha = 0;
  } else if (room[fireplaceshieldpos] == 2) {
    f.onesword->alpha = 0;
    f.twoswords->alpha = 1;
    if (room[veiledkeyrevealed] == 0) {
      room.play("sounds/shieldslide.mp3");
      room.set(veiledkeyrevealed, 1);
      f.key->visible = true;
      f.key->run(8, 1, 5);
    }
  }
}

void tapshield(Room& room, Fireplace& f) {
  const Item sword = selecteditem(room);
  switch (shieldtap(room[fireplaceshieldpos], sword)) {
    case ShieldTap::hang:
      room.play("sounds/swordplaced.mp3");
      useupitem(room, sword);
      room.set(fireplaceshieldpos, room[fireplaceshieldpos] + 1);
      showshieldswords(room, f);
      break;
    case ShieldTap::look: popupmessage(room.game(), "An old battle worn shield."); break;
    case ShieldTap::nothing: break;
  }
}

void tapkeyplace(Room& room, Fireplace& f) {
  if (room[fireplaceshieldpos] == 2 && !room.taken(Item::veiledkey))
    takeitem(room, Item::veiledkey, [&] { showkeyplace(room, f); });
}

// Each stage of the hearth uses its item up and shows the next look.
void usehearthitem(Room& room, Fireplace& f, Item item, const char* sound, Key stage) {
  useupitem(room, item);
  room.play(sound);
  room.set(stage, 1);
  showfireplacestage(room, f);
}

void taphearth(Room& room, Fireplace& f) {
  const Hearth h{room[cauldronplaced] == 1, room[cauldronwoodplaced] == 1,
                 room[cauldrontorchused] == 1};
  switch (hearthtap(h, selecteditem(room))) {
    case HearthTap::placecauldron:
      usehearthitem(room, f, Item::cauldron, "sounds/shieldplaced.mp3", cauldronplaced);
      break;
    case HearthTap::laywood:
      usehearthitem(room, f, Item::treewood, "sounds/woodplaced.mp3", cauldronwoodplaced);
      break;
    case HearthTap::light:
      usehearthitem(room, f, Item::torchlit, "sounds/torch.mp3", cauldrontorchused);
      break;
    case HearthTap::enter: room.go(SceneId::coffinfireplaceclose); break;
    case HearthTap::empty: popupmessage(room.game(), "An empty fireplace."); break;
    case HearthTap::nothing: break;
  }
}

}  // namespace

void coffinfireplace(Room& room) {
  Fireplace& f = room.local<Fireplace>();
  ParticleSystem& ps = room.particles();
  ps.defineType("smoke", hearthsmoke(300));
  ps.defineType("fire", hearthflame(400));
  room.view().insert(ps.createEmitter("fireE1", 565, 460, 0, true));
  ps.attach("fireE1", "smoke", 2, 999999, 0);
  ps.attach("fireE1", "fire", 12, 999999, 0);
  ps.setScale("fireE1", 0.1f);
  for (const char* s : {"sounds/swordplaced.mp3", "sounds/shieldslide.mp3",
                        "sounds/shieldplaced.mp3", "sounds/woodplaced.mp3", "sounds/torch.mp3"})
    room.sound(s);

  room.image("images/coffinfireplace.jpg", {568, 320, 1136, 640});
  f.cauldron = &transparent(room.image("images/cauldronplaced.jpg", {568, 384, 300, 212}));
  f.wood = &transparent(room.image("images/woodplaced.jpg", {568, 384, 300, 212}));
  f.lit = &transparent(room.image("images/cauldrontorchused.jpg", {570, 398, 352, 344}));
  room.area({564, 146, 168, 183}, [&room, &f] { tapshield(room, f); });
  room.area({566, 361, 302, 227}, [&room, &f] { taphearth(room, f); });
  f.onesword = &transparent(room.image("images/fireplacesword1.jpg", {570, 134, 244, 220}));
  f.twoswords = &transparent(room.image("images/fireplacesword2.jpg", {570, 134, 244, 220}));
  // The key place opens in four steps onto the key; the last frame is the place left empty.
  std::vector<std::string> keyframes = Room::frames("keyplaceanim", 4);
  keyframes.push_back("images/keyplaceanim4.jpg");
  keyframes.push_back("images/veiledkeytaken.jpg");
  // The clip is the key place's touch area, also while it is hidden.
  f.key = &room.reel(keyframes, {366, 420, 64, 112});
  room.onTap(*f.key, [&room, &f] { tapkeyplace(room, f); });

  showfireplacestage(room, f);
  showkeyplace(room, f);
  showshieldswords(room, f);
}

}  // namespace tv::rooms
