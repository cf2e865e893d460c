// The forge's hearth close up: a mould among coals that glow in a slow two-beat rhythm, smoke
// rising at four places and the fire crackling. The gold nugget goes into the mould; three pumps
// of the bellows melt it down into the gold key, which is then taken out of the mould.

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/forge/forge.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Mould {
  Image* melt[4];  // the nugget, melting twice, and the key cast
  Image* glow[4];
  Reel* pump;
  Reel* release;
  bool pumping = false;  // the mould is left alone until the key has set
};

void showmouldstate(Room& room, Mould& m) {
  if (room[nuggetinforge] != 1) return;
  if (room[bellowsused] == 0 && !room.taken(Item::goldkey)) m.melt[0]->alpha = 1;
  if (room[bellowsused] == 1 && !room.taken(Item::goldkey)) m.melt[3]->alpha = 1;
  if (room[bellowsused] == 1 && room.taken(Item::goldkey))
    for (Image* melt : m.melt) melt->alpha = 0;
}

// Two beats of a second each: the first and third coals brighten while the others dim, then the
// other way round, for as long as the hearth is shown.
void fadeoutcoals(Room& room, Mould& m);
void glowcoals(Room& room, Mould& m) {
  room.fade(*m.glow[0], 1, 1000, [&room, &m] { fadeoutcoals(room, m); });
  room.fade(*m.glow[2], 1, 1000);
  room.fade(*m.glow[1], 0, 1000);
  room.fade(*m.glow[3], 0, 1000);
}
void fadeoutcoals(Room& room, Mould& m) {
  room.fade(*m.glow[1], 1, 1000, [&room, &m] { glowcoals(room, m); });
  room.fade(*m.glow[3], 1, 1000);
  room.fade(*m.glow[0], 0, 1000);
  room.fade(*m.glow[2], 0, 1000);
}

void showbellows(Reel& shown, Reel& gone) {
  gone.visible = false;
  shown.visible = true;
  shown.run(8, 1, 4);
}

// One pump of the bellows: down now, up half a second later, when the gold melts a step further.
void pump(Room& room, Mould& m, int k) {
  showbellows(*m.pump, *m.release);
  room.play("sounds/bellows.mp3");
  room.after(500, [&room, &m, k] {
    showbellows(*m.release, *m.pump);
    room.fade(*m.melt[k + 1], 1, 400);
  });
}

// Three pumps a second apart; then the bellows are gone and the key has set in the mould.
void pumpbellows(Room& room, Mould& m) {
  m.pumping = true;
  pump(room, m, 0);
  room.after(1000, [&room, &m] { pump(room, m, 1); });
  room.after(2000, [&room, &m] { pump(room, m, 2); });
  room.after(2900, [&room, &m] {
    room.fade(*m.release, 0, 400);
    m.pumping = false;
  });
}

void tapmould(Room& room, Mould& m) {
  const bool nugget = room[nuggetinforge] == 1;
  if (room.selected(Item::goldnugget) && !nugget) {
    useupitem(room, Item::goldnugget);
    room.play("sounds/stoneplaced.mp3");
    room.set(nuggetinforge, 1);
    showmouldstate(room, m);
  } else if (!room.selected(Item::goldnugget) && !nugget) {
    popupmessage(room.game(), "It appears to be a mold for melting metal.");
  } else if (room.selected(Item::bellows)) {
    useupitem(room, Item::bellows);
    room.set(bellowsused, 1);
    pumpbellows(room, m);
  } else if (room[bellowsused] == 1 && !room.taken(Item::goldkey) && !m.pumping) {
    takeitem(room, Item::goldkey, [&room, &m] { showmouldstate(room, m); });
  }
}

}  // namespace

void stairsforgeclose(Room& room) {
  Mould& m = room.local<Mould>();
  ParticleSystem& ps = room.particles();
  const Vec2 smoke[4] = {{393, 389}, {696, 412}, {771, 221}, {439, 186}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "smokeE" + std::to_string(i + 1);
    addSteam(ps, room.view(), name, smoke[i].x, smoke[i].y);
    if (i >= 2) ps.setScale(name, 0.7f);
    ps.start(name);
  }
  room.sound("sounds/stoneplaced.mp3");
  room.sound("sounds/bellows.mp3");
  room.play("sounds/fire.mp3", {.loops = -1});

  room.image("images/stairsforgeclose.jpg", {568, 320, 1136, 640});
  room.area({576, 286, 374, 257}, [&room, &m] { tapmould(room, m); });
  const Box melt = {576, 240, 192, 132};
  for (int i = 0; i < 3; ++i)
    m.melt[i] =
        &transparent(room.image("images/nuggetmeltanim" + std::to_string(i + 1) + ".jpg", melt));
  m.glow[0] = &transparent(room.image("images/coalsforge1.jpg", {384, 392, 212, 192}));
  m.glow[1] = &room.image("images/coalsforge2.jpg", {704, 416, 232, 200});
  m.glow[2] = &transparent(room.image("images/coalsforge3.jpg", {800, 220, 224, 140}));
  m.pump = &room.reel(Room::frames("bellowsanim", 4), {362, 298, 292, 232});
  m.release = &room.reel({"images/bellowsanim4.jpg", "images/bellowsanim3.jpg",
                          "images/bellowsanim2.jpg", "images/bellowsanim1.jpg"},
                         {362, 298, 292, 232});
  // The key cast lies over the bellows as they pump.
  m.melt[3] = &transparent(room.image("images/nuggetmeltanim4.jpg", melt));
  m.glow[3] = &room.image("images/coalsforge4.jpg", {448, 178, 192, 120});

  glowcoals(room, m);
  showmouldstate(room, m);
}

}  // namespace tv::rooms
