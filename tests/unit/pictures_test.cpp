// Every picture that a finished part of the game asks for is there, in assets/images, with the
// proportions the game draws it at, and no picture is there that nothing asks for. A scene joins
// the list when its pictures are rendered.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/font.hpp"
#include "core/particlepresets.hpp"
#include "core/room.hpp"
#include "core/state.hpp"
#include "core/tables.hpp"
#include "engine/assetinfo.hpp"
#include "engine/display.hpp"
#include "tools/play/runner.hpp"

namespace tv {
namespace {

// The finished scenes: every picture they create, shown or hidden, must exist.
const std::vector<std::string> kFinishedScenes = {"cell",
                                                  "cellcracks",
                                                  "cellbones",
                                                  "cellgate",
                                                  "cellwindow",
                                                  "titlestart",
                                                  "title",
                                                  "options",
                                                  "howtoplay",
                                                  "moregames",
                                                  "map",
                                                  "hints",
                                                  "morehelp",
                                                  "treeroombird",
                                                  "treeroombox",
                                                  "treeroomtree",
                                                  "treeroomdoor",
                                                  "treeroom",
                                                  "spikeroom",
                                                  "spikespinner",
                                                  "spikeboulder",
                                                  "spikecask",
                                                  "spikecatapultbucket",
                                                  "spikecatapult",
                                                  "spikeboulderdoor",
                                                  "spikedraindoor",
                                                  "spikedrain",
                                                  "stairsroom",
                                                  "stairsroomtable",
                                                  "stairsroomtablesymbols",
                                                  "stairsroompit",
                                                  "stairsroompitmask",
                                                  "stairsroompitclose",
                                                  "stairsstatueroom",
                                                  "stairsforge",
                                                  "stairsforgesymbols",
                                                  "stairsforgefurnaceafar",
                                                  "stairsforgewindow",
                                                  "stairsforgeplatform",
                                                  "stairsforgefurnace",
                                                  "stairsforgeclose",
                                                  "stairsstatuetable",
                                                  "stairsstatuecrystalball",
                                                  "stairsstatuelamp",
                                                  "stairsstatuesundial",
                                                  "stairsstatuesundiallit",
                                                  "stairsstatuesundiallitclose",
                                                  "stairsstatuedoor",
                                                  "stairsstatuebirdcage",
                                                  "stairsstatuebirdcagelock",
                                                  "stairsforgefurnacetop",
                                                  "dragonroom",
                                                  "dragonroomleftwall",
                                                  "dragonroomdragonwall",
                                                  "dragonroomrightwall",
                                                  "dragonroomorbone",
                                                  "dragonroomorbtwo",
                                                  "dragonroomorbthree",
                                                  "dragonroomorbfour",
                                                  "riproom",
                                                  "riptombstone",
                                                  "ripgrave",
                                                  "ripdiscs",
                                                  "riplion",
                                                  "ripcompartment",
                                                  "lionroom",
                                                  "lionroomrings",
                                                  "sphereroom",
                                                  "sphereroomsphere",
                                                  "sphereroompuzzle",
                                                  "sphereroomcompartment",
                                                  "telescoperoom",
                                                  "telescopedoor",
                                                  "telescopeclose",
                                                  "telescopeview",
                                                  "starroom",
                                                  "starroomsymbols",
                                                  "starroomdiscs",
                                                  "starroomwheel",
                                                  "portalroom",
                                                  "portalroomstaff",
                                                  "journal",
                                                  "intro",
                                                  "introtwo",
                                                  "introthree",
                                                  "endone",
                                                  "endtwo",
                                                  "endthree",
                                                  "endfour",
                                                  "endfive",
                                                  "endsix",
                                                  "endcredits",
                                                  "coffinclose",
                                                  "coffinclosearmor",
                                                  "coffindoor",
                                                  "coffinwindow",
                                                  "coffinroom",
                                                  "coffinfireplace",
                                                  "coffinfireplaceclose",
                                                  "knightdoor",
                                                  "knightroom",
                                                  "flknight",
                                                  "blknight",
                                                  "brknight",
                                                  "frknight",
                                                  "shieldroomdoor",
                                                  "shieldroom",
                                                  "shieldroomleft",
                                                  "shieldroomright",
                                                  "basement",
                                                  "basementgears",
                                                  "basementpedestal",
                                                  "basementdoor",
                                                  "basementcannon",
                                                  "basementgearsdestroyed",
                                                  "basementforge",
                                                  "basementanvil",
                                                  "basementcoals",
                                                  "spiralstairsone",
                                                  "spiralstairstwo",
                                                  "spiralstairsthree",
                                                  "spiralwindowone",
                                                  "spiralwindowtwo",
                                                  "spiralwindowthree",
                                                  "spiraleyeone",
                                                  "spiraleyetwo",
                                                  "spiraleyethree",
                                                  "spiraldoor",
                                                  "cellcrates",
                                                  "cellcrateinside",
                                                  "cellhall",
                                                  "cellhallcelldoor",
                                                  "celltwo",
                                                  "cellhalldoor",
                                                  "celltwowindow",
                                                  "celltwochains"};

// Finished HUD pictures and item icons (the HUD creates all 82 icons at start-up; only these are
// drawn yet).
const std::set<std::string> kFinishedHud = {
    "images/uibar.png",
    "images/ui_select.png",
    "images/mapui.png",
    "images/hintui.png",
    "images/journalui.png",
    "images/hammerui.png",
    "images/hookui.png",
    "images/dynamiteui.png",
    "images/magglassui.png",
    "images/cellkeyui.png",
    "images/stonerockui.png",
    "images/metalrodui.png",
    "images/metalchainui.png",
    "images/swordoneui.png",
    "images/swordtwoui.png",
    "images/shieldoneui.png",
    "images/shieldtwoui.png",
    // The basement's
    "images/tongsui.png",
    "images/gearbottleui.png",
    "images/bottleofoilui.png",
    "images/beartrapui.png",
    "images/bmentgearui.png",
    "images/bowui.png",
    "images/arrowui.png",
    "images/bowandarrowui.png",
    "images/ironballui.png",
    "images/chainshackleui.png",
    "images/coalsbrickui.png",
    "images/pickaxeui.png",
    "images/coalstorchui.png",
    "images/ballandchainui.png",
    "images/torchunlitui.png",
    // The coffin room's
    "images/coffinstoneui.png",
    "images/featherui.png",
    "images/spearui.png",
    "images/veiledkeyui.png",
    "images/windowglassui.png",
    "images/waterbucketui.png",
    "images/potionui.png",
    // The tree room's
    "images/emptyflaskui.png",
    "images/cauldronui.png",
    "images/bucketui.png",
    "images/treeaxeui.png",
    "images/gildedkeyui.png",
    "images/treeherbsui.png",
    "images/torchlitui.png",
    "images/treeropeui.png",
    "images/treewoodui.png",
    // The spike room's
    "images/largestoneui.png",
    "images/turnwheelui.png",
    "images/clothui.png",
    "images/dampclothui.png",
    "images/shovelui.png",
    "images/sawui.png",
    "images/hornui.png",
    "images/coinui.png",
    "images/catapultropeui.png",
    "images/drainrodui.png",
    // The stairs hall's
    "images/candleui.png",
    "images/bellowsui.png",
    "images/statueringui.png",
    "images/goldnuggetui.png",
    "images/scrollui.png",
    "images/braceletui.png",
    "images/stafforbui.png",
    "images/pitnetui.png",
    "images/crystalui.png",
    // The forge's
    "images/talonsui.png",
    "images/potteryshardui.png",
    "images/waximprintui.png",
    "images/arrowheadui.png",
    "images/goldkeyui.png",
    // The graveyard's
    "images/ladderui.png",
    "images/knifeui.png",
    "images/chiselui.png",
    "images/liongemui.png",
    "images/throwingstarui.png",
    "images/chaliceui.png",
    "images/filledgobletui.png",
    "images/radiantkeyui.png",
    // The lion room's
    "images/broomui.png",
    "images/spheretorchui.png",
    "images/metalringui.png",
    "images/fangui.png",
    "images/whipui.png",
    // The portal's
    "images/malvstaffui.png",
    // The telescope rooms'
    "images/vineui.png",
};

// Pictures that a room draws at more than one proportion on purpose: the spike room flings each
// piece of its burst boulder twice, and the forge each sherd of its jar, squashed differently; the
// drain's water is one texture drawn twice, at two sizes, drifting over each other. Only that they
// are there is checked.
const std::set<std::string> kDrawnAtSeveralProportions = {
    "images/objectrockfly1.png", "images/objectrockfly2.png", "images/objectvasefly1.png",
    "images/objectvasefly2.png", "images/background_water.jpg"};

// The shared particle sets, all finished.
const std::vector<std::string> kPresets = {
    "fire",           "smoke",          "spark",          "crashsmoke",     "watersmoke",
    "pipesmoke",      "explosionsmoke", "fireballslow",   "fireballbright", "explosionsparks",
    "explosionflash", "flash",          "greenfairydust", "planet",         "cloud1",
    "cloud2",         "starcloud",      "drops",          "pourfoam",       "splat",
};

std::string assetsRoot() {
  return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "assets").string();
}

struct Drawn {
  std::string path;
  float w, h;
  std::string where;
};

// Whether the file exists and its pixel size has the drawn proportions, within 2 %.
void expectPicture(const Drawn& d) {
  const std::string file = assetsRoot() + "/" + d.path;
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in.good()) << d.where << " asks for " << d.path << ", which is missing";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const auto size = pictureSize(bytes.str());
  ASSERT_TRUE(size.has_value()) << d.path << " is not a PNG or JPEG";
  ASSERT_GT(d.w, 0) << d.where << " draws " << d.path << " with no width";
  ASSERT_GT(d.h, 0) << d.where << " draws " << d.path << " with no height";
  if (kDrawnAtSeveralProportions.count(d.path)) return;
  const double file_ratio = static_cast<double>(size->first) / size->second;
  const double drawn_ratio = static_cast<double>(d.w) / d.h;
  EXPECT_NEAR(file_ratio / drawn_ratio, 1.0, 0.02)
      << d.where << " draws " << d.path << " " << d.w << " x " << d.h << " but the file is "
      << size->first << " x " << size->second;
}

