// The second scene of the ending: the spire lit in the raised hand and the army taking shape.
// Three lights pulse against each other, a red flare glows, and the open gateway hums.

#include <array>

#include "core/storypages.hpp"
#include "story/scenery.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Light {
  const char* picture;
  Box box;
  float alpha;  // at the start; the lit one dims first
};
constexpr std::array<Light, 3> kLights = {{
    {"images/end2light1.jpg", {634, 54, 252, 108}, 0},
    {"images/end2light2.jpg", {690, 192, 252, 128}, 1},
    {"images/end2light3.jpg", {1090, 196, 180, 164}, 0},
}};

struct Endtwo {
  std::optional<StoryPages> pages;
};

}  // namespace

void endtwo(Room& room) {
  Endtwo& s = room.local<Endtwo>();
  addEndingFlare(room, room.view(), "flashE1", 863, 171, 5, 0.8f, true);
  room.play("sounds/portalactive.mp3", {0, -1});

  room.image("images/end2.jpg", {568, 320, 1136, 640});
  std::array<Image*, 3> light;
  for (std::size_t i = 0; i < kLights.size(); ++i) {
    light[i] = &room.image(kLights[i].picture, kLights[i].box);
    light[i]->alpha = kLights[i].alpha;
  }
  s.pages.emplace(room,
                  StoryScene{.story = Story::endtwo, .next = SceneId::endthree, .portrait = false});

  for (Image* l : light) pulselight(room, *l);
}

}  // namespace tv::story
