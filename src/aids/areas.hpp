#pragma once
// The castle's eighteen areas as the map shows them: which scenes each holds, where its spot and
// its black cover tile sit on the map picture, where the map opens on it, and the key its hub room
// sets when the player first walks in. The hint texts name places by these numbers.

#include <array>
#include <optional>
#include <string>

#include "core/state.hpp"

namespace tv::aids {

constexpr int kAreaCount = 18;

struct MapArea {
  int number;
  std::optional<SceneId> hub;  // the room that uncovers it; area 1 is never covered
  std::optional<Key> unlock;
  Vec2 spot;     // in map coordinates: the map picture's centre is the origin
  Vec2 opening;  // where the map picture's centre stands on screen when the map opens here
};

const MapArea& maparea(int number);  // 1..18

// The area holding the scene numbered 1..118; nothing for any other number.
std::optional<int> areaofscene(int sceneNumber);

// Area 1 always; another while its hub room has been entered.
bool uncovered(const GameState& g, int area);

// The black tile over a covered area (2..18), drawn 264 x 148 on its spot.
std::string covertile(int area);

// How far the map picture may be dragged, by device class.
struct DragLimits {
  float xmin, xmax, ymin, ymax;
};
DragLimits draglimits(bool iphonefour, bool ipad);
Vec2 clampmap(const DragLimits& limits, Vec2 p);

}  // namespace tv::aids
