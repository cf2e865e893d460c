// Particles are drawn picture by picture across the emitters of a group, so that a row of torches
// of smoke and flames costs a draw call for each picture rather than one a particle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles.hpp"

namespace tv {
namespace {

ParticleType lasting(const std::string& image, Blend blend = Blend::alpha) {
  ParticleType t;
  t.images = {image};
  t.lifetime = 1e9f;
  t.blend = blend;
  return t;
}

TEST(ParticleBatches, ParticlesOfOnePictureAndBlendGoOutTogetherAcrossTheGroupsEmitters) {
  DisplayContext ctx;
  ParticleSystem ps(ctx, 3);
  Group root;
  ps.defineType("smoke", lasting("images/smoke.png"));
  ps.defineType("flame", lasting("images/flame.png", Blend::add));
  // The same picture in another blend is another batch.
  ps.defineType("glow", lasting("images/smoke.png", Blend::add));
  for (const char* torch : {"left", "right"}) {
    root.insert(ps.createEmitter(torch, torch[0] == 'l' ? 100.0f : 300.0f, 100, 0, false));
    ps.attach(torch, "flame", 10, 1e9f, 0);
    ps.attach(torch, "smoke", 10, 1e9f, 0);
    ps.attach(torch, "glow", 5, 1e9f, 0);
    ps.start(torch);
  }
  for (int i = 0; i < 30; ++i) ps.update(1000.0 / 30);  // a second: interleaved births

  DrawList list;
  DrawState s;
  s.out = &list;
  root.draw(s);
  ASSERT_GE(list.quads.size(), 40u);
  // Runs of one picture and blend: one for each kind, none split, each torch's particles in the
  // order they were born, the left torch's first.
  std::vector<std::string> runs;
  for (const Quad& q : list.quads) {
    const std::string kind = *q.texture + (q.blend == Blend::add ? " add" : "");
    if (runs.empty() || runs.back() != kind) runs.push_back(kind);
  }
  float lastX = 0;
  for (const Quad& q : list.quads)
    if (*q.texture == "images/flame.png") {
      EXPECT_GE(q.corner[0].x + 1, lastX) << "the left torch's flames before the right's";
      lastX = q.corner[0].x;
    }
  const std::vector<std::string> expected = {"images/flame.png add", "images/smoke.png",
                                             "images/smoke.png add"};
  EXPECT_EQ(runs, expected);
  ps.clear();
}

}  // namespace
}  // namespace tv
