// The script classes over ropes and script-made effect instances: copies of
// a rope's ends, a gone rope, and the counted hold of an effect instance.
#include <gtest/gtest.h>
#include <lua.hpp>

#include "client/script/LuaValue.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/feature/lwParticle.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/QdRope.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"

namespace {

// Creation succeeds without a definition or a scene node, so a test can hold a plain instance.
class BareParticle : public QdParticle {
 public:
  bool Create(NiNode*, const char*, const SEffectDef&) override { return true; }
};

class RopeParticleScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
  }
  // T is the exact type pushed: a handle for ropes and the manager, but the script class itself
  // for a particle.
  template <typename T>
  void Hand(const char* pcName, const T& kValue) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::Value<T>::Push(kGuard.GetState(), kValue);
    lua_setglobal(kGuard.GetState(), pcName);
  }
};

TEST_F(RopeParticleScriptTest, ARopeGivesCopiesOfItsEnds) {
  NiPointer<QdRope> spRope = new QdRope;
  spRope->SetRope(NiPoint3(1, 2, 3), NiPoint3(10, 2, 3), 1.0f);
  // The handle does not keep the rope alive: clearing spRope below is enough to make it go.
  Hand("handle", lua_tinker::Handle<QdRope>{spRope});
  // SetX(99) changes the point the script got. The rope must still start at x = 1, both for the
  // script and in C++.
  Run("rope = Rope(handle) start = rope:GetStartPos() start:SetX(99)");
  EXPECT_TRUE(Is("rope:GetStartPos():IsEqual(Point3(1, 2, 3)) and rope:GetEndPos():IsEqual(Point3(10, 2, 3))"));
  EXPECT_TRUE(Is("Rope(rope:GetObject()):GetEndPos():GetX() == 10 and not rope:IsNil()"));
  EXPECT_EQ(spRope->GetStartPos(), NiPoint3(1, 2, 3));
  spRope = nullptr;
  // The same script value, made while the rope lived, now answers as a rope of nothing.
  EXPECT_TRUE(Is("rope:IsNil() and rope:GetObject() == nil and rope:GetStartPos():IsZero()"));
  EXPECT_TRUE(Is("Rope(nil):IsNil() and Rope(nil):GetEndPos():IsZero()"));
}

TEST_F(RopeParticleScriptTest, NewParticleOfAnUnknownIdIsAnEmptyParticle) {
  QdParticleMan kMan;
  Hand("man", lua_tinker::Handle<QdParticleMan>{&kMan});
  // An unknown id gives a particle value rather than nil, so a script may call methods on the
  // result without testing it.
  EXPECT_TRUE(Is("ParticleMan(man):NewParticle('no such effect') ~= nil"));
  EXPECT_TRUE(Is("ParticleMan(nil):NewParticle('x') ~= nil and ParticleMan(man):NewParticle(nil) ~= nil"));
  // An empty particle accepts a trigger and answers true, even with no arguments.
  EXPECT_TRUE(Is("Particle(nil):SetTrigger('a', 1, 2) == true and Particle(nil):SetTrigger() == true"));
}

TEST_F(RopeParticleScriptTest, AScriptParticleHoldsItsInstanceUntilCollected) {
  NiPointer<QdParticle> spParticle = new BareParticle;
  const NiPoint3 kAt(4, 5, 6);
  spParticle->SetTranslate(kAt);
  Hand("particle", lwParticle(spParticle));
  // One count is spParticle's, the other the script value's; the temporary passed to Hand is gone
  // by now.
  EXPECT_EQ(spParticle->GetRefCount(), 2u);
  Run("particle:SetVelocity(Point3(1, 1, 1))");
  EXPECT_EQ(spParticle->GetTranslate(), kAt);
  // Clearing the global only makes the value garbage. The full collection runs its clean-up, which
  // gives the count back.
  Run("particle = nil collectgarbage('collect')");
  EXPECT_EQ(spParticle->GetRefCount(), 1u);
}

}  // namespace
