#include <gtest/gtest.h>

#include "client/actor/ActorUtilSeams.h"
#include "client/app/QdClientActorUtilSeams.h"
#include "client/app/tests/AppTestSupport.h"
#include "engine/scene/NiNode.h"

// Colour shadows have their particles made by the program, and one that
// did not hang goes to the deletion worker, which lets it go at once while
// it stops: the caller's reference is then the last.
TEST(ActorUtilSeamHooks, ShadowParticlesAndTheirDeletionHaveTheProgramsHooks) {
  // The hooks go back however the test ends.
  struct SKept {
    const ActorUtilSeams kSeams = ActorUtilSeams::Get();
    ~SKept() { ActorUtilSeams::Get() = kSeams; }
  } kKept;
  apptest::StoppedDeletionWorker kStopped;
  InstallActorUtilSeams();
  const ActorUtilSeams& kSeams = ActorUtilSeams::Get();
  EXPECT_TRUE(kSeams.makeParticle);
  ASSERT_TRUE(kSeams.deleteObject);
  NiPointer<NiNode> spShadow = new NiNode;
  kSeams.deleteObject(spShadow);
  EXPECT_EQ(spShadow->GetRefCount(), 1u);
}
