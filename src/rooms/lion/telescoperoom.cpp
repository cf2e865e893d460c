// The telescope room. The telescope stands on the right with its three wheels; the door to the
// star room is on the left, a loose vine hanging beside it, and high on the wall above the door
// is a lever, overgrown with vines. Once the vines have been burnt away at the door, the whip
// reaches the lever and pulls it down, which opens the telescope's hatch. From here the door's
// vine, broom, burnt vines and knocker show as they are at the door, and the wheels as they were
// last set.

#include <string>
#include <vector>

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/lion/lion.hpp"
#include "rooms/lion/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kWhipSound = "sounds/whip.mp3";
constexpr const char* kLeverSound = "sounds/lever.mp3";
constexpr const char* kHatchSound = "sounds/cannonturn.mp3";

// The wheels seen from afar: the background shows each at its first position, and one picture for
// each other position lies over it.
struct FarWheel {
  Key key;
  Box box;
};
constexpr FarWheel kFarWheels[lion::kWheels] = {
    {tscopewheel1pos, {740, 394, 96, 124}},
    {tscopewheel2pos, {882, 436, 140, 148}},
    {tscopewheel3pos, {832, 286, 116, 132}},
};

struct TelescopeRoom {
  Image* vine;
  Image* broom;
  Image* burnt;
  Image* leverdown;
  std::vector<Image*> wheel[lion::kWheels];  // [wheel][position - 2]
  Image* knocker;
  Reel* whip;
  Reel* hatch;
};

void showtelescoperoom(Room& room, TelescopeRoom& t) {
  if (room[metalringplaced] == 1) t.knocker->alpha = 1;
  if (room[broomplaced] == 1 && room[telescopevinesburnt] == 0) t.broom->alpha = 1;
  if (room[telescopevinesburnt] == 1) t.burnt->alpha = 1;
  if (room[telescopeleverpulled] == 1) {
    t.leverdown->alpha = 1;
    t.hatch->visible = true;
    t.hatch->still(5);
  }
  for (int w = 0; w < lion::kWheels; ++w) {
    const int position = room[kFarWheels[w].key];
    if (position > 1) t.wheel[w][position - 2]->alpha = 1;
  }
  if (room.taken(Item::vine)) t.vine->visible = false;
}

// The lever is stored pulled and the whip used up at the tap; the lever comes down a second
// later, and the hatch opens as the whip falls away.
void pulllever(Room& room, TelescopeRoom& t) {
  room.play(kWhipSound);
  t.whip->visible = true;
  t.whip->still(1);
  room.set(telescopeleverpulled, 1);
  useupitem(room, Item::whip);
  room.after(1000, [&room, &t] {
    t.leverdown->alpha = 1;
    room.play(kLeverSound);
    t.whip->run(8, 2, 6);
    room.after(600, [&room, &t] {
      room.fade(*t.whip, 0, 400);
      room.play(kHatchSound);
      t.hatch->visible = true;
      t.hatch->run(8, 1, 5);
    });
  });
}

void taplever(Room& room, TelescopeRoom& t) {
  if (room[telescopevinesburnt] == 0) {
    popupmessage(room.game(), "A lever is covered in vines.");
  } else if (room[telescopeleverpulled] == 1) {
    return;
  } else if (!room.selected(Item::whip)) {
    popupmessage(room.game(), "You can't reach the lever.");
  } else {
    pulllever(room, t);
  }
}

}  // namespace

void telescoperoom(Room& room) {
  TelescopeRoom& t = room.local<TelescopeRoom>();
  for (const char* s : {kWhipSound, kLeverSound, kHatchSound}) room.sound(s);

  room.image("images/telescoperoom.jpg", {568, 320, 1136, 640});
  t.vine = &room.image("images/vineafar.jpg", {542, 426, 72, 132});
  t.broom = &transparent(room.image("images/broomplacedafar.jpg", {284, 316, 56, 144}));
  t.burnt = &transparent(room.image("images/vinesburnt.jpg", {384, 158, 580, 316}));
  t.leverdown = &transparent(room.image("images/telescopeleverdown.jpg", {296, 144, 72, 120}));
  for (int w = 0; w < lion::kWheels; ++w) {
    for (int p = 2; p <= lion::kWheel[w].positions; ++p) {
      const std::string path =
          "images/wheel" + std::to_string(w + 1) + "pos" + std::to_string(p) + ".jpg";
      t.wheel[w].push_back(&transparent(room.image(path, kFarWheels[w].box)));
    }
  }
  t.knocker = &transparent(room.image("images/lionringafar.jpg", {396, 402, 36, 52}));

  room.area({364, 137, 289, 275}, [&room, &t] { taplever(room, t); });
  room.area({388, 400, 128, 193}, [&room] { room.go(SceneId::telescopedoor); });
  room.area({871, 355, 345, 284}, [&room] { room.go(SceneId::telescopeclose); });
  // The two clips lie over the lever's area but let its touches through.
  t.whip = &room.reel(Room::frames("whipanim", 6), {294, 276, 72, 400});
  t.hatch = &room.reel(Room::frames("telescopehatchanim", 5), {394, 114, 140, 228});

  showtelescoperoom(room, t);
}

}  // namespace tv::rooms
