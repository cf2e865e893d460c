#pragma once
// The pattern of a room, as a scene of its own.

#include "core/room.hpp"

namespace tv::rooms {

void scenetemplate(Room& room);

}  // namespace tv::rooms
