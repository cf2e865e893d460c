// The options: a switch each for the music and the sound effects, applied at once and kept in the
// save store, and a reset of the whole game behind an "Are you sure?" box. A pulsing back arrow
// returns to the title.

#include "core/audio.hpp"
#include "core/font.hpp"
#include "core/navigation.hpp"
#include "menus/common.hpp"
#include "menus/menus.hpp"

namespace tv::menus {

namespace {

// The on and off pictures of one switch, at the same place.
struct Switch {
  Image* on;
  Image* off;
};

struct Options {
  Switch music, sound;
  Image* box;
  Text* question;
  Text* yes;
  Text* no;
  int confirmopen = 0;  // 1 while the box is open
};

// Shows the picture that fits the preference (1 on, 0 off).
void showstate(const Switch& s, int value) {
  if (value == 1) {
    s.on->alpha = 1;
    s.off->alpha = 0;
  } else if (value == 0) {
    s.on->alpha = 0;
    s.off->alpha = 1;
  }
}
void showmusicstate(Room& room, Options& o) {
  showstate(o.music, room[Key::musicon]);
}
void showsoundstate(Room& room, Options& o) {
  showstate(o.sound, room[Key::soundon]);
}

void showbox(Options& o, bool shown) {
  for (Node* n : {static_cast<Node*>(o.box), static_cast<Node*>(o.question),
                  static_cast<Node*>(o.yes), static_cast<Node*>(o.no)})
    n->alpha = shown ? 1 : 0;
}

// --- The controls. The click sounds before the volumes change.

void togglemusic(Room& room, Options& o) {
  if (o.confirmopen != 0) return;
  room.play(room.game().sounds.menusound);
  room.set(Key::musicon, room[Key::musicon] == 1 ? 0 : 1);
  changesound(room.game());
  showmusicstate(room, o);
}

void togglesound(Room& room, Options& o) {
  if (o.confirmopen != 0) return;
  room.play(room.game().sounds.menusound);
  room.set(Key::soundon, room[Key::soundon] == 1 ? 0 : 1);
  changesound(room.game());
  showsoundstate(room, o);
}

void askreset(Room& room, Options& o) {
  if (o.confirmopen != 0) return;
  room.play(room.game().sounds.menugosound);
  showbox(o, true);
  o.confirmopen = 1;
}

// "Loading..." stands in the box while the reset closes the curtain and leads to the title.
void confirmreset(Room& room, Options& o) {
  if (o.confirmopen != 1) return;
  GameState& g = room.game();
  room.play(g.sounds.menusound);
  o.question->setText(translate("Loading...", g.language), 590);
  o.yes->alpha = 0;
  o.no->alpha = 0;
  resetgame(g);
}

void cancelreset(Room& room, Options& o) {
  if (o.confirmopen != 1) return;
  room.play(room.game().sounds.menusound);
  showbox(o, false);
  o.confirmopen = 0;
}

}  // namespace

void options(Room& room) {
  Options& o = room.local<Options>();
  o.confirmopen = 0;

  // Drawn in this order, the first lowest.
  room.image("images/optionsbg.jpg", {568, 320, 1136, 640});
  Image& back = room.image("images/backarrow.png", {100, 540, 144, 110});
  room.image("images/optionsmusic.png", {442, 150, 244, 70});
  room.image("images/optionssound.png", {440, 269, 248, 60});
  Image& reset = room.image("images/optionsresetgame.png", {568, 457, 470, 64});
  o.music.on = &transparent(room.image("images/optionson.png", {746, 158, 114, 54}));
  o.sound.on = &transparent(room.image("images/optionson.png", {746, 267, 114, 54}));
  o.music.off = &transparent(room.image("images/optionsoff.png", {746, 158, 140, 54}));
  o.sound.off = &transparent(room.image("images/optionsoff.png", {746, 267, 140, 54}));
  room.area({746, 158, 400, 70}, [&room, &o] { togglemusic(room, o); });
  room.area({746, 267, 400, 70}, [&room, &o] { togglesound(room, o); });
  o.box = &transparent(room.image("images/areyousurebox.jpg", {568, 323, 480, 240}));
  o.question = &transparent(room.text("Are you sure?", 568, 275, 590));
  o.yes = &transparent(room.text("Yes", 487, 400, 590));
  o.yes->tint = {0.5f, 1, 0.5f, 1};
  o.no = &transparent(room.text("No", 649, 400, 590));
  o.no->tint = {1, 0.5f, 0.5f, 1};

  room.onTap(back, [&room] { backtotitle(room); });
  room.onTap(reset, [&room, &o] { askreset(room, o); });
  room.onTap(*o.yes, [&room, &o] { confirmreset(room, o); });
  room.onTap(*o.no, [&room, &o] { cancelreset(room, o); });

  pulsebackarrow(room, back);
  showsoundstate(room, o);
  showmusicstate(room, o);
  // The device class moves the back arrow only.
  back.x = backarrowx(room.game());
}

}  // namespace tv::menus
