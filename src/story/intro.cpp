// The first story scene of a new game: the prisoner in the cell, a torch flickering behind the
// window bars, and two pages on why the prisoner is here and what must not happen. The title's
// music gives way to the story's, which plays on through the next two scenes.

#include "core/audio.hpp"
#include "core/particlepresets.hpp"
#include "core/storypages.hpp"
#include "story/scenery.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Intro {
  std::optional<StoryPages> pages;
};

}  // namespace

void intro(Room& room) {
  Intro& s = room.local<Intro>();
  titletointro(room.game());

  room.image("images/intro1bg.jpg", {568, 320, 1136, 640});
  Image& torchlight = transparent(room.image("images/introtorchlight.jpg", {312, 168, 300, 336}));
  // The flame burns behind the bars, at the depth of its group.
  Group& flame = room.group();
  addTorch(room.particles(), flame, "fireE1", 299, 152, 0.8f);
  room.particles().start("fireE1");
  room.image("images/introbars.png", {298, 106, 92, 124});
  s.pages.emplace(room, StoryScene{.story = Story::intro, .next = SceneId::introtwo});

  pulselight(room, torchlight, 700);
}

}  // namespace tv::story
