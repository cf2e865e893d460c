// thornvault-play: plays scripts against the real game with no window and no sound card.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/sdl_images.hpp"
#include "platform/gl/offscreen.hpp"
#include "tools/play/runner.hpp"

namespace {

const char* kUsage =
    "usage: thornvault-play [--assets DIR] [--case NAME] [--verbose] [--restarts | --map-visits]\n"
    "                       [--monkey-every N] FILE.play...\n"
    "       thornvault-play [--assets DIR] --flipbook DIR FILE.play...\n"
    "       thornvault-play [--assets DIR] --layout\n"
    "Plays each script's cases on a virtual clock and prints one line for each failure,\n"
    "then 'N passed, N failed'. --layout prints every scene's pictures, touch areas, particle\n"
    "emitters and sounds as JSON.\n"
    "--restarts and --map-visits play each case a second time beside the first, restarted after\n"
    "every touch that stored something or sent to the map whenever a touch set a sequence going,\n"
    "and check before each touch that it has stored what the first has. --monkey-every N sends\n"
    "200 random touches, every N touches of the script, to a copy that goes on from its store.\n"
    "--flipbook DIR also writes a shot into DIR after every touch, at every new frame of a clip\n"
    "and at the end of every wait, then one contact sheet a scene (DIR/SCENE.jpg) and\n"
    "DIR/index.html.\n";

// Looks for the assets beside the folder that holds the program: /opt/game/bin/thornvault-play
// finds /opt/game/assets. Links are resolved first. When argv[0] does not lead to a file from the
// current folder, as with a bare name found through PATH, the answer is "assets" in the current
// folder.
std::string defaultAssets(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::canonical(fs::path(argv0), ec);
  if (!ec) {
    const fs::path beside = exe.parent_path().parent_path() / "assets";
    if (fs::is_directory(beside)) return beside.string();
  }
  return "assets";
}

}  // namespace

int main(int argc, char** argv) {
  tv::play::Options options;
  // Set before the arguments are read, so that --assets can replace it.
  options.assets = defaultAssets(argv[0]);
  bool layout = false;
  std::string flipbookDir;
  std::vector<std::string> files;
  // An option that takes a value matches only if another argument follows. As the last word it
  // falls through to the unknown option branch and ends with status 2.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--assets" && i + 1 < argc) {
      options.assets = argv[++i];
    } else if (a == "--case" && i + 1 < argc) {
      options.onlyCase = argv[++i];
    } else if (a == "--verbose") {
      options.verbose = true;
    } else if (a == "--restarts") {
      // Shares one field with --map-visits, so the later of the two on the command line wins.
      options.trial = tv::play::Trial::restarts;
    } else if (a == "--map-visits") {
      options.trial = tv::play::Trial::mapVisits;
    } else if (a == "--monkey-every" && i + 1 < argc) {
      // Text that is not a number gives 0, which the runner takes as no monkeys.
      options.monkeyEvery = std::atoi(argv[++i]);
    } else if (a == "--flipbook" && i + 1 < argc) {
      flipbookDir = argv[++i];
    } else if (a == "--layout") {
      layout = true;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "thornvault-play: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (layout) {
    std::cout << tv::play::layoutJson(options);
    return 0;
  }
  if (files.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The shot callback holds this by reference, so it has to outlive each script run.
  tv::SdlImageSource pictures(options.assets);
  // A flipbook writes thousands of shots: quickly, at some cost in size.
  const bool fast = !flipbookDir.empty();
  // Serves both the scripts' own `shot` command and the flipbook, so with --flipbook both are
  // written the fast way.
  options.shot = [&pictures, fast](const tv::DrawList& list, tv::AssetInfo&,
                                   const std::string& file) {
    return tv::renderToPng(
        list, pictures, file, 1136, 640,
        [](const std::string& line) {
          std::fprintf(stderr, "thornvault-play: %s\n", line.c_str());
        },
        fast);
  };
  std::unique_ptr<tv::play::Flipbook> flipbook;
  if (!flipbookDir.empty()) {
    // Made once, before the first script, because the constructor clears the folder. The scripts
    // share it and the numbering runs on from one file to the next. `options` only borrows the
    // pointer; null means no flipbook.
    flipbook = std::make_unique<tv::play::Flipbook>(flipbookDir);
    options.flipbook = flipbook.get();
  }
  tv::play::Result total;
  // A failing script does not stop the ones after it, and an unreadable file counts as one
  // failure.
  for (const std::string& f : files) {
    const tv::play::Result r = tv::play::runScript(f, options, std::cout);
    total.passed += r.passed;
    total.failed += r.failed;
  }
  if (flipbook) {
    // Has to follow the last script, since the sheets are made from the pictures on disk. Failures
    // here show in the printed line; the exit status comes from the cases alone.
    const bool written = flipbook->writeSheets(options.assets, [](const std::string& line) {
      std::fprintf(stderr, "thornvault-play: %s\n", line.c_str());
    });
    std::cout << flipbook->shots().size() << " shots, " << flipbook->scenes().size()
              << " sheets in " << flipbookDir << (written ? "" : " (with failures)") << "\n";
  }
  std::cout << total.passed << " passed, " << total.failed << " failed\n";
  // A run in which nothing passed is a failure too: a --case name that matches no case skips them
  // all and would otherwise end with 0 failed and status 0.
  return total.failed == 0 && total.passed > 0 ? 0 : 1;
}
