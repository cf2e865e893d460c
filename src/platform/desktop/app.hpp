#pragma once
// The desktop program: command line, SDL2 window, the game's loop at 30 steps a second.

namespace tv {

// Runs the game until its window closes or SIGINT/SIGTERM arrives; returns the exit code.
int runDesktop(int argc, char** argv);

}  // namespace tv
