// The desktop program without a window: step timing, letterbox, touches, command line,
// and the program itself where no display can be had.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop/options.hpp"
#include "platform/desktop/step_clock.hpp"
#include "platform/desktop/touch_tracker.hpp"
#include "platform/gl/viewport.hpp"

// POSIX asks programs to declare this themselves. runProgram copies the child's environment from
// it.
extern char** environ;

namespace tv {
namespace {

TEST(StepClock, RunsExactlyThirtyStepsASecond) {
  // A coarse clock, a nanosecond clock and one whose rate is not a power of ten, so that rounding
  // in the step length would show in at least one.
  for (std::uint64_t tps : {1000ull, 1000000000ull, 19200000ull}) {
    StepClock clock(tps);
    // Starting at five seconds and not at zero shows that steps are counted from the restart, not
    // from the clock's own origin.
    clock.restart(5 * tps);
    std::uint64_t steps = 0, now = 5 * tps;
    // Polled often, as the loop does: every step on time, none early.
    for (int i = 0; i < 3000; ++i) {
      // Integer division: at 1000 ticks a second this is 1 tick, so 3000 polls cover three seconds
      // and 90 steps. At a billion it is 1428571 ticks, about 4.29 seconds and 128 steps.
      now += tps / 700;
      const int n = clock.due(now);
      EXPECT_LE(n, 1);
      steps += static_cast<std::uint64_t>(n);
      // The division rounds down, so a step counts only once its time has fully passed. At 1000
      // ticks a second, 33 ticks give 990 / 1000 = 0 and 34 give 1020 / 1000 = 1.
      EXPECT_EQ(steps, (now - 5 * tps) * 30 / tps);
    }
    // And after hours, still no drift.
    const std::uint64_t later = now + 7200 * tps;
    // Each poll covers a tenth of a second, which is three steps. All three rates divide by ten,
    // so the last poll falls exactly on `later` and the totals can be compared.
    for (std::uint64_t t = now + tps / 10; t <= later; t += tps / 10) steps += clock.due(t);
    EXPECT_EQ(steps, (later - 5 * tps) * 30 / tps) << tps;
  }
}

TEST(StepClock, CatchesUpOnlyAFewStepsAfterAStall) {
  // 1000 ticks a second, 30 steps a second, at most 4 steps from one call.
  StepClock clock(1000, 30, 4);
  clock.restart(0);
  EXPECT_EQ(clock.due(0), 0);
  // Rounding down to 33 would wake the caller just before the step is due, and it would find
  // nothing to run, as the next line shows.
  EXPECT_EQ(clock.untilNext(0), 34u);  // 33.3 ms, rounded up
  EXPECT_EQ(clock.due(33), 0);
  EXPECT_EQ(clock.due(34), 1);
  // By 2034 ms, 61 steps have fallen due and one has run. Of the remaining 60, four are given and
  // 56 dropped.
  EXPECT_EQ(clock.due(2034), 4) << "two seconds lost: four steps, the rest let go";
  EXPECT_EQ(clock.due(2035), 0);
  EXPECT_LE(clock.untilNext(2035), 34u);
  // Dropped steps are not owed later: one step length on, a single step is due and not another
  // four.
  EXPECT_EQ(clock.due(2034 + 34), 1);
  // The gap of almost eight seconds is forgotten, and the next step comes a full step length after
  // the restart.
  clock.restart(10000);  // after a suspend: no burst at all
  EXPECT_EQ(clock.due(10010), 0);
  EXPECT_EQ(clock.due(10034), 1);
}

// The content is 1136 x 640. At 2048 x 1536 the width decides: the scale is about 1.803, the
// height 1153.8 rounds to 1154, and the border is (1536 - 1154) / 2 = 191. At 960 x 640 the height
// rounds to 541, and the odd 99 spare rows put the top at 49.
TEST(Letterbox, ScalesUniformlyAndCentres) {
  struct Case {
    int w, h;
    Viewport want;
  };
  for (const Case& k :
       {Case{1136, 640, {0, 0, 1136, 640}}, Case{2272, 1280, {0, 0, 2272, 1280}},
        Case{1136, 1000, {0, 180, 1136, 640}}, Case{1500, 640, {182, 0, 1136, 640}},
        Case{2048, 1536, {0, 191, 2048, 1154}}, Case{960, 640, {0, 49, 960, 541}}}) {
    const Viewport v = letterbox(k.w, k.h);
    EXPECT_EQ((std::array{v.x, v.y, v.w, v.h}),
              (std::array{k.want.x, k.want.y, k.want.w, k.want.h}))
        << k.w << " x " << k.h;
    // The viewport's corners must map back to the content's corners even where its size was
    // rounded to whole pixels, or touches near the edges would drift off.
    const Vec2 topLeft = toContent(v, float(v.x), float(v.y));
    const Vec2 bottomRight = toContent(v, float(v.x + v.w), float(v.y + v.h));
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    EXPECT_NEAR(bottomRight.x, kContentWidth, 1e-3);
    EXPECT_NEAR(bottomRight.y, kContentHeight, 1e-3);
  }
  // A pixel in the top border of a tall window lies above the content.
  EXPECT_FALSE(insideContent(toContent(letterbox(1136, 1000), 500, 100)));
  // The top border is 180 pixels high, so row 200 is content row 20, while row 100 above comes out
  // at -80.
  EXPECT_TRUE(insideContent(toContent(letterbox(1136, 1000), 500, 200)));
}

TEST(TouchTracker, OnePointerAtATimeAndNoneFromTheBorders) {
  TouchTracker t;
  // Points are in content units, so a negative x lies in the left border. The drop lasts for the
  // whole gesture: the later move and up lie inside the content and are still ignored.
  EXPECT_FALSE(t.down(0, {-5, 100})) << "begins in a border: dropped";
  EXPECT_FALSE(t.move(0, {50, 100}));
  EXPECT_FALSE(t.up(0, {50, 100})) << "its end is dropped too";

  auto began = t.down(0, {100, 200});
  ASSERT_TRUE(began);
  EXPECT_EQ(began->phase, Touch::began);
  EXPECT_FALSE(t.down(3, {300, 300})) << "a second finger is ignored";
  EXPECT_FALSE(t.move(3, {310, 300}));
  auto moved = t.move(0, {150, 250});
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->phase, Touch::moved);
  // A move carries the current point and also the point where the touch began, which stays at
  // (100, 200).
  EXPECT_EQ((std::array{moved->x, moved->y, moved->xStart, moved->yStart}),
            (std::array{150.f, 250.f, 100.f, 200.f}));
  // The content ends at x = 1136. The touch stays active through the border, which is why the up
  // below still delivers an event.
  EXPECT_FALSE(t.move(0, {1200, 250})) << "moving through a border is not delivered";
  auto ended = t.up(0, {1200, 700});
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->phase, Touch::cancelled) << "ending in a border cancels";
  // The end point is pulled back to the nearest content point: 1200 becomes 1136 and 700 becomes
  // 640.
  EXPECT_EQ((std::array{ended->x, ended->y}), (std::array{1136.f, 640.f}));

