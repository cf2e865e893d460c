/*
 * Binds scene ids and item-bar events to the functions that serve them, and hands those bindings
 * over as one value. `gameParts` fills a `GameParts` with three functions: a lookup from `SceneId`
 * to a room builder, the layout of the item icons, and the handler for a touched icon. Nothing is
 * built, laid out or played while it runs; the work happens when the receiver calls what it was
 * given. The lookup keeps no state, while the two item-bar functions work on the `GameState`
 * passed to them.
 */
#include "game/catalog.hpp"

#include "aids/aids.hpp"
#include "core/room.hpp"
#include "inventory/inventory.hpp"
#include "menus/menus.hpp"
#include "rooms/basement/basement.hpp"
#include "rooms/cells/cells.hpp"
#include "rooms/coffin/coffin.hpp"
#include "rooms/dragon/dragon.hpp"
#include "rooms/forge/forge.hpp"
#include "rooms/graveyard/graveyard.hpp"
#include "rooms/knights/knights.hpp"
#include "rooms/lion/lion.hpp"
#include "rooms/shield/shield.hpp"
#include "rooms/spike/spike.hpp"
#include "rooms/spiral/spiral.hpp"
#include "rooms/stairs/stairs.hpp"
#include "rooms/star/star.hpp"
#include "rooms/template.hpp"
#include "rooms/tree/tree.hpp"
#include "story/story.hpp"

