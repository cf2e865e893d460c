// The tree room, seen whole: the way into the bird box, the tree, the stone cage and the door, and
// from afar what the player has done in each. The cauldron stands on a ledge out of reach until the
// spear knocks it down. The first time the player comes back after filling both shield slots, the
// stone cage opens here with a red flash.

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "rooms/tree/tree.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Hub {
  Reel* spear;
  Image* cagewithflask;
  Image* cageempty;
  Image* ledgecauldron;
  Image* fallingcauldron;
  Image* chandelierfallen;
  Reel* leftdisc;
  Reel* rightdisc;
  Image* axe;
  Image* rope;
  Image* birdboxopen;
  Image* leftshield;
  Image* rightshield;
  Image* chandelier;
  Image* leftray;
  Image* rightray;
};

void showtreeafar(Room& room, Hub& h) {
  if (room[treeropecut] == 1) {
    h.chandelier->alpha = 0;
    h.rope->alpha = 0;
    h.chandelierfallen->alpha = 1;
  } else {
    // The chandelier's three candles.
    for (const char* flame : {"FireE5", "FireE3", "FireE4"}) room.particles().start(flame);
  }
  if (room.taken(Item::treeaxe)) h.axe->alpha = 0;
}

void showledgecauldron(Room& room, Hub& h) {
  if (room.taken(Item::cauldron)) h.ledgecauldron->visible = false;
}

// The room's picture shows both discs at their first position; the others are small stills.
void showdiscsafar(Room& room, Hub& h) {
  const std::pair<Key, Reel*> discs[] = {{treeleftrotatepos, h.leftdisc},
                                         {treerightrotatepos, h.rightdisc}};
  for (const auto& [key, clip] : discs) {
    if (room[key] < 2) continue;
    clip->visible = true;
    clip->still(room[key] - 1);
  }
}

void showtreeroomafar(Room& room, Hub& h) {
  const bool left = room[treeshieldleftplaced] == 1, right = room[treeshieldrightplaced] == 1;
  if (left) {
    h.leftshield->alpha = 1;
    h.leftray->alpha = 0;
  }
  if (right) {
    h.rightshield->alpha = 1;
    h.rightray->alpha = 0;
  }
  if (room[birdboxopen] == 1) h.birdboxopen->alpha = 1;
  if (!left || !right) return;
  if (room.taken(Item::emptyflask)) {
    h.cageempty->alpha = 1;
  } else if (room[treeboxunlocked] == 1) {
    h.cagewithflask->alpha = 1;
  } else {
    // Both shields are in their slots: the cage opens, once.
    room.fade(*h.cagewithflask, 1, 1000);
    room.set(treeboxunlocked, 1);
    room.particles().start("flashE1");
    room.play("sounds/runeactive2.mp3");
  }
}

// The pot tumbles from the ledge and is gone before it lands.
void dropcauldron(Room& room, Hub& h) {
  Image& pot = *h.fallingcauldron;
  pot.moveTo(462, 72);
  pot.alpha = 1;
  room.move(pot, 534, 392, 2000);
  room.tween(pot, {{{Prop::rotation, 60}}, 2000});
  room.after(1000, [&room, &pot] { room.fade(pot, 0, 500); });
}

void tapcauldron(Room& room, Hub& h) {
  if (room.selected(Item::spear)) {
    h.spear->visible = true;
    h.spear->play(8, ReelOptions{.startFrame = 1, .endFrame = 9, .loop = 1, .remove = true});
    h.ledgecauldron->visible = false;
    room.after(1000, [&room, &h] { dropcauldron(room, h); });
    exchangeitem(room, Item::spear, Item::cauldron,
                 [&room] { room.play("sounds/metalpothit.mp3"); });
  } else if (!room.taken(Item::cauldron)) {
    popupmessage(room.game(), "The object is out of reach.");
  }
}

