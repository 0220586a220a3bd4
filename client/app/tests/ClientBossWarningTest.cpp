// The boss bar's warning asks the actor of the boss's pilot.
#include <gtest/gtest.h>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientOverlayServices.h"

TEST(ClientBossWarningTest, TheWarningFollowsTheActorOfThePilot) {
  QdClientOverlayServices kServices;
  NiPointer<QdActor> spActor = new QdActor;
  auto* pkPilot = new QdPilot;
  pkPilot->SetWorldObject(spActor);
  const Kt::GUID kGuid = Kt::GUID::Create();
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(QdPilotMan::Get().InsertPilot(kGuid, pkPilot));
  g_iUseAddUnitThread = 0;
  EXPECT_TRUE(kServices.CanShowBossWarning(kGuid));
  EXPECT_FALSE(kServices.CanShowBossWarning(Kt::GUID::Create()));  // no pilot
  pkPilot->SetWorldObject(nullptr);
  EXPECT_FALSE(kServices.CanShowBossWarning(kGuid));  // no actor
  EXPECT_TRUE(QdPilotMan::Get().RemovePilot(kGuid));
}
