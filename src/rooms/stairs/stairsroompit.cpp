// The pit corner of the stairs hall: the golden mask on the wall above a deep pit, and a lever
// beside them. Once the mask is open every pull drops a gold nugget from it into the pit, lost
// unless the net is spread there to catch it.

#include <vector>

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::LeverPull;

namespace {

constexpr float kNuggetTop = 198, kNuggetBottom = 420;

struct Pit {
  Image* maskopen;
  Image* nugget;
  Reel* pull;
  Reel* release;
  bool leverready = true;
};

void showpitstate(Room& room, Pit& p) {
  if (room[crystaleyeplaced] == 1) p.maskopen->alpha = 1;
}

// The nugget shows at the mask, falls out of sight into the pit turning half a turn, and is gone.
void dropnugget(Room& room, Pit& p) {
  room.fade(*p.nugget, 1, 400, [&room, &p] {
    room.play("sounds/drop.mp3");
    room.tween(*p.nugget,
               {{{Prop::y, kNuggetBottom}, {Prop::rotation, 180}}, 600, 0, Ease::linear, [&p] {
                  p.nugget->alpha = 0;
                  p.nugget->y = kNuggetTop;
                  p.nugget->rotation = 0;
                }});
  });
}

void releaselever(Room& room, Pit& p) {
  p.pull->visible = false;
  p.release->visible = true;
  p.release->run(8, 1, 6);
  room.after(800, [&p] { p.leverready = true; });
}

void pulllever(Room& room, Pit& p) {
  const LeverPull pull = stairs::leverpull(p.leverready, room[crystaleyeplaced] == 1,
                                           room[netplaced] == 1, room[nuggetcaught] == 1);
  if (pull == LeverPull::nothing) return;
  if (pull != LeverPull::empty) room.play("sounds/lever.mp3");
  p.release->visible = false;
  p.pull->visible = true;
  p.pull->run(8, 1, 6);
  if (pull == LeverPull::drop || pull == LeverPull::catchnugget) {
    dropnugget(room, p);
  } else {
    popupmessage(room.game(), "You pull the lever, but nothing happens.");
  }
  p.leverready = false;
  room.after(900, [&room, &p] { releaselever(room, p); });
  // The net has the nugget from this moment, whether or not the fall is seen to the end.
  if (pull == LeverPull::catchnugget) room.set(nuggetcaught, 1);
}

}  // namespace

void stairsroompit(Room& room) {
  Pit& p = room.local<Pit>();
  for (const char* s : {"sounds/lever.mp3", "sounds/drop.mp3"}) room.sound(s);

  room.image("images/stairsroompit.jpg", {568, 320, 1136, 640});
  p.maskopen = &transparent(room.image("images/maskopenafar.jpg", {586, 199, 182, 164}));
  p.nugget = &transparent(room.image("images/nuggetdrop.png", {586, kNuggetTop, 28, 28}));
  room.area({586, 199, 182, 164}, [&room] { room.go(SceneId::stairsroompitmask); });
  room.area({587, 408, 280, 164}, [&room] { room.go(SceneId::stairsroompitclose); });
  const std::vector<std::string> lever = Room::frames("pitleveranim", 6);
  // The pull clip, hidden as it mostly is, is the lever's touch area.
  p.pull = &room.reel(lever, {274, 278, 148, 172});
  room.onTap(*p.pull, [&room, &p] { pulllever(room, p); });
  p.release = &room.reel({lever.rbegin(), lever.rend()}, {274, 278, 148, 172});
  showpitstate(room, p);
}

}  // namespace tv::rooms