// Two wall torches, and three candles on the chandelier while it hangs.
void addflames(Room& room) {
  TorchLook look;
  look.fire = torchFire2();
  look.smoke = wideSmoke();
  struct Flame {
    const char* name;
    float x, y, scale;
  };
  static constexpr Flame kFlames[] = {{"fireE1", 343, 372, 0.6f},
                                      {"FireE2", 474, 345, 0.4f},
                                      {"FireE3", 769, 144, 0.2f},
                                      {"FireE4", 704, 138, 0.2f},
                                      {"FireE5", 661, 150, 0.2f}};
  for (const Flame& f : kFlames)
    addTorch(room.particles(), room.view(), f.name, f.x, f.y, f.scale, look);

  // The cage's flash: a short burst of reddened flares.
  ParticleType flash = preset("flash");
  flash.startTint = {1, 0.5f, 0.5f, 1};
  ParticleSystem& ps = room.particles();
  ps.defineType("flash", flash);
  room.view().insert(ps.createEmitter("flashE1", 588, 397, 0, false));
  ps.attach("flashE1", "flash", 10, 1000, 0);

  ps.start("fireE1");
  ps.start("FireE2");
}

}  // namespace

void treeroom(Room& room) {
  Hub& h = room.local<Hub>();
  addflames(room);
  room.sound("sounds/metalpothit.mp3");
  room.sound("sounds/runeactive2.mp3");

  room.image("images/treeroom.jpg", {568, 320, 1136, 640});
  h.spear = &room.reel(Room::frames("cauldronspearanim", 9), {466, 148, 200, 296});
  h.cagewithflask = &transparent(room.image("images/boxrevealpotionafar.jpg", {586, 388, 80, 72}));
  h.cageempty = &transparent(room.image("images/boxrevealtakenafar.jpg", {586, 388, 80, 72}));
  h.ledgecauldron = &room.image("images/cauldronontop.jpg", {408, 56, 88, 96});
  h.fallingcauldron = &transparent(room.image("images/cauldronfall.png", {462, 72, 80, 64}));
  h.chandelierfallen =
      &transparent(room.image("images/chandelierfallenafar.jpg", {770, 428, 132, 76}));
  h.leftdisc = &room.reel(
      {"images/treeleftpos2afar.jpg", "images/treeleftpos3afar.jpg", "images/treeleftpos4afar.jpg"},
      {614, 300, 64, 108});
  h.rightdisc = &room.reel({"images/treerightpos2afar.jpg", "images/treerightpos3afar.jpg",
                            "images/treerightpos4afar.jpg"},
                           {836, 300, 64, 108});
  h.axe = &room.image("images/axestuckafar.jpg", {874, 392, 60, 92});
  h.rope = &room.image("images/treeropeafar.png", {883, 234, 344, 348});
  h.birdboxopen = &transparent(room.image("images/birdboxopenafar.jpg", {378, 286, 80, 64}));
  h.leftshield =
      &transparent(room.image("images/treeshieldleftplacedafar.jpg", {234, 230, 108, 128}));
  h.rightshield =
      &transparent(room.image("images/treeshieldrightplacedafar.jpg", {626, 190, 92, 92}));
  h.chandelier = &room.image("images/treechandelier.png", {716, 142, 128, 116});
  h.leftray = &room.image("images/treeleftray.png", {380, 329, 380, 284});
  h.rightray = &room.image("images/treerightray.png", {616, 270, 88, 268});

  room.area({322, 320, 315, 271}, [&room] { room.go(SceneId::treeroombird); });
  room.area({924, 332, 159, 382}, [&room] { room.go(SceneId::treeroomtree); });
  room.area({575, 428, 143, 165}, [&room] { room.go(SceneId::treeroombox); });
  // The door takes two areas, the right part first; the left one lies over the cage's top edge.
  room.area({748, 312, 192, 207}, [&room] { room.go(SceneId::treeroomdoor); });
  room.area({567, 261, 169, 181}, [&room] { room.go(SceneId::treeroomdoor); });
  room.onTap(*h.ledgecauldron, [&room, &h] { tapcauldron(room, h); });

  showtreeafar(room, h);
  showledgecauldron(room, h);
  showdiscsafar(room, h);
  showtreeroomafar(room, h);
}

}  // namespace tv::rooms
