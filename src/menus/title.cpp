// The title, the game's main menu: one Start or Continue button and Options, More Games and How to
// Play, sliding in from the right and pulsing; shadows flicker over the title picture, a torch
// glows with a small flame, and a shine sweeps over the title text. The title music is already
// playing. Start leads a new game to the intro; Continue leads back to the saved room with the
// game music.

#include <array>

#include "core/audio.hpp"
#include "core/navigation.hpp"
#include "core/particlepresets.hpp"
#include "menus/common.hpp"
#include "menus/menus.hpp"

namespace tv::menus {

namespace {

struct Button {
  Image* picture = nullptr;
  Vec2 full, shrunk;
};

struct Title {
  std::array<Image*, 2> setone, settwo;  // the flickering shadows: right and bottom
  Image* torchglow;
  Image* titletext;
  Button start, cont, options, moregames, howtoplay;
  Image* shine;
};

// Where the text and the buttons come to rest, and the mask that follows them, by device class.
float columnx(const GameState& g) {
  return g.iphonefour ? 730 : g.ipad ? 715 : 750;
}
float maskx(const GameState& g) {
  return g.iphonefour ? 162 : g.ipad ? 147 : 182;
}

Button button(Room& room, const char* path, float y, Vec2 full, Vec2 shrunk) {
  return {&room.image(path, {1500, y, full.x, full.y}), full, shrunk};
}

void showset(const std::array<Image*, 2>& set, bool shown) {
  for (Image* shadow : set) shadow->alpha = shown ? 1 : 0;
}

// --- What runs until the screen goes.

// An 800 ms cycle: set one, set two, set one, neither, 200 ms each; never both at once.
void flickerb(Room& room, Title& t);
void flickera(Room& room, Title& t) {
  showset(t.setone, true);
  room.after(200, [&t] {
    showset(t.setone, false);
    showset(t.settwo, true);
  });
  room.after(400, [&room, &t] { flickerb(room, t); });
}
void flickerb(Room& room, Title& t) {
  showset(t.settwo, false);
  showset(t.setone, true);
  room.after(200, [&t] { showset(t.setone, false); });
  room.after(400, [&room, &t] { flickera(room, t); });
}

void glow(Room& room, Title& t, float alpha) {
  room.fade(*t.torchglow, alpha, 800, [&room, &t, alpha] { glow(room, t, 1 - alpha); });
}

// A sweep every 5000 ms; between sweeps the shine rests at the end of its path.
void moveshine(Room& room, Title& t) {
  t.shine->moveTo(-150, -120);
  room.tween(*t.shine, {{{Prop::x, 400}}, 1100});
  room.after(5000, [&room, &t] { moveshine(room, t); });
}

// The five buttons shrink and grow together, 1000 ms each way, led by Start.
void pulse(Room& room, Title& t, bool shrink) {
  for (Button* b : {&t.start, &t.cont, &t.options, &t.moregames, &t.howtoplay}) {
    const Vec2 size = shrink ? b->shrunk : b->full;
    std::function<void()> next;
    if (b == &t.start) next = [&room, &t, shrink] { pulse(room, t, !shrink); };
    room.tween(*b->picture,
               {{{Prop::width, size.x}, {Prop::height, size.y}}, 1000, 0, Ease::linear, next});
  }
}

// The text and the buttons slide in from the right; the sweep and the pulse begin as they arrive.
void slidein(Room& room, Title& t) {
  const float x = columnx(room.game());
  room.tween(*t.titletext,
             {{{Prop::x, x}}, 1000, 0, Ease::outQuad, [&room, &t] { moveshine(room, t); }});
  room.tween(*t.start.picture,
             {{{Prop::x, x}}, 1000, 0, Ease::outQuad, [&room, &t] { pulse(room, t, true); }});
  for (Button* b : {&t.cont, &t.options, &t.moregames, &t.howtoplay})
    room.tween(*b->picture, {{{Prop::x, x}}, 1000, 0, Ease::outQuad});
}

// --- The buttons.

void startgame(Room& room) {
  GameState& g = room.game();
  room.play(g.sounds.menugosound);
  gotosavedscene(g);
  if (room[Key::scene] > 0) titletogame(g);
}

void openmenu(Room& room, SceneId screen) {
  room.play(room.game().sounds.menugosound);
  room.go(screen);
}

}  // namespace

void title(Room& room) {
  Title& t = room.local<Title>();

  // Drawn in this order, the first lowest.
  room.image("images/title.jpg", {568, 320, 1136, 640});
  t.settwo[0] = &transparent(room.image("images/titleshadowrighttwo.jpg", {913, 320, 446, 640}));
  t.setone[0] = &transparent(room.image("images/titleshadowright.jpg", {913, 320, 446, 640}));
  t.settwo[1] = &transparent(room.image("images/titleshadowbottwo.jpg", {345, 530, 690, 220}));
  t.setone[1] = &transparent(room.image("images/titleshadowbot.jpg", {345, 530, 690, 220}));
  t.torchglow = &transparent(room.image("images/titletorchglow.jpg", {488, 240, 216, 244}));
  // The flame burns over the picture and its overlays, at the torch the glow lights.
  Group& flame = room.group();
  addTorch(room.particles(), flame, "fireE1", 491, 232, 0.5f);
  room.particles().start("fireE1");
  t.titletext = &room.image("images/templatetitletext.png", {1500, 120, 600, 150});
  t.start = button(room, "images/titlestart.png", 245, {288, 96}, {259, 86});
  t.cont = button(room, "images/titlecontinue.png", 245, {400, 96}, {360, 86});
  t.cont.picture->alpha = 0;
  t.options = button(room, "images/titleoptions.png", 320, {320, 104}, {288, 94});
  t.moregames = button(room, "images/titlemoregames.png", 410, {520, 96}, {468, 86});
  t.howtoplay = button(room, "images/titlehowtoplay2.png", 495, {566, 72}, {509, 65});
  // The shine shows only through the mask, which lies where the title text comes to rest.
  Group& shinegroup = room.group(569, 320);
  room.mask(shinegroup, "images/titlemask.jpg", maskx(room.game()), -200);
  t.shine = &room.image("images/titleswipe.png", {-150, -120, 100, 300}, &shinegroup);
  t.shine->rotation = 20;
  t.shine->alpha = 0.7f;

  // Continue stands in Start's place while a game is in progress; the touch stays Start's.
  t.start.picture->hitTestable = true;
  if (room[Key::scene] > 0) {
    t.cont.picture->alpha = 1;
    t.start.picture->alpha = 0;
  }

  flickera(room, t);
  glow(room, t, 1);
  slidein(room, t);

  room.onTap(*t.start.picture, [&room] { startgame(room); });
  room.onTap(*t.options.picture, [&room] { openmenu(room, SceneId::options); });
  room.onTap(*t.moregames.picture, [&room] { openmenu(room, SceneId::moregames); });
  room.onTap(*t.howtoplay.picture, [&room] { openmenu(room, SceneId::howtoplay); });
}

}  // namespace tv::menus
