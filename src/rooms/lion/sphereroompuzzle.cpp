// The disc mechanism on the sphere room's back wall: a round face with a disc in its middle that
// carries a gem, a lever at the upper right that turns the disc a quarter clockwise, a second lever
// at the upper left, and four lamps on an arc at the left with a glowing mark beside each. A tap on
// the disc moves the gem on round it; each pull of the right lever judges one step of the round by
// where the gem stands, lighting the step's lamp or putting the round's lamps out. Four right steps
// in one round light the fourth lamp and free the fang from the face.

#include <string>

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/lion/lion.hpp"
#include "rooms/lion/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kPullSound = "sounds/gears.mp3";
constexpr const char* kReturnSound = "sounds/treelever.mp3";
constexpr const char* kSlideSound = "sounds/shieldslide.mp3";
constexpr const char* kSolveSound = "sounds/runeactive2.mp3";

constexpr Vec2 kLampAt[lion::kSteps] = {{410, 326}, {408, 286}, {424, 248}, {454, 220}};
constexpr Vec2 kMarkAt[lion::kSteps] = {{408, 319}, {411, 281}, {425, 244}, {449, 212}};

// Both levers turn about the middle of the face.
constexpr float kRightLeverRest = 45, kRightLeverPulled = 90;
constexpr float kLeftLeverRest = -45, kLeftLeverPulled = -90;

struct Mechanism {
  Group* rightlever;
  Group* leftlever;
  Reel* fang;
  Image* lamp[lion::kSteps];
  Group* disc;
  Image* gem;
  bool leverready = true;  // off while either lever moves
  bool gemready = true;    // off while the gem travels
};

lion::Sphere savedsphere(const Room& room) {
  return {room[spherepuzzlerotatepos], room[spherepuzzlegempos], room[splightactivepos],
          room[spherepuzzleunlocked] == 1};
}

std::string markname(lion::Glow glow, int k) {
  return (glow == lion::Glow::green ? "Egreensymbol" : "Eredsymbol") + std::to_string(k);
}

void showsphereindicators(Room& room) {
  const lion::Sphere s = savedsphere(room);
  for (int k = 1; k <= lion::kSteps; ++k) {
    const lion::Glow glow = lion::indicator(s, k);
    for (const lion::Glow colour : {lion::Glow::red, lion::Glow::green}) {
      if (glow == colour) {
        room.particles().start(markname(colour, k));
      } else {
        room.particles().stop(markname(colour, k));
      }
    }
  }
}

// The lamps show only what a pull lit during this visit; the marks beside them show the round.
void showspherestate(Room& room, Mechanism& m) {
  const lion::Offset at = lion::gemoffset(room[spherepuzzlegempos]);
  m.gem->moveTo(at.x, at.y);
  m.disc->rotation = lion::discangle(room[spherepuzzlerotatepos]);
  for (Image* lamp : m.lamp) lamp->alpha = 0;
  if (room.taken(Item::fang) || room[spherepuzzleunlocked] == 1) {
    m.fang->visible = true;
    m.fang->still(room.taken(Item::fang) ? 5 : 4);
  }
  showsphereindicators(room);
}

// The new place is stored at the tap. The gem slides in to the disc's centre along its own line,
// then out to its new place; it travels inside the disc, so a turning disc carries it along.
void movegem(Room& room, Mechanism& m) {
  if (!m.gemready || room[spherepuzzleunlocked] == 1) return;
  m.gemready = false;
  const lion::Sphere before = savedsphere(room);
  const int to = lion::movegem(before).place;
  room.set(spherepuzzlegempos, to);
  const lion::Offset from = lion::gemoffset(before.place), next = lion::gemoffset(to);
  const TweenTarget in = from.x != 0 ? TweenTarget{Prop::x, 0} : TweenTarget{Prop::y, 0};
  const TweenTarget out = next.x != 0 ? TweenTarget{Prop::x, next.x} : TweenTarget{Prop::y, next.y};
  room.play(kSlideSound);
  room.tween(*m.gem,
             {{in}, 600, 0, Ease::inOutQuad, [&room, &m, out] {
                room.play(kSlideSound);
                room.tween(*m.gem, {{out}, 600, 0, Ease::inOutQuad, [&m] { m.gemready = true; }});
              }});
}

