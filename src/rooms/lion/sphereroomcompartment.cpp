// The compartment close up: a lever on the left, a bar beside it and a wooden compartment. A pull
// of the lever lifts the bar, which falls straight back; once the vine is fitted at the bar, the
// pull opens the compartment instead, for good, and the whip inside can be taken.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/lion/lion.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kLeverSound = "sounds/lever.mp3";
constexpr const char* kMechanismSound = "sounds/cannonturn.mp3";
constexpr const char* kVineSound = "sounds/vineshay.mp3";

struct Compartment {
  Reel* leverdown;
  Reel* leverup;
  Reel* barup;
  Reel* bardown;
  Image* vine;
  Reel* compartment;
  Image* whiptaken;
  bool leverready = true;        // off while the lever and the bar move
  bool compartmentready = true;  // off while the compartment swings open
};

void showcompartment(Room& room, Compartment& c) {
  if (room[vineplaced] == 1) c.vine->alpha = 1;
  if (room.taken(Item::whip)) c.whiptaken->alpha = 1;
  if (room[spherecompartmentopen] == 1) {
    c.compartment->visible = true;
    c.compartment->still(5);
  }
}

void runclip(Reel& clip, int frames) {
  clip.visible = true;
  clip.run(8, 1, frames);
}

// With the vine fitted the compartment is stored open at the pull, before it has swung open.
void pulllever(Room& room, Compartment& c) {
  if (!c.leverready || room[spherecompartmentopen] == 1) return;
  c.leverready = false;
  room.after(1800, [&c] { c.leverready = true; });
  room.play(kLeverSound);
  c.leverup->visible = false;
  runclip(*c.leverdown, 4);
  room.after(1000, [&c] {
    c.leverdown->visible = false;
    runclip(*c.leverup, 4);
  });
  if (room[vineplaced] == 1) {
    room.set(spherecompartmentopen, 1);
    c.compartmentready = false;
    room.after(500, [&room, &c] {
      room.play(kMechanismSound);
      runclip(*c.compartment, 5);
    });
    room.after(1200, [&c] { c.compartmentready = true; });
  } else {
    room.after(500, [&room, &c] {
      room.play(kMechanismSound);
      c.bardown->visible = false;
      runclip(*c.barup, 5);
    });
    room.after(1300, [&c] { runclip(*c.bardown, 5); });
  }
}

void fitvine(Room& room, Compartment& c) {
  if (!c.leverready || !room.selected(Item::vine)) return;
  room.play(kVineSound);
  useupitem(room, Item::vine);
  room.set(vineplaced, 1);
  showcompartment(room, c);
}

void tapcompartment(Room& room, Compartment& c) {
  if (!c.compartmentready || room.taken(Item::whip)) return;
  if (room[spherecompartmentopen] == 1) {
    takeitem(room, Item::whip, [&] { showcompartment(room, c); });
  } else {
    popupmessage(room.game(), "The wooden door won't budge.");
  }
}

Reel& clip(Room& room, const char* stem, std::initializer_list<int> frames, Box box) {
  std::vector<std::string> paths;
  for (int f : frames) paths.push_back("images/" + std::string(stem) + std::to_string(f) + ".jpg");
  return room.reel(paths, box);
}

}  // namespace

void sphereroomcompartment(Room& room) {
  Compartment& c = room.local<Compartment>();
  for (const char* s : {kLeverSound, kMechanismSound, kVineSound}) room.sound(s);

  room.image("images/spherecompartment.jpg", {568, 320, 1136, 640});
  c.leverdown = &clip(room, "sphereleveranim", {2, 3, 4, 5}, {288, 310, 132, 216});
  c.leverup = &clip(room, "sphereleveranim", {4, 3, 2, 1}, {288, 310, 132, 216});
  c.barup = &clip(room, "spherebaranim", {2, 3, 4, 5, 6}, {374, 236, 148, 472});
  c.bardown = &clip(room, "spherebaranim", {5, 4, 3, 2, 1}, {374, 236, 148, 472});
  c.vine = &transparent(room.image("images/vineplaced.jpg", {394, 288, 140, 160}));
  c.compartment = &room.reel(Room::frames("compartmentanim", 5), {664, 260, 728, 520});
  c.whiptaken = &transparent(room.image("images/whiptaken.jpg", {678, 390, 242, 212}));

  room.area({286, 312, 110, 170}, [&room, &c] { pulllever(room, c); });
  room.area({396, 331, 110, 258}, [&room, &c] { fitvine(room, c); });
  room.area({673, 291, 445, 361}, [&room, &c] { tapcompartment(room, c); });

  showcompartment(room, c);
}

}  // namespace tv::rooms
