// The skill library's services in the running client reach the full actor:
// its looking direction, its unit's caller and effects, its trails and
// weapon models; the movement direction goes through the pilot registry.
#include <gtest/gtest.h>

#include <memory>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/skill/SkillGlobals.h"
#include "client/script/skill/SkillServices.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

class SkillServicesInstallTest : public ::testing::Test {
 protected:
  SkillServicesInstallTest() {
    InstallSkillServices();
    m_spPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, Kt::GUID::Create()));
    m_spActor->SetPilot(m_spPilot.get());
    m_spPilot->SetWorldObject(m_spActor);
  }
  ~SkillServicesInstallTest() override {
    m_spActor->SetPilot(nullptr);
    m_spPilot.reset();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    SkillServices::Get() = m_kSaved;
  }

  SkillServices m_kSaved = SkillServices::Get();
  std::unique_ptr<QdPilot> m_spPilot = std::make_unique<QdPilot>();
  NiPointer<QdActor> m_spActor = new QdActor;
};

}  // namespace

TEST_F(SkillServicesInstallTest, ActorsTurnTakeTheirCallerAndTellTheirEffects) {
  const SkillServices& kServices = SkillServices::Get();
  // The front is along the path normal, the back against it.
  m_spActor->SetPathNormal(NiPoint3(0.0f, 1.0f, 0.0f));
  m_spActor->SetLockBidirection(false);
  kServices.seeFront(m_spActor, false);
  EXPECT_EQ(m_spActor->GetLookingDir(), NiPoint3(0.0f, 1.0f, 0.0f));
  kServices.seeFront(m_spActor, true);
  EXPECT_EQ(m_spActor->GetLookingDir(), NiPoint3(0.0f, -1.0f, 0.0f));
  const Kt::GUID kCaller = Kt::GUID::Create();
  kServices.setCaller(m_spActor, kCaller);
  EXPECT_EQ(m_spPilot->GetUnit()->GetCaller(), kCaller);
  EXPECT_FALSE(kServices.hasEffect(m_spActor, 100001901));
  // Without an actor nothing is done and nothing is had.
  kServices.seeFront(nullptr, true);
  kServices.setCaller(nullptr, kCaller);
  EXPECT_FALSE(kServices.hasEffect(nullptr, 100001901));
  kServices.clearActionState(m_spActor);
  kServices.endTrail(m_spActor, 0);
  kServices.restoreItemModel(nullptr, 64);
  kServices.broadcastMoveDirection(4);  // no player pilot: nothing sent
}

// A cast's hand shows at once; without a world it is not added.
TEST_F(SkillServicesInstallTest, ASkillActorLosesItsSmoothShow) {
  ASSERT_GT(m_spActor->UseSmoothShow(), 0.0f);
  EXPECT_FALSE(SkillServices::Get().addObjectToWorld(Kt::GUID::Create(), m_spActor, NiPoint3(1.0f, 2.0f, 3.0f), 6));
  EXPECT_EQ(m_spActor->UseSmoothShow(), 0.0f);
  EXPECT_FALSE(SkillServices::Get().addObjectToWorld(Kt::GUID::Create(), nullptr, NiPoint3(0.0f, 0.0f, 0.0f), 6));
}

// A skill in its cool time tells so in chat mode 2 with both line flags set.
TEST_F(SkillServicesInstallTest, TheCoolTimeNoticeIsAChatLineWithBothFlags) {
  nettest::ReportLog report;
  IDispatchReport* const kept = Ports().report;
  Ports().report = &report;
  SkillServices::Get().chatLogText(235);
  Ports().report = kept;
  const std::wstring& text = TTW(235);
  ASSERT_EQ(report.log.size(), 1u);
  EXPECT_EQ(report.log[0], "chat " + std::string(text.begin(), text.end()) + "/2 ff");
}
