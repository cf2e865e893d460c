// The stone coffin close up. Closed, its lid cracks under two taps and gives up a stone, baring a
// golden keyhole; a letter lies on it to read, and a quill beside it. The gilded key turned in the
// keyhole sends the player back to the room, where the lid slides open. Open, the coffin holds a
// spear and a suit of armour: the potion poured into its helm wakes the knight's spirit, who
// speaks, and when it falls silent symbols show on the armour and lead to a closer look.

#include <optional>
#include <utility>

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "core/storypages.hpp"
#include "inventory/inventory.hpp"
#include "rooms/coffin/coffin.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Coffin {
  Image* quill;
  Image* crack[2];
  Image* letter;
  Image* open;
  Image* spear;
  Rect* spearspot;
  Rect* crackspot;
  Rect* letterspot;
  Rect* quillspot;
  Rect* symbolsspot;
  Reel* key;
  Reel* helm;
  Image* pour;
  Image* glow;
  Image* symbols;
  Image* quillonletter;
  std::optional<StoryPages> spirit;
  bool letteropen = false;
  bool visoropen = false;     // the visor opens again on every visit
  bool symbolsready = false;  // the armour's symbols lead to their close-up
};

void showcrack(Room& room, Coffin& c) {
  const int crack = room[coffincrackpos];
  if (crack == 0) return;
  c.crack[0]->alpha = crack == 1 ? 1 : 0;
  c.crack[1]->alpha = crack == 2 ? 1 : 0;
}

// What belongs to the closed lid takes no touch once it is open, and the other way round.
void syncopencoffin(Room& room, Coffin& c) {
  if (room[coffinpotionused] == 1) {
    c.symbols->alpha = 1;
    c.symbolsready = true;
  }
  const bool open = room[coffinopened] == 1;
  for (Rect* closed : {c.crackspot, c.letterspot, c.quillspot}) closed->hitTestable = !open;
  c.helm->hitTestable = c.symbolsspot->hitTestable = c.spearspot->hitTestable = open;
  if (open) {
    if (!room.taken(Item::spear)) c.spear->alpha = 1;
    c.open->alpha = 1;
  }
}

void turngildedkey(Room& room, Coffin& c) {
  room.play("sounds/mechanical.mp3");
  c.key->visible = true;
  c.key->run(8, 2, 6);
  // The room plays the lid's opening on the way back.
  room.after(1000, [&room] { room.go(SceneId::coffinroom); });
}

void tapcrack(Room& room, Coffin& c) {
  if (c.letteropen) return;
  switch (lidtap(room[coffincrackpos], room.taken(Item::coffinstone), selecteditem(room))) {
    case LidTap::crack:
      room.play("sounds/stonecrack2.mp3");
      room.set(coffincrackpos, 1);
      showcrack(room, c);
      break;
    case LidTap::takestone:
      takeitem(room, Item::coffinstone);
      room.set(coffincrackpos, 2);
      showcrack(room, c);
      break;
    case LidTap::keyhole:
      popupmessage(room.game(), "A golden keyhole glimmers in the light.");
      break;
    case LidTap::turnkey:
      c.key->visible = true;
      c.key->still(1);
      room.set(gildedkeyused, 1);
      room.after(400, [&room, &c] { turngildedkey(room, c); });
      useupitem(room, Item::gildedkey);
      break;
    case LidTap::nothing: break;
  }
}

void showletter(Room& room, Coffin& c, bool open) {
  c.letteropen = open;
  c.letter->alpha = open ? 1 : 0;
  c.quillonletter->alpha = open && !room.taken(Item::feather) ? 1 : 0;
  c.crackspot->hitTestable = !open;
  c.letterspot->hitTestable = !open;
}

void openletter(Room& room, Coffin& c) {
  room.play("sounds/scroll.mp3");
  showletter(room, c, true);
}

void tapquill(Room& room, Coffin& c) {
  if (!c.letteropen && !room.taken(Item::feather))
    takeitem(room, Item::feather, [&] { c.quill->visible = false; });
}

void wakespirit(Room& room, Coffin& c) {
  room.fade(*c.glow, 1, 500);
  room.play("sounds/lightreveal.mp3");
  c.spirit->begin();
}

void pourpotion(Room& room, Coffin& c) {
  c.pour->alpha = 1;
  room.play("sounds/flaskfill.mp3");
  useupitem(room, Item::potion);
  room.after(1500, [&room, &c] {
    room.fade(*c.pour, 0, 400);
    room.after(400, [&room, &c] { wakespirit(room, c); });
  });
  room.set(coffinpotionused, 1);
  c.symbolsready = false;
}

