#pragma once
// The whole game, assembled: what the core is given to build every scene.

#include "core/game.hpp"

namespace tv {

GameParts gameParts();

}  // namespace tv
