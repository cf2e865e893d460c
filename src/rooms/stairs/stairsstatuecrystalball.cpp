// The statue's crystal ball close up, with a bracelet lying beside it. The ring set into the ball
// wakes the statue: red clouds rise, the ball glows, and the statue speaks five pages. At the end
// it hands over the orb it holds. A talk left unfinished begins again at its first page.

#include <optional>
#include <utility>

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "core/storypages.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::BallTap;

namespace {

constexpr const char* kClouds = "cloudE1";

struct Ball {
  Image* bracelet;
  Image* ring;
  Image* glow;
  Image* orbtaken;
  std::optional<StoryPages> statue;
};

void showballstate(Room& room, Ball& b) {
  if (room[statueringplaced] == 1) b.ring->visible = true;
  if (room.taken(Item::stafforb)) b.orbtaken->visible = true;
}

void hidebracelet(Room& room, Ball& b) {
  if (room.taken(Item::bracelet)) b.bracelet->visible = false;
}

// The ball's light swells and ebbs for as long as the statue is awake in this visit.
void pulseglow(Room& room, Image& glow, bool swell) {
  room.tween(glow, {{{Prop::width, swell ? 224.0f : 200.0f},
                     {Prop::height, swell ? 252.0f : 220.0f},
                     {Prop::alpha, swell ? 1.0f : 0.5f}},
                    1500,
                    0,
                    Ease::linear,
                    [&room, &glow, swell] { pulseglow(room, glow, !swell); }});
}

void wakestatue(Room& room, Ball& b) {
  room.particles().start(kClouds);
  pulseglow(room, *b.glow, true);
}

void setring(Room& room, Ball& b) {
  room.play("sounds/lightreveal.mp3");
  useupitem(room, Item::statuering);
  room.set(statueringplaced, 1);
  showballstate(room, b);
  b.statue->begin();
  wakestatue(room, b);
}

void tapball(Room& room, Ball& b) {
  switch (stairs::balltap(room[statueringplaced] == 1, stairs::selecteditem(room))) {
    case BallTap::setring: setring(room, b); break;
    case BallTap::look:
      popupmessage(room.game(), "The crystal ball emits a vivid red aura.");
      break;
    case BallTap::nothing: break;
  }
}

// The statue falls silent and gives the orb; the clouds die away.
void endtalk(Room& room, Ball& b) {
  room.particles().stop(kClouds);
  takeitem(room, Item::stafforb);
  showballstate(room, b);
}

}  // namespace

void stairsstatuecrystalball(Room& room) {
  Ball& b = room.local<Ball>();
  room.sound("sounds/lightreveal.mp3");

  room.image("images/stairsstatuecrystalball.jpg", {568, 320, 1136, 640});
  // The bracelet picture is its own touch area, and goes with the bracelet.
  b.bracelet = &room.image("images/braceletpickup.jpg", {888, 288, 132, 172});
  room.onTap(*b.bracelet,
             [&room, &b] { takeitem(room, Item::bracelet, [&] { hidebracelet(room, b); }); });
  b.ring = &hidden(room.image("images/statueringplaced.jpg", {592, 446, 52, 64}));
  b.glow = &transparent(room.image("images/forsakenorb.png", {579, 271, 224, 252}));
  addPortal(room.particles(), room.group(), kClouds, 562, 265, 0.5f, true);

  StoryDialogue talk{Story::statue, forsakendialoguepos, "images/forsakenport.jpg"};
  talk.ending = [&room, &b] { endtalk(room, b); };
  b.statue.emplace(room, std::move(talk));
  // The ball's place without the orb covers the glow and the clouds, under the statue's words.
  Group& above = b.statue->between();
  b.orbtaken = &hidden(room.image("images/stairsstatueorbtaken.jpg", {556, 268, 372, 412}, &above));
  room.area(
      {575, 285, 396, 419}, [&room, &b] { tapball(room, b); }, &above);

  if (b.statue->resume()) wakestatue(room, b);
  showballstate(room, b);
  hidebracelet(room, b);
}

}  // namespace tv::rooms
