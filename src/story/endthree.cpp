// The third scene of the ending: the march against the warlord and the battle. The two armies
// clash on the horizon behind the foreground, a red flare glows, and the battle roars on.

#include "core/storypages.hpp"
#include "story/scenery.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Endthree {
  std::optional<StoryPages> pages;
};

}  // namespace

void endthree(Room& room) {
  Endthree& s = room.local<Endthree>();
  addEndingFlare(room, room.view(), "flashE1", 753, 90, 5, 0.8f, true);
  room.play("sounds/battle.mp3", {0, -1});

  room.image("images/intro3bgsky.jpg", {568, 144, 1136, 288});
  Image& black = room.image("images/intro3armyblack.png", {568, 215, 1136, 176});
  Image& grey = room.image("images/intro3armygrey.png", {568, 255, 1136, 176});
  Image& foreground = room.image("images/end3.jpg", {568, 320, 1136, 640});
  room.mask(foreground, "images/end3mask.jpg");
  s.pages.emplace(
      room, StoryScene{.story = Story::endthree, .next = SceneId::endfour, .portrait = false});

  swayarmies(room, black, grey);
}

}  // namespace tv::story
