// Particle effects: how many particles the shared effects emit and when, the life of an emitter,
// where particles are born and go, how they are drawn and layered, and who outlives whom.

#include "engine/particles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/particlepresets.hpp"

namespace tv {
namespace {

// Gives each case a display context, a particle system and a root group of its own, so no type
// name, emitter or random draw carries over from the case before. Tests build into `ps` and
// `root`, start emitters by name, move time on with run() and then judge what draw() returns.
struct Scene {
  explicit Scene(std::uint32_t seed = 7) : ps(ctx, seed) {}
  // Has to stand before `ps`: members are built in the order they are declared, and the
  // constructor hands `ctx` to the system.
  DisplayContext ctx;
  ParticleSystem ps;
  Group root;  // declared last, so destroyed first: its emitters leave the system

  // `ms` in equal frames of about `step` each.
  void run(double ms, double step = 10) {
    // The step is rounded to a whole number of frames, and the frames then add up to `ms`. 1260 ms
    // in steps of 250 gives 5 frames of 252 ms; a step of 1e9 rounds to 0 frames, which the lower
    // limit of 1 turns into a single update of the whole time.
    const long frames = std::max(1L, std::lround(ms / step));
    for (long i = 0; i < frames; ++i) ps.update(ms / frames);
  }
  // Draws the whole tree into a fresh list and moves no time on, so a test can draw twice at one
  // instant, or move a group between two draws, and see the same particles.
  DrawList draw() const {
    DrawList out;
    DrawState s;
    s.out = &out;
    root.draw(s);
    return out;
  }
  std::map<std::string, int> countByImage() const {
    std::map<std::string, int> n;
    // The list is a temporary, but the loop's range refers to a member of it, which keeps it alive
    // until the loop ends. Only pictures that were drawn get a key, so comparing whole maps also
    // catches a picture that should not be there.
    for (const Quad& q : draw().quads) ++n[q.texture ? *q.texture : std::string()];
    return n;
  }
};

// The mean of the four corners is the middle of the quad however it is turned, so positions can be
// checked without knowing its rotation or size.
Vec2 centre(const Quad& q) {
  return {(q.corner[0].x + q.corner[1].x + q.corner[2].x + q.corner[3].x) / 4,
          (q.corner[0].y + q.corner[1].y + q.corner[2].y + q.corner[3].y) / 4};
}

// Measured along the edge from corner 0 to corner 1 rather than as a difference in x, so a turned
// quad gives the same width.
float quadWidth(const Quad& q) {
  return std::hypot(q.corner[1].x - q.corner[0].x, q.corner[1].y - q.corner[0].y);
}

// A particle that stands still, stays fully visible and never ends, so that what is drawn counts
// what was emitted.
ParticleType still(const std::string& image = "images/dot.png") {
  ParticleType t;
  t.images = {image};
  t.lifetime = 1e9f;
  return t;
}

// Makes a type defined by a recipe last for ever and show at once, keeping where it is attached.
void keepForever(ParticleSystem& ps, const std::string& name) {
  // Works on a copy and defines the name again with it, so the picture, speed and emission shape
  // of the recipe stay. The name must already be defined, since type() returns null for an unknown
  // one and the result is dereferenced here; callers check first.
  ParticleType t = *ps.type(name);
  t.lifetime = 1e9f;
  t.startOpacity = 1;
  t.fadeInSpeed = t.fadeOutSpeed = 0;
  t.startScale = 1;
  t.scaleInSpeed = t.scaleOutSpeed = t.scaleChange = 0;
  t.removedOffScreen = false;
  ps.defineType(name, t);
}

// Defines the shared "dot" type on first use, puts the emitter into the root and attaches the
// type, in that order. The emitter is left unstarted, and the reference stays good only while the
// root holds it. The rate is per second but duration and delay are in milliseconds: 10 a second
// for 200 ms gives 2 particles.
Emitter& addStill(Scene& s, const std::string& name, float perSecond, float duration, float delay,
                  bool loop = false) {
  if (!s.ps.type("dot")) s.ps.defineType("dot", still());
  Emitter& e = s.root.insert(s.ps.createEmitter(name, 500, 300, 0, loop));
  s.ps.attach(name, "dot", perSecond, duration, delay);
  return e;
}

TEST(Particles, SharedEffectsEmitTheirCountsWhateverTheFrameLength) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> build;  // builds and starts emitter "e"
    double ms;
    std::map<std::string, int> expected;
  };
  // The counts are exact. Crash smoke emits 10/s x 0.5 s = 5 and is over at 750 ms, well within
  // the 1000 ms run. The last two cases differ by 10 ms: by 1260 ms the next explosion cycle has
  // added one of each fireball and one flare, while its smoke and sparks have yet to begin.
  const std::vector<Case> cases = {
      {"crash smoke: 10/s for 500 ms after 250 ms",
       [](Scene& s) { addCrashSmoke(s.ps, s.root, "e", 500, 300); },
       1000,
       {{"images/smoke1_light_dark.png", 5}}},
      {"hit sparks at 20/s",
       [](Scene& s) { addHitSparks(s.ps, s.root, "e", 500, 300, 20); },
       1000,
       {{"images/red_spark.png", 4}}},
      {"hit sparks at 40/s",
       [](Scene& s) { addHitSparks(s.ps, s.root, "e", 500, 300, 40); },
       1000,
       {{"images/red_spark.png", 8}}},
      {"one explosion cycle",
       [](Scene& s) { addExplosion(s.ps, s.root, "e", 500, 300); },
       1250,
       {{"images/smoke1_light_dark.png", 10},
        {"images/fireball_medium.png", 12},
        {"images/fireball_bright.png", 12},
        {"images/spark_with_trail.png", 10},
        {"images/flare.png", 5}}},
      {"an explosion starting over",
       [](Scene& s) { addExplosion(s.ps, s.root, "e", 500, 300); },
       1260,
       {{"images/smoke1_light_dark.png", 10},
        {"images/fireball_medium.png", 13},
        {"images/fireball_bright.png", 13},
        {"images/spark_with_trail.png", 10},
        {"images/flare.png", 6}}},
  };
  for (const Case& c : cases) {
    // Frames that end off the cycle's boundaries, and the whole run in one frame.
    for (double step : {10.0, 1000.0 / 30, 250.0, 1e9}) {
      SCOPED_TRACE(std::string(c.what) + ", frames of " + std::to_string(step) + " ms");
      Scene s;
      c.build(s);
      // The types are changed before the emitter starts, so no particle is born with the recipe's
      // own lifetime and lost from the count. The list covers all the cases together, hence the
      // check that this case's recipe defined the name.
      for (const char* n : {"crashsmoke", "spark", "explosionsmoke", "fireballslow",
                            "fireballbright", "explosionsparks", "explosionflash"})
        if (s.ps.type(n)) keepForever(s.ps, n);
      s.ps.start("e");
      s.run(c.ms, step);
      EXPECT_EQ(s.countByImage(), c.expected);
    }
  }
}

