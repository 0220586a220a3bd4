// The tooltips of a reward item, from its 24-byte entry (item number, seal
// byte at 12, time kind and amount at 16 and 20), and of the event quest
// window's buff (skill 408201), each at the window hovered.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/quest/EventQuestEffectGlobals.h"
#include "client/features/quest/QuestRewardImage.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr int32_t kPotion = 41;
// The number of the text that marks a time limit in the tooltip; it gets a recognisable wording so
// the tests can search for it.
constexpr int32_t kTimeLeftText = 403059;

class QuestRewardToolTipsTest : public ::testing::Test {
 protected:
  // The item definitions, the texts and the script services are ready before SetUp reads any form.
  // EXPECT is used since the ASSERT macros return from the function, which a constructor does not
  // allow.
  QuestRewardToolTipsTest() : m_kTexts({40002, 40011, 4000}) {
    m_kTexts.Set(kTimeLeftText, L"[time left]");
    EXPECT_TRUE(LoadTooltipDefStrings());
    TooltipTestItems kItems;
    kItems.Add(kPotion, 501, 4, {{5014, 20}});  // twenty a stack
    kItems.BuildInto(Defs().GetItemDefMgr());
    m_kServices.player = &m_kPlayer;
    SetUIScriptServices(&m_kServices);
  }
  // The services point at a member of this fixture, so they are unset before the members are
  // destroyed. The definition managers are shared by the process and are emptied for the next
  // suite.
  ~QuestRewardToolTipsTest() override {
    SetUIScriptServices(nullptr);
    Defs().GetItemDefMgr().Clear();
    Defs().GetSkillDefMgr().Clear();
  }
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // TOOLTIP2 is a plain form, as in the program's layouts and the other
    // quest suites; read first, it stays one whichever suite runs first.
    ASSERT_TRUE(Windows().Reader().ParseText(R"(<XUI><FORM ID="TOOLTIP2" W="230" H="30" FONT="TenPixels"/></XUI>)"));
    ASSERT_TRUE(LoadTooltipTestForms());
    ASSERT_TRUE(Windows().Reader().ParseText(R"(<XUI>
      <FORM ID="FRM_REWARD_ICON" X="60" Y="35" W="40" H="40"/>
      <TOOL_TIP ID="ToolTip_Skill" W="230" H="30" FONT="TenPixels"/></XUI>)"));
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
    // The tooltip functions take the hovered window and place the tip by it; the icon's X of 60
    // keeps that place apart from the screen's edge.
    m_pkIcon = Windows().Activate(L"FRM_REWARD_ICON", false, L"");
    ASSERT_NE(m_pkIcon, nullptr);
  }
  // Releases the icon too, so m_pkIcon is valid only between SetUp and here.
  void TearDown() override { Windows().ReleaseAllControl(); }
  static QdControlDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }
  // The entry as the quest dialog writes it: the count and rarity at 4 and
  // 8 are not read.
  void SetEntry(int32_t iItemNo, int32_t iTimeKind, int32_t iTimeAmount) {
    // Starts as all zeros, so the seal byte at 12 stays 0. The item number goes to 0, the time
    // kind to 16 and the amount to 20; the 3 at offset 4 is a count that must make no difference.
    std::array<uint8_t, 24> kEntry{};
    std::memcpy(kEntry.data(), &iItemNo, 4);
    kEntry[4] = 3;
    std::memcpy(kEntry.data() + 16, &iTimeKind, 4);
    std::memcpy(kEntry.data() + 20, &iTimeAmount, 4);
    m_pkIcon->SetCustomData(kEntry.data(), kEntry.size());
  }
  // Takes the first tip down and runs a display pass, so that the next lookup cannot be satisfied
  // by the tip of the earlier call.
  void Reopen() {
    Windows().Close(L"TOOLTIP2");
    Windows().VDisplay();
  }

  TooltipTestTexts m_kTexts;
  FakeUnit m_kPlayer;
  TooltipTestPlayer m_kServices;
  XUI::CXUI_Wnd* m_pkIcon = nullptr;
};

TEST_F(QuestRewardToolTipsTest, ARewardItemsTooltipCarriesItsTimeLimitAtTheIcon) {
  // A time kind of -1 means no limit, whatever the amount; the label must then be absent.
  SetEntry(kPotion, -1, 0);
  OnCallQuestRewardItemToolTip(lwUIWnd(m_pkIcon));
  XUI::CXUI_Wnd* pkTip = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(pkTip, nullptr);
  EXPECT_NE(pkTip->Text().find(L"Épée 漢"), std::wstring::npos) << "the entry's item";
  EXPECT_EQ(pkTip->Text().find(L"[time left]"), std::wstring::npos) << "no time limit";
  EXPECT_EQ(pkTip->Location().x, m_pkIcon->TotalLocation().x);

  Reopen();
  SetEntry(kPotion, 2, 3);  // three days
  OnCallQuestRewardItemToolTip(lwUIWnd(m_pkIcon));
  // Looked up anew, as the pointer from before belongs to the tip that was closed.
  pkTip = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(pkTip, nullptr);
  EXPECT_NE(pkTip->Text().find(L"[time left]"), std::wstring::npos) << pkTip->Text().c_str();
}

// Four ways to have no item: number 0, a number with no definition (only 41 is built), an icon
// without an entry, and no window at all. Nothing closes a tooltip between the calls, so one check
// at the end covers them all.
TEST_F(QuestRewardToolTipsTest, AnEntryNamingNoKnownItemShowsNoTooltip) {
  SetEntry(0, -1, 0);
  OnCallQuestRewardItemToolTip(lwUIWnd(m_pkIcon));
  SetEntry(42, -1, 0);
  OnCallQuestRewardItemToolTip(lwUIWnd(m_pkIcon));
  m_pkIcon->SetCustomData(nullptr, 0);
  OnCallQuestRewardItemToolTip(lwUIWnd(m_pkIcon));
  OnCallQuestRewardItemToolTip(lwUIWnd(nullptr));
  EXPECT_EQ(FindShownToolTip(L"TOOLTIP2"), nullptr);
}

TEST_F(QuestRewardToolTipsTest, TheEventBuffsTooltipNeedsItsSkill) {
  // Called before the skill table is built: a missing definition must lead to no tooltip, not to
  // an empty one.
  EventQuestEffectGlobals::ToolTip_EventTaiwanQuestEffect(lwUIWnd(m_pkIcon));
  EXPECT_EQ(FindShownToolTip(L"ToolTip_Skill"), nullptr) << "no definition of skill 408201";

  CSkillDefMgr::CONT_ROW kRows;
  CSkillDefMgr::CONT_ABIL_ROW kAbils;
  tagTblDefSkill& kRow = kRows[tagTBL_KEY<int>(EventQuestEffectGlobals::kBuffSkillNo)];
  kRow.m0 = EventQuestEffectGlobals::kBuffSkillNo;
  kRow.m4 = 1;
  kRow.m5[0] = 500;
  // From here the same call finds its skill. The destructor clears the table again, so the first
  // half of this test holds on a repeated run as well.
  Defs().GetSkillDefMgr().Build(kRows, kAbils);
  EventQuestEffectGlobals::ToolTip_EventTaiwanQuestEffect(lwUIWnd(m_pkIcon));
  XUI::CXUI_Wnd* pkTip = FindShownToolTip(L"ToolTip_Skill");
  ASSERT_NE(pkTip, nullptr);
  EXPECT_EQ(pkTip->Location().x, m_pkIcon->TotalLocation().x);
}

}  // namespace
