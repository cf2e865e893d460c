// The first scene of the ending: the realm beyond the gateway, a small figure standing in it,
// four lights pulsing in turn, the gateway's clouds, and three red flares that shoot across the
// sky one after another, each with a whoosh. The game's music gives way to the ending's, which
// plays on until the credits are over.

#include <array>

#include "core/audio.hpp"
#include "core/particlepresets.hpp"
#include "core/storypages.hpp"
#include "story/scenery.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

// A flare's flight: from `from` to `to` in 2000 ms with its whoosh, again every 5000 ms.
struct Flight {
  const char* flare;
  double first;  // ms after the scene opens
  Vec2 from, to;
  const char* whoosh;
};
constexpr std::array<Flight, 3> kFlights = {{
    {"flashE1", 0, {-120, 315}, {834, -120}, "sounds/woosh1.mp3"},
    {"flashE2", 2000, {247, -120}, {811, 711}, "sounds/woosh1.mp3"},
    {"flashE3", 3000, {1265, 421}, {-120, 220}, "sounds/woosh2.mp3"},
}};

struct Light {
  const char* picture;
  Box box;
  float alpha;  // at the start; the lit ones dim first
};
constexpr std::array<Light, 4> kLights = {{
    {"images/endlight1.jpg", {998, 212, 148, 148}, 0},
    {"images/endlight2.jpg", {132, 246, 264, 324}, 1},
    {"images/endlight3.jpg", {494, 130, 212, 260}, 0},
    {"images/endlight4.jpg", {722, 156, 152, 152}, 1},
}};

struct Endone {
  std::array<Emitter*, 3> flare;
  std::optional<StoryPages> pages;
};

void fly(Room& room, Endone& s, int k) {
  const Flight& f = kFlights[k];
  Emitter& flare = *s.flare[k];
  flare.moveTo(f.from.x, f.from.y);
  room.play(f.whoosh);
  room.move(flare, f.to.x, f.to.y, 2000);
  room.after(5000, [&room, &s, k] { fly(room, s, k); });
}

}  // namespace

void endone(Room& room) {
  Endone& s = room.local<Endone>();
  gametoend(room.game());
  for (const char* w : {"sounds/woosh1.mp3", "sounds/woosh2.mp3"}) room.sound(w);

  // The first flare's emitter lies under the picture, but its particles show over it.
  s.flare[0] = &addEndingFlare(room, room.view(), "flashE1", -120, 315, 10, 0.5f, false);
  room.image("images/end1.jpg", {568, 320, 1136, 640});
  std::array<Image*, 4> light;
  for (std::size_t i = 0; i < kLights.size(); ++i) {
    light[i] = &room.image(kLights[i].picture, kLights[i].box);
    light[i]->alpha = kLights[i].alpha;
  }
  Group& portal = room.group();
  addPortal(room.particles(), portal, "portalE1", 373, 258, 0.2f);
  room.particles().start("portalE1");
  // The other two flares pass under the text and the figure.
  Group& flares = room.group();
  s.flare[1] = &addEndingFlare(room, flares, "flashE2", 947, -120, 10, 0.5f, false);
  s.flare[2] = &addEndingFlare(room, flares, "flashE3", 1265, 421, 10, 0.5f, false);
  StoryPages& pages = s.pages.emplace(
      room, StoryScene{.story = Story::endone, .next = SceneId::endtwo, .portrait = false});
  room.image("images/eveinrealm.png", {443, 314, 32, 100}, &pages.between());

  for (int k = 0; k < 3; ++k) {
    if (kFlights[k].first == 0) {
      fly(room, s, k);
    } else {
      room.after(kFlights[k].first, [&room, &s, k] { fly(room, s, k); });
    }
  }
  for (Image* l : light) pulselight(room, *l);
}

}  // namespace tv::story
