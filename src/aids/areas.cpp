/*
 * Answers the map's questions from two constant tables, kAreas and kScenes, whose rows run in the
 * same order, so area n sits at index n - 1 in both. maparea and areaofscene convert between that
 * index and the area number, and uncovered goes through maparea to find the key it tests in the
 * saved game. Nothing here keeps state, so the calls may come in any order.
 */
#include "aids/areas.hpp"

#include <algorithm>
#include <initializer_list>

namespace tv::aids {

namespace {

using enum Key;

// Spots are the tiles' centres; the map is 1464 x 1320, so x runs -732..732 and y -660..660.
const std::array<MapArea, kAreaCount> kAreas = {{
    {1, std::nullopt, std::nullopt, {-512, 470}, {700, 50}},
    {2, SceneId::knightroom, mapunlockpos2, {-512, 255}, {700, 50}},
    {3, SceneId::coffinroom, mapunlockpos3, {-512, 25}, {700, 150}},
    {4, SceneId::treeroom, mapunlockpos4, {-512, -217}, {700, 550}},
    {5, SceneId::shieldroom, mapunlockpos5, {-512, -460}, {700, 550}},
    {6, SceneId::basement, mapunlockpos6, {-172, -460}, {700, 550}},
    {7, SceneId::spiralstairsone, mapunlockpos7, {-172, -217}, {700, 550}},
    {8, SceneId::spikeroom, mapunlockpos8, {-172, 25}, {700, 400}},
    {9, SceneId::riproom, mapunlockpos9, {-172, 255}, {700, 100}},
    {10, SceneId::stairsroom, mapunlockpos10, {168, 255}, {700, 100}},
    {11, SceneId::stairsstatueroom, mapunlockpos11, {168, 475}, {500, 50}},
    {12, SceneId::stairsforge, mapunlockpos12, {-172, 475}, {500, 50}},
    {13, SceneId::dragonroom, mapunlockpos13, {499, 475}, {500, 50}},
    {14, SceneId::lionroom, mapunlockpos14, {499, 255}, {500, 50}},
    {15, SceneId::sphereroom, mapunlockpos15, {168, 25}, {500, 150}},
    {16, SceneId::telescoperoom, mapunlockpos16, {508, 25}, {450, 150}},
    {17, SceneId::starroom, mapunlockpos17, {508, -217}, {450, 350}},
    {18, SceneId::portalroom, mapunlockpos18, {168, -217}, {450, 350}},
}};

// The scene numbers of each area. They do not run in blocks: the table symbols (92) are seen from
// the stairs hall but lie in the statue room's area, and the forge's symbol plate (93) in the
// forge's.
const std::initializer_list<int> kScenes[kAreaCount] = {
    {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19},
    {8, 9, 10, 11, 12, 13},
    {20, 21, 22, 23, 24, 30, 31},
    {25, 26, 27, 28, 29},
    {32, 33, 34, 35},
    {36, 37, 38, 39, 40, 41, 42, 43, 44},
    {45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
    {55, 56, 57, 58, 59, 60, 61, 66, 68},
    {62, 63, 64, 65, 67, 69},
    {70, 78, 79, 80, 81},
    {82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 94},
    {71, 72, 73, 74, 75, 76, 77, 93},
    {95, 96, 97, 98, 99, 100, 101, 102},
    {103, 105},
    {104, 107, 108, 109},
    {106, 110, 111, 116},
    {112, 113, 114, 115},
    {117, 118},
};

}  // namespace

const MapArea& maparea(int number) {
  // Number 0 turns into a huge index once cast, so at() throws for it just as it does for 19.
  return kAreas.at(static_cast<std::size_t>(number - 1));
}

std::optional<int> areaofscene(int sceneNumber) {
  // Scene 92 is found at index 10 and gives area 11. The lists share no number; if one stood in
  // two lists, the lower area would win.
  for (int a = 0; a < kAreaCount; ++a)
    if (std::find(kScenes[a].begin(), kScenes[a].end(), sceneNumber) != kScenes[a].end())
      return a + 1;
  return std::nullopt;
}

bool uncovered(const GameState& g, int area) {
  const MapArea& a = maparea(area);
  // The empty unlock of area 1 must be tested first, because reading through an empty optional is
  // undefined.
  return !a.unlock || g[*a.unlock] == 1;
}

std::string covertile(int area) {
  return "images/mapblack" + std::to_string(area) + ".jpg";
}

DragLimits draglimits(bool iphonefour, bool ipad) {
  // This test comes first, so iphonefour wins if both flags are set. All three x ranges centre on
  // 567.5 and differ only in width.
  if (iphonefour) return {315, 820, -20, 655};
  if (ipad) return {265, 870, -20, 655};
  return {405, 730, -20, 655};
}

Vec2 clampmap(const DragLimits& l, Vec2 p) {
  // With the limits for other devices, {800, -50} becomes {730, -20}. std::clamp needs each
  // minimum to be no greater than its maximum.
  return {std::clamp(p.x, l.xmin, l.xmax), std::clamp(p.y, l.ymin, l.ymax)};
}

}  // namespace tv::aids
