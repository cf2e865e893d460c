// The save file: round trip, broken files set aside for the backup, failed saves that leave the
// old file, and saves killed half way.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/common/json_file_store.hpp"

namespace tv {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tv-store-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    // Two levels are missing, so the first save has to create both.
    dir = root + "/data/thornvault";  // not there yet
  }
  void TearDown() override {
    // Some tests take write permission away from the data folder, and one that stops early leaves
    // it so. remove_all could not empty it without this.
    fs::permissions(root, fs::perms::owner_all);
    if (fs::exists(dir)) fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(root);
  }

  // Each call makes a new store, as a restart of the program would, so what load returns has come
  // from the file and not from memory. The callback writes to the fixture's lines.
  JsonFileStore store() {
    return JsonFileStore(dir, [this](const std::string& l) { lines.push_back(l); });
  }
  std::string path(const std::string& suffix = "") const { return dir + "/settings.json" + suffix; }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  std::vector<std::string> filesStarting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path().string());
    return found;
  }
  std::vector<std::string> brokenFiles() const { return filesStarting("settings.json.broken-"); }
  // Runs `body` in a child process and returns its wait status.
  static int inChild(const std::function<int()>& body) {
    // A child of its own, so that dropped rights, file limits and a kill never touch the test
    // process.
    const pid_t pid = fork();
    // _exit leaves without running exit handlers or flushing buffers inherited from the parent, so
    // the child cannot print the test's output a second time.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }

  std::string root, dir;
  std::vector<std::string> lines;
  // Both maps have the same keys and differ in each value, so a load shows which save it came from
  // and a mixture would match neither.
  const StoreMap oldValues{{"scene", 3}, {"items[1]", std::string("hammer")}};
  const StoreMap newValues{{"scene", 7}, {"items[1]", std::string("rope")}};
};

TEST_F(StoreTest, RoundTripsNumbersAndStringsAndCreatesTheFolder) {
  // Covers both ends of int, an empty string, characters that JSON must escape, UTF-8 bytes, and a
  // string of digits that must come back as a string and not as the number 12.
  const StoreMap values{{"zero", 0},
                        {"negative", -42},
                        {"largest", INT_MAX},
                        {"smallest", INT_MIN},
                        {"empty", std::string()},
                        {"quoted", std::string("say \"hi\"\\ \n\ttab")},
                        {"accents", std::string("Fl\xc3\xa4mmchen")},
                        {"digits", std::string("12")}};
  EXPECT_FALSE(store().load("settings").has_value()) << "first start";
  ASSERT_TRUE(store().save("settings", values));
  EXPECT_EQ(store().load("settings"), values);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(fs::exists(path(".tmp")));
}

TEST_F(StoreTest, LoadKeepsNumbersAndStringsAndSkipsOtherValues) {
  fs::create_directories(dir);
  // The fraction, the boolean, null, the array and the object are skipped, and so is 99999999999,
  // which is above int's 2147483647 and must not be cut down to fit. Odd values do not make the
  // file broken, so nothing is set aside or reported.
  write(path(),
        R"({"a": 1, "b": "x", "c": 1.5, "d": true, "e": null, "f": [1], "g": {"h": 1},
            "big": 99999999999, "minus": -5})");
  EXPECT_EQ(store().load("settings"), (StoreMap{{"a", 1}, {"b", std::string("x")}, {"minus", -5}}));
  EXPECT_TRUE(brokenFiles().empty());
  EXPECT_TRUE(lines.empty());
}

