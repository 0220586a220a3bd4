/*
 * Calls the hooks that InstallActionSeams puts into the shared ActionSeams table and looks for the
 * effect at the other end: a chat line, a resource counter, a camera setting, a caster's search
 * area. The fixture saves the table, the report port and the height-adjust setting, swaps in a
 * chat recorder and installs the hooks; afterwards it puts the saved values back. Other shared
 * state, such as the skill services and the target areas, is restored by the tests that change it.
 */
#include <gtest/gtest.h>

#include "client/app/QdClientActionSeams.h"
#include "client/app/QdResourceMonitor.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/skill/SkillGlobals.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/skill/QdSkillTargetMan.h"

namespace {

// The actions' hooks as the program installs them, put back afterwards.
class ActionSeamHooksTest : public ::testing::Test {
 protected:
  // The saving comes before the install, since the install overwrites the table that is being
  // saved.
  void SetUp() override {
    m_kSaved = ActionSeams::Get();
    m_pkSavedReport = Ports().report;
    m_bSavedHeightAdjust = QdCameraMan::Settings().m_bHeightAdjust;
    Ports().report = &m_kChat;
    InstallActionSeams();
  }
  // The resource monitor is emptied rather than restored, so a counter raised here does not carry
  // over into a later count.
  void TearDown() override {
    ActionSeams::Get() = m_kSaved;
    Ports().report = m_pkSavedReport;
    QdCameraMan::Settings().m_bHeightAdjust = m_bSavedHeightAdjust;
    QdResourceMonitor::Instance().Clear();
  }

  // The report port points at this member during a test, and TearDown takes the pointer away
  // before the fixture is destroyed.
  nettest::ChatLineRecorder m_kChat;

 private:
  ActionSeams m_kSaved;
  IDispatchReport* m_pkSavedReport = nullptr;
  bool m_bSavedHeightAdjust = true;
};

}  // namespace

TEST_F(ActionSeamHooksTest, DamageLinesCountersAndTheCameraReachTheirParts) {
  const ActionSeams& kSeams = ActionSeams::Get();
  // Each hook is checked for being filled before it is called, so a missing one ends the test
  // here.
  ASSERT_TRUE(kSeams.addChatLog && kSeams.increaseResourceCounter && kSeams.useCameraHeightAdjust);
  // A line about the player's own unit is marked as his; another is not.
  kSeams.addChatLog(15, L"Boar took 12", true);
  kSeams.addChatLog(15, L"Ann hit Boar", false);
  EXPECT_EQ(m_kChat.lines, (std::vector<std::wstring>{L"15 Boar took 12", L"15 Ann hit Boar"}));
  EXPECT_EQ(m_kChat.alternates, (std::vector<bool>{true, false}));

  // The first increase creates the counter under its name, with count 1 and the type passed along.
  kSeams.increaseResourceCounter("A_HIT", QdResourceMonitor::ACTION);
  QdResourceMonitor::Counter kCounter;
  ASSERT_TRUE(QdResourceMonitor::Instance().GetCounter("A_HIT", kCounter));
  EXPECT_EQ(kCounter.uiCount, 1u);
  EXPECT_EQ(kCounter.eResourceType, QdResourceMonitor::ACTION);

  // Setting it off and then on proves the hook whatever the value was before.
  kSeams.useCameraHeightAdjust(false);
  EXPECT_FALSE(QdCameraMan::Settings().m_bHeightAdjust);
  kSeams.useCameraHeightAdjust(true);
  EXPECT_TRUE(QdCameraMan::Settings().m_bHeightAdjust);
}

TEST_F(ActionSeamHooksTest, WithoutAKeyboardNoKeyIsHeld) {
  const ActionSeams& kSeams = ActionSeams::Get();
  // Of these three, graphicValue is just checked for being filled; the key hooks are asked below.
  ASSERT_TRUE(kSeams.keyIsDown && kSeams.boundKeyDown && kSeams.graphicValue);
  EXPECT_FALSE(ActionSeams::KeyIsDown(1045));
  EXPECT_FALSE(ActionSeams::BoundKeyDown(1123));
}

TEST_F(ActionSeamHooksTest, KeySkillsAndShownSearchesAreTheSkillTreesAndTheCasterAreas) {
  const ActionSeams& kSeams = ActionSeams::Get();
  ASSERT_TRUE(kSeams.keySkillNo && kSeams.skillTreeNode && kSeams.recordSearchArea);
  // A skill without a definition is its own key skill and has no tree node.
  EXPECT_EQ(kSeams.keySkillNo(104000101), 104000101);
  SActionSkillTreeNode kNode;
  EXPECT_FALSE(kSeams.skillTreeNode(104000101, kNode));
  // A fresh caster id ensures that the area found afterwards is the one recorded by this call.
  const Kt::GUID kCaster = Kt::GUID::Create();
  // Of the two points the second, (5, 6, 7), is kept as the area's position, and 80 becomes its
  // range.
  kSeams.recordSearchArea(kCaster, 104000101, 3, NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(5.0f, 6.0f, 7.0f), 80.0f, 20.0f,
                          0.0f);
  const QdSkillTargetMan::stTargetArea* pkArea = g_kSkillTargetMan.FindArea(kCaster);
  ASSERT_NE(pkArea, nullptr);
  EXPECT_EQ(pkArea->m_iSkillNo, 104000101);
  EXPECT_EQ(pkArea->m_kPos, NiPoint3(5.0f, 6.0f, 7.0f));
  EXPECT_FLOAT_EQ(pkArea->m_fRange, 80.0f);
  // The target manager is global and not covered by the fixture, so the entry is removed by hand.
  g_kSkillTargetMan.RemoveCaster(kCaster);
}

// The skill library's cool-time notice, as the program installs the skills'
// services and the actions' hooks: one short chat line of mode 2 with both
// line flags set.
TEST_F(ActionSeamHooksTest, TheSkillsCoolTimeNoticeIsAChatLineWithBothFlags) {
  // The fixture does not save the skill services, so this test keeps its own copy and puts it back
  // after the call.
  const SkillServices kSavedServices = SkillServices::Get();
  InstallSkillServices();
  nettest::ReportLog kReport;
  // This log replaces the fixture's recorder because it also writes down the line flags. The last
  // check confirms that nothing went to the old recorder.
  Ports().report = &kReport;
  ASSERT_TRUE(SkillServices::Get().chatLogText);
  SkillServices::Get().chatLogText(235);
  SkillServices::Get() = kSavedServices;
  // The expected text comes from the same lookup by number, so the test does not depend on its
  // wording.
  const std::wstring& kText = TTW(235);
  ASSERT_EQ(kReport.log.size(), 1u);
  EXPECT_EQ(kReport.log[0], "chat " + std::string(kText.begin(), kText.end()) + "/2 ff");
  EXPECT_TRUE(m_kChat.lines.empty());
}
