// The defence skill icon's tooltip text: its sections for the current and
// the next level, priced by the guardian the icon belongs to.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "client/features/mission/MissionBoxPort.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/GuardianDefsFixture.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/EffectDefRows.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

using missiontest::GuardianDefsFixture;
using Abils = std::initializer_list<std::pair<int32_t, int32_t>>;

class SkillTipServices : public QdUIScriptServices {
 public:
  SkillTipServices() { SetUIScriptServices(this); }
  ~SkillTipServices() override { SetUIScriptServices(nullptr); }
  CUnit* PlayerUnit() override { return unit; }
  bool VisibleClassNo() override { return debug; }
  CUnit* unit = nullptr;
  bool debug = false;
};

// Stone's guardian skill 30803 at level 2 and its next level 30804, which
// has no name and is passive; the team holds 10 points.
class DefenceSkillToolTipTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(defs.Install());
    for (int32_t iNo : {40102, 234, 224, 40141, 401140, 401143, 401144, 40011, 226, 40131, 40105, 40133, 512,
                        1306, 5061, 40134, 40136, 225, 230, 232, 250, 54, 40135, 90002, 40050, 40130, 40106,
                        40132, 2001, 2003, 2012, 2013}) {
      texts.SetText(iNo, L"tt" + std::to_wstring(iNo));
    }
    CSkillDefMgr::CONT_ROW kRows;
    CSkillDefMgr::CONT_ABIL_ROW kAbils;
    tagTblDefSkill& kSkill = Add(kRows, kAbils, GuardianDefsFixture::kGuardianSkill,
                                 {{2028, 5}, {2104, 250}, {3506, 30000}, {255, 4500}, {2091, 3}, {7291, 30},
                                  {5001, 97003}});
    kSkill.m4 = 2;
    kSkill.m5[0] = 97001;
    kSkill.m77 = 1;
    kSkill.m94 = 20;          // the level it asks for
    kSkill.m114[1] = 1500;    // ability 2012
    kSkill.m126[1] = 15;      // value B
    kSkill.m130[0] = GuardianDefsFixture::kGuardianSkillEffect;
    tagTblDefSkill& kNext = Add(kRows, kAbils, GuardianDefsFixture::kGuardianSkill + 1, {{3420, 1}});
    kNext.m77 = 3;
    // The line 5000 and 5001 "Stone Guard", and 30900 asking for both.
    for (const int32_t iLine : {5000, 5001}) {
      tagTblDefSkill& kLine = Add(kRows, kAbils, iLine, {});
      kLine.m5[0] = 97001;
      kLine.m96[2] = 5000;
    }
    Add(kRows, kAbils, kAskingSkill, {{231, 5000}, {233, 5001}}).m96[2] = kAskingSkill;
    // Weapon kinds 0, 2 and 11, and bit 12, which names none.
    Add(kRows, kAbils, kWeaponSkill, {}).m96[0] = 0x1805;
    QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
    kDefs.GetSkillDefMgr().Build(kRows, kAbils);
    UnitEffectDefRows kEffects;
    kEffects.Add(GuardianDefsFixture::kGuardianSkillEffect, 1, {{5020, 1}});
    kEffects.Add(GuardianDefsFixture::kGuardianSkill, 1, {});
    kDefs.GetEffectDefMgr().Build(kEffects.rows, kEffects.abilRows);
    me->unit.SetClassOrLevelRaw(1, 10);
    services.unit = &me->unit;
    g_kSkillTree.SetRemainSkillPoint(0);
    ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(10));
  }
  void TearDown() override {
    g_kSkillTree.ClearNodes();
    defs.Remove();
    MissionTest::TearDown();
  }
  static tagTblDefSkill& Add(CSkillDefMgr::CONT_ROW& kRows, CSkillDefMgr::CONT_ABIL_ROW& kAbils, int32_t iSkillNo,
                             Abils kPairs) {
    tagTblDefSkill& kRow = kRows[tagTBL_KEY<int>(iSkillNo)];
    kRow.m0 = iSkillNo;
    kRow.abilRows[0] = iSkillNo;
    kAbils[tagTBL_KEY<int>(iSkillNo)] = AbilRowOf<tagTblDefSkillAbil>(iSkillNo, kPairs);
    return kRow;
  }
  static constexpr int32_t kAskingSkill = 30900;
  static constexpr int32_t kWeaponSkill = 30950;
  GuardianDefsFixture defs;
  SkillTipServices services;
};