TEST(Particles, EveryRecipeEmitsWhatItAttaches) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> build;
    // The names the recipe gives its emitters, which need not be the name passed in: the water
    // pour is asked for as "pour" and makes three emitters with longer names.
    std::vector<std::string> emitters;
    std::vector<std::string> images;
  };
  const std::vector<Case> cases = {
      {"torch with sparks",
       [](Scene& s) {
         TorchLook look;
         look.sparks = TorchLook::Sparks::afterFire;
         look.fire = torchFire3();
         addTorch(s.ps, s.root, "fireE1", 500, 300, 1, look);
       },
       {"fireE1"},
       {"images/fire3.png", "images/smoke_whispery_bright.png", "images/red_spark.png"}},
      {"small torch",
       [](Scene& s) {
         TorchLook look;
         look.fireName = "firesmall";
         addTorch(s.ps, s.root, "fireE1", 500, 300, 0.4f, look);
       },
       {"fireE1"},
       {"images/fire.png", "images/smoke_whispery_bright.png"}},
      {"symbol glow",
       [](Scene& s) { addSymbolGlow(s.ps, s.root, "Esymbol1", 500, 300, 0.5f, redFlash()); },
       {"Esymbol1"},
       {"images/flarered.png"}},
      {"point flash",
       [](Scene& s) {
         // The type name "redflash" is only a key. The picture comes from the type passed beside
         // it, so the orange flare is expected.
         addPointFlash(s.ps, s.root, "flashE1", 500, 300, 6, 0.3f, false, orangeFlash(),
                       "redflash");
       },
       {"flashE1"},
       {"images/flareorange.png"}},
      {"portal",
       [](Scene& s) { addPortal(s.ps, s.root, "portalE1", 568, 320, 0.5f); },
       {"portalE1"},
       {"images/cloud9.png", "images/cloud10.png", "images/starcloud.png"}},
      {"red portal",
       [](Scene& s) { addPortal(s.ps, s.root, "portalE1", 568, 320, 0.2f, true); },
       {"portalE1"},
       {"images/cloud9.png", "images/cloud10.png"}},
      {"water pour",
       [](Scene& s) { addWaterPour(s.ps, s.root, "pour", 400, 200, 420, 500, 120); },
       {"pourDrops", "pourFoam", "pourSplash"},
       {"images/drops.png", "images/foam.png", "images/splat.png"}},
      {"steam",
       [](Scene& s) { addSteam(s.ps, s.root, "steamE1", 500, 300); },
       {"steamE1"},
       {"images/smoke3.png"}},
      {"fairy dust",
       [](Scene& s) { addFairyDust(s.ps, s.root, "dustE1", 500, 300, 0.2f); },
       {"dustE1"},
       {"images/colored_stars2red.png"}},
      {"ring",
       [](Scene& s) { addPlanet(s.ps, s.root, "ringE1", 500, 300, "ring"); },
       {"ringE1"},
       {"images/forgeplanetsymbol.png"}},
      {"pipe smoke",
       [](Scene& s) { addPipeSmoke(s.ps, s.root, "pipeE1", 500, 300, 270); },
       {"pipeE1"},
       {"images/smoke1_light_dark.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    c.build(s);
    for (const std::string& e : c.emitters) {
      ASSERT_NE(s.ps.find(e), nullptr) << e;
      // A recipe must put its emitters in the group it was given; the scene's particles are drawn
      // by way of that group.
      EXPECT_EQ(s.ps.find(e)->parent(), &s.root) << e;
      s.ps.start(e);
    }
    // Keep every particle visible so the count sees each type.
    for (const char* n : {"smoke", "fire", "firesmall", "spark", "flash", "redflash", "cloud1",
                          "cloud2", "starcloud", "drops", "pourfoam", "splat", "watersmoke",
                          "greenfairydust", "ring", "pipesmoke"})
      if (s.ps.type(n)) keepForever(s.ps, n);
    s.run(1000, 1000.0 / 30);
    std::vector<std::string> shown;
    // The map hands out its keys in sorted order, so only the expected list needs sorting before
    // the two are compared.
    for (const auto& [image, n] : s.countByImage()) shown.push_back(image);
    std::vector<std::string> want = c.images;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shown, want);
  }
}