void forEachImage(const Node& n, const std::function<void(const Image&)>& fn) {
  if (const auto* img = dynamic_cast<const Image*>(&n)) fn(*img);
  if (const auto* grp = dynamic_cast<const Group*>(&n))
    for (const auto& c : grp->children()) forEachImage(*c, fn);
}

// The mask pictures on a node and all beneath it (a mask can lie on a group as well).
void forEachMask(const Node& n, const std::function<void(const std::string&)>& fn) {
  if (n.mask && n.mask->path) fn(*n.mask->path);
  if (const auto* grp = dynamic_cast<const Group*>(&n))
    for (const auto& c : grp->children()) forEachMask(*c, fn);
}

// The size of the box the room gives a picture, whatever scale it is drawn at.
float boxWidth(const Image& img) {
  return img.xScale == 0 ? img.width() : img.width() / img.xScale;
}
float boxHeight(const Image& img) {
  return img.yScale == 0 ? img.height() : img.height() / img.yScale;
}

// What a scene creates on a fresh save, the same as the game builds it.
std::vector<Drawn> sceneImages(const std::string& scene) {
  play::Options options;
  options.assets = assetsRoot();
  play::Session s(options);
  s.launch();
  GameState& g = s.state();
  g.scenes.gotoScene(scene);
  g.scenes.settle();
  std::vector<Drawn> out;
  if (g.room)
    forEachImage(g.room->view(), [&](const Image& img) {
      // The box the room gives the picture; a scale is the room's own doing (a stroke stretched to
      // reach its node, a piece squashed as it flies).
      out.push_back({img.path(), boxWidth(img), boxHeight(img), "scene " + scene});
    });
  return out;
}

