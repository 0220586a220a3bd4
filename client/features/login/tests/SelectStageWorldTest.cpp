// The stage's view of the client: map names, the name filters, the element
// of a character and the jumping event, over the client's own registries.
#include <gtest/gtest.h>

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/login/SelectStageWorld.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace logintest {
namespace {

class SelectStageWorldTest : public LoginTest {
 protected:
  void TearDown() override {
    QdCilentFilterString::Instance() = QdCilentFilterString();
    Kt::TSingleton<Kt::QdUnicodeFilter>::Instance() = Kt::QdUnicodeFilter();
    Pilots().SetJumpingEvent(0, 0);
    Pilots().NotUseJumpingEvent(false);
    Pilots().ClearAllPilots();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    LoginTest::TearDown();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  SelectStageWorld m_kStageWorld;
};

TEST_F(SelectStageWorldTest, TheFirstThreeMapsAreNamedByTexts) {
  Texts({113, 114, 115});
  EXPECT_EQ(m_kStageWorld.MapName(1), L"T113");
  EXPECT_EQ(m_kStageWorld.MapName(3), L"T115");
  EXPECT_EQ(m_kStageWorld.MapName(4), L"");  // no map table row
}

TEST_F(SelectStageWorldTest, ANameIsRefusedForABadWordOrABlockedCharacter) {
  QdCilentFilterString::Instance().AddBadWord(L"ugly");
  Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().AddRange(0x1, true, u'#', u'#');
  EXPECT_FALSE(m_kStageWorld.IsNameFiltered(L"Nice"));
  EXPECT_TRUE(m_kStageWorld.IsNameFiltered(L"ugly"));
  EXPECT_TRUE(m_kStageWorld.IsNameFiltered(L"Ni#ce"));
}

TEST_F(SelectStageWorldTest, TheElementIsThePilotsAbility) {
  const Kt::GUID kGuid = FilledGuid(0x31);
  auto* pkPilot = new QdPilot;
  pkPilot->SetUnit(kGuid, 1, 2, 1, 1);
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(Pilots().InsertPilot(kGuid, pkPilot));
  g_iUseAddUnitThread = 0;
  m_kStageWorld.SetElement(kGuid, 4);
  SSelectCharacter kCharacter;
  ASSERT_TRUE(m_kStageWorld.FindCharacter(kGuid, kCharacter));
  EXPECT_EQ(kCharacter.iElement, 4);
  EXPECT_TRUE(kCharacter.bPlayer);
}

TEST_F(SelectStageWorldTest, AJumpingEventCountsOnlyWhenItIsToBeUsed) {
  int32_t iEventNo = -1;
  int32_t iClass = -1;
  Pilots().SetJumpingEvent(12, 3);
  EXPECT_FALSE(m_kStageWorld.JumpingEvent(iEventNo, iClass));
  Pilots().NotUseJumpingEvent(true);
  ASSERT_TRUE(m_kStageWorld.JumpingEvent(iEventNo, iClass));
  EXPECT_EQ(iEventNo, 12);
  EXPECT_EQ(iClass, 0);  // no class picked
}

}  // namespace
}  // namespace logintest
