// The actors' messages and the local player's skills reach their owners in
// the program: interface texts as warning and chat-log lines, the scripts'
// skill answers, the unit's skill state, the cast bar window and the names
// of refused effects.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/SkillFuncSeams.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// Swaps the global text lookup and the chat report for objects the fixture owns, then installs the
// client's actor services. A test can therefore set its own texts and read every reported line
// back from m_kChat.lines.
class ActorSkillHooksTest : public ::testing::Test {
 protected:
  ActorSkillHooksTest() {
    g_pkTT = &m_kTexts;
    Ports().report = &m_kChat;
    InstallClientActorServices();
  }
  // Runs before the members are destroyed, so neither global is left pointing at m_kTexts or
  // m_kChat once they are gone.
  ~ActorSkillHooksTest() override {
    Ports().report = m_pkSavedReport;
    g_pkTT = m_pkSavedTexts;
  }

  // Holds the script state's lock for the whole run. The state must already be open, so a test
  // calls Open() first.
  static void RunScript(const char* pcScript) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(), pcScript);
  }

  // Declared first, so it is built before the constructor body installs the services and is
  // destroyed after the other members.
  apptest::SavedActorHooks m_kSaved;
  QdTextLookup m_kTexts;
  nettest::ChatLineRecorder m_kChat;

 private:
  // These initialisers run before the constructor body, so they still see the earlier globals.
  // Assigning them in the body after the swap would save the fixture's own objects.
  QdTextLookup* m_pkSavedTexts = g_pkTT;
  IDispatchReport* m_pkSavedReport = Ports().report;
};

}  // namespace

TEST_F(ActorSkillHooksTest, ActorMessagesAreInterfaceTextsOnTheWarningLineAndInTheChatLog) {
  m_kTexts.SetText(93, L"%s blocks the skill");
  m_kTexts.SetText(300, L"Not learned yet");
  ActorServices::WarnName(93, L"Stun");
  ActorServices::ChatLog(300);
  ActorServices::Warn(777, 2, false);  // a number without text: an empty line
  // The name replaces %s, and WarnName's defaults supply the 1 and the flag. Text 777 was never
  // set, so nothing stands between the two spaces of the last line.
  EXPECT_EQ(m_kChat.lines,
            (std::vector<std::wstring>{L"warn Stun blocks the skill 1 flag", L"2 Not learned yet", L"warn  2"}));
}

TEST_F(ActorSkillHooksTest, TheScriptsAllowSkillsAndSendTheBeginCast) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  ActorServices& kServices = ActorServices::Get();
  EXPECT_FALSE(kServices.isActivitySkill()) << "the scripts do not say";
  // The function reads the global at each call, so a later script can flip the answer by assigning
  // allowed alone. Each cast appends its number and a semicolon, so a repeated request would show
  // as a second entry.
  RunScript("allowed = true function IsActivitySkill() return allowed end "
            "casts = '' function Net_C_M_REQ_BEGINCAST(skill) casts = casts .. skill .. ';' end");
  EXPECT_TRUE(kServices.isActivitySkill());
  RunScript("allowed = false");
  EXPECT_FALSE(kServices.isActivitySkill());
  kServices.requestBeginCast(109001201);
  {
    // The inner scope gives the lock back before Close(). The string is compared before the pop,
    // while the stack still keeps it alive.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "casts");
    EXPECT_STREQ(lua_tostring(kGuard.GetState(), -1), "109001201;");
    lua_pop(kGuard.GetState(), 1);
  }
  QdScriptState::Instance().Close();
}

TEST_F(ActorSkillHooksTest, CoolAndCastTimesComeFromTheUnitsSkillState) {
  FakeUnit kUnit;
  kUnit.GetSkill().SetCoolTimeAdd(250);
  kUnit.GetSkill().SetCastTimeAdd(-100);
  const uint32_t uiNow = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  kUnit.GetSkill().SetCoolTimeMap({{101000101, uiNow + 90000u}, {0, uiNow + 1500u}});
  const ActorServices& kServices = ActorServices::Get();
  EXPECT_EQ(kServices.extraCoolTime(&kUnit), 250);
  EXPECT_EQ(kServices.extraCastTime(&kUnit), -100);
  // The pairs come back in ascending key order, 0 before 101000101, although the map was written
  // the other way round.
  EXPECT_EQ(kServices.unitCoolTimes(&kUnit),
            (std::vector<std::pair<int32_t, uint32_t>>{{0, uiNow + 1500u}, {101000101, uiNow + 90000u}}));
}

// The cast bar is the window's animated bar started over the cast time;
// a time of 0 closes the window.
TEST_F(ActorSkillHooksTest, TheCastBarWindowRunsOverTheCastTime) {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(apptest::LoadBarWindow(L"SKILL_CASTTIME_BAR"));
  const auto& castBar = ActorServices::Get().castBar;
  castBar(2500);
  XUI::CXUI_Wnd* pkWindow = kWindows.FindActive(L"SKILL_CASTTIME_BAR");
  XUI::CXUI_AniBar* pkBar = apptest::ActiveWindowBar(L"SKILL_CASTTIME_BAR");
  ASSERT_NE(pkBar, nullptr);
  EXPECT_EQ(pkBar->Max(), 2500);
  // Moves the bar off its start, so that the 0 read after the second call proves a restart.
  pkBar->SetNow(900);
  castBar(1200);
  EXPECT_EQ(kWindows.FindActive(L"SKILL_CASTTIME_BAR"), pkWindow) << "the same window";
  EXPECT_EQ(pkBar->Max(), 1200);
  EXPECT_EQ(pkBar->Now(), 0) << "started over";
  castBar(0);
  EXPECT_TRUE(pkWindow->IsClosed());
  castBar(0);  // nothing open: nothing to close
  // Comes after the last use of pkWindow, and clearing the templates keeps this layout from
  // reaching later tests.
  kWindows.ReleaseAllControl();
  kWindows.ClearTemplates();
}

// A frozen actor's action turns idle on its next update through the skill
// scripts' forced change.
TEST_F(ActorSkillHooksTest, FreezingAnActorChangesItsActionThroughTheSkillScripts) {
  const SkillFuncSeams kSaved = SkillFuncSeams::Get();
  std::vector<std::string> kChanges;
  SkillFuncSeams::Get().tryMustChangeActorAction = [&kChanges](IActionActor*, const std::string& kAction) {
    kChanges.push_back(kAction);
  };
  NiPointer<QdActor> spActor = new QdActor;
  spActor->SetFreezeState(true, false, false);
  EXPECT_EQ(kChanges, std::vector<std::string>{"a_idle"});
  // The recorder refers to the local kChanges, so it must be replaced before the test returns.
  SkillFuncSeams::Get() = kSaved;
}