TEST_F(StoreTest, UnreadableFileIsSetAsideAndTheBackupUsed) {
  // An empty file, one cut off in mid-string, valid JSON that is not an object (twice), and raw
  // bytes. The last needs its length of 4 given, or the string would end at the leading zero byte.
  const std::string contents[] = {"", "{\"scene\": 7, \"items[1]\": \"ro", "[1, 2]", "\"text\"",
                                  std::string("\x00\xff{}", 4)};
  for (const std::string& bad : contents) {
    SCOPED_TRACE(::testing::PrintToString(bad));
    // Each round starts without a folder, so the single broken file found below belongs to this
    // round.
    fs::remove_all(dir);
    lines.clear();
    ASSERT_TRUE(store().save("settings", oldValues));
    ASSERT_TRUE(store().save("settings", newValues));  // the old one is now the backup
    write(path(), bad);
    EXPECT_EQ(store().load("settings"), oldValues);
    ASSERT_EQ(brokenFiles().size(), 1u);
    EXPECT_EQ(read(brokenFiles()[0]), bad) << "set aside as it was";
    // The broken file was moved, not copied, so a later load does not trip over it again.
    EXPECT_FALSE(fs::exists(path()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("settings.json.bak"), std::string::npos) << lines[0];
  }
}

TEST_F(StoreTest, BrokenFilesAreNeverOverwritten) {
  ASSERT_TRUE(store().save("settings", oldValues));
  for (int i = 0; i < 3; ++i) {  // within the same second
    write(path(), "broken " + std::to_string(i));
    // Each load moves the file away, and the write in the next round creates it afresh. Names that
    // differed only by the second would collide here, and one broken file would replace another.
    store().load("settings");
  }
  std::vector<std::string> kept;
  for (const auto& f : brokenFiles()) kept.push_back(read(f));
  // A folder is listed in no fixed order.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST_F(StoreTest, NothingReadableMeansAFreshStart) {
  ASSERT_TRUE(store().save("settings", oldValues));
  ASSERT_TRUE(store().save("settings", newValues));
  write(path(), "{");
  write(path(".bak"), "}");
  EXPECT_FALSE(store().load("settings").has_value());
  // Two files are set aside, yet the user is told only once.
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FALSE(fs::exists(path()));
  EXPECT_FALSE(fs::exists(path(".bak")));
  EXPECT_EQ(brokenFiles().size(), 1u);
  EXPECT_EQ(filesStarting("settings.json.bak.broken-").size(), 1u);
}

TEST_F(StoreTest, ABrokenFileNeverBecomesTheBackup) {
  ASSERT_TRUE(store().save("settings", oldValues));
  // Kept as text to compare the backup byte for byte, not just by its values.
  const std::string oldText = read(path());
  ASSERT_TRUE(store().save("settings", newValues));
  EXPECT_EQ(read(path(".bak")), oldText);
  write(path(), "garbage");
  // A save normally turns the current file into the backup. Doing that with garbage would throw
  // away the last good copy.
  ASSERT_TRUE(store().save("settings", newValues));  // replaces the garbage without keeping it
  EXPECT_EQ(read(path(".bak")), oldText);
  write(path(), "garbage again");
  // The old values and not the new ones: the main file is broken again, and the backup still dates
  // from before the garbage.
  EXPECT_EQ(store().load("settings"), oldValues);
}

TEST_F(StoreTest, FailedSaveReturnsFalseAndLeavesTheOldFile) {
  ASSERT_TRUE(store().save("settings", oldValues));
  const std::string before = read(path());
  struct Case {
    std::string name;
    std::function<void()> limit;  // runs in the child before the save
  };
  const Case cases[] = {
      {"read-only folder",
       [&] {
         // Entries can still be read, but none can be created, renamed or removed in the folder.
         chmod(dir.c_str(), 0555);
         if (geteuid() == 0) {  // root writes anywhere: save as nobody instead
           // mkdtemp makes a folder that only its owner may enter, so another user could not even
           // reach the data folder without these two.
           chmod(root.c_str(), 0755);
           chmod((root + "/data").c_str(), 0755);
           // The group goes first, because after setuid the process no longer has the right to
           // change it. Exit code 3 sets a failed switch apart from the results 0 to 2 of the
           // save.
           if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
         }
       }},
      {"disk full",
       [] {
         // Writing past the limit would otherwise kill the process by signal. When ignored, the
         // write fails with an error that save can report.
         signal(SIGXFSZ, SIG_IGN);
         // 16 bytes are fewer than the saved text needs, so the write breaks off part way, as it
         // would on a full disk.
         const rlimit small{16, 16};
         setrlimit(RLIMIT_FSIZE, &small);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const int status = inChild([&] {
      k.limit();
      std::vector<std::string> said;
      JsonFileStore s(dir, [&](const std::string& l) { said.push_back(l); });
      const bool saved = s.save("settings", newValues);
      // 0 is the wanted outcome: save returned false and said exactly one line.
      return saved ? 1 : said.size() == 1 ? 0 : 2;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported success, 2: not one line said";
    // Undoes the read-only case, so that the next one starts from a writable folder.
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(read(path()), before);
    EXPECT_FALSE(fs::exists(path(".tmp")));
    EXPECT_EQ(store().load("settings"), oldValues);
  }
}

TEST_F(StoreTest, SaveKilledAtAnyStepLeavesALoadableStore) {
  using Step = JsonFileStore::SaveStep;
  struct Case {
    // The step at which the child dies, and whether a load should by then find the new values.
    // That is so only once the main file has been replaced.
    Step step;
    bool newReached;
  };
  for (const Case k : {Case{Step::tempWritten, false}, Case{Step::backupKept, false},
                       Case{Step::replaced, true}}) {
    SCOPED_TRACE(static_cast<int>(k.step));
    fs::remove_all(dir);
    ASSERT_TRUE(store().save("settings", oldValues));
    ASSERT_TRUE(store().save("settings", oldValues));  // a backup exists as well
    const int status = inChild([&] {
      JsonFileStore s(dir);
      s.setStepHook([&](Step at) {
        // SIGKILL cannot be caught, so no destructor or clean-up runs and the folder stays just as
        // it was at that step.
        if (at == k.step) raise(SIGKILL);
      });
      s.save("settings", newValues);
      return 0;
    });
    // This also proves that the hook was called for the step: a child that never reached it would
    // exit normally.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    lines.clear();
    EXPECT_EQ(store().load("settings"), k.newReached ? newValues : oldValues);
    // Being killed leaves whole files behind, old or new, so nothing is set aside and the user
    // hears nothing.
    EXPECT_TRUE(lines.empty()) << lines[0];
    // The next save goes through, left-overs and all.
    ASSERT_TRUE(store().save("settings", newValues));
    EXPECT_EQ(store().load("settings"), newValues);
  }
}

}  // namespace
}  // namespace tv