TEST(Pictures, FinishedScenesHaveEveryPictureInProportion) {
  for (const std::string& scene : kFinishedScenes) {
    SCOPED_TRACE(scene);
    for (const Drawn& d : sceneImages(scene)) expectPicture(d);
  }
}

TEST(Pictures, FinishedHudPicturesAreThereAndTheBookClipHasAllItsFrames) {
  play::Options options;
  options.assets = assetsRoot();
  play::Session s(options);
  s.launch();
  std::set<std::string> seen;
  forEachImage(*s.state().hudLayer, [&](const Image& img) {
    if (!kFinishedHud.count(img.path())) return;
    seen.insert(img.path());
    expectPicture({img.path(), boxWidth(img), boxHeight(img), "the HUD"});
  });
  EXPECT_EQ(seen, kFinishedHud) << "a finished HUD picture is no longer created by the HUD";
  // The journal book is created by the clue scenes, drawn 160 x 104.
  for (int k = 1; k <= 15; ++k)
    expectPicture(
        {"images/journalanim" + std::to_string(k) + ".png", 160, 104, "the journal book"});
}

TEST(Pictures, EveryParticlePresetHasItsSprite) {
  std::vector<ParticleType> types;
  for (const std::string& name : kPresets) {
    const ParticleType* t = findPreset(name);
    ASSERT_NE(t, nullptr) << name;
    types.push_back(*t);
  }
  for (const ParticleType& t : {torchFire2(), torchFire3(), redFlash(), orangeFlash()})
    types.push_back(t);
  for (const ParticleType& t : types)
    for (const std::string& path : t.images)
      expectPicture(
          {path, static_cast<float>(t.width), static_cast<float>(t.height), "a particle"});
}

