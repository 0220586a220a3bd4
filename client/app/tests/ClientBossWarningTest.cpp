// The boss bar's warning asks the actor of the boss's pilot.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/tests/AppTestSupport.h"

namespace {

// A pilot registered for the test and taken out again, whatever the test's
// outcome.
class ClientBossWarningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      apptest::KeepValue<std::atomic<int32_t>> kThread(g_iUseAddUnitThread);
      g_iUseAddUnitThread = 1;
      m_bRegistered = QdPilotMan::Get().InsertPilot(m_kGuid, m_pkPilot);
    }
    if (!m_bRegistered) delete m_pkPilot;
    ASSERT_TRUE(m_bRegistered);
  }
  void TearDown() override {
    if (!m_bRegistered) return;
    m_pkPilot->SetWorldObject(nullptr);
    QdPilotMan::Get().RemovePilot(m_kGuid);
  }

  const Kt::GUID m_kGuid = Kt::GUID::Create();
  QdPilot* m_pkPilot = new QdPilot;
  bool m_bRegistered = false;
};

}  // namespace

TEST_F(ClientBossWarningTest, TheWarningFollowsTheActorOfThePilot) {
  QdClientOverlayServices kServices;
  NiPointer<QdActor> spActor = new QdActor;
  m_pkPilot->SetWorldObject(spActor);
  EXPECT_TRUE(kServices.CanShowBossWarning(m_kGuid));
  EXPECT_FALSE(kServices.CanShowBossWarning(Kt::GUID::Create()));  // no pilot

  // The definition turns the flag off; its attributes are read before the
  // model this actor lacks.
  NiPointer<QdActor> spQuiet = new QdActor;
  TiXmlDocument kDocument;
  kDocument.Parse("<ACTOR SHOW_WARNING='FALSE'/>");
  spQuiet->ParseXml(kDocument.RootElement());
  ASSERT_FALSE(spQuiet->IsShowWarning());
  m_pkPilot->SetWorldObject(spQuiet);
  EXPECT_FALSE(kServices.CanShowBossWarning(m_kGuid)) << "the actor's flag is off";

  m_pkPilot->SetWorldObject(nullptr);
  EXPECT_FALSE(kServices.CanShowBossWarning(m_kGuid));  // no actor
}