TEST(Particles, StoppingEndsEmissionAndLetsParticlesFinish) {
  Scene s;
  Emitter& torch = addTorch(s.ps, s.root, "fireE1", 500, 400);
  s.ps.start("fireE1");
  s.run(1500, 1000.0 / 30);
  const std::size_t live = s.ps.liveParticles();
  // Makes sure there are enough particles for the decline below to mean something.
  EXPECT_GT(live, 20u);
  s.ps.stop("fireE1");
  EXPECT_FALSE(torch.running());
  EXPECT_EQ(s.ps.liveParticles(), live);
  std::size_t last = live;
  bool someStillAlive = false;
  for (int frame = 0; frame < 100; ++frame) {  // 3.3 s: longer than any torch particle lives
    s.ps.update(1000.0 / 30);
    // With emission stopped nothing may be born, so from one frame to the next the count can only
    // hold or fall.
    EXPECT_LE(s.ps.liveParticles(), last);
    last = s.ps.liveParticles();
    // Four frames, about 133 ms, after the stop. Some particles must still be there, which tells
    // finishing their lives from being swept away at the next update.
    if (frame == 3) someStillAlive = last > 0;
  }
  EXPECT_TRUE(someStillAlive);
  EXPECT_EQ(s.ps.liveParticles(), 0u);
}

