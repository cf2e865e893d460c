// The play-script runner itself: what it counts, and that it never skips a line it cannot read.

#include <gtest/gtest.h>

#include <sstream>

#include "tools/play/runner.hpp"

namespace tv::play {
namespace {

struct Played {
  Result result;
  std::string out;
};

Played run(const std::string& script) {
  Options o;
  o.assets = "no-assets-here";
  std::ostringstream out;
  Played r;
  r.result = runScriptText("t.play", script, o, out);
  r.out = out.str();
  return r;
}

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

TEST(PlayRunner, MonkeyRunsAreRepeatable) {
  const std::string script = "case c\nstart cell\nmonkey 7 40\n";
  const Played a = run(script), b = run(script);
  EXPECT_EQ(a.result.passed, 1) << a.out;
  EXPECT_EQ(a.out, b.out);
}

}  // namespace
}  // namespace tv::play