namespace tv {

namespace {

// Picks the builder for an id without calling it, so asking for a scene has no side effect. Apart
// from `template_`, every id returns the function that bears its own name. All the builders
// convert to the same type, so an id paired with another scene's function would still compile and
// would show up only as the wrong scene being built.
Room::Builder builder(SceneId id) {
  // There is no `default` on purpose to lean on: compilers that check switches over enums can then
  // report an enumerator that has no case. Adding a `default` would silence that report. The order
  // of the cases has no effect on the result, and a repeated id does not compile.
  switch (id) {
    case SceneId::titlestart: return menus::titlestart;
    case SceneId::title: return menus::title;
    case SceneId::options: return menus::options;
    case SceneId::howtoplay: return menus::howtoplay;
    case SceneId::moregames: return menus::moregames;
    // The namespace follows the kind of scene: `menus`, `story`, `aids` or `rooms`. A new scene
    // needs its enumerator, a case here and the include that declares its builder.
    case SceneId::intro: return story::intro;
    case SceneId::introtwo: return story::introtwo;
    case SceneId::introthree: return story::introthree;
    case SceneId::endone: return story::endone;
    case SceneId::endtwo: return story::endtwo;
    case SceneId::endthree: return story::endthree;
    case SceneId::endfour: return story::endfour;
    case SceneId::endfive: return story::endfive;
    case SceneId::endsix: return story::endsix;
    case SceneId::endcredits: return story::endcredits;
    case SceneId::map: return aids::map;
    case SceneId::journal: return aids::journal;
    case SceneId::hints: return aids::hints;
    case SceneId::morehelp: return aids::morehelp;
    // From here on the builders share the namespace `rooms`, although they are declared in several
    // headers, so their names must be distinct across all the rooms.
    case SceneId::cell: return rooms::cell;
    case SceneId::cellbones: return rooms::cellbones;
    case SceneId::cellcracks: return rooms::cellcracks;
    case SceneId::cellgate: return rooms::cellgate;
    case SceneId::cellcrates: return rooms::cellcrates;
    case SceneId::cellcrateinside: return rooms::cellcrateinside;
    case SceneId::cellwindow: return rooms::cellwindow;
    case SceneId::cellhall: return rooms::cellhall;
    case SceneId::cellhalldoor: return rooms::cellhalldoor;
    case SceneId::cellhallcelldoor: return rooms::cellhallcelldoor;
    case SceneId::celltwo: return rooms::celltwo;
    case SceneId::celltwowindow: return rooms::celltwowindow;
    case SceneId::celltwochains: return rooms::celltwochains;
    case SceneId::knightroom: return rooms::knightroom;
    case SceneId::flknight: return rooms::flknight;
    case SceneId::blknight: return rooms::blknight;
    case SceneId::frknight: return rooms::frknight;
    case SceneId::brknight: return rooms::brknight;
    case SceneId::knightdoor: return rooms::knightdoor;
    case SceneId::coffinroom: return rooms::coffinroom;
    case SceneId::coffinclose: return rooms::coffinclose;
    case SceneId::coffinclosearmor: return rooms::coffinclosearmor;
    case SceneId::coffinfireplace: return rooms::coffinfireplace;
    case SceneId::coffinfireplaceclose: return rooms::coffinfireplaceclose;
    case SceneId::coffinwindow: return rooms::coffinwindow;
    case SceneId::coffindoor: return rooms::coffindoor;
    case SceneId::treeroom: return rooms::treeroom;
    case SceneId::treeroombird: return rooms::treeroombird;
    case SceneId::treeroombox: return rooms::treeroombox;
    case SceneId::treeroomtree: return rooms::treeroomtree;
    case SceneId::treeroomdoor: return rooms::treeroomdoor;
    case SceneId::shieldroom: return rooms::shieldroom;
    case SceneId::shieldroomdoor: return rooms::shieldroomdoor;
    case SceneId::shieldroomleft: return rooms::shieldroomleft;
    case SceneId::shieldroomright: return rooms::shieldroomright;
    case SceneId::basement: return rooms::basement;
    case SceneId::basementgears: return rooms::basementgears;
    case SceneId::basementpedestal: return rooms::basementpedestal;
    case SceneId::basementforge: return rooms::basementforge;
    case SceneId::basementdoor: return rooms::basementdoor;
    case SceneId::basementcannon: return rooms::basementcannon;
    case SceneId::basementanvil: return rooms::basementanvil;
    case SceneId::basementcoals: return rooms::basementcoals;
    // Another look of a place can be a scene with its own id and builder, as here beside
    // `basementgears`. A change meant for both has to be checked in both builders.
    case SceneId::basementgearsdestroyed: return rooms::basementgearsdestroyed;
    case SceneId::spiralstairsone: return rooms::spiralstairsone;
    case SceneId::spiralwindowone: return rooms::spiralwindowone;
    case SceneId::spiraleyeone: return rooms::spiraleyeone;
    case SceneId::spiralstairstwo: return rooms::spiralstairstwo;
    case SceneId::spiraleyetwo: return rooms::spiraleyetwo;
    case SceneId::spiralwindowtwo: return rooms::spiralwindowtwo;
    case SceneId::spiralstairsthree: return rooms::spiralstairsthree;
    case SceneId::spiralwindowthree: return rooms::spiralwindowthree;
    case SceneId::spiraleyethree: return rooms::spiraleyethree;
    case SceneId::spiraldoor: return rooms::spiraldoor;
    case SceneId::spikeroom: return rooms::spikeroom;
    case SceneId::spikeboulderdoor: return rooms::spikeboulderdoor;
    case SceneId::spikedraindoor: return rooms::spikedraindoor;
    case SceneId::spikecatapult: return rooms::spikecatapult;
    case SceneId::spikeboulder: return rooms::spikeboulder;
    case SceneId::spikedrain: return rooms::spikedrain;
    case SceneId::spikespinner: return rooms::spikespinner;
    case SceneId::riproom: return rooms::riproom;
    case SceneId::riplion: return rooms::riplion;
    case SceneId::ripdiscs: return rooms::ripdiscs;
    case SceneId::ripgrave: return rooms::ripgrave;
    // Cases with one prefix need not stand together: this one sits between `ripgrave` and
    // `riptombstone`. Search for the id before adding a case.
    case SceneId::spikecask: return rooms::spikecask;
    case SceneId::riptombstone: return rooms::riptombstone;
    case SceneId::spikecatapultbucket: return rooms::spikecatapultbucket;
    case SceneId::ripcompartment: return rooms::ripcompartment;
    case SceneId::stairsroom: return rooms::stairsroom;
    case SceneId::stairsroomtable: return rooms::stairsroomtable;
    case SceneId::stairsroompit: return rooms::stairsroompit;
    case SceneId::stairsroompitmask: return rooms::stairsroompitmask;
    case SceneId::stairsroompitclose: return rooms::stairsroompitclose;
    case SceneId::stairsroomtablesymbols: return rooms::stairsroomtablesymbols;
    case SceneId::stairsstatueroom: return rooms::stairsstatueroom;
    case SceneId::stairsstatuetable: return rooms::stairsstatuetable;
    case SceneId::stairsstatueclose: return rooms::stairsstatueclose;
    case SceneId::stairsstatuedoor: return rooms::stairsstatuedoor;
    case SceneId::stairsstatuesundial: return rooms::stairsstatuesundial;
    case SceneId::stairsstatuelamp: return rooms::stairsstatuelamp;
    case SceneId::stairsstatuecrystalball: return rooms::stairsstatuecrystalball;
    case SceneId::stairsstatuesundiallit: return rooms::stairsstatuesundiallit;
    case SceneId::stairsstatuebirdcage: return rooms::stairsstatuebirdcage;
    case SceneId::stairsstatuebirdcagelock: return rooms::stairsstatuebirdcagelock;
    case SceneId::stairsstatuesundiallitclose: return rooms::stairsstatuesundiallitclose;
    case SceneId::dragonroom: return rooms::dragonroom;
    case SceneId::dragonroomleftwall: return rooms::dragonroomleftwall;
    case SceneId::dragonroomdragonwall: return rooms::dragonroomdragonwall;
    case SceneId::dragonroomrightwall: return rooms::dragonroomrightwall;
    case SceneId::dragonroomorbone: return rooms::dragonroomorbone;
    case SceneId::dragonroomorbtwo: return rooms::dragonroomorbtwo;
    case SceneId::dragonroomorbthree: return rooms::dragonroomorbthree;
    case SceneId::dragonroomorbfour: return rooms::dragonroomorbfour;
    case SceneId::stairsforge: return rooms::stairsforge;
    case SceneId::stairsforgeclose: return rooms::stairsforgeclose;
    case SceneId::stairsforgefurnaceafar: return rooms::stairsforgefurnaceafar;
    case SceneId::stairsforgefurnace: return rooms::stairsforgefurnace;
    case SceneId::stairsforgeplatform: return rooms::stairsforgeplatform;
    case SceneId::stairsforgewindow: return rooms::stairsforgewindow;
    case SceneId::stairsforgefurnacetop: return rooms::stairsforgefurnacetop;
    case SceneId::stairsforgesymbols: return rooms::stairsforgesymbols;
    case SceneId::starroom: return rooms::starroom;
    case SceneId::starroomdiscs: return rooms::starroomdiscs;
    case SceneId::starroomwheel: return rooms::starroomwheel;
    case SceneId::starroomsymbols: return rooms::starroomsymbols;
    // No included header is named after this scene, so a builder's name does not always tell which
    // header declares it.
    case SceneId::portalroom: return rooms::portalroom;
    case SceneId::portalroomstaff: return rooms::portalroomstaff;
    case SceneId::lionroom: return rooms::lionroom;
    case SceneId::lionroomrings: return rooms::lionroomrings;
    case SceneId::sphereroom: return rooms::sphereroom;
    case SceneId::sphereroompuzzle: return rooms::sphereroompuzzle;
    case SceneId::sphereroomcompartment: return rooms::sphereroomcompartment;
    case SceneId::sphereroomsphere: return rooms::sphereroomsphere;
    case SceneId::telescoperoom: return rooms::telescoperoom;
    case SceneId::telescopedoor: return rooms::telescopedoor;
    case SceneId::telescopeclose: return rooms::telescopeclose;
    case SceneId::telescopeview: return rooms::telescopeview;
    // `template` is a C++ keyword, hence the underscore in the id and the different name of the
    // function. This is the one pair whose names do not match.
    case SceneId::template_: return rooms::scenetemplate;
  }
  // Reached by a value that matches no case, such as an enumerator added without one or an integer
  // cast to `SceneId`. The null result means that there is no builder, so it has to be tested
  // before it is called.
  return nullptr;
}

}  // namespace

// Returns a fresh value on every call, and repeated calls give the same bindings. A member of
// `GameParts` not assigned here keeps what its default initialization gives it.
GameParts gameParts() {
  GameParts parts;
  // `builder` is local to this source file, so this member is how other code gets at the lookup.
  parts.scene = builder;
  // The call has a memory: while `updateuiran` is not 1 it places the icons silently and sets it
  // to 1, and later calls also restart the pickup sound. It moves only icons whose item has a
  // slot. On the widescreen row, slot 3 lies at x = 225 + 85 * 2 = 395, y = 588.
  parts.placeIcons = updateuiposition;
  // Takes the item itself, not a slot number or a position, so the touched icon must already have
  // been matched to its `Item`.
  parts.iconTouched = onTouchUI;
  return parts;
}

}  // namespace tv
