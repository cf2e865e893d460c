// The fourth scene of the ending: the warlord's fall. One red flare glows, still, near the top of
// the picture.

#include "core/storypages.hpp"
#include "story/scenery.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Endfour {
  std::optional<StoryPages> pages;
};

}  // namespace

void endfour(Room& room) {
  Endfour& s = room.local<Endfour>();
  addEndingFlare(room, room.view(), "flashE1", 472, 95, 5, 1, true);
  room.image("images/end4.jpg", {568, 320, 1136, 640});
  s.pages.emplace(room,
                  StoryScene{.story = Story::endfour, .next = SceneId::endfive, .portrait = false});
}

}  // namespace tv::story
