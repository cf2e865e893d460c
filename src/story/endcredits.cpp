// The credits, over the last picture of the ending: the game's title, then five credit lines
// fading in one after another, the last pulsing for as long as the screen shows. From the moment
// the last line begins to appear, a tap anywhere switches to the title's music, resets every bit
// of progress and goes to the title, where the next game starts from the beginning.

#include <array>

#include "core/audio.hpp"
#include "core/navigation.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Credit {
  const char* picture;
  Box box;
  bool chime;  // the fourth line comes in silently
};
constexpr std::array<Credit, 5> kCredits = {{
    {"images/creditprogram.png", {568, 250, 608, 72}, true},
    {"images/creditart.png", {568, 325, 202, 72}, true},
    {"images/creditdesign.png", {568, 400, 636, 62}, true},
    {"images/creditpellory.png", {568, 475, 496, 72}, false},
    {"images/creditthanks.png", {568, 550, 468, 48}, true},
}};
constexpr const char* kChime = "sounds/magicshine.mp3";

struct Credits {
  std::array<Image*, 5> line;
  bool creditsready = false;  // from the last line's fade-in on, a tap ends the game
};

void pulseline(Room& room, Image& line) {
  room.fade(line, line.alpha > 0.5f ? 0 : 1, 500, [&room, &line] { pulseline(room, line); });
}

// Each line fades in over 800 ms and the next follows when it is done.
void reveal(Room& room, Credits& c, std::size_t k) {
  if (kCredits[k].chime) room.play(kChime);
  const bool last = k + 1 == kCredits.size();
  if (last) c.creditsready = true;
  room.fade(*c.line[k], 1, 800, [&room, &c, k, last] {
    if (last) {
      pulseline(room, *c.line[k]);
    } else {
      reveal(room, c, k + 1);
    }
  });
}

// The reset goes to the title by itself.
void tapcredits(Room& room, Credits& c) {
  if (!c.creditsready) return;
  endtotitle(room.game());
  resetgame(room.game());
}

}  // namespace

void endcredits(Room& room) {
  Credits& c = room.local<Credits>();
  room.sound(kChime);

  Image& background = room.image("images/end6.jpg", {568, 320, 1136, 640});
  room.image("images/templatetitletext.png", {568, 100, 600, 150});
  for (std::size_t i = 0; i < kCredits.size(); ++i)
    c.line[i] = &transparent(room.image(kCredits[i].picture, kCredits[i].box));
  room.onTap(background, [&room, &c] { tapcredits(room, c); });

  reveal(room, c, 0);
}

}  // namespace tv::story
