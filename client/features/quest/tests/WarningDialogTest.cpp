// An NPC's warning line through the installed NPC seam: the warning window
// opens over the completion notice with the line's text made out for the
// player; a window with a model part needs its model.
#include <gtest/gtest.h>

#include <string>

#include "client/actor/NpcServices.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/tagQuestFullDialogInfo.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Two warning windows that differ in the FRM_MODEL part, which decides whether a model is needed,
// and the completion notice that a warning has to close.
constexpr const char* kWarningLayout = R"(<XUI>
  <FORM ID="FRM_QUEST_WARNING" W="400" H="200">
    <FORM ID="FRM_TEXT" W="300" H="100"/>
  </FORM>
  <FORM ID="FRM_MODEL_WARNING" W="400" H="200">
    <FORM ID="FRM_TEXT" W="300" H="100"/>
    <FORM ID="FRM_MODEL" W="100" H="100"/>
  </FORM>
  <FORM ID="SFRM_QUEST_COMPLETE" W="200" H="50"/>
</XUI>)";

class WarningDialogTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kWarningLayout));
    m_kTexts.SetText(7001, L"Halt, %name%! The gate is closed.");
    g_pkTT = &m_kTexts;
    // The name put in for %name% is reached through the registry's pilot and its unit, so the
    // whole chain is linked before a warning is called.
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    InstallQuest();
  }
  void TearDown() override {
    IPilotRegistry::SetCurrent(nullptr);
    // The seams go back to default-constructed tables, which drops every handler InstallQuest()
    // set.
    NpcServices::Get() = NpcServices();
    Ports() = DispatchPorts();
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  std::wstring Text(const wchar_t* pcWindow) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(pcWindow);
    XUI::CXUI_Wnd* pkText = pkWnd != nullptr ? pkWnd->GetControl(L"FRM_TEXT") : nullptr;
    // "(none)" stands for a missing window or text part, so it cannot be mistaken for a window
    // whose text is empty.
    return pkText != nullptr ? pkText->Text() : L"(none)";
  }
  // An active window may still be closed or hidden, so all three conditions are asked.
  bool IsOpen(const wchar_t* pcWindow) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(pcWindow);
    return pkWnd != nullptr && !pkWnd->IsClosed() && pkWnd->VIsVisible();
  }

  QdTextLookup m_kTexts;
  FakeUnit m_kPlayer{UT_PLAYER, L"Hero"};
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
};

TEST_F(WarningDialogTest, TheNpcsWarningLineOpensTheWindowOverTheCompletionNotice) {
  // The notice must be up beforehand; otherwise the last expectation would hold without the
  // warning having closed anything.
  ASSERT_NE(manager->Activate(L"SFRM_QUEST_COMPLETE", false, L""), nullptr);
  const auto& fnWarning = NpcServices::Get().openWarning;
  ASSERT_TRUE(fnWarning) << "installed";
  tagSayItem kItem;
  kItem.iType = tagSayItem::WARNING;
  kItem.iTextNo = 7001;
  // The line is sent without an actor, and the text is still made out: the player's name comes
  // from the registry.
  fnWarning(nullptr, kItem, L"Guard");
  EXPECT_TRUE(IsOpen(L"FRM_QUEST_WARNING"));
  EXPECT_EQ(Text(L"FRM_QUEST_WARNING"), L"Halt, Hero! The gate is closed.");
  EXPECT_FALSE(IsOpen(L"SFRM_QUEST_COMPLETE"));
}

TEST_F(WarningDialogTest, AWindowWithAModelPartNeedsTheWarningModel) {
  tagQuestFullDialogInfo kRecord;
  kRecord.kText = L"Stay back.";
  kRecord.kFaceID = L"npc_guard";
  // The model part's window under the warning window's name.
  ASSERT_NE(manager->Activate(L"FRM_MODEL_WARNING", false, L"FRM_QUEST_WARNING"), nullptr);
  // False does not mean that nothing happened: the text is already in the window when the model
  // turns out to be missing.
  EXPECT_FALSE(QdQuestMan::Instance().CallWarning(kRecord)) << "no \"QuestWarning\" model";
  EXPECT_EQ(Text(L"FRM_QUEST_WARNING"), L"Stay back.") << "the text is written first";
}

}  // namespace
