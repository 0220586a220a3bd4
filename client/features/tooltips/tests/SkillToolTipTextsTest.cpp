#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/SkillToolTipTexts.h"
#include "client/features/tooltips/SkillToolTips.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/skills/CSkillDefMgr.h"


namespace {

using Abils = std::initializer_list<std::pair<int32_t, int32_t>>;

// Skills named by string 500 ("Sword"): 3000 and 3001 two levels of one
// line, 3100 alone, 3200 with three hits, 3300 without a name.
class SkillToolTipTextsTest : public TooltipFormsTest {
 protected:
  SkillToolTipTextsTest()
      : texts_({40102, 40011, 40136, 40137, 799971, 799972, 799973, 231, 1554, 750010, 791611, 40068, 40021,
                4101, 460511, 30002}) {
    texts_.Set(790160, L"#CLASS#|#NAME#|#LEVEL#/#MAX_LEVEL#");
    EXPECT_TRUE(LoadTooltipDefStrings());
    CSkillDefMgr::CONT_ROW rows;
    CSkillDefMgr::CONT_ABIL_ROW abils;
    Add(rows, abils, 3000, 500, {{2080, 1250}});
    Add(rows, abils, 3001, 500, {});
    Add(rows, abils, 3100, 500, {{2081, 700}, {7281, 25}, {5001, 600}, {3681, 1}});
    Add(rows, abils, 3200, 500, {{2091, 3}, {2080, 4500}, {7291, 30}, {2081, 2}, {7281, 90}});
    Add(rows, abils, 3300, 12345, {{2080, 100}});
    rows[tagTBL_KEY<int>(3100)].m130[0] = 77;  // its effect
    Skills().Build(rows, abils);
    TextNumberDisplay().SetVisibleClassNo(false);
  }
  ~SkillToolTipTextsTest() override {
    TextNumberDisplay().SetVisibleClassNo(false);
    SetUIScriptServices(nullptr);
    Skills().Clear();
  }

  static CSkillDefMgr& Skills() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr(); }
  static void Add(CSkillDefMgr::CONT_ROW& rows, CSkillDefMgr::CONT_ABIL_ROW& abils, int32_t skillNo, int32_t nameNo,
                  Abils pairs) {
    tagTblDefSkill& row = rows[tagTBL_KEY<int>(skillNo)];
    row.m0 = skillNo;
    row.m4 = static_cast<uint8_t>(1 + skillNo % 100);  // the level within its line
    row.m5[0] = nameNo;
    row.m77 = 1;        // learned in the first group
    row.m78[0] = 0x4;  // class 2
    row.abilRows[0] = skillNo;
    abils[tagTBL_KEY<int>(skillNo)] = AbilRowOf<tagTblDefSkillAbil>(skillNo, pairs);
  }

  TooltipTestTexts texts_;
};

TEST_F(SkillToolTipTextsTest, DamageLinesSpreadRatesAndAdditionsOverTheHits) {
  const struct {
    int32_t skillNo;
    std::wstring text;
  } cases[] = {
      {3000, L"tt40136 : 12.5%\ntt40011"},
      // 4500 over three hits, the addition 30 too; a magical rate of 2 over
      // three hits is none.
      {3200, L"tt40136 : 15.0% + 10\ntt40011"},
      {3100, L"tt40137 : 7.0% + 25\ntt40011"},
      {3001, L"tt40011"},
      {9999, L""},
  };
  for (const auto& c : cases) {
    std::wstring out;
    AppendSkillDamageText(c.skillNo, out);
    EXPECT_EQ(out, c.text) << c.skillNo;
  }
}