// Every picture file is one that the game asks for: a scene's (shown or hidden, its masks and its
// particles' sprites included), the HUD's, a shared particle set's, the font sheet or the window's
// icon. A file nothing asks for is a leftover or a misspelt name.
TEST(Pictures, EveryPictureFileIsAskedForByTheGame) {
  std::set<std::string> asked = {std::string(kFontSheet), "images/thornvaulticon.png"};
  const auto addTypes = [&](const ParticleSystem* ps) {
    if (!ps) return;
    for (const ParticleType* t : ps->types()) asked.insert(t->images.begin(), t->images.end());
  };
  for (int i = 0; i < kSceneCount; ++i) {
    play::Options options;
    options.assets = assetsRoot();
    play::Session s(options);
    s.launch();
    GameState& g = s.state();
    const SceneId id = static_cast<SceneId>(i);
    if (id != SceneId::titlestart) {
      g.scenes.gotoScene(std::string(info(id).name));
      g.scenes.settle();
    }
    if (!g.room) continue;
    forEachImage(g.room->view(), [&](const Image& img) { asked.insert(img.path()); });
    forEachMask(g.room->view(), [&](const std::string& path) { asked.insert(path); });
    addTypes(g.room->particlesIfAny());
    if (i == 0) forEachImage(*g.hudLayer, [&](const Image& img) { asked.insert(img.path()); });
  }
  for (int k = 1; k <= 15; ++k) asked.insert("images/journalanim" + std::to_string(k) + ".png");
  std::vector<ParticleType> shared = {torchFire2(), torchFire3(), redFlash(), orangeFlash()};
  for (const std::string& name : kPresets) shared.push_back(preset(name));
  for (const ParticleType& t : shared) asked.insert(t.images.begin(), t.images.end());

  std::vector<std::string> unasked;
  for (const auto& entry : std::filesystem::directory_iterator(assetsRoot() + "/images")) {
    const std::string path = "images/" + entry.path().filename().string();
    if (!asked.count(path)) unasked.push_back(path);
  }
  std::sort(unasked.begin(), unasked.end());
  std::ostringstream list;
  for (const auto& path : unasked) list << " " << path;
  EXPECT_TRUE(unasked.empty()) << unasked.size()
                               << " pictures that nothing asks for:" << list.str();
}

}  // namespace
}  // namespace tv
