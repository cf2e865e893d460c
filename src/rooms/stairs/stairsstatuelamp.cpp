// The old lamp beside the statue-room door, close up, with its three candles. The held candle
// lights them one after another, left to right, and the player keeps it.

#include "core/hud.hpp"
#include "core/popup.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::LampTap;

namespace {

struct Wick {
  const char* flame;
  float x, y;
};
constexpr Wick kWicks[3] = {
    {"candleflameE1", 485, 123}, {"candleflameE2", 640, 121}, {"candleflameE3", 742, 141}};

struct Lamp {
  Image* lit;
  Image* light[3];  // the held candle's light at each wick in turn
};

ParticleType candleflame() {
  ParticleType t;
  t.images = {"images/flame11.png", "images/flame9.png", "images/flame10.png"};
  t.width = 64;
  t.height = 128;
  t.hasPivot = true;
  t.pivotX = 32;
  t.pivotY = -64;
  t.startSpeed = 300;
  t.startOpacity = 0;
  t.fadeInSpeed = 2.5f;
  t.fadeOutSpeed = -3;
  t.fadeOutDelay = 500;
  t.startScale = 0.2f;
  t.scaleSpread = 0.3f;
  t.scaleInSpeed = 1.5f;
  t.emissionShape = 0;
  t.emissionRadius = 140;
  t.removedOffScreen = true;
  t.lifetime = 6000;
  t.blend = Blend::add;
  t.tintChange[0] = -50;
  t.tintChange[1] = -100;
  t.tintChange[2] = -125;
  return t;
}

void showlampstate(Room& room, Lamp& l) {
  if (room[statuelamplit] != 1) return;
  l.lit->alpha = 1;
  for (const Wick& w : kWicks) room.particles().start(w.flame);
}

// The candle is held to each wick in turn, a second apart; the lamp's glow rises with the second.
void lightlamp(Room& room, Lamp& l) {
  // The lamp counts as lit from here, whether or not the player stays to see it.
  room.set(statuelamplit, 1);
  l.light[0]->alpha = 1;
  room.particles().start(kWicks[0].flame);
  itemused(room.game());
  room.game().setSelected(Item::candle, 0);
  room.after(1000, [&room, &l] {
    room.fade(*l.lit, 1, 1000);
    room.play("sounds/torch.mp3");
    room.particles().start(kWicks[1].flame);
    l.light[0]->alpha = 0;
    l.light[1]->alpha = 1;
  });
  room.after(2000, [&room, &l] {
    l.light[1]->alpha = 0;
    l.light[2]->alpha = 1;
    room.particles().start(kWicks[2].flame);
  });
  room.after(3000, [&l] {
    for (Image* light : l.light) light->alpha = 0;
  });
}

void taplamp(Room& room, Lamp& l) {
  switch (stairs::lamptap(room[statuelamplit] == 1, stairs::selecteditem(room))) {
    case LampTap::light: lightlamp(room, l); break;
    case LampTap::look: popupmessage(room.game(), "Three candles adorn this ancient lamp."); break;
    case LampTap::nothing: break;
  }
}

}  // namespace

void stairsstatuelamp(Room& room) {
  Lamp& l = room.local<Lamp>();
  room.sound("sounds/torch.mp3");

  // The flames burn above every picture of the room, the lit lamp included.
  ParticleSystem& ps = room.particles();
  ps.defineType("candleflame", candleflame());
  for (const Wick& w : kWicks) {
    room.view().insert(ps.createEmitter(w.flame, w.x, w.y, 0, true));
    ps.attach(w.flame, "candleflame", 6, 9999, 0);
    ps.setScale(w.flame, 0.2f);
  }

  room.image("images/stairsstatuelamp.jpg", {568, 320, 1136, 640});
  l.lit = &transparent(room.image("images/stairsstatuelampon.jpg", {614, 280, 480, 400}));
  for (int i = 0; i < 3; ++i)
    l.light[i] =
        &transparent(room.image("images/candlelightlamp.png", {kWicks[i].x, kWicks[i].y, 96, 96}));
  room.area({614, 280, 480, 400}, [&room, &l] { taplamp(room, l); });
  showlampstate(room, l);
}

}  // namespace tv::rooms
