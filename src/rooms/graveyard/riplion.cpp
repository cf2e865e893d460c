// The lion statue in the middle of the graveyard: a gem glints in the lion's eye, an ornate vase
// hangs on its base. The chisel frees the gem; the filled chalice poured into the vase makes the
// base slide open two seconds later, on the radiant key. The star discs beside the statue show
// their empty seat once the throwing star has been taken.

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/graveyard/graveyard.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Lion {
  Reel* chiselin;
  Reel* chiselout;
  Image* emptyeye;
  Image* chalice;
  Image* disctaken;
  Reel* base;  // frames 1 to 5 the base opening on the key, 6 open and empty
};

void showlionstate(Room& room, Lion& l) {
  if (room.taken(Item::throwingstar)) l.disctaken->alpha = 1;
  if (room[filledgobletused] == 1) {
    l.base->visible = true;
    l.base->still(room.taken(Item::radiantkey) ? 6 : 5);
  }
}

// Now and then a red glint in the eye, for as long as the gem is there.
void sparkle(Room& room) {
  if (room.taken(Item::liongem)) return;
  room.particles().start("flashE1");
  room.after(100, [&room] { room.particles().stop("flashE1"); });
  room.after(5000, [&room] { sparkle(room); });
}

void strike(Reel& clip) {
  clip.visible = true;
  clip.run(5, 1, 3);
}

// Three strokes of the chisel; the gem is in the bar at the first.
void chiselgem(Room& room, Lion& l) {
  exchangeitem(room, Item::chisel, Item::liongem);
  room.play("sounds/chisel.mp3");
  room.particles().stop("flashE1");
  strike(*l.chiselin);
  room.after(600, [&l] {
    l.chiselin->visible = false;
    strike(*l.chiselout);
  });
  room.after(1200, [&l] {
    l.chiselout->visible = false;
    strike(*l.chiselin);
  });
  room.after(1800, [&l] { l.emptyeye->alpha = 1; });
}

void openbase(Room& room, Lion& l) {
  l.chalice->alpha = 0;
  room.particles().stop("flashE2");
  l.base->visible = true;
  l.base->run(8, 1, 5);
  room.play("sounds/stoneshort.mp3");
}

// The pour is stored at once; the base opens two seconds later, and the key can be taken even
// before it has.
void pourchalice(Room& room, Lion& l) {
  l.chalice->alpha = 1;
  room.after(2000, [&room, &l] { openbase(room, l); });
  room.particles().start("flashE2");
  useupitem(room, Item::filledgoblet);
  room.play("sounds/flaskfill.mp3");
  room.set(filledgobletused, 1);
}

void tapeye(Room& room, Lion& l) {
  switch (graveyard::eyetap(room.taken(Item::liongem), graveyard::selecteditem(room))) {
    case graveyard::EyeTap::chisel: chiselgem(room, l); break;
    case graveyard::EyeTap::gemineye:
      popupmessage(room.game(), "A gem is embedded in the lion's eye.");
      break;
    case graveyard::EyeTap::nothing: break;
  }
}

void tapvase(Room& room, Lion& l) {
  switch (graveyard::vasetap(room[filledgobletused] == 1, room.taken(Item::radiantkey),
                             graveyard::selecteditem(room))) {
    case graveyard::VaseTap::pour: pourchalice(room, l); break;
    case graveyard::VaseTap::ornatevase:
      popupmessage(room.game(), "An ornate vase is attached to the base.");
      break;
    case graveyard::VaseTap::nothing: break;
  }
}

void tapbase(Room& room, Lion& l) {
  if (room[filledgobletused] == 1 && !room.taken(Item::radiantkey)) {
    takeitem(room, Item::radiantkey);
    showlionstate(room, l);
  }
}

