// The hints: the step of the walkthrough that fits the player's progress, its one or two hints
// each under a cover that a touch lifts. A hint already done shows dimmed with a checkmark. At the
// four hard puzzles a button under the revealed hint skips the puzzle, after an "Are you sure?".
// The more-help button leads to the walkthrough video; the back arrow returns to the room.

#include "aids/aids.hpp"
#include "aids/backarrow.hpp"
#include "aids/hintchain.hpp"
#include "core/audio.hpp"
#include "core/font.hpp"
#include "core/navigation.hpp"

namespace tv::aids {

namespace {

using enum Key;

// Every text the chain sets wraps this narrow; step 1's keep the width they are made with.
constexpr float kHintWrap = 500;

// What each skip marks solved, the room that then shows it solved, and where its button stands.
struct SkipInfo {
  Key flag;
  SceneId target;
  float y;
};
const SkipInfo& skipinfo(Skip s) {
  static const SkipInfo kSkips[] = {
      {},
      {treedooropened, SceneId::treeroomdoor, 480},
      {shielddooropened, SceneId::shieldroom, 480},
      {spiraldooropen, SceneId::spiraldoor, 480},
      {dragondoorrevealed, SceneId::dragonroomrightwall, 510},
  };
  return kSkips[static_cast<int>(s)];
}
constexpr int kSkipCount = 5;  // [0] unused

struct Hints {
  Text* text[2] = {};
  Image* cover[2] = {};
  Image* check[2] = {};
  int revealed[2] = {};
  Image* skip[kSkipCount] = {};
  Image* box = nullptr;
  Text* question = nullptr;
  Text* yes[kSkipCount] = {};
  Text* no = nullptr;
  int confirmopen = 0;  // 1 while the box asks
};

// Shows what the step puts on the screen. It only ever adds: a revealed hint, a dimmed one with
// its checkmark, a cover taken away, a skip button. Called at the start and after each reveal;
// the progress does not change in between, so every call finds the same step.
void updatehints(Room& room, Hints& h) {
  const int n = hintstep(room.game());
  const HintStep& s = hintstepat(n);
  const bool pair = s.flag[1].kind != Flag::none;
  if (pair) {
    for (int i = 0; i < 2; ++i) {
      if (h.revealed[i] == 1) {
        h.text[i]->alpha = 1;
        if (i == 1 && s.skip != Skip::none) h.skip[static_cast<int>(s.skip)]->alpha = 1;
      }
    }
    for (int i = 0; i < 2; ++i) {
      // Step 1's texts are the ones the screen is built with.
      if (n != 1) h.text[i]->setText(std::string(s.text[i]), kHintWrap);
      if (done(room.game(), s.flag[i])) {
        h.text[i]->alpha = 0.5f;
        h.check[i]->alpha = 1;
        h.cover[i]->alpha = 0;
      }
    }
    return;
  }
  // A single step and the last one have one cover, which may reveal a second text below.
  h.cover[1]->alpha = 0;
  if (h.revealed[0] != 1) return;
  h.text[0]->setText(std::string(s.text[0]), kHintWrap);
  h.text[0]->alpha = 1;
  if (s.skip != Skip::none) h.skip[static_cast<int>(s.skip)]->alpha = 1;
  if (!s.text[1].empty()) {
    h.text[1]->setText(std::string(s.text[1]), kHintWrap);
    h.text[1]->alpha = 1;
  }
}

void showbox(Hints& h, Skip s, bool shown) {
  for (Node* n :
       {static_cast<Node*>(h.box), static_cast<Node*>(h.question), static_cast<Node*>(h.no)})
    n->alpha = shown ? 1 : 0;
  for (int k = 1; k < kSkipCount; ++k) h.yes[k]->alpha = shown && k == static_cast<int>(s) ? 1 : 0;
}

// --- The touches. While the box asks, only its answers are taken.

void revealhint(Room& room, Hints& h, int i) {
  if (h.confirmopen != 0) return;
  h.cover[i]->alpha = 0;
  h.revealed[i] = 1;
  updatehints(room, h);
  room.play(room.game().sounds.menugosound);
}

void openmorehelp(Room& room, Hints& h) {
  if (h.confirmopen != 0) return;
  room.go(SceneId::morehelp);
  playsound(room.game(), room.game().sounds.menusound, kMenuChannel);
}

void leavehints(Room& room, Hints& h) {
  if (h.confirmopen != 0) return;
  backtoroom(room);
}

void askskip(Room& room, Hints& h, Skip s) {
  if (h.confirmopen != 0) return;
  h.confirmopen = 1;
  room.play(room.game().sounds.menugosound);
  showbox(h, s, true);
}

// The puzzle is stored solved and its room shows it so. The box stays under the closing curtain.
void confirmskip(Room& room, Hints& h, Skip s) {
  if (h.confirmopen != 1) return;
  room.play(room.game().sounds.menusound);
  room.set(skipinfo(s).flag, 1);
  room.go(skipinfo(s).target);
}

void cancelskip(Room& room, Hints& h) {
  if (h.confirmopen != 1) return;
  room.play(room.game().sounds.menusound);
  showbox(h, Skip::none, false);
  h.confirmopen = 0;
}

Text& boxtext(Room& room, const char* content, float x, float y, Rgba tint) {
  Text& t = transparent(room.text(content, x, y, kTextWrap));
  t.tint = tint;
  return t;
}

}  // namespace

void hints(Room& room) {
  Hints& h = room.local<Hints>();
  h.confirmopen = 0;
  h.revealed[0] = h.revealed[1] = 0;

  // Drawn in this order, the first lowest.
  room.image("images/optionsbg.jpg", {568, 320, 1136, 640});
  room.image("images/hintscontrast.jpg", {568, 314, 680, 488});
  Image& back = backarrow(room, "images/backarrowmap.png");
  h.check[0] = &transparent(room.image("images/hintscheckmark.png", {850, 150, 94, 91}));
  h.check[1] = &transparent(room.image("images/hintscheckmark.png", {850, 350, 94, 91}));
  room.image("images/hintstext.png", {568, 50, 288, 88});
  Image& morehelp = room.image("images/morehelptext.png", {773, 560, 252, 40});
  h.cover[0] = &room.image("images/hintreveal.jpg", {568, 200, 312, 92});
  h.cover[1] = &room.image("images/hintreveal.jpg", {568, 400, 312, 92});
  for (Skip s : {Skip::spiraldoor, Skip::treedoor, Skip::shieldroom, Skip::dragonwall})
    h.skip[static_cast<int>(s)] =
        &transparent(room.image("images/skippuzzle.jpg", {568, skipinfo(s).y, 228, 44}));
  const HintStep& first = hintstepat(1);
  h.text[0] = &transparent(room.text(std::string(first.text[0]), 568, 200, kTextWrap));
  h.text[1] = &transparent(room.text(std::string(first.text[1]), 568, 400, kTextWrap));
  h.box = &transparent(room.image("images/areyousurebox.jpg", {568, 323, 480, 240}));
  h.question = &boxtext(room, "Are you sure?", 568, 275, {1, 1, 1, 1});
  const Rgba green{0.5f, 1, 0.5f, 1};
  for (Skip s : {Skip::spiraldoor, Skip::dragonwall, Skip::treedoor, Skip::shieldroom})
    h.yes[static_cast<int>(s)] = &boxtext(room, "Yes", 487, 400, green);
  h.no = &boxtext(room, "No", 649, 400, {1, 0.5f, 0.5f, 1});

  for (int i = 0; i < 2; ++i) room.onTap(*h.cover[i], [&room, &h, i] { revealhint(room, h, i); });
  room.onTap(morehelp, [&room, &h] { openmorehelp(room, h); });
  room.onTap(back, [&room, &h] { leavehints(room, h); });
  for (int k = 1; k < kSkipCount; ++k) {
    const Skip s = static_cast<Skip>(k);
    room.onTap(*h.skip[k], [&room, &h, s] { askskip(room, h, s); });
    room.onTap(*h.yes[k], [&room, &h, s] { confirmskip(room, h, s); });
  }
  room.onTap(*h.no, [&room, &h] { cancelskip(room, h); });

  updatehints(room, h);
}

}  // namespace tv::aids
