// The sixth scene of the ending: peace, and the prisoner's fame. A still picture under two pages;
// the last tap leads to the credits.

#include "core/storypages.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Endsix {
  std::optional<StoryPages> pages;
};

}  // namespace

void endsix(Room& room) {
  Endsix& s = room.local<Endsix>();
  room.image("images/end6.jpg", {568, 320, 1136, 640});
  s.pages.emplace(
      room, StoryScene{.story = Story::endsix, .next = SceneId::endcredits, .portrait = false});
}

}  // namespace tv::story