void taphelm(Room& room, Coffin& c) {
  switch (helmtap(c.visoropen, selecteditem(room))) {
    case HelmTap::openvisor:
      c.visoropen = true;
      c.helm->visible = true;
      c.helm->run(8, 1, 4);
      room.play("sounds/visor.mp3");
      break;
    case HelmTap::peer:
      popupmessage(room.game(), "You peer inside the armor, but see nothing.");
      break;
    case HelmTap::pour: pourpotion(room, c); break;
  }
}

void tapsymbols(Room& room, Coffin& c) {
  if (room[coffinpotionused] == 1 && c.symbolsready) room.go(SceneId::coffinclosearmor);
}

void tapspear(Room& room, Coffin& c) {
  if (!room.taken(Item::spear)) takeitem(room, Item::spear, [&] { c.spear->visible = false; });
}

// The spirit has spoken: its light fades as the symbols come out on the armour.
void revealsymbols(Room& room, Coffin& c) {
  room.fade(*c.glow, 0, 500);
  room.fade(*c.symbols, 1, 500);
  c.symbolsready = true;
}

}  // namespace

void coffinclose(Room& room) {
  Coffin& c = room.local<Coffin>();
  for (const char* s : {"sounds/stonecrack2.mp3", "sounds/scroll.mp3", "sounds/mechanical.mp3",
                        "sounds/visor.mp3", "sounds/flaskfill.mp3", "sounds/lightreveal.mp3"})
    room.sound(s);

  room.image("images/coffinclose.jpg", {568, 320, 1136, 640});
  c.quill = &room.image("images/coffinfeather.jpg", {328, 254, 72, 108});
  c.crack[0] = &transparent(room.image("images/coffinstonecrack1.jpg", {670, 346, 200, 120}));
  c.crack[1] = &transparent(room.image("images/coffinstonecrack2.jpg", {670, 346, 200, 120}));
  c.letter = &transparent(room.image("images/coffinletter.jpg", {568, 284, 480, 568}));
  room.onTap(*c.letter, [&room, &c] { showletter(room, c, false); });
  c.open = &transparent(room.image("images/coffinopen.jpg", {636, 294, 1000, 504}));
  c.spear = &transparent(room.image("images/coffinspear.jpg", {624, 182, 464, 80}));
  c.spearspot = &room.area({611, 176, 422, 91}, [&room, &c] { tapspear(room, c); });
  c.crackspot = &room.area({673, 342, 206, 127}, [&room, &c] { tapcrack(room, c); });
  c.letterspot = &room.area({487, 269, 148, 150}, [&room, &c] { openletter(room, c); });
  // Over the letter's left edge the quill's area keeps the letter open.
  c.quillspot = &room.area({332, 269, 135, 150}, [&room, &c] { tapquill(room, c); });
  // Over the spear's left end the symbols' area never lets the spear be taken.
  c.symbolsspot = &room.area({471, 241, 129, 105}, [&room, &c] { tapsymbols(room, c); });
  c.key = &room.reel(Room::frames("gildedkeyanim", 6), {658, 340, 124, 124});
  c.key->hitTestable = false;
  // The helm clip is the helm's touch area, closed or open.
  c.helm = &room.reel(Room::frames("coffinhelmanim", 4), {334, 272, 116, 96});
  room.onTap(*c.helm, [&room, &c] { taphelm(room, c); });
  c.pour = &transparent(room.image("images/potioncoffinuse.jpg", {358, 234, 96, 112}));
  c.glow = &transparent(room.image("images/coffinhelmglow.jpg", {366, 210, 140, 192}));
  c.symbols = &transparent(room.image("images/coffinarmorsymbolsreveal.jpg", {448, 242, 60, 40}));

  StoryDialogue spirit{Story::spirit, spiritdialoguepos, "images/spiritport.jpg"};
  spirit.ending = [&room, &c] { room.after(1500, [&room, &c] { revealsymbols(room, c); }); };
  c.spirit.emplace(room, std::move(spirit));
  c.quillonletter = &transparent(
      room.image("images/coffinpaperwithfeather.jpg", {328, 246, 100, 100}, &c.spirit->between()));
  // A dialogue left unfinished begins again at its first page.
  c.spirit->resume();

  if (room.taken(Item::feather)) c.quill->visible = false;
  if (room.taken(Item::spear)) c.spear->visible = false;
  syncopencoffin(room, c);
  showcrack(room, c);
}

}  // namespace tv::rooms
