#pragma once
// The desktop program's command line.

#include <string>
#include <vector>

namespace tv {

struct DesktopOptions {
  bool help = false, version = false, fullscreen = false;
  std::string assets;  // empty: the default folder
  std::string error;   // set when the command line is wrong
};

DesktopOptions parseOptions(const std::vector<std::string>& args);  // without the program name
std::string usage();

// <folder above the executable's>/assets if it exists (build/thornvault -> <repo>/assets), else
// ./assets. `exeDir` is the executable's folder.
std::string defaultAssetsDir(const std::string& exeDir);
bool isDirectory(const std::string& path);

}  // namespace tv
