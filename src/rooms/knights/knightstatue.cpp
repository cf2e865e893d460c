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
  Statue statue;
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

const StatueLook kFrontLeft = {Statue::frontleft,           "images/knightfrontleftbg.jpg",
                               "images/knightflsword.jpg",  {406, 210},
                               "images/knightflshield.jpg", {620, 310},
                               370};
const StatueLook kBackLeft = {Statue::backleft,
                              "images/knightblbg.jpg",
                              "images/knightblsword.jpg",
                              {406, 204},
                              "images/knightblshield.jpg",
                              {616, 284},
                              335,
                              "images/fireblleftcover.png",
                              {284, 380, 188, 52},
                              "images/fireblrightcover.png",
                              {852, 384, 192, 56}};
const StatueLook kFrontRight = {Statue::frontright,          "images/knightfrbg.jpg",
                                "images/knightfrsword.jpg",  {394, 214},
                                "images/knightfrshield.jpg", {616, 314},
                                370};
const StatueLook kBackRight = {Statue::backright,
                               "images/knightbrbg.jpg",
                               "images/knightbrsword.jpg",
                               {414, 204},
                               "images/knightbrshield.jpg",
                               {616, 294},
                               340,
                               "images/firebrleftcover.png",
                               {272, 388, 184, 52},
                               "images/firebrrightcover.png",
                               {860, 392, 176, 60}};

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

void knightstatue(Room& room, const StatueLook& look) {
  Closeup& c = room.local<Closeup>();
  c.statue = look.statue;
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

void flknight(Room& room) { knightstatue(room, kFrontLeft); }
void blknight(Room& room) { knightstatue(room, kBackLeft); }
void frknight(Room& room) { knightstatue(room, kFrontRight); }
void brknight(Room& room) { knightstatue(room, kBackRight); }

}  // namespace tv::rooms