TEST_F(DefenceSkillToolTipTest, TheCurrentLevelShowsEverySectionItHas) {
  std::wstring kText = L"old", kKind;
  ASSERT_TRUE(QdMissionMgr::Instance().MakeSkillToolTip(GuardianDefsFixture::kStoneKey,
                                                        GuardianDefsFixture::kGuardianSkill, kText, kKind, false));
  EXPECT_EQ(kText,
            L"tt40102Stone Guard {C=0xFF000000}tt224 2"
            L"\n\ntt401144tt40114020\n\ntt40011"  // 10 points short of Stone's price 20
            L"tt40011"                             // no skills asked for first
            L"tt40131 : tt40105" L"5\n" L"tt40011"
            L"tt40133 : tt512 2%\n"
            L"tt1306tt5061 : 3%tt40011\n"
            L"tt40134 : 15\n"
            L"tt40136 : 15.0% + 10\n"  // 4500 and 30 over three hits
            L"tt40011tt40011"
            L"tt225tt230 : 20 tt232\n" L"tt40011"  // level 10 below 20
            L"tt250 : 1.5tt54\n"
            L"tt40135 : 3tt90002\n\n"
            L"tt40050tt226Guards the gate");
  EXPECT_EQ(kKind, L"tt40141");
  services.debug = true;
  ASSERT_TRUE(QdMissionMgr::Instance().MakeSkillToolTip(GuardianDefsFixture::kStoneKey,
                                                        GuardianDefsFixture::kGuardianSkill, kText, kKind, false));
  EXPECT_NE(kText.find(L"tt224 2\n SkillNo : 30803\n\ntt401144"), std::wstring::npos)
      << "the number follows the name line";
}

// A skill asking for weapon kinds names each of the twelve by its text
// after the level section, for either level; bits past them name none.
TEST_F(DefenceSkillToolTipTest, TheWeaponKindsOfTheMaskFollowTheLevelSection) {
  for (const bool next : {false, true}) {
    std::wstring kText, kKind;
    ASSERT_TRUE(QdMissionMgr::Instance().MakeSkillToolTip(GuardianDefsFixture::kStoneKey,
                                                          kWeaponSkill - (next ? 1 : 0), kText, kKind, next));
    const std::wstring kEnd = next ? L"tt226" : L"tt40011";
    const std::wstring kTail = kEnd + L"tt40132 : tt2001, tt2003, tt2012\n";
    ASSERT_GE(kText.size(), kTail.size()) << next;
    EXPECT_EQ(kText.substr(kText.size() - kTail.size()), kTail) << next;
    EXPECT_EQ(kText.find(L"tt2013"), std::wstring::npos) << next;
  }
}

// The next level ends its sections with text 226, leaves the kind line
// alone and is priced as a skill of its own (word 4 of its row).
TEST_F(DefenceSkillToolTipTest, TheNextLevelIsTheFollowingSkillWithItsOwnEnds) {
  std::wstring kText, kKind = L"kept";
  ASSERT_TRUE(QdMissionMgr::Instance().MakeSkillToolTip(GuardianDefsFixture::kStoneKey,
                                                        GuardianDefsFixture::kGuardianSkill, kText, kKind, true));
  EXPECT_EQ(kText, L"tt234Undefined Name\n\ntt401144tt40114050\n\ntt226tt40011tt226tt226");
  EXPECT_EQ(kKind, L"kept");
}

