// The tree room's door to the shield room, between two symbol discs. A lever beside each disc
// turns it a quarter; the two symbols that then face the player can each be touched on or off, and
// those on glow. Above the left disc is the right shield slot. The door opens by itself once
// exactly the symbols of the coffin's armour are on, provided the player has seen them there;
// after that it follows the door rule: drawn shut on every visit, opened by the first tap, passed
// by the next.

#include <optional>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "rooms/tree/rules.hpp"
#include "rooms/tree/tree.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Glow {
  float w, h, x, y;  // the glow picture's size and where it shines
};

// What tells one disc from the other.
struct Disc {
  const char* side;
  Key position;
  Key firstsymbol;
  float x;       // the disc's centre
  float areax;   // its two symbol areas' centre
  float leverx;  // its lever's centre
  Glow glows[8];
};
const Disc kDiscs[2] = {
    {"left",
     treeleftrotatepos,
     treeleftsymbol1active,
     334,
     330,
     216,
     {{32, 64, 333, 388},
      {52, 52, 333, 294},
      {64, 36, 333, 388},
      {52, 52, 333, 294},
      {32, 64, 331, 294},
      {52, 52, 331, 388},
      {64, 36, 331, 294},
      {52, 52, 331, 388}}},
    {"right",
     treerightrotatepos,
     treerightsymbol1active,
     806,
     806,
     920,
     {{52, 48, 805, 388},
      {52, 52, 805, 294},
      {52, 52, 805, 388},
      {48, 52, 805, 294},
      {48, 52, 805, 294},
      {52, 52, 805, 388},
      {52, 52, 806, 295},
      {48, 52, 805, 388}}},
};
constexpr int kLeft = 0, kRight = 1;
constexpr float kUpperY = 297, kLowerY = 384;

struct DiscClips {
  Reel* disc;
  Reel* pull;       // the lever going down; also the lever's touch area
  Reel* goingback;  // the lever coming back up
};

struct TreeDoor {
  Image* shield;
  DiscClips clips[2];
  std::optional<Door> door;
  bool leverready = true;  // one pull at a time, of either lever
};

std::string glowname(const Disc& d, int n) {
  return std::string(d.side) + "symbol" + std::to_string(n) + "E1";
}

discs::Symbols symbols(const Room& room, const Disc& d) {
  discs::Symbols on{};
  for (int n = 1; n <= 8; ++n) on[n - 1] = room[family(d.firstsymbol, n)] == 1;
  return on;
}

// The glows of the facing symbols that are on; then whether the door has just been solved.
void checktreesymbols(Room& room, TreeDoor& td) {
  ParticleSystem& ps = room.particles();
  for (const Disc& d : kDiscs) {
    const discs::Symbols lit = discs::glowing(room[d.position], symbols(room, d));
    for (int n = 1; n <= 8; ++n) {
      const std::string name = glowname(d, n);
      if (!lit[n - 1]) {
        ps.stop(name);
      } else if (!ps.find(name)->running()) {
        ps.start(name);
      }
    }
  }
  if (room[treedooropened] == 0 &&
      discs::dooropens(symbols(room, kDiscs[kLeft]), symbols(room, kDiscs[kRight]),
                       room[journalcoffinsymbols] == 1)) {
    room.set(treedooropened, 1);
    td.door->open();
  }
}

void showdiscs(Room& room, TreeDoor& td) {
  for (int i : {kLeft, kRight}) {
    const int frame = discs::restFrame(room[kDiscs[i].position]);
    if (frame == 0) continue;
    td.clips[i].disc->visible = true;
    td.clips[i].disc->still(frame);
  }
}

void pulllever(Room& room, TreeDoor& td, int i) {
  if (!td.leverready || room[treedooropened] == 1) return;
  const Disc& d = kDiscs[i];
  DiscClips& c = td.clips[i];
  td.leverready = false;
  c.goingback->visible = false;
  c.pull->visible = true;
  c.pull->run(8, 1, 6);
  room.after(750, [&room, &td, &c] {
    c.goingback->visible = true;
    c.goingback->run(8, 1, 6);
    room.after(750, [&td] { td.leverready = true; });
  });
  const int from = room[d.position];
  room.set(d.position, discs::nextPosition(from));
  checktreesymbols(room, td);
  const discs::Frames turn = discs::turnFrames(from);
  c.disc->visible = true;
  c.disc->run(8, turn.first, turn.last);
  room.play("sounds/treelever.mp3");
}

