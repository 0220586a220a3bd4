/*
 * Drives the direction arrow against a fake player and checks how choosing destinations creates,
 * replaces and removes its effect. The host hands out effects, records attach and detach calls and
 * remembers what is attached, so the tests can follow the arrow from outside. Both tests set up
 * the host before the arrow, because the arrow asks for its first effect while it is being
 * constructed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/display/QdDirectionArrow.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleProcessorRotateToTarget.h"
#include "engine/scene/NiNode.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// A player whose actor takes what is attached in its slots.
class FakeArrowHost : public QdDirectionArrowHost {
 public:
  NiPointer<QdParticle> MakeArrowEffect() override {
    if (!effects) return nullptr;
    // A reference stays in made, so an effect lives on after the arrow drops it and the pointer
    // comparisons remain valid.
    made.push_back(new QdNifParticle);
    return made.back();
  }
  bool AttachToPlayer(int32_t slot, const char* node, NiAVObject* object) override {
    if (!actor) return false;
    calls.push_back("attach " + std::to_string(slot) + " " + node);
    attached = object;
    return true;
  }
  void DetachFromPlayer(int32_t slot) override {
    calls.push_back("detach " + std::to_string(slot));
    attached = nullptr;
  }

  bool effects = true;
  bool actor = true;
  std::vector<NiPointer<QdParticle>> made;
  std::vector<std::string> calls;
  NiAVObject* attached = nullptr;
};

TEST(DirectionArrowTest, TheSameDestinationTwiceSwitchesTheArrowOffAndAThirdTimeOnAgain) {
  FakeArrowHost host;
  NiPointer<NiNode> gate = new NiNode;
  NiPointer<NiNode> tower = new NiNode;
  {
    // The inner scope destroys the arrow while host still exists, so that the detach call made on
    // destruction can be checked below.
    QdDirectionArrow arrow(host);
    ASSERT_EQ(host.made.size(), 1u);
    EXPECT_EQ(arrow.GetArrow()->GetProcessor(QdParticle::PROCESSOR_ROTATE_TO_TARGET), nullptr)
        << "the first arrow points nowhere";
    arrow.SetDestObject(gate);
    EXPECT_EQ(arrow.GetDestObject(), gate);
    EXPECT_NE(NiDynamicCast<QdParticleProcessorRotateToTarget>(
                  arrow.GetArrow()->GetProcessor(QdParticle::PROCESSOR_ROTATE_TO_TARGET)),
              nullptr);
    // One reference is the test's own and one the processor's; the arrow itself adds none.
    EXPECT_EQ(gate->GetRefCount(), 2u) << "the processor holds the destination";
    arrow.SetDestObject(gate);
    EXPECT_EQ(arrow.GetDestObject(), nullptr);
    EXPECT_EQ(arrow.GetArrow(), nullptr);
    EXPECT_EQ(host.attached, nullptr);
    arrow.SetDestObject(gate);
    // One effect came from the constructor, one from the first choice of gate and one from this
    // third call; switching off made none.
    EXPECT_EQ(host.made.size(), 3u) << "a new effect";
    EXPECT_EQ(host.attached, host.made.back());
    arrow.SetDestObject(tower);
    EXPECT_EQ(arrow.GetDestObject(), tower) << "another destination replaces the effect";
    EXPECT_EQ(host.attached, host.made.back());
  }
  EXPECT_EQ(host.calls.back(), "detach 454326") << "the arrow leaves with the object";
  EXPECT_EQ(host.calls.front(), "attach 454326 char_root");
}

TEST(DirectionArrowTest, AMissingEffectIsLoggedAndLeavesNoDestination) {
  FakeArrowHost host;
  // Must be set before the arrow is built, or the constructor would receive an effect. The log
  // capture also has to be running by then.
  host.effects = false;
  EngineLogCapture log(16);
  QdDirectionArrow arrow(host);
  EXPECT_TRUE(log.Saw("[ASSERT](QdDirectionArrow::QdDirectionArrow-"));
  NiPointer<NiNode> gate = new NiNode;
  arrow.SetDestObject(gate);
  EXPECT_EQ(arrow.GetDestObject(), nullptr);
  EXPECT_TRUE(log.Saw("m_pkDirArrow"));
}

}  // namespace