TEST_F(SkillToolTipTextsTest, ChargeSkillTextsNameDescribeAndNote) {
  const struct {
    int32_t skillNo;
    bool debug;
    bool made;
    std::wstring body;
  } cases[] = {
      {3000, false, true, L"tt40102Sword\n\ntt40011tt40136 : 12.5%\ntt40011tt40011"},
      {3000, true, true, L"tt40102Sword\n SkillNo : 3000\n\ntt40011tt40136 : 12.5%\ntt40011tt40011"},
      {3100, false, true,
       L"tt40102Sword\n\ntt40011tt40137 : 7.0% + 25\ntt40011tt40011tt231 : \ntt1554Power\n\ntt750010tt791611"},
      {3300, false, true, L"tt40102Undefined Name\n\ntt40011tt40136 : 1.0%\ntt40011tt40011"},
      {9999, false, false, L""},
  };
  for (const auto& c : cases) {
    TextNumberDisplay().SetVisibleClassNo(c.debug);
    std::wstring body = L"old";
    std::wstring title = L"<";
    EXPECT_EQ(MakeChargeSkillToolTipText(c.skillNo, body, title), c.made) << c.skillNo;
    EXPECT_EQ(body, c.body) << c.skillNo;
    EXPECT_EQ(title, L"<tt799972") << c.skillNo;
  }
}

TEST_F(SkillToolTipTextsTest, LinkCaptionsCountTheLevelsThatFollow) {
  const struct {
    int32_t skillNo, level;
    bool header;
    std::wstring text;
  } cases[] = {
      {3000, 1, false, L"tt30002|Sword|1/2\n"},
      {3100, 4, true, L"tt40068tt40021tt30002|Sword|4/1\n"},  // a lone skill: one level
      {3300, 1, false, L""},                                  // no name
      {3000, 0, false, L""},
      {0, 1, false, L""},
      {9999, 1, false, L""},
  };
  for (const auto& c : cases) {
    std::wstring out;
    MakeSkillLinkText(out, c.skillNo, c.level, c.header);
    EXPECT_EQ(out, c.text) << c.skillNo;
  }
}

TEST_F(SkillToolTipTextsTest, ALinkCaptionTellsThePlayerWhoLacksTheSkill) {
  SkilledPlayer player;
  TooltipTestPlayer services;
  services.player = &player;
  SetUIScriptServices(&services);
  std::wstring out;
  MakeSkillLinkText(out, 3000, 1, false);
  EXPECT_EQ(out, L"tt30002|Sword|1/2\n{C=tt4101/}tt460511tt40011\n");
  player.GetMySkill().AddSkill(3001, 0);  // a higher level of the line counts
  out.clear();
  MakeSkillLinkText(out, 3000, 1, false);
  EXPECT_EQ(out, L"tt30002|Sword|1/2\n");
}

TEST_F(SkillToolTipTextsTest, TheChargeSkillTooltipOpensInTheSkillForm) {
  CallChargeSkillToolTip(9999, POINT2(5, 6));
  EXPECT_EQ(FindShownToolTip(L"ToolTip_Skill"), nullptr);
  CallChargeSkillToolTip(3000, POINT2(5, 6));
  XUI::CXUI_Wnd* form = FindShownToolTip(L"ToolTip_Skill");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Text(), L"tt40102Sword\n\ntt40011tt40136 : 12.5%\ntt40011tt40011");
  const XUI::CXUI_Wnd* box = form->GetControl(L"SFRM_TTEA_BOX");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Text(), L"tt799972");
  EXPECT_EQ(form->Location().x, 5);
}

TEST_F(SkillToolTipTextsTest, TheDebugTooltipsShowTheSkillAndItsEffect) {
  const struct {
    int32_t skillNo;
    bool effectShown;
  } cases[] = {{9999, false}, {3000, false}, {3100, true}};
  for (const auto& c : cases) {
    CallSkillDebugToolTip(c.skillNo, POINT2(7, 8));
    XUI::CXUI_Wnd* skill = FindShownToolTip(L"ToolTip_SkillDebug");
    ASSERT_NE(skill, nullptr) << c.skillNo;
    const std::wstring head = L"SkillNo : " + std::to_wstring(c.skillNo) + L"\n";
    EXPECT_EQ(skill->Text().substr(0, head.size()), head);
    EXPECT_EQ(skill->Text().find(L"ActionName : ") != std::wstring::npos, c.skillNo != 9999) << c.skillNo;
    XUI::CXUI_Wnd* effect = FindShownToolTip(L"ToolTip_EffectDebug");
    EXPECT_EQ(effect != nullptr, c.effectShown) << c.skillNo;
    if (effect != nullptr) EXPECT_EQ(effect->Text(), L"EffectID :77\n") << "an effect without a definition";
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
}

}  // namespace