void tapsymbol(Room& room, TreeDoor& td, const Disc& d, bool upper) {
  if (room[treedooropened] == 1) return;
  const Key symbol = family(d.firstsymbol, discs::symbolAt(room[d.position], upper));
  if (room[symbol] == 0) {
    room.set(symbol, 1);
    checktreesymbols(room, td);
    room.play("sounds/rune.mp3");
  } else {
    room.play("sounds/runereverse.mp3");
    room.set(symbol, 0);
    checktreesymbols(room, td);
  }
}

void tapdoor(Room& room, TreeDoor& td) {
  if (room[treedooropened] == 1) {
    td.door->tap();
  } else {
    GameState& g = room.game();
    popupmessage(g, "The door is locked.", {&g.sounds.doorlocked, 7});
  }
}

void tapshieldslot(Room& room, TreeDoor& td) {
  if (placeshield(room, treeshieldrightplaced)) td.shield->alpha = 1;
}

// A symbol's glow: it fades in growing from half its size, and fades out after half a second.
ParticleType glowtype(const Disc& d, int n) {
  const Glow& g = d.glows[n - 1];
  ParticleType t;
  t.images = {"images/tree" + std::string(d.side) + "particle" + std::to_string(n) + ".png"};
  t.width = g.w;
  t.height = g.h;
  t.startOpacity = 0;
  t.fadeInSpeed = 1.5f;
  t.fadeOutSpeed = -2;
  t.fadeOutDelay = 500;
  t.startScale = 0.5f;
  t.scaleOutSpeed = 1.5f;
  t.removedOffScreen = true;
  t.lifetime = 2000;
  return t;
}

void addglows(Room& room) {
  ParticleSystem& ps = room.particles();
  for (const Disc& d : kDiscs) {
    for (int n = 1; n <= 8; ++n) {
      const std::string type = std::string(d.side) + "symbol" + std::to_string(n);
      const std::string name = glowname(d, n);
      ps.defineType(type, glowtype(d, n));
      const Glow& g = d.glows[n - 1];
      room.view().insert(ps.createEmitter(name, g.x, g.y, 0, true));
      ps.attach(name, type, 4, 99999, 0);
    }
  }
}

}  // namespace

void treeroomdoor(Room& room) {
  TreeDoor& td = room.local<TreeDoor>();
  addglows(room);
  for (const char* s : {"sounds/shieldplaced.mp3", "sounds/knightdoor.mp3", "sounds/treelever.mp3",
                        "sounds/rune.mp3", "sounds/runereverse.mp3"})
    room.sound(s);

  room.image("images/treeroomdoor.jpg", {568, 320, 1136, 640});
  room.area({337, 94, 148, 164}, [&room, &td] { tapshieldslot(room, td); });
  for (const Disc& d : kDiscs) {
    room.area({d.areax, kUpperY, 83, 85}, [&room, &td, &d] { tapsymbol(room, td, d, true); });
    room.area({d.areax, kLowerY, 83, 85}, [&room, &td, &d] { tapsymbol(room, td, d, false); });
  }
  room.area({566, 353, 271, 308}, [&room, &td] { tapdoor(room, td); });
  td.shield = &transparent(room.image("images/treeshieldrightplaced.jpg", {334, 102, 228, 204}));
  for (int i : {kLeft, kRight}) {
    const std::string stem = std::string(kDiscs[i].side) + "rotateanim";
    td.clips[i].disc = &room.reel(Room::frames(stem, 24), {kDiscs[i].x, 344, 108, 204});
  }
  // The right lever's clips first, then the left's; each lever's way back lies over its pull.
  for (int i : {kRight, kLeft}) {
    const std::vector<std::string> pull =
        Room::frames("tree" + std::string(kDiscs[i].side) + "leveranim", 6);
    const Box box{kDiscs[i].leverx, 350, 92, 124};
    td.clips[i].pull = &room.reel(pull, box);
    td.clips[i].goingback = &room.reel({pull.rbegin(), pull.rend()}, box);
    room.onTap(*td.clips[i].pull, [&room, &td, i] { pulllever(room, td, i); });
  }
  Reel& door = room.reel(Room::frames("treedooranim", 8), {572, 380, 312, 372});
  td.door.emplace(room, SceneId::shieldroom, [&room, &door] {
    door.visible = true;
    door.run(8, 1, 8);
    room.play("sounds/knightdoor.mp3");
  });

  checktreesymbols(room, td);
  showdiscs(room, td);
  if (room[treeshieldrightplaced] == 1) td.shield->alpha = 1;
}

}  // namespace tv::rooms
