// thornvault-savekill: kills a process in the middle of saving, again and again, and checks that
// the store it leaves loads and holds its last save or the one before.
//
//   thornvault-savekill [KILLS] [FOLDER]
//
// The child saves a game-sized store (602 keys) as fast as it can, with a counter in one key, and
// after each save returns it tells the parent the counter through a pipe. The parent kills it with
// SIGKILL after a random moment, then loads the folder with a fresh store: it must load, and hold
// the last counter told or the one whose save was under way.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/common/json_file_store.hpp"

namespace {

tv::StoreMap gameSizedStore(int counter) {
  tv::StoreMap m;
  for (int i = 0; i < 600; ++i) m["key" + std::to_string(i)] = i;
  m["items[1]"] = std::string("hammer");
  m["counter"] = counter;
  return m;
}

[[noreturn]] void saveForever(const std::string& dir, int out) {
  tv::JsonFileStore store(dir);
  for (int n = 1;; ++n) {
    if (!store.save("settings", gameSizedStore(n))) _exit(3);
    if (::write(out, &n, sizeof n) != sizeof n) _exit(4);
  }
}

int trial(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
  const std::string dir =
      argc > 2 ? argv[2] : std::filesystem::temp_directory_path() / "thornvault-savekill";
  std::filesystem::remove_all(dir);
  std::mt19937 rng(20261229);
  bool everSaved = false;
  int failures = 0, lastKept = 0, oneBefore = 0, underWay = 0, beforeAny = 0;
  for (int k = 0; k < kills; ++k) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 2;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      saveForever(dir, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(5000 + rng() % 40000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    int told = 0, n = 0;
    while (::read(pipeFds[0], &n, sizeof n) == sizeof n) told = n;
    ::close(pipeFds[0]);

    // Each run goes on from what the last one left; its counter starts again at 1, so compare
    // with this run's own saves only when it made any.
    tv::JsonFileStore fresh(dir,
                            [](const std::string& line) { std::printf("  %s\n", line.c_str()); });
    const auto loaded = fresh.load("settings");
    int found = -1;
    if (loaded) {
      auto it = loaded->find("counter");
      if (it != loaded->end() && std::holds_alternative<int>(it->second))
        found = std::get<int>(it->second);
    }
    everSaved = everSaved || told > 0;
    // Before the first save ever made there is nothing to load, and that is right.
    const bool ok = (!loaded && !everSaved) ||
                    (loaded && loaded->size() == 602 &&
                     (told == 0 || found == told || found == told + 1 || found == told - 1));
    if (!ok) {
      ++failures;
      std::printf("kill %d: told %d, the store %s (counter %d)\n", k + 1, told,
                  loaded ? "loaded" : "did not load", found);
    } else if (told == 0) {
      ++beforeAny;
    } else if (found == told) {
      ++lastKept;
    } else if (found == told + 1) {
      ++underWay;
    } else if (found == told - 1) {
      ++oneBefore;
    }
  }
  std::printf(
      "%d kills while saving: %d left the last save told, %d the save under way, %d the one "
      "before, %d came before the first save (the last run's store loaded), %d failed\n",
      kills, lastKept, underWay, oneBefore, beforeAny, failures);
  std::filesystem::remove_all(dir);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return trial(argc, argv);
  } catch (const std::exception& e) {  // the scratch folder cannot be made or cleared
    std::fprintf(stderr, "thornvault-savekill: %s\n", e.what());
    return 2;
  }
}
