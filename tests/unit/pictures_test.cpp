// Every picture the game asks for is there, in assets/images, with the proportions the game draws
// it at, and no picture is there that nothing asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

// The pixel size of a picture file, which must be there and be a PNG or a JPEG.
std::optional<std::pair<int, int>> fileSize(const std::string& path, const std::string& where) {
  std::ifstream in(assetsRoot() + "/" + path, std::ios::binary);
  EXPECT_TRUE(in.good()) << where << " asks for " << path << ", which is missing";
  if (!in.good()) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const auto size = pictureSize(bytes.str());
  EXPECT_TRUE(size.has_value()) << path << " is not a PNG or JPEG";
  return size;
}

// Whether the file exists and its pixel size has the drawn proportions, within 2 %.
void expectPicture(const Drawn& d) {
  const auto size = fileSize(d.path, d.where);
  if (!size) return;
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

// Each scene as the game builds it on a fresh save, handed over with the game once it has settled
// and with the pictures it asked for and could not find (a mask's among them). The template scene
// is the example for adding one: it is never shipped, nor its picture.
void forEachScene(
    const std::function<void(SceneId, GameState&, const std::vector<std::string>&)>& fn) {
  for (int i = 0; i < kSceneCount; ++i) {
    const SceneId id = static_cast<SceneId>(i);
    if (id == SceneId::template_) continue;
    play::Options options;
    options.assets = assetsRoot();
    play::Session s(options);
    s.launch();
    GameState& g = s.state();
    std::vector<std::string> missing;
    g.display.missing = [&missing](const std::string& path) { missing.push_back(path); };
    if (id != SceneId::titlestart) {  // where the game starts
      g.scenes.gotoScene(std::string(info(id).name));
      g.scenes.settle();
    }
    fn(id, g, missing);
  }
}

TEST(Pictures, EverySceneHasEveryPictureInProportionAndItsMasks) {
  forEachScene([](SceneId id, GameState& g, const std::vector<std::string>& missing) {
    const std::string where = "scene " + std::string(info(id).name);
    SCOPED_TRACE(where);
    for (const std::string& path : missing)
      ADD_FAILURE() << where << " asks for " << path << ", which is missing";
    if (!g.room) return;
    forEachImage(g.room->view(), [&](const Image& img) {
      // The box the room gives the picture; a scale is the room's own doing (a stroke stretched to
      // reach its node, a piece squashed as it flies).
      expectPicture({img.path(), boxWidth(img), boxHeight(img), where});
    });
  });
}

TEST(Pictures, HudPicturesAreThereAndTheBookClipHasAllItsFrames) {
  play::Options options;
  options.assets = assetsRoot();
  play::Session s(options);
  s.launch();
  int seen = 0;
  forEachImage(*s.state().hudLayer, [&](const Image& img) {
    ++seen;
    expectPicture({img.path(), boxWidth(img), boxHeight(img), "the HUD"});
  });
  EXPECT_GE(seen, kItemCount) << "the HUD creates every item's icon at start-up";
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
  forEachScene([&](SceneId id, GameState& g, const std::vector<std::string>&) {
    if (id == SceneId::titlestart)
      forEachImage(*g.hudLayer, [&](const Image& img) { asked.insert(img.path()); });
    if (!g.room) return;
    forEachImage(g.room->view(), [&](const Image& img) { asked.insert(img.path()); });
    forEachMask(g.room->view(), [&](const std::string& path) { asked.insert(path); });
    addTypes(g.room->particlesIfAny());
  });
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