TEST(Particles, LoopingStartsOverAndStartingAgainRestarts) {
  // 10/s for 200 ms after 100 ms: two particles a cycle of 300 ms.
  {
    Scene s;
    Emitter& e = addStill(s, "once", 10, 200, 100);
    s.ps.start("once");
    s.run(1000);
    EXPECT_EQ(e.liveParticles(), 2u);
    EXPECT_FALSE(e.running());
  }
  {
    Scene s;
    Emitter& e = addStill(s, "looped", 10, 200, 100, true);
    s.ps.start("looped");
    s.run(1000);
    EXPECT_EQ(e.liveParticles(), 6u);  // cycles from 0, 300 and 600; the fourth still in delay
    EXPECT_TRUE(e.running());
  }
  {
    Scene s;
    Emitter& e = addStill(s, "again", 10, 200, 100);
    s.ps.start("again");
    s.run(150);
    // Only 50 ms of emission have passed, half the interval at 10/s, so the first particle does
    // not wait for a whole interval.
    EXPECT_EQ(e.liveParticles(), 1u);
    s.ps.start("again");  // while running: emission begins anew, live particles stay
    s.run(1000);
    // The one from before plus two from the new cycle. Dropping the live particle, or ignoring the
    // second start, would give 2.
    EXPECT_EQ(e.liveParticles(), 3u);
  }
}

TEST(Particles, AnAttachmentOfAnUndefinedTypeAddsNothing) {
  Scene s;
  Emitter& both = addStill(s, "both", 10, 1000, 0);
  s.ps.attach("both", "Dot", 50, 1000, 0);  // names match with their case
  Emitter& none = s.root.insert(s.ps.createEmitter("none", 100, 100, 0, false));
  s.ps.attach("none", "smoke", 50, 1000, 0);
  // No emitter has this name; the call must do nothing and leave the other two as they were.
  s.ps.attach("nobody", "dot", 50, 1000, 0);
  s.ps.start("both");
  s.ps.start("none");
  s.run(1000);
  // 10/s for one second. Had "Dot" matched "dot", its 50/s would have brought the count to 60.
  EXPECT_EQ(both.liveParticles(), 10u);
  EXPECT_EQ(none.liveParticles(), 0u);
}

TEST(Particles, TintsOnEitherScaleLookTheSame) {
  auto colours = [](Rgba start, std::array<float, 3> change) {
    Scene s;
    ParticleType t = still();
    t.startTint = start;
    for (int i = 0; i < 3; ++i) t.tintChange[i] = change[i];
    s.ps.defineType("t", t);
    s.root.insert(s.ps.createEmitter("e", 500, 300, 0, false));
    s.ps.attach("e", "t", 10, 1000, 0);
    s.ps.start("e");
    s.run(1000);
    std::vector<Rgba> out;
    for (const Quad& q : s.draw().quads) out.push_back(q.color);
    return out;
  };
  const auto unit = colours({1, 0.5f, 0.2f, 1}, {-0.1f, 0.2f, 0});
  // The same colours and changes times 255, for instance 0.5 x 255 = 127.5 and -0.1 x 255 = -25.5.
  // Alpha is 1 in both calls.
  const auto bytes = colours({255, 127.5f, 51, 1}, {-25.5f, 51, 0});
  // The sizes are checked with ASSERT because the loop below indexes both lists and front() needs
  // an element.
  ASSERT_EQ(unit.size(), 10u);
  ASSERT_EQ(bytes.size(), unit.size());
  for (std::size_t i = 0; i < unit.size(); ++i) {
    EXPECT_NEAR(bytes[i].r, unit[i].r, 1e-5);
    EXPECT_NEAR(bytes[i].g, unit[i].g, 1e-5);
    EXPECT_NEAR(bytes[i].b, unit[i].b, 1e-5);
  }
  // Red goes from 1 by -0.1 a second to 0.9, and green from 0.5 by 0.2 to 0.7. The front quad is
  // the oldest particle, since quads come out in order of birth.
  EXPECT_NEAR(unit.front().r, 0.9f, 0.02);  // the first has lived about a second
  EXPECT_NEAR(unit.front().g, 0.7f, 0.02);
}

