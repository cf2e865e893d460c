// The play-script runner itself: what it counts, and that it never skips a line it cannot read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "tools/play/runner.hpp"

namespace tv::play {
namespace {

// Pairs the runner's counts with the text it wrote, so a test can check both the score and the
// wording of a failure.
struct Played {
  Result result;
  std::string out;
};

// Runs a script held in memory under the name t.play, which is why the expected messages in the
// tests below begin with that name. No flipbook or shot callback is set here.
Played run(const std::string& script) {
  Options o;
  o.assets = "no-assets-here";
  std::ostringstream out;
  Played r;
  r.result = runScriptText("t.play", script, o, out);
  r.out = out.str();
  return r;
}

// Cases one and three pass. Case two fails at its expect, which is the sixth line of the whole
// script, since lines are counted through the text and not from the start of a case. Case three
// must still run and pass, so a failure ends its own case and not the script.
TEST(PlayRunner, CountsCasesAndReportsTheLineOfEachFailure) {
  const Played r =
      run("case one\n"
          "start cell\n"
          "expect scene cell\n"
          "case two\n"
          "start cell\n"
          "expect cellcrack 3   # fails\n"
          "expect scene nowhere # not reached: a failed case stops\n"
          "case three\n"
          "set cellcrack 2\n"
          "start cellcracks\n"
          "expect cellcrack 2\n");
  EXPECT_EQ(r.result.passed, 2);
  EXPECT_EQ(r.result.failed, 1);
  EXPECT_EQ(r.out, "t.play:6: case two: expected cellcrack 3, found 0\n");
}

TEST(PlayRunner, ALineItCannotReadFailsTheCase) {
  struct Case {
    const char* line;
    const char* says;
  };
  for (const Case c : {Case{"set nosuchkey 1", "expected a save key, found nosuchkey"},
                       Case{"tap 10", "expected 2 arguments to tap"},
                       Case{"frobnicate", "expected a command, found frobnicate"},
                       Case{"expect popup \"unclosed", "an unclosed quote"},
                       Case{"hold nothing", "expected an item, found nothing"},
                       Case{"start nowhere", "expected a scene, found nowhere"}}) {
    const Played r = run(std::string("case c\n") + c.line + "\nstart cell\n");
    EXPECT_EQ(r.result.failed, 1) << c.line;
    EXPECT_NE(r.out.find("t.play:2: case c: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
}

// The hammer is held first and lands in items[1], the hook then in items[2]. The script never sets
// hookpickup or hookremove itself, so hold has to mark the item as picked up as well as put it in
// a slot. After restart the scene is titlestart again while the slot is still filled.
TEST(PlayRunner, HoldFillsTheLowestFreeSlotAndRestartKeepsTheStore) {
  const Played r =
      run("case c\n"
          "hold hammer\n"
          "hold hook\n"
          "start\n"
          "expect items[1] hammer\n"
          "expect items[2] hook\n"
          "expect hookpickup 1\n"
          "expect hookremove 1\n"
          "restart\n"
          "expect items[2] hook\n"
          "expect scene titlestart\n");
  EXPECT_EQ(r.result.passed, 1) << r.out;
}

// Both runs get the same text, so any variation between them would have to come from the runner or
// the game.
TEST(PlayRunner, MonkeyRunsAreRepeatable) {
  const std::string script = "case c\nstart cell\nmonkey 7 40\n";
  const Played a = run(script), b = run(script);
  EXPECT_EQ(a.result.passed, 1) << a.out;
  EXPECT_EQ(a.out, b.out);
}

// A flipbook shoots each touch, each frame a clip moves to (once, however long the wait) and each
// wait's end, named in playing order after the scene and labelled with the line that led to it.
TEST(PlayRunner, FlipbookShootsEveryTouchEachNewClipFrameOnceAndEveryWaitsEnd) {
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("flipbook-test-" + std::to_string(::getpid()));
  Flipbook book(dir.string());
  Options o;
  o.assets = "no-assets-here";
  o.flipbook = &book;
  std::vector<std::string> written;
  // Stands in for the drawing: it notes the path asked for and returns true without writing a
  // picture. It holds written by reference, so that vector has to outlive the run.
  o.shot = [&written](const DrawList&, AssetInfo&, const std::string& file) {
    written.push_back(file);
    return true;
  };
  std::ostringstream out;
  const Result r = runScriptText("gate.play",
                                 "case gate-opens\n"
                                 "hold cellkey\n"
                                 "start cellhallcelldoor\n"
                                 "item cellkey\n"
                                 "tap 567 333   # the gate's clip begins at its first frame\n"
                                 "wait 900\n"
                                 "wait 900\n"
                                 "go 567 333 celltwo\n",
                                 o, out);
  ASSERT_EQ(r.passed, 1) << out.str();
  std::vector<std::string> seen;
  for (const Flipbook::Shot& s : book.shots())
    seen.push_back(s.file + " " + s.where + " " + s.line + ": " + s.why);
  // Twelve shots from eight lines: case and hold give none, and start, item and tap one each. The
  // first wait gives five, for frames 2 to 6, plus its end. The second gives only its end, as the
  // clip already rests on frame 6. The last line gives two, one in the old scene and one on
  // arrival.
  const std::vector<std::string> expected = {
      "000001-cellhallcelldoor.png gate.play:3 start cellhallcelldoor: started",
      "000002-cellhallcelldoor.png gate.play:4 item cellkey: after the touch",
      "000003-cellhallcelldoor.png gate.play:5 tap 567 333: after the touch",
      "000004-cellhallcelldoor.png gate.play:6 wait 900: clip frame 2 of 6",
      "000005-cellhallcelldoor.png gate.play:6 wait 900: clip frame 3 of 6",
      "000006-cellhallcelldoor.png gate.play:6 wait 900: clip frame 4 of 6",
      "000007-cellhallcelldoor.png gate.play:6 wait 900: clip frame 5 of 6",
      "000008-cellhallcelldoor.png gate.play:6 wait 900: clip frame 6 of 6",
      "000009-cellhallcelldoor.png gate.play:6 wait 900: wait over",
      "000010-cellhallcelldoor.png gate.play:7 wait 900: wait over",
      "000011-cellhallcelldoor.png gate.play:8 go 567 333 celltwo: after the touch",
      "000012-celltwo.png gate.play:8 go 567 333 celltwo: arrived",
  };
  EXPECT_EQ(seen, expected);
  // Stops here on a mismatch, because back() below needs a vector that is not empty. The callback
  // receives the full path, while a Shot keeps the bare file name.
  ASSERT_EQ(written.size(), expected.size());
  EXPECT_EQ(written.back(), (dir / "000012-celltwo.png").string());
  EXPECT_EQ(book.scenes(), (std::vector<std::string>{"cellhallcelldoor", "celltwo"}));
  std::filesystem::remove_all(dir);
}

// A scene shot a thousand times (a room with a clip that loops, over many cases) still makes a
// sheet a JPEG can hold, with every shot on it.
TEST(PlayRunner, AFlipbookSheetOfManyShotsStaysWithinWhatAJpegHolds) {
  for (const int shots : {1, 4, 5, 1000, 1055, 20000}) {
    const SheetSize s = sheetSize(shots);
    EXPECT_LE(s.height, kJpegLimit) << shots;
    EXPECT_LE(s.width, kJpegLimit) << shots;
    // Keeps a sheet from meeting the size limit by leaving shots out; spare places in the last row
    // are allowed.
    EXPECT_GE(s.columns * s.rows, shots) << shots;
  }
  // The loop sets only bounds, so this pins the usual layout: 12 shots stand in 4 columns.
  EXPECT_EQ(sheetSize(12).columns, 4);
}

}  // namespace
}  // namespace tv::play
