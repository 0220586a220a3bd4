#include <gtest/gtest.h>

#include "client/actor/ActorUtilSeams.h"
#include "client/app/QdClientActorUtilSeams.h"
#include "client/app/QdClientWorkerThread.h"
#include "engine/scene/NiNode.h"

// Colour shadows have their particles made by the program, and one that
// did not hang goes to the deletion worker, which lets it go at once while
// it stops: the caller's reference is then the last.
TEST(ActorUtilSeamHooks, ShadowParticlesAndTheirDeletionHaveTheProgramsHooks) {
  QdClientWorkerThread& kWorker = QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY);
  // The hooks and the worker go back however the test ends.
  struct SKept {
    QdClientWorkerThread& kWorker;
    const ActorUtilSeams kSeams = ActorUtilSeams::Get();
    const bool bWasStopped = kWorker.IsStopped();
    ~SKept() {
      kWorker.SetStop(bWasStopped);
      ActorUtilSeams::Get() = kSeams;
    }
  } kKept{kWorker};
  kWorker.SetStop(true);
  InstallActorUtilSeams();
  const ActorUtilSeams& kSeams = ActorUtilSeams::Get();
  EXPECT_TRUE(kSeams.makeParticle);
  ASSERT_TRUE(kSeams.deleteObject);
  NiPointer<NiNode> spShadow = new NiNode;
  kSeams.deleteObject(spShadow);
  EXPECT_EQ(spShadow->GetRefCount(), 1u);
}