// The step is judged when the lever is fully down, from the gem's stored place.
void turnsphere(Room& room, Mechanism& m) {
  room.tween(*m.rightlever, {{{Prop::rotation, kRightLeverRest}}, 600, 0, Ease::inOutQuad, [&m] {
                               m.leverready = true;
                             }});
  room.play(kReturnSound);
  const int step = room[spherepuzzlerotatepos];
  const lion::Pull pull = lion::pull(savedsphere(room));
  if (pull.lit > 0) m.lamp[pull.lit - 1]->alpha = 1;
  for (int k = 1; k <= pull.putout; ++k) m.lamp[k - 1]->alpha = 0;
  room.set(splightactivepos, pull.after.lamps);
  if (pull.solves) {
    room.play(kSolveSound);
    room.set(spherepuzzleunlocked, 1);
    m.fang->visible = true;
    m.fang->run(5, 1, 4);
  }
  room.set(spherepuzzlerotatepos, pull.after.step);
  showsphereindicators(room);
  if (step == 1) m.disc->rotation = 0;
  room.tween(*m.disc, {{{Prop::rotation, lion::discturnend(step)}}, 1000, 0, Ease::inOutQuad});
}

void pullrightlever(Room& room, Mechanism& m) {
  if (!m.leverready || room[spherepuzzleunlocked] == 1) return;
  m.leverready = false;
  room.play(kPullSound);
  room.tween(*m.rightlever,
             {{{Prop::rotation, kRightLeverPulled}}, 1000, 0, Ease::inOutQuad, [&room, &m] {
                turnsphere(room, m);
              }});
}

// The left lever's picture is clear, so its swing shows nothing; the right lever waits for it.
void swingleftlever(Room& room, Mechanism& m) {
  if (!m.leverready) return;
  m.leverready = false;
  room.tween(*m.leftlever,
             {{{Prop::rotation, kLeftLeverPulled}}, 1000, 0, Ease::inOutQuad, [&room, &m] {
                room.tween(*m.leftlever,
                           {{{Prop::rotation, kLeftLeverRest}}, 600, 0, Ease::inOutQuad, [&m] {
                              m.leverready = true;
                            }});
              }});
}

// A tap while the fang is still coming out takes it all the same.
void takefang(Room& room, Mechanism& m) {
  if (room[spherepuzzleunlocked] == 0 || room.taken(Item::fang)) return;
  takeitem(room, Item::fang);
  m.fang->visible = true;
  m.fang->still(5);
}

void addmarks(Room& room) {
  ParticleSystem& ps = room.particles();
  ParticleType green = preset("flash");
  green.images = {"images/flaregreen.png"};
  green.startTint = {0.6f, 1, 0.6f, 1};
  for (int k = 1; k <= lion::kSteps; ++k) {
    const Vec2 at = kMarkAt[k - 1];
    addSymbolGlow(ps, room.view(), markname(lion::Glow::red, k), at.x, at.y, 0.3f, tintedRedFlash(),
                  "redflash");
    addSymbolGlow(ps, room.view(), markname(lion::Glow::green, k), at.x, at.y, 0.3f, green,
                  "greenflash");
  }
}

}  // namespace

void sphereroompuzzle(Room& room) {
  Mechanism& m = room.local<Mechanism>();
  addmarks(room);
  for (const char* s : {kPullSound, kReturnSound, kSlideSound, kSolveSound}) room.sound(s);

  room.image("images/sphereroompuzzle.jpg", {568, 320, 1136, 640});
  room.image("images/spherepuzzleshadow.png", {568, 369, 576, 468});
  m.rightlever = &room.group(568, 320);
  room.image("images/spherepuzzlelever.png", {0, -220, 44, 188}, m.rightlever);
  m.rightlever->rotation = kRightLeverRest;
  m.leftlever = &room.group(568, 320);
  transparent(room.image("images/spherepuzzlelever.png", {0, -220, 44, 188}, m.leftlever));
  m.leftlever->rotation = kLeftLeverRest;
  // The face covers the levers' inner ends.
  Image& face = room.image("images/spherepuzzleface.jpg", {568, 320, 384, 384});
  room.mask(face, "images/spherepuzzlefacemask.jpg");
  m.fang = &room.reel(Room::frames("spherepuzzleanim", 5), {707, 370, 72, 104});
  for (int k = 0; k < lion::kSteps; ++k) {
    const std::string path = "images/splight" + std::to_string(k + 1) + ".jpg";
    m.lamp[k] = &transparent(room.image(path, {kLampAt[k].x, kLampAt[k].y, 32, 40}));
  }
  m.disc = &room.group(568, 320);
  Image& disc = room.image("images/spherepuzzlerotater.jpg", {0, 0, 272, 272}, m.disc);
  room.mask(disc, "images/spherepuzzlerotatermask.jpg");
  m.gem = &room.image("images/spherepuzzlegem.png", {0, 0, 44, 44}, m.disc);

  room.area({744, 136, 148, 129}, [&room, &m] { pullrightlever(room, m); }).rotation = 45;
  room.area({395, 136, 148, 129}, [&room, &m] { swingleftlever(room, m); }).rotation = -45;
  room.area({568, 320, 210, 210}, [&room, &m] { movegem(room, m); });
  room.area({712, 374, 81, 124}, [&room, &m] { takefang(room, m); });

  showspherestate(room, m);
}

}  // namespace tv::rooms