TEST(Particles, DirectionFollowsAngleAndTurnAndScaleSizesAndSpeeds) {
  struct Case {
    float angle, rotation, dx, dy;
  };
  // Angle 0 points up the screen, where y is smaller, and angles grow clockwise, so 90 is to the
  // right. The emitter's turn is added to the angle: 90 turned by 90 goes down like 180. At -45
  // the 100 units split into 100 / sqrt(2) = 70.71 each way.
  const Case cases[] = {{0, 0, 0, -100},  {90, 0, 100, 0},
                        {180, 0, 0, 100}, {-45, 0, -70.71f, -70.71f},
                        {0, 90, 100, 0},  {90, 90, 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE("angle " + std::to_string(c.angle) + " turned " + std::to_string(c.rotation));
    Scene s;
    ParticleType t = still();
    t.startSpeed = 100;
    s.ps.defineType("t", t);
    Emitter& e = s.root.insert(s.ps.createEmitter("e", 500, 300, c.angle, false));
    e.rotation = c.rotation;
    s.ps.attach("e", "t", 1, 1000, 0);
    s.ps.setScale("e", 2);
    s.ps.start("e");
    s.run(500);  // at scale 2: 200 units/s for half a second
    const auto quads = s.draw().quads;
    ASSERT_EQ(quads.size(), 1u);
    // At 200 units/s the tolerance of 0.5 is 2.5 ms of flight, so this also holds the birth to the
    // very start of the emission.
    EXPECT_NEAR(centre(quads[0]).x - 500, c.dx, 0.5);
    EXPECT_NEAR(centre(quads[0]).y - 300, c.dy, 0.5);
    // The unscaled 32 doubled by the emitter's scale, which therefore acts on size as well as on
    // speed.
    EXPECT_NEAR(quadWidth(quads[0]), 64, 1e-3);
  }
  // Weight pulls down; a negative weight lifts.
  for (float weight : {1.0f, -1.0f}) {
    Scene s;
    ParticleType t = still();
    t.weight = weight;
    s.ps.defineType("t", t);
    s.root.insert(s.ps.createEmitter("e", 500, 300, 0, false));
    s.ps.attach("e", "t", 1, 1000, 0);
    s.ps.start("e");
    s.run(1000);
    const float dy = centre(s.draw().quads.at(0)).y - 300;
    // Multiplying by the weight lets one check serve both signs: for weight -1 the particle must
    // have risen by more than 20, which makes dy less than -20.
    EXPECT_GT(dy * weight, 20) << weight;
  }
}

// A 32-wide particle born at scale 1, one second on. The scale-in runs until the scale-out's
// delay; a type that gives no scale-out at all keeps growing, up to its largest scale.
TEST(Particles, ScaleGrowsUntilTheScaleOutOrAllItsLifeWhenThereIsNone) {
  struct Case {
    const char* what;
    float in, outSpeed, outDelay, largest, width;
  };
  // The width is 32 times the scale after one second. Growing 1 a second gives scale 2, so 64;
  // stopped at 500 ms it gives 1.5, so 48; losing 1 a second from there gives 1, so 32. Shrinking
  // by 0.5 from birth leaves 16. In the last row the limit holds the scale at 1.75, so 56; a
  // largest scale of 0 sets no limit.
  const Case cases[] = {
      {"no scale-out: grows all its life", 1, 0, 0, 0, 64},
      {"grows until the delay, then holds", 1, 0, 500, 0, 48},
      {"grows until the delay, then shrinks", 1, -1, 500, 0, 32},
      {"shrinks from birth: a delay of 0 leaves no time to grow", 1, -0.5f, 0, 0, 16},
      {"swells from nothing to its largest scale", 10, 0, 0, 1.75f, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    ParticleType t = still();
    t.scaleInSpeed = c.in;
    t.scaleOutSpeed = c.outSpeed;
    t.scaleOutDelay = c.outDelay;
    t.largestScale = c.largest;
    s.ps.defineType("t", t);
    s.root.insert(s.ps.createEmitter("e", 500, 300, 0, false));
    // Emission ends after 500 ms with one particle out, and the run goes on to 1000 ms: a particle
    // keeps ageing and scaling after its emitter has finished.
    s.ps.attach("e", "t", 1, 500, 0);
    s.ps.start("e");
    s.run(1000);
    const auto quads = s.draw().quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quadWidth(quads[0]), c.width, 0.5);
  }
}

TEST(Particles, EmissionShapesAreScaledAndTurnWithTheEmitter) {
  // Radius 20 at scale 1.5; the emitter turned a quarter, so a line runs up and down.
  for (int shape : {0, 1, 2, 3}) {
    SCOPED_TRACE("shape " + std::to_string(shape));
    Scene s;
    ParticleType t = still();
    t.emissionShape = shape;
    t.emissionRadius = 20;
    s.ps.defineType("t", t);
    Emitter& e = s.root.insert(s.ps.createEmitter("e", 500, 300, 0, false));
    e.rotation = 90;
    s.ps.attach("e", "t", 100, 1000, 0);
    s.ps.setScale("e", 1.5f);
    s.ps.start("e");
    s.run(1000);
    const auto quads = s.draw().quads;
    ASSERT_EQ(quads.size(), 100u);
    // `nearest` starts far beyond any real distance so that the first quad replaces it. `lowest`
    // and `highest` are the least and greatest dy, and as y grows downwards `lowest` is the point
    // nearest the top of the screen.
    float nearest = 1e9f, farthest = 0, widestX = 0, lowest = 0, highest = 0;
    for (const Quad& q : quads) {
      const float dx = centre(q).x - 500, dy = centre(q).y - 300;
      const float d = std::hypot(dx, dy);
      nearest = std::min(nearest, d), farthest = std::max(farthest, d);
      widestX = std::max(widestX, std::fabs(dx));
      lowest = std::min(lowest, dy), highest = std::max(highest, dy);
    }
    // The radius becomes 20 x 1.5 = 30. Shape 0 is a point, 1 a line reaching both ways, 2 the rim
    // of a circle and 3 a filled disc. Places on the line and in the disc are random, so those
    // cases ask only that 100 particles stay within 30 and spread well through it.
    switch (shape) {
      case 0: EXPECT_LT(farthest, 1e-3); break;
      case 1:
        EXPECT_LT(widestX, 1e-3);
        EXPECT_LE(farthest, 30.001f);
        EXPECT_LT(lowest, -20);
        EXPECT_GT(highest, 20);
        break;
      case 2:
        EXPECT_NEAR(nearest, 30, 1e-3);
        EXPECT_NEAR(farthest, 30, 1e-3);
        break;
      case 3:
        EXPECT_LE(farthest, 30.001f);
        EXPECT_GT(farthest, 25);
        EXPECT_LT(nearest, 10);
        break;
    }
  }
}

TEST(Particles, ParticlesLiveInTheGroupOfTheirEmitter) {
  Scene s;
  s.ps.defineType("t", still());
  Group& g = s.root.insert(std::make_unique<Group>());
  g.moveTo(100, 100);
  Emitter& e = g.insert(s.ps.createEmitter("e", 10, 0, 0, false));
  s.ps.attach("e", "t", 10, 1000, 0);
  s.ps.start("e");
  s.run(100);
  ASSERT_EQ(s.draw().quads.size(), 1u);
  // The group's 100 plus the emitter's 10 within it.
  EXPECT_NEAR(centre(s.draw().quads[0]).x, 110, 1e-3);

  // The group moves and turns a quarter clockwise: its particle goes with it.
  g.moveTo(300, 200);
  g.rotation = 90;
  Vec2 c = centre(s.draw().quads[0]);
  // The particle lies at (10, 0) in the group. A quarter turn clockwise makes that (0, 10), and
  // the group's new place (300, 200) makes it (300, 210), with no update in between.
  EXPECT_NEAR(c.x, 300, 1e-3);
  EXPECT_NEAR(c.y, 210, 1e-3);

  // The emitter itself moves: particles already out stay where they are, new ones leave from
  // the new place.
  e.moveTo(0, 50);
  s.run(100);
  const auto quads = s.draw().quads;
  ASSERT_EQ(quads.size(), 2u);
  c = centre(quads[0]);
  EXPECT_NEAR(c.x, 300, 1e-3);
  EXPECT_NEAR(c.y, 210, 1e-3);
  c = centre(quads[1]);
  // The emitter's new place (0, 50), turned with the group, becomes (-50, 0), which puts the new
  // particle at (250, 200). Quads come in order of birth, so it is the second one.
  EXPECT_NEAR(c.x, 250, 1e-3);
  EXPECT_NEAR(c.y, 200, 1e-3);
}

TEST(Particles, OffScreenRemovalLooksAtWhereTheParticleIsShown) {
  struct Case {
    bool removed;
    float groupX, speed;
    std::size_t live;
  };
  // The emitter sits at x = 568 and sends its particle to the right. At 2000 units/s for half a
  // second it ends near x = 1568; in a group moved by -2000 a still particle shows at x = -1432,
  // though its place within the group is on screen.
  const Case cases[] = {
      {true, 0, 0, 1},       // on screen, staying
      {true, 0, 2000, 0},    // flies off to the right
      {false, 0, 2000, 1},   // flies off but is kept
      {true, -2000, 0, 0},   // the group holds it far off screen
      {false, -2000, 0, 1},  //
  };
  for (const Case& c : cases) {
    Scene s;
    ParticleType t = still();
    t.startSpeed = c.speed;
    t.removedOffScreen = c.removed;
    s.ps.defineType("t", t);
    Group& g = s.root.insert(std::make_unique<Group>());
    g.x = c.groupX;
    g.insert(s.ps.createEmitter("e", 568, 320, 90, false));
    s.ps.attach("e", "t", 1, 1000, 0);
    s.ps.start("e");
    s.run(500);
    EXPECT_EQ(s.ps.liveParticles(), c.live) << c.removed << " " << c.groupX << " " << c.speed;
  }
}

TEST(Particles, ParticlesDrawAbovePicturesOfTheirGroupAndBelowLaterGroups) {
  for (bool ownGroup : {false, true}) {
    SCOPED_TRACE(ownGroup ? "emitter in a group of its own" : "emitter beside the picture");
    Scene s;
    s.ps.defineType("t", still("images/spark.png"));
    Group& view = s.root.insert(std::make_unique<Group>());
    // In the first case `holder` is the view itself; in the second it is a new group that comes
    // before the door among the view's children.
    Group& holder = ownGroup ? view.insert(std::make_unique<Group>()) : view;
    holder.insert(s.ps.createEmitter("e", 500, 300, 0, false));  // inserted before the picture
    view.insert(std::make_unique<Image>(s.ctx, "images/door.png"));
    Group& hud = s.root.insert(std::make_unique<Group>());
    hud.insert(std::make_unique<Image>(s.ctx, "images/bar.png"));
    s.ps.attach("e", "t", 10, 1000, 0);
    s.ps.start("e");
    // 200 ms at 10/s gives the two sparks that both expected orders contain.
    s.run(200);
    std::vector<std::string> order;
    for (const Quad& q : s.draw().quads) order.push_back(*q.texture);
    const std::vector<std::string> beside = {"images/door.png", "images/spark.png",
                                             "images/spark.png", "images/bar.png"};
    const std::vector<std::string> own = {"images/spark.png", "images/spark.png", "images/door.png",
                                          "images/bar.png"};
    // Beside the door, the sparks come after it although their emitter was inserted first: a
    // group's particles follow its own pictures. In a group of their own they are drawn at that
    // group's turn, before the door. The later group's bar is last either way.
    EXPECT_EQ(order, ownGroup ? own : beside);
  }
}

TEST(Particles, ASeedGivesTheSameParticles) {
  // Each quad as text: picture, blend, opacity and corners.
  auto frame = [](std::uint32_t seed) {
    Scene s(seed);
    TorchLook look;
    look.sparks = TorchLook::Sparks::beforeSmoke;
    addTorch(s.ps, s.root, "fireE1", 500, 400, 1.2f, look);
    addExplosion(s.ps, s.root, "explosionE1", 300, 300);
    s.ps.start("fireE1");
    s.ps.start("explosionE1");
    s.run(2000, 1000.0 / 30);
    std::vector<std::string> out;
    for (const Quad& q : s.draw().quads) {
      std::string line =
          *q.texture + " " + std::to_string(int(q.blend)) + " " + std::to_string(q.color.a);
      // Text with six decimals makes the frames easy to compare and gives a readable difference
      // when a check fails.
      for (const Vec2& v : q.corner) line += " " + std::to_string(v.x) + "," + std::to_string(v.y);
      out.push_back(line);
    }
    return out;
  };
  const auto first = frame(7);
  // Two empty frames would be equal too, so the comparison needs a good number of quads to prove
  // anything.
  EXPECT_GT(first.size(), 50u);
  EXPECT_EQ(first, frame(7));
  // Another seed must change the picture; otherwise the equality above could hold with the seed
  // having no effect.
  EXPECT_NE(first, frame(8));
}

TEST(Particles, EmittersAndTheirSystemOutliveEachOtherSafely) {
  // Returns nothing because ASSERT_GT may only be used in a function returning void; when it fails
  // it leaves this lambda, not the whole test.
  auto build = [](ParticleSystem& ps, Group& root) {
    addTorch(ps, root, "fireE1", 500, 400);
    addExplosion(ps, root, "explosionE1", 300, 300);
    ps.start("fireE1");
    ps.start("explosionE1");
    for (int i = 0; i < 30; ++i) ps.update(1000.0 / 30);
    ASSERT_GT(ps.liveParticles(), 0u);
  };
  {  // a scene's exit: clear, then the view goes
    Scene s;
    build(s.ps, s.root);
    // Fetched before the clear, since find() no longer knows the name afterwards. The emitter
    // itself belongs to the root, so the pointer stays good until the root is cleared below.
    Emitter* torch = s.ps.find("fireE1");
    s.ps.clear();
    EXPECT_EQ(s.ps.find("fireE1"), nullptr);
    EXPECT_EQ(s.ps.type("fire"), nullptr);
    EXPECT_EQ(s.ps.liveParticles(), 0u);
    EXPECT_FALSE(torch->running());
    EXPECT_TRUE(s.draw().quads.empty());
    // Starting a forgotten name and updating an empty system must both do nothing while the old
    // emitters are still in the root.
    s.ps.start("fireE1");
    s.ps.update(100);
    s.root.clear();
    // The names are free again for the next scene.
    build(s.ps, s.root);
  }
  {  // the view goes first, then the clear
    Scene s;
    build(s.ps, s.root);
    // Destroying the emitters must take their names and particles out of the system at once, so
    // that the update and clear that follow find nothing left of them.
    s.root.clear();
    EXPECT_EQ(s.ps.find("fireE1"), nullptr);
    EXPECT_EQ(s.ps.liveParticles(), 0u);
    s.ps.update(100);
    s.ps.clear();
  }
  {  // the system goes first
    DisplayContext ctx;
    Group root;
    // Held by pointer so that it can be destroyed while the root still holds its emitters; the
    // display context outlives both.
    auto ps = std::make_unique<ParticleSystem>(ctx, 3);
    build(*ps, root);
    ps.reset();
    DrawList out;
    DrawState st;
    st.out = &out;
    root.draw(st);
    // The emitters are still in the tree, but their particles went with the system, so drawing
    // must neither reach for it nor add quads.
    EXPECT_TRUE(out.quads.empty());
    // Runs the emitters' destructors with no system left to sign off from.
    root.clear();
  }
}

}  // namespace
}  // namespace tv
