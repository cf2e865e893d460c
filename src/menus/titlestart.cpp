// Touch to start, the first screen of every run: the title music starts, the maker's logo and name
// show on black, the torch-lit hall pans from its left end to its right, the game's title and a
// pulsing prompt fade in, and a touch on the middle opens the door to the title screen. Until the
// prompt appears (7000 ms) touches are swallowed, so the splash cannot be skipped.

#include <iterator>

#include "core/audio.hpp"
#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "menus/common.hpp"
#include "menus/menus.hpp"

namespace tv::menus {

namespace {

struct Titlestart {
  Image* background;
  Image* light[3];
  Group* flame[3];
  Rect* backdrop;
  Image* logo;
  Image* maker;
  Reel* door;
  Image* titletext;
  Image* prompt;
  Image* brightprompt;
  Image* shine;
  Sound gate;
  int startready = 0;  // 1 from the prompt's fade-in until the accepted touch
};

// A group holding one wall torch's flame and smoke, burning from the start.
Group& flamegroup(Room& room, const std::string& emitter, float x, float y) {
  Group& group = room.group(x, y);
  addTorch(room.particles(), group, emitter, 0, 0);
  room.particles().start(emitter);
  return group;
}

// --- The splash, one step after another.

void rollinlogo(Room& room, Titlestart& s) {
  room.tween(*s.logo, {{{Prop::x, 300}}, 1200});
  room.tween(*s.logo, {{{Prop::rotation, -270}}, 1500});
}

void showmaker(Room& room, Titlestart& s) {
  room.fade(*s.maker, 1, 1500);
}

void liftsplash(Room& room, Titlestart& s) {
  room.fade(*s.maker, 0, 1000);
  room.fade(*s.logo, 0, 1000);
  room.fade(*s.backdrop, 0, 1000);
}

// The hall moves by 912 from its left end to its right; the first torch and the third flame move
// a little less, so they drift against the picture.
void pan(Room& room, Titlestart& s) {
  const std::pair<Node*, float> moves[] = {
      {s.background, 112}, {s.light[0], -640}, {s.flame[0], -650}, {s.light[1], 98},
      {s.flame[1], 98},    {s.light[2], 1024}, {s.flame[2], 1044},
  };
  for (auto [node, x] : moves) room.tween(*node, {{{Prop::x, x}}, 2500, 0, Ease::inOutQuad});
}

void moveshine(Room& room, Titlestart& s);
void pulseprompt(Room& room, Titlestart& s, bool shrink);

// From here a touch opens the door; the sweep and the pulse begin when the fade-ins end.
void showtitle(Room& room, Titlestart& s) {
  auto sweep = [&room, &s] { moveshine(room, s); };
  auto pulse = [&room, &s] { pulseprompt(room, s, true); };
  room.tween(*s.titletext, {{{Prop::alpha, 1}}, 1000, 0, Ease::inOutQuad, sweep});
  room.tween(*s.prompt, {{{Prop::alpha, 1}}, 1000, 0, Ease::inOutQuad, pulse});
  s.startready = 1;
}

struct Cue {
  double at;  // ms from the screen's creation
  void (*step)(Room&, Titlestart&);
};
constexpr Cue kSplash[] = {
    {0, rollinlogo}, {1000, showmaker}, {3500, liftsplash}, {4500, pan}, {7000, showtitle},
};

// Each step starts the next with a one-shot timer.
void splash(Room& room, Titlestart& s, std::size_t cue) {
  kSplash[cue].step(room, s);
  if (cue + 1 == std::size(kSplash)) return;
  room.after(kSplash[cue + 1].at - kSplash[cue].at, [&room, &s, cue] { splash(room, s, cue + 1); });
}

// --- What runs until the screen goes.

// The three torch lights brighten and dim together, 800 ms each way, led by the first.
void glow(Room& room, Titlestart& s, float alpha) {
  room.fade(*s.light[0], alpha, 800, [&room, &s, alpha] { glow(room, s, 1 - alpha); });
  room.fade(*s.light[1], alpha, 800);
  room.fade(*s.light[2], alpha, 800);
}

// A sweep across the title every 4900 ms; between sweeps the shine rests at the end of its path.
void moveshine(Room& room, Titlestart& s) {
  s.shine->moveTo(-280, -150);
  s.shine->alpha = 0.7f;
  room.tween(*s.shine, {{{Prop::x, 400}}, 1000});
  room.after(4900, [&room, &s] { moveshine(room, s); });
}

// The prompt shrinks while its bright copy fades out, then grows while it fades back in.
void pulseprompt(Room& room, Titlestart& s, bool shrink) {
  const float w = shrink ? 619 : 688, h = shrink ? 61 : 68;
  auto next = [&room, &s, shrink] { pulseprompt(room, s, !shrink); };
  room.tween(*s.prompt, {{{Prop::width, w}, {Prop::height, h}}, 1000, 0, Ease::linear, next});
  room.tween(*s.brightprompt, {{{Prop::width, w}, {Prop::height, h}}, 1000});
  room.tween(*s.brightprompt, {{{Prop::alpha, shrink ? 0.0f : 1.0f}}, 1000, 0, Ease::inOutQuad});
}

// --- The touch.

// The door opens with the gate sound; the curtain closes 1500 ms later and the title follows.
void opendoor(Room& room, Titlestart& s) {
  if (s.startready != 1) return;
  s.door->visible = true;
  s.door->run(10, 1, 7, 1);
  room.play(s.gate);
  s.startready = 0;
  room.after(1500, [&room] { room.go(SceneId::title); });
}

}  // namespace

void titlestart(Room& room) {
  Titlestart& s = room.local<Titlestart>();
  starttitle(room.game());
  s.startready = 0;
  s.gate = room.sound("sounds/gateopen.mp3");

  // Drawn in this order, the first lowest. The left 1136 units of the hall fill the screen.
  s.background = &room.image("images/titlestartbg.jpg", {1024, 320, 2048, 640});
  s.light[0] = &transparent(room.image("images/titletorchlight1.jpg", {252, 254, 316, 324}));
  s.light[1] = &transparent(room.image("images/titletorchlight2.jpg", {1010, 256, 224, 252}));
  s.light[2] = &transparent(room.image("images/titletorchlight3.jpg", {1936, 256, 224, 252}));
  s.flame[0] = &flamegroup(room, "fireE1", 242, 233);
  s.flame[1] = &flamegroup(room, "fireE2", 1010, 233);
  s.flame[2] = &flamegroup(room, "fireE3", 1946, 233);
  s.backdrop = &room.rect({568, 320, 1136, 640}, {0, 0, 0, 1});
  s.logo = &room.image("images/qvxlogo.png", {-100, 320, 152, 152});
  s.maker = &transparent(room.image("images/quorvane.png", {650, 320, 540, 138}));
  s.door = &room.reel(Room::frames("startdooranim", 7), {622, 358, 372, 392});
  s.titletext = &transparent(room.image("images/starttitletext.png", {568, 200, 750, 188}));
  s.prompt = &transparent(room.image("images/touchtostart.png", {568, 550, 688, 68}));
  s.brightprompt = &transparent(room.image("images/touchtostartbright.png", {568, 550, 688, 68}));
  room.area({568, 390, 777, 443}, [&room, &s] { opendoor(room, s); });
  // The shine shows only through the mask, which sits on the title text at (568, 200).
  Group& shinegroup = room.group(568, 320);
  room.mask(shinegroup, "images/titlestartmask.jpg", 0, -120);
  s.shine = &transparent(room.image("images/titleswipe.png", {-280, -150, 100, 300}, &shinegroup));
  s.shine->rotation = 20;

  glow(room, s, 1);
  splash(room, s, 0);
}

}  // namespace tv::menus
