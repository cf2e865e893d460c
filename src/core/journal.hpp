#pragma once
// A clue's first showing: its journal page unlocks, the book sound plays, and a small book turns
// its pages in the corner and flies to the journal button.

#include "core/state.hpp"

namespace tv {

class Reel;

// The book clip every clue scene makes when it is created: 15 frames at (850, 130), 160 x 104.
Reel& journalbook(Room& room);
// Unlocks the page of `flag` and plays the book, unless the page is unlocked already.
void checkjournal(Room& room, Reel& book, Key flag);

}  // namespace tv
