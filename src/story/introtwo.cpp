// The second story scene: the chamber that the warlord seeks and the gateway that its sorcerer
// opened. Portal clouds swirl behind the figure at the gateway; two torches burn on the walls.

#include "core/particlepresets.hpp"
#include "core/storypages.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Introtwo {
  std::optional<StoryPages> pages;
};

}  // namespace

void introtwo(Room& room) {
  Introtwo& s = room.local<Introtwo>();
  ParticleSystem& ps = room.particles();
  // The flames burn over every picture of the scene.
  addTorch(ps, room.view(), "fireE1", 312, 168, 0.6f);
  addTorch(ps, room.view(), "fireE2", 828, 168, 0.6f);

  room.image("images/intro2bg.jpg", {568, 320, 1136, 640});
  // The clouds pass over the background and behind everything that follows.
  Group& clouds = room.group();
  addPortal(ps, clouds, "portalE1", 568, 280, 0.5f);
  StoryPages& pages = s.pages.emplace(
      room, StoryScene{
                .story = Story::introtwo, .next = SceneId::introthree, .pulse = kArrowPulseNarrow});
  room.image("images/malaenor.png", {783, 329, 296, 208}, &pages.between());

  for (const char* e : {"fireE1", "fireE2", "portalE1"}) ps.start(e);
}

}  // namespace tv::story