// The icon's tooltip: the current level above the next, in the skill form.
TEST_F(DefenceSkillToolTipTest, TheIconsTooltipShowsBothLevelsInTheSkillForm) {
  // Tooltips live in the program's own window manager; other tests know the
  // skill form by this same template.
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(kWindows.Reader().ParseText("<XUI><FORM ID=\"ToolTip_Skill\" W=\"100\" H=\"100\"/></XUI>"));
  const auto Shown = [&kWindows]() -> XUI::CXUI_Wnd* {
    XUI::CXUI_Wnd* pkTip = kWindows.FindOpen(L"ToolTip_Skill");
    return pkTip != nullptr && !pkTip->IsClosed() ? pkTip : nullptr;
  };
  MissionBoxPort kPort;
  kPort.ShowDefenceSkillToolTip(GuardianDefsFixture::kStoneKey, 777, POINT2(40, 50));
  EXPECT_EQ(Shown(), nullptr) << "no skill, no text";
  kPort.ShowDefenceSkillToolTip(GuardianDefsFixture::kStoneKey, GuardianDefsFixture::kGuardianSkill, POINT2(40, 50));
  XUI::CXUI_Wnd* pkTip = Shown();
  ASSERT_NE(pkTip, nullptr);
  const std::wstring& kText = pkTip->Text();
  EXPECT_EQ(kText.rfind(L"tt40102Stone Guard", 0), 0u);
  const std::wstring kJoin = L"Guards the gate\n\n\n";
  const std::wstring kNext = L"tt234Undefined Name\n\ntt401144tt40114050\n\ntt226tt40011tt226tt226";
  ASSERT_GE(kText.size(), kJoin.size() + kNext.size());
  EXPECT_EQ(kText.substr(kText.size() - kJoin.size() - kNext.size()), kJoin + kNext) << "the next level beneath";
  EXPECT_EQ(pkTip->Location().x, 40);
  kWindows.CloseAll();
  kWindows.VDisplay();
}

// With the skill in the player's tree, the skills it asks for first, each
// met when the player's node of its line is learned at that level.
TEST_F(DefenceSkillToolTipTest, TheSkillsAskedForFirstAreMarkedMetOrNot) {
  CSkillDefMgr& kSkills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  g_kSkillTree.AddLearnedNode(5000, kSkills.GetDef(5000));
  g_kSkillTree.AddLearnedNode(kAskingSkill, kSkills.GetDef(kAskingSkill));
  std::wstring kText, kKind;
  ASSERT_TRUE(QdMissionMgr::Instance().MakeSkillToolTip(0, kAskingSkill, kText, kKind, false));
  const std::wstring kNeeds = L"tt40011tt40130 : tt40106Stone Guard tt2241, tt40105Stone Guard tt2242\ntt40011";
  EXPECT_NE(kText.find(L"\n\n" + kNeeds + L"tt40011tt40011tt40011"), std::wstring::npos) << "5000 is learned, 5001 not";
  g_kSkillTree.ClearNodes();
  ASSERT_TRUE(QdMissionMgr::Instance().MakeSkillToolTip(0, kAskingSkill, kText, kKind, false));
  EXPECT_EQ(kText.find(L"tt40130"), std::wstring::npos) << "not in the tree: no list";
}

TEST_F(DefenceSkillToolTipTest, ASkillWithoutADefinitionMakesNoText) {
  const struct {
    int32_t iSkillNo;
    bool bNext;
  } kCases[] = {{GuardianDefsFixture::kGuardianSkill + 1, true}, {777, false}, {INT_MAX, true}};
  for (const auto& kCase : kCases) {
    std::wstring kText = L"old", kKind;
    EXPECT_FALSE(QdMissionMgr::Instance().MakeSkillToolTip(GuardianDefsFixture::kStoneKey, kCase.iSkillNo, kText,
                                                           kKind, kCase.bNext))
        << kCase.iSkillNo;
    EXPECT_EQ(kText, L"") << kCase.iSkillNo;
  }
}

}  // namespace
