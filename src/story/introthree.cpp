// The third story scene: the sorcerer's army waiting on the horizon, seen through a gap in the
// foreground, and the prisoner's resolve to break out. The last tap brings in the game's music as
// the curtain closes on the way to the cell.

#include "core/audio.hpp"
#include "core/particlepresets.hpp"
#include "core/storypages.hpp"
#include "story/scenery.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Introthree {
  std::optional<StoryPages> pages;
};

}  // namespace

void introthree(Room& room) {
  Introthree& s = room.local<Introthree>();
  ParticleSystem& ps = room.particles();
  // Two red sparks glint on the horizon, over every picture.
  addFairyDust(ps, room.view(), "flashE3", 560, 171, 0.2f);
  addFairyDust(ps, room.view(), "flashE4", 572, 171, 0.2f);
  ps.start("flashE3");
  ps.start("flashE4");

  room.image("images/intro3bgsky.jpg", {568, 144, 1136, 288});
  Image& black = room.image("images/intro3armyblack.png", {568, 215, 1136, 176});
  Image& grey = room.image("images/intro3armygrey.png", {568, 255, 1136, 176});
  // The armies show only where the mask cuts the foreground away.
  Image& foreground = room.image("images/intro3bg.jpg", {568, 320, 1136, 640});
  room.mask(foreground, "images/intro3bgmask.jpg");
  s.pages.emplace(room, StoryScene{.story = Story::introthree,
                                   .next = SceneId::cell,
                                   .pulse = kArrowPulseNarrow,
                                   .leaving = [&room] { introtogame(room.game()); }});

  swayarmies(room, black, grey);
}

}  // namespace tv::story
