// The four knight statues close up. Each can hold one sword and one shield: with no arm selected
// a tap takes what the statue holds (its shield first), and a selected sword or shield goes onto a
// statue that lacks one. The symbol overhead tells the player what the statue holds. The four
// scenes differ only in their pictures and places, so they are one scene drawn from a table.

#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/knights/knights.hpp"

namespace tv::rooms {

namespace {

struct StatueLook {
  const char* background;
  const char* sword;
  Vec2 swordat;
  const char* shield;
  Vec2 shieldat;
  float firey;
  // The rear statues stand deeper in the hall: covers hide the base of their flames.
  const char* leftcover = nullptr;
  Box leftcoverbox = {};
  const char* rightcover = nullptr;
  Box rightcoverbox = {};
};

// In the order of Statue.
const StatueLook kStatues[] = {
    {.background = "images/knightfrontleftbg.jpg",
     .sword = "images/knightflsword.jpg",
     .swordat = {406, 210},
     .shield = "images/knightflshield.jpg",
     .shieldat = {620, 310},
     .firey = 370},
    {.background = "images/knightblbg.jpg",
     .sword = "images/knightblsword.jpg",
     .swordat = {406, 204},
     .shield = "images/knightblshield.jpg",
     .shieldat = {616, 284},
     .firey = 335,
     .leftcover = "images/fireblleftcover.png",
     .leftcoverbox = {284, 380, 188, 52},
     .rightcover = "images/fireblrightcover.png",
     .rightcoverbox = {852, 384, 192, 56}},
    {.background = "images/knightbrbg.jpg",
     .sword = "images/knightbrsword.jpg",
     .swordat = {414, 204},
     .shield = "images/knightbrshield.jpg",
     .shieldat = {616, 294},
     .firey = 340,
     .leftcover = "images/firebrleftcover.png",
     .leftcoverbox = {272, 388, 184, 52},
     .rightcover = "images/firebrrightcover.png",
     .rightcoverbox = {860, 392, 176, 60}},
    {.background = "images/knightfrbg.jpg",
     .sword = "images/knightfrsword.jpg",
     .swordat = {394, 214},
     .shield = "images/knightfrshield.jpg",
     .shieldat = {616, 314},
     .firey = 370},
};

// In the order of Symbol.
constexpr const char* kSymbols[] = {"images/circlesymbol.png", "images/dotsymbol.png",
                                    "images/linesymbol.png", "images/crosssymbol.png"};

struct Closeup {
  Statue statue;
  Image* sword;
  Image* shield;
  Image* symbols[4];
};

void showstatue(Room& room, Closeup& c) {
  const Arms arms = savedarms(room, c.statue);
  for (int i = 0; i < 4; ++i) c.symbols[i]->visible = static_cast<int>(statuesymbol(arms)) == i;
  c.shield->visible = arms.shield;
  c.sword->visible = arms.sword;
}

Item selectedarm(const Room& room) {
  for (Item arm : {Item::shieldone, Item::shieldtwo, Item::swordone, Item::swordtwo})
    if (room.selected(arm)) return arm;
  return Item::none;
}

void tapstatue(Room& room, Closeup& c) {
  const Hands hands{selectedarm(room), room.held(Item::shieldone), room.held(Item::shieldtwo),
                    room.held(Item::swordone), room.held(Item::swordtwo)};
  const StatueTap tap = statuetap(savedarms(room, c.statue), hands);
  const bool shield = tap.item == Item::shieldone || tap.item == Item::shieldtwo;
  const StatueKeys& keys = kStatueKeys[static_cast<int>(c.statue)];
  const Key kind = shield ? keys.shield : keys.sword;
  if (tap.kind == StatueTap::take) {
    takeitem(room, tap.item);
    room.set(kind, 0);
  } else if (tap.kind == StatueTap::place) {
    useupitem(room, tap.item);
    room.play(shield ? "sounds/shieldplaced.mp3" : "sounds/swordplaced.mp3");
    room.set(kind, 1);
  } else {
    return;
  }
  showstatue(room, c);
}

void knightstatue(Room& room, Statue statue) {
  const StatueLook& look = kStatues[static_cast<int>(statue)];
  Closeup& c = room.local<Closeup>();
  c.statue = statue;
  room.sound("sounds/shieldplaced.mp3");
  room.sound("sounds/swordplaced.mp3");

  room.image(look.background, {568, 320, 1136, 640});
  // The flames burn on a layer of their own just above the background.
  Group& flames = room.group();
  TorchLook fire;
  fire.smoke = wideSmoke();
  fire.fire = torchFire2();
  addTorch(room.particles(), flames, "fireE1", 292, look.firey, 1.8f, fire);
  addTorch(room.particles(), flames, "FireE2", 855, look.firey, 1.8f, fire);
  room.particles().start("fireE1");
  room.particles().start("FireE2");
  if (look.leftcover) room.image(look.leftcover, look.leftcoverbox);
  if (look.rightcover) room.image(look.rightcover, look.rightcoverbox);

  c.sword = &hidden(room.image(look.sword, {look.swordat.x, look.swordat.y, 140, 260}));
  c.shield = &hidden(room.image(look.shield, {look.shieldat.x, look.shieldat.y, 160, 212}));
  for (int i = 0; i < 4; ++i) c.symbols[i] = &hidden(room.image(kSymbols[i], {566, 85, 100, 100}));
  room.area({561, 251, 432, 434}, [&room, &c] { tapstatue(room, c); });
  showstatue(room, c);
}

}  // namespace

// The four statues, one scene each.
void flknight(Room& room) {
  knightstatue(room, Statue::frontleft);
}
void blknight(Room& room) {
  knightstatue(room, Statue::backleft);
}
void frknight(Room& room) {
  knightstatue(room, Statue::frontright);
}
void brknight(Room& room) {
  knightstatue(room, Statue::backright);
}

}  // namespace tv::rooms