// Red stars and a bluish haze rise from the vase while the chalice pours.
void addeffects(Room& room) {
  ParticleSystem& ps = room.particles();
  ParticleType glint = redFlash();
  glint.startTint = {1, 1, 1, 1};
  addPointFlash(ps, room.view(), "flashE1", 559, 131, 5, 0.15f, false, glint);

  ParticleType dust;
  dust.images = {"images/colored_starsred.png"};
  dust.width = dust.height = 128;
  dust.startSpeed = 50;
  dust.speedSpread = 25;
  dust.directionSpread = 45;
  dust.startOpacity = 0;
  dust.opacitySpread = 0.25f;
  dust.fadeInSpeed = 3;
  dust.fadeOutSpeed = -0.5f;
  dust.fadeOutDelay = 500;
  dust.startScale = 0.01f;
  dust.scaleSpread = 0.25f;
  dust.scaleInSpeed = 0.5f;
  dust.weight = -0.1f;
  dust.rotationSpread = 360;
  dust.spin = 40;
  dust.removedOffScreen = true;
  dust.lifetime = 4000;
  dust.emissionShape = 1;
  dust.emissionRadius = 100;
  dust.blend = Blend::add;
  dust.startTint = {255, 255, 255, 1};
  ps.defineType("fairydust", dust);

  ParticleType haze;
  haze.images = {"images/smoke3.png"};
  haze.width = haze.height = 256;
  haze.startSpeed = 125;
  haze.speedSpread = 25;
  haze.speedChange = -2;
  haze.weight = -0.1f;
  haze.startOpacity = 0;
  haze.fadeInSpeed = 1;
  haze.fadeOutSpeed = -1;
  haze.fadeOutDelay = 750;
  haze.startScale = 0.15f;
  haze.scaleSpread = 0.25f;
  haze.scaleInSpeed = 0.5f;
  haze.rotationSpread = 360;
  haze.spin = 20;
  haze.emissionShape = 2;
  haze.emissionRadius = 50;
  haze.lifetime = 3000;
  haze.blend = Blend::screen;
  haze.startTint = {150, 150, 255, 1};
  ps.defineType("Smoke", haze);

  room.view().insert(ps.createEmitter("flashE2", 586, 420, 0, false));
  ps.attach("flashE2", "fairydust", 15, 999999, 0);
  ps.attach("flashE2", "Smoke", 5, 999999, 0);
  ps.setScale("flashE2", 0.3f);
}

}  // namespace

void riplion(Room& room) {
  Lion& l = room.local<Lion>();
  addeffects(room);
  for (const char* s : {"sounds/chisel.mp3", "sounds/flaskfill.mp3", "sounds/stoneshort.mp3"})
    room.sound(s);

  room.image("images/riplion.jpg", {568, 320, 1136, 640});
  room.area({560, 145, 206, 183}, [&room, &l] { tapeye(room, l); });
  room.area({560, 340, 206, 174}, [&room, &l] { tapvase(room, l); });
  room.area({560, 473, 206, 93}, [&room, &l] { tapbase(room, l); });
  l.chiselin = &room.reel(Room::frames("chiselanim", 3), {536, 114, 92, 84});
  l.chiselout =
      &room.reel({"images/chiselanim3.jpg", "images/chiselanim2.jpg", "images/chiselanim1.jpg"},
                 {536, 114, 92, 84});
  l.emptyeye = &transparent(room.image("images/gemtaken.jpg", {536, 114, 92, 84}));
  l.chalice = &transparent(room.image("images/chalicefilleduse.jpg", {562, 264, 92, 92}));
  l.disctaken = &transparent(room.image("images/ripliondisctaken.jpg", {694, 350, 88, 100}));
  l.base = &room.reel(Room::frames("lionanim", 6), {536, 534, 256, 212});

  showlionstate(room, l);
  if (room.taken(Item::liongem)) {
    l.emptyeye->alpha = 1;
  } else {
    room.after(2000, [&room] { sparkle(room); });
  }
}

}  // namespace tv::rooms
