// The staff's case in the portal room, close up: five bars hold the staff in, and each tap slides
// the next one out under the cover, top first. With the case open the next tap takes the staff:
// the orb of the statue room flies into its claws, red clouds swirl round its head, and the player
// carries the Spire of Zezuzazar away.

#include <array>

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/star/rules.hpp"
#include "rooms/star/star.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct StaffCase {
  Image* stafftaken;
  std::array<Image*, star::kStaffBars> bar;
  Image* staffclose;
  Reel* orbclip;
  Image* orb;
  Image* claws;
};

void showcase(Room& room, StaffCase& c) {
  if (room.taken(Item::malvstaff)) c.stafftaken->alpha = 1;
  for (int k = 1; k <= star::kStaffBars; ++k)
    if (star::staffbaropen(k, room[staffbarpos])) c.bar[k - 1]->x = star::kStaffBarOpenX;
}

void slidebar(Room& room, StaffCase& c) {
  const int k = room[staffbarpos];
  room.play("sounds/stonecrack.mp3");
  room.set(staffbarpos, k + 1);
  room.move(*c.bar[k - 1], star::kStaffBarOpenX, star::kStaffBarY[k - 1], 1000, Ease::inOutQuad);
}

// The staff is the player's at the tap; what follows only shows the orb going into it.
void takestaff(Room& room, StaffCase& c) {
  c.staffclose->alpha = 1;
  room.after(1000, [&room, &c] {
    c.claws->alpha = 1;
    room.fade(*c.orb, 1, 500);
    room.move(*c.orb, 607, 299, 2000);
    room.after(2000, [&room, &c] {
      room.play("sounds/beartrap.mp3");
      c.orbclip->run(8, 4, 7);
      c.claws->alpha = 0;
      c.orb->alpha = 0;
      room.play("sounds/staffshimmer.mp3");
      room.particles().start("portalE1");
      room.after(3000, [&room, &c] {
        room.particles().stop("portalE1");
        room.fade(*c.staffclose, 0, 500);
        room.fade(*c.orbclip, 0, 500);
        c.stafftaken->alpha = 1;
      });
    });
    c.orbclip->visible = true;
    c.orbclip->run(8, 1, 3);
  });
  exchangeitem(room, Item::stafforb, Item::malvstaff);
}

void tapcase(Room& room, StaffCase& c) {
  switch (star::casetap(room[staffbarpos], room.taken(Item::malvstaff))) {
    case star::CaseTap::slidebar: slidebar(room, c); break;
    case star::CaseTap::takestaff: takestaff(room, c); break;
    case star::CaseTap::nothing: break;
  }
}

}  // namespace

void portalroomstaff(Room& room) {
  StaffCase& c = room.local<StaffCase>();
  addPortal(room.particles(), room.view(), "portalE1", 607, 297, 0.5f, true);
  for (const char* path :
       {"sounds/stonecrack.mp3", "sounds/beartrap.mp3", "sounds/staffshimmer.mp3"})
    room.sound(path);

  room.image("images/portalroomstaff.jpg", {568, 320, 1136, 640});
  c.stafftaken = &transparent(room.image("images/stafftaken.jpg", {570, 312, 140, 364}));
  for (int k = 1; k <= star::kStaffBars; ++k)
    c.bar[k - 1] = &room.image("images/staffbar.png",
                               {star::kStaffBarClosedX, star::kStaffBarY[k - 1], 232, 40});
  room.image("images/portalstaffcover.jpg", {870, 294, 364, 380});
  c.staffclose = &transparent(room.image("images/staffclose.jpg", {470, 388, 446, 504}));
  c.orbclip = &room.reel(Room::frames("stafforbanim", 7), {602, 302, 232, 232});
  c.orb = &transparent(room.image("images/stafforb.png", {748, 156, 140, 140}));
  c.claws = &transparent(room.image("images/staffopenclaws.png", {588, 321, 172, 172}));
  room.area({573, 300, 255, 353}, [&room, &c] { tapcase(room, c); });

  showcase(room, c);
}

}  // namespace tv::rooms