  // Finger 3 was turned away while finger 0 was down. With that touch over, it can begin one of
  // its own.
  ASSERT_TRUE(t.down(3, {10, 10}));
  auto up = t.up(3, {20, 30});
  ASSERT_TRUE(up);
  EXPECT_EQ(up->phase, Touch::ended);
  EXPECT_FALSE(t.active());
}

TEST(DesktopOptions, ParsesTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    bool help, version, fullscreen;
    std::string assets;
    bool bad;
  };
  // After the arguments come help, version, fullscreen, the assets folder and whether an error is
  // expected. The folder may follow as its own argument or after an equals sign. A missing value,
  // an unknown option and a bare word are errors.
  const Case cases[] = {
      {{}, false, false, false, "", false},
      {{"--help"}, true, false, false, "", false},
      {{"--version"}, false, true, false, "", false},
      {{"--fullscreen", "--assets", "/x/y"}, false, false, true, "/x/y", false},
      {{"--assets=/z"}, false, false, false, "/z", false},
      {{"--assets"}, false, false, false, "", true},
      {{"--frobnicate"}, false, false, false, "", true},
      {{"assets"}, false, false, false, "", true},
  };
  for (const Case& k : cases) {
    const DesktopOptions o = parseOptions(k.args);
    SCOPED_TRACE(::testing::PrintToString(k.args));
    EXPECT_EQ(o.help, k.help);
    EXPECT_EQ(o.version, k.version);
    EXPECT_EQ(o.fullscreen, k.fullscreen);
    EXPECT_EQ(o.assets, k.assets);
    // Only the presence of an error is compared, so its wording can change freely.
    EXPECT_EQ(!o.error.empty(), k.bad);
  }
}

TEST(DesktopOptions, DefaultAssetsSitBesideTheProgramsFolder) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/tv-assets-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string repo = tmpl;
  fs::create_directories(repo + "/build");
  EXPECT_EQ(defaultAssetsDir(repo + "/build/"), "assets") << "none beside: the working folder's";
  fs::create_directories(repo + "/assets");
  // The program folder is given with a trailing slash here and without one for the installed
  // layout below. Both must find the right parent.
  EXPECT_EQ(defaultAssetsDir(repo + "/build/"), repo + "/assets");

  // An installed game: bin/thornvault finds share/thornvault/assets.
  fs::create_directories(repo + "/prefix/bin");
  fs::create_directories(repo + "/prefix/share/thornvault/assets");
  EXPECT_EQ(defaultAssetsDir(repo + "/prefix/bin"), repo + "/prefix/share/thornvault/assets");
  fs::remove_all(repo);
}

#ifdef THORNVAULT_PROGRAM
// Runs the program with no display and returns its exit code, stdout and stderr.
struct ProgramRun {
  // Stays -1 when the program cannot be started or dies by a signal, so such a run never passes
  // for one of the exit codes expected below.
  int code = -1;
  std::string out, err;
};

// Starts the program with posix_spawn, sends its output to two files in a temporary folder, waits
// for it and reads the files back. Files, unlike pipes, cannot fill up and block the child while
// the parent only waits.
ProgramRun runProgram(const std::vector<std::string>& args) {
  char dir[] = "/tmp/tv-run-XXXXXX";
  EXPECT_NE(mkdtemp(dir), nullptr);
  const std::string out = std::string(dir) + "/out", err = std::string(dir) + "/err";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    bool keep = true;
    // A name counts only at the start of the entry: "DISPLAY=" does not match
    // "WAYLAND_DISPLAY=...", so both are listed.
    for (const char* drop : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_DATA_HOME="})
      keep = keep && v.rfind(drop, 0) != 0;
    if (keep) env.push_back(v);
  }
  // Keeps whatever the program saves inside the temporary folder and away from the user's own
  // data. The inherited entry was dropped above, so there is no second one to compete with it.
  env.push_back(std::string("XDG_DATA_HOME=") + dir);
  std::vector<std::string> argv{THORNVAULT_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  // These hold pointers into the strings of argv and env, so they are filled only when both
  // vectors are complete. Growing either one afterwards could leave them dangling. Both arrays
  // must end in a null pointer.
  std::vector<char*> cargv, cenv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened in the child as descriptors 1 and 2, before the program starts.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ProgramRun r;
  if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit status means something only after a normal exit.
    if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  auto slurp = [](const std::string& f) {
    std::ifstream in(f);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  r.out = slurp(out);
  r.err = slurp(err);
  std::filesystem::remove_all(dir);
  return r;
}

// Counts line ends, so a last line without one is not counted. A result of 1 asks for a message
// that is properly ended.
int lineCount(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

TEST(DesktopProgram, AnswersWithoutADisplay) {
  const ProgramRun version = runProgram({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "Thornvault 1.5\n");

  const ProgramRun help = runProgram({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--assets DIR"), std::string::npos);

  const ProgramRun noAssets = runProgram({"--assets", "/nonexistent/assets"});
  EXPECT_EQ(noAssets.code, 1);
  EXPECT_EQ(lineCount(noAssets.err), 1) << noAssets.err;
  EXPECT_NE(noAssets.err.find("/nonexistent/assets"), std::string::npos) << noAssets.err;

  // The folder exists, so this run gets past the check that stopped the one before and fails at
  // the display.
  const ProgramRun noDisplay = runProgram({"--assets", "/tmp"});
  EXPECT_EQ(noDisplay.code, 1);
  EXPECT_EQ(lineCount(noDisplay.err), 1) << noDisplay.err;
  EXPECT_NE(noDisplay.err.find("display"), std::string::npos) << noDisplay.err;

  // A wrong command line exits with 2, which sets it apart from the 1 of a run that could not
  // start.
  EXPECT_EQ(runProgram({"--bogus"}).code, 2);
}
#endif

}  // namespace
}  // namespace tv
