/*
 * Checks the texts that skill tooltips are made of and the forms that show them. The base fixture
 * builds skill and ability rows by hand and loads them into the global skill manager; the derived
 * one adds a player, who takes part only after UsePlayer. Tests either call a function that fills
 * a body and a title, or one that opens a form whose text is then read. Expected strings are
 * compared piece by piece with the rows, and most texts read as "tt" and their number, so "tt2242"
 * is tt224 followed by a 2. Definitions, learned nodes and the class number switch are global, and
 * the base destructor resets them.
 */
#include <gtest/gtest.h>
#include <lua.hpp>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/SkillToolTipTexts.h"
#include "client/features/tooltips/SkillToolTips.h"
#include "client/features/tooltips/TooltipsInstall.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwPoint2.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/Records066To117.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "client/uiscript/IUIChatGuildPort.h"
#include "client/uiscript/UIFeaturePorts.h"


namespace {

using Abils = std::initializer_list<std::pair<int32_t, int32_t>>;

// Skills named by string 500 ("Sword"): 3000 and 3001 two levels of one
// line, 3100 alone, 3200 with three hits, 3300 without a name.
class SkillToolTipTextsTest : public TooltipFormsTest {
 protected:
  SkillToolTipTextsTest()
      : texts_({40102, 40011, 40136, 40137, 799971, 799972, 799973, 231, 1554, 750010, 791611, 40068, 40021,
                4101, 460511, 30002, 224, 40141, 40131, 40133, 512, 40134, 230, 232, 47, 54, 250, 251, 234, 226,
                40130, 40105, 40106, 225, 400823, 40146, 40147, 40148, 40149, 40150}) {
    // The bars keep the fields apart in the expected captions: "tt30002|Sword|1/2" is class, name,
    // level and highest level.
    texts_.Set(790160, L"#CLASS#|#NAME#|#LEVEL#/#MAX_LEVEL#");
    texts_.Set(40151, L"#NUM# targets");
    texts_.Set(40152, L"#NUM# hits");
    EXPECT_TRUE(LoadTooltipDefStrings());
    CSkillDefMgr::CONT_ROW rows;
    CSkillDefMgr::CONT_ABIL_ROW abils;
    // Rates are in hundredths of a percent, so 1250 is shown as 12.5%.
    Add(rows, abils, 3000, 500, {{2080, 1250}});
    Add(rows, abils, 3001, 500, {});
    Add(rows, abils, 3100, 500, {{2081, 700}, {7281, 25}, {5001, 600}, {3681, 1}});
    // 2091 is the number of hits that rates and additions are divided by. 2080 and 7291 are the
    // physical rate and addition, 2081 and 7281 the magical ones.
    Add(rows, abils, 3200, 500, {{2091, 3}, {2080, 4500}, {7291, 30}, {2081, 2}, {7281, 90}});
    // No text has number 12345. A charge skill's tooltip then says "Undefined Name", while a link
    // caption stays empty.
    Add(rows, abils, 3300, 12345, {{2080, 100}});
    rows[tagTBL_KEY<int>(3100)].m130[0] = 77;  // its effect
    // 4000 and 4001 two levels of a skill that needs 3001 and 3000; 4100
    // deals 4000's damage; 4200 a guild skill.
    Add(rows, abils, 4000, 500,
        {{2104, 250}, {255, 4500}, {2091, 3}, {1007, 3}, {3067, 2}, {5001, 600}, {231, 3001}, {232, 3000}});
    // In the tree's texts 255 is the physical rate and 256 the magical one, so 800 here becomes
    // "tt40137 : 8.0%".
    Add(rows, abils, 4001, 500, {{256, 800}});
    // 250 names the skill whose damage is shown. The rate of 100 is there to be ignored: 1.0% in a
    // text would mean that the link was not followed. 7691 and 7701 are the groggy values that the
    // last test hands to the scripts.
    Add(rows, abils, 4100, 500, {{250, 4000}, {255, 100}, {7691, 30}, {7701, 5}});
    Add(rows, abils, 4200, 500, {{2092, 3}});
    // What 4300 to 4302 cost the guild in points: fixed, a rate, only that.
    Add(rows, abils, 4300, 500, {{3504, 40}});
    // A rate of 25000 is shown as 2%: whole percents of 10000 each, with the rest dropped.
    Add(rows, abils, 4301, 500, {{3506, 25000}});
    Add(rows, abils, 4302, 500, {{3507, 1}});
    // 4400 to 4402 limited to weapon kinds: the first and third, the twelfth
    // and a bit past the twelve kinds, the last kind alone.
    Add(rows, abils, 4400, 500, {});
    Add(rows, abils, 4401, 500, {});
    Add(rows, abils, 4402, 500, {});
    // Bit n of the mask is named by text 2001 + n. 0x5 has bits 0 and 2, giving 2001 and 2003;
    // 0x1800 has bits 11 and 12, of which only bit 11 has a kind, giving 2012.
    rows[tagTBL_KEY<int>(4400)].m96[0] = 0x5;
    rows[tagTBL_KEY<int>(4401)].m96[0] = 0x1800;
    rows[tagTBL_KEY<int>(4402)].m96[0] = 0x800;
    // m96[2] ties the levels of one line together. It makes the caption of 3000 say 1/2 and lets
    // the level tooltip of 4000 find 4001.
    for (int32_t line : {3000, 3001}) rows[tagTBL_KEY<int>(line)].m96[2] = 3000;
    tagTblDefSkill& tree = rows[tagTBL_KEY<int>(4000)];
    tree.m94 = 20;         // the level it asks for
    // Times are in milliseconds: 1500 is shown as 1.5 and 2000 as 2, while a time of zero is shown
    // as text 251.
    tree.m114[0] = 1500;   // cool time
    tree.m114[1] = 2000;   // cast time
    tree.m126[1] = 30;     // HP cost
    rows[tagTBL_KEY<int>(4001)].m126[0] = 15;  // MP cost
    // This cost is set on purpose, although the guild skill's tooltip must not show it.
    rows[tagTBL_KEY<int>(4200)].m126[0] = 15;
    rows[tagTBL_KEY<int>(4200)].m114[0] = 2000;
    for (int32_t line : {4000, 4001}) rows[tagTBL_KEY<int>(line)].m96[2] = 4000;
    // The manager is built from the finished rows, so every change to them has to stand above this
    // line.
    Skills().Build(rows, abils);
    TextNumberDisplay().SetVisibleClassNo(false);
  }
  ~SkillToolTipTextsTest() override {
    // The learned nodes were given pointers to skill definitions, so they go before
    // Skills().Clear() takes the definitions away.
    g_kSkillTree.ClearNodes();
    TextNumberDisplay().SetVisibleClassNo(false);
    SetUIScriptServices(nullptr);
    Skills().Clear();
  }

  static const CSkillDef* Def(int32_t skillNo) { return Skills().GetDef(skillNo); }
  static CSkillDefMgr& Skills() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr(); }
  // The skill row and its ability row share the skill's number, and abilRows[0] is the link
  // between them. The level comes from the last two digits plus one: 3000 is level 1, 3001 and
  // 4001 are level 2, and 3100 is level 1 again. New skills must be numbered with that in mind.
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

// For 3200 the physical line is 4500 / 3 = 1500, or 15.0%, plus 30 / 3 = 10. The magical rate is 2
// / 3 = 0, which drops the whole line, so its addition of 90 appears nowhere. A skill without
// damage still adds the closing tt40011; an unknown one adds nothing.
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
    // The old contents show how the two outputs differ: the body is replaced, and emptied for an
    // unknown skill, while the title is added to what is there, even when the function returns
    // false.
    std::wstring body = L"old";
    std::wstring title = L"<";
    EXPECT_EQ(MakeChargeSkillToolTipText(c.skillNo, body, title), c.made) << c.skillNo;
    EXPECT_EQ(body, c.body) << c.skillNo;
    EXPECT_EQ(title, L"<tt799972") << c.skillNo;
  }
}

// The level shown is the one passed in, not held to the line's length, so 4 of a lone skill gives
// 4/1. Level 0, skill 0, an unknown skill and a skill without a name leave the caption empty.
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
  // The note about a skill not learned needs a player to ask. The captions of the test above are
  // made without one and end after the level.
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
  // An unknown skill must open no form. This is tried first, while no earlier tooltip can be
  // mistaken for its own.
  CallChargeSkillToolTip(9999, POINT2(5, 6));
  EXPECT_EQ(FindShownToolTip(L"ToolTip_Skill"), nullptr);
  CallChargeSkillToolTip(3000, POINT2(5, 6));
  XUI::CXUI_Wnd* form = FindShownToolTip(L"ToolTip_Skill");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Text(), L"tt40102Sword\n\ntt40011tt40136 : 12.5%\ntt40011tt40011");
  const XUI::CXUI_Wnd* box = form->GetControl(L"SFRM_TTEA_BOX");
  ASSERT_NE(box, nullptr);
  // The form shows the title in a box of its own, apart from the body.
  EXPECT_EQ(box->Text(), L"tt799972");
  EXPECT_EQ(form->Location().x, 5);
}

TEST_F(SkillToolTipTextsTest, TheDebugTooltipsShowTheSkillAndItsEffect) {
  const struct {
    int32_t skillNo;
    bool effectShown;
  } cases[] = {{9999, false}, {3000, false}, {3100, true}};
  // The skill form opens even for an unknown number and then shows little more than that number.
  // The effect form depends on m130[0], which is set for 3100 alone; its 77 has no definition, so
  // only the number is printed.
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
    // Forms are looked up by name, so those of this case have to be gone before the next one is
    // checked.
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
}

// 4000 in the skill tree's view and in the skill window's, with and without
// a player who falls short of its costs and levels.
const std::wstring kTreeHead = L"tt40102Sword {C=0xFF000000}tt224 1\n\ntt40011";
// The first line comes from ability 2104, where 250 is 2.5%, the second from the HP cost of 30. A
// test below cuts this string after its first line by position, so a change of length there must
// be followed.
const std::wstring kCosts = L"tt40133 : tt512 2.5%\ntt40134 : 30\n";
// 4500 over the three hits of ability 2091 is 1500, or 15.0%.
const std::wstring kDamage = L"tt40136 : 15.0%\n";
const std::wstring kTail = L"tt47 : 1.5tt54\ntt250 : 2tt54\n3 targets\n2 hits\ntt750010\ntt231 : \ntt1554Power";

// Without UsePlayer the same functions run with no player at all, and their texts carry no marks
// for what is lacking.
class SkillSectionsTest : public SkillToolTipTextsTest {
 protected:
  // Ability 1 is set to 10, below the level of 20 that 4000 asks for. The other values leave the
  // player short of both costs of 4000, so each cost line gets its mark in the skill window.
  void UsePlayer() {
    player_.SetAbil(1, 10, false, false);
    player_.SetAbil(101, 10, false, false);
    player_.SetAbil(7003, 100, false, false);
    player_.SetAbil(105, 10, false, false);
    player_.SetAbil(7023, 1000, false, false);
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  SkilledPlayer player_;
  TooltipTestPlayer services_;
};

// No player is installed, so the level line has no mark and the skills that 4000 needs, 3001 and
// 3000, are not listed; the test with a player shows both. For 4100 the 15.0% is the damage of
// 4000, not its own 1.0%.
TEST_F(SkillSectionsTest, TheTreeShowsWhatLearningTheSkillAsks) {
  const struct {
    int32_t skillNo;
    bool debug;
    std::wstring body;
  } cases[] = {
      {4000, false,
       kTreeHead + L"tt40131 : 20\ntt40011" + kCosts + kDamage + L"tt40011tt40011tt230 : 20 tt232\ntt40011" + kTail},
      // The damage is the linked skill's, the times are its own.
      {4100, false, kTreeHead + kDamage + L"tt40011tt40011tt40011tt47 : tt251\n"},
      // A guild skill costs no MP; a whole second has no decimal.
      {4200, true,
       L"tt40102Sword {C=0xFF000000}tt224 1\n tt400823\n SkillNo : 4200\n\ntt40011tt40011tt40011tt40011"
       L"tt47 : 2tt54\n"},
  };
  for (const auto& c : cases) {
    TextNumberDisplay().SetVisibleClassNo(c.debug);
    std::wstring body = L"old";
    std::wstring title;
    EXPECT_TRUE(MakeSkillTreeToolTipText(c.skillNo, body, title)) << c.skillNo;
    EXPECT_EQ(body, c.body) << c.skillNo;
    EXPECT_EQ(title, L"tt40141") << c.skillNo;
  }
  std::wstring body = L"old";
  std::wstring title;
  // An unknown skill returns false and still empties the body, so no old text can be shown for it.
  EXPECT_FALSE(MakeSkillTreeToolTipText(9999, body, title));
  EXPECT_EQ(body, L"");
}

// The player's guild, as far as a guild skill's tooltip asks it: its level.
class GuildOfLevel : public IUIChatGuildPort {
 public:
  explicit GuildOfLevel(int32_t level) : level_(level) {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AnswerGuildRequest(const Kt::GUID&, bool) override {}
  void SendGuildCommand32(int32_t) override {}
  void SendGuildCommand33(const Kt::GUID&) override {}
  int32_t GuildMark() override { return 0; }
  int32_t GuildLevel() override { return level_; }
  Kt::GUID GuildGuid() override { return Kt::GUID(); }
  int64_t PendingRequestAmount() override { return 0; }
  void ClearPendingRequest() override {}
  void RefreshView(int32_t) override {}
  bool SendFriendCommand(int32_t, const Kt::GUID&) override { return false; }

 private:
  int32_t level_;
};

// A skill of the tree tells what it costs the guild in points; a guild
// skill the guild level it needs, marked while the guild is below it.
TEST_F(SkillSectionsTest, GuildPointsAndTheGuildLevelAGuildSkillNeeds) {
  for (int32_t number : {1306, 5061, 5045, 400824}) texts_.Set(number, L"tt" + std::to_wstring(number));
  const struct {
    int32_t skillNo;
    const wchar_t* line;
  } costs[] = {
      {4300, L"tt1306tt5061 : 40tt40011\n"},
      {4301, L"tt1306tt5061 : 2%tt40011\n"},
      {4302, L"tt1306tt5045tt40011\n"},
  };
  for (const auto& c : costs) {
    std::wstring body;
    std::wstring title;
    ASSERT_TRUE(MakeSkillTreeToolTipText(c.skillNo, body, title));
    EXPECT_NE(body.find(c.line), std::wstring::npos) << c.skillNo << ": " << body;
    EXPECT_EQ(body.find(L"tt400824"), std::wstring::npos) << c.skillNo;
  }
  DefTables tables;
  tagTblDefTable085 row;
  row.m0 = 5;
  row.m2[0] = 4200;
  // The needed guild level is read from m0, so the text says 5 although the row's key is 1. m2[0]
  // names the skill that the row is about.
  tabletest::At<85>(tables)[tagTBL_KEY<int>(1)] = row;
  CTableDataManager& tableData = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(tableData, tables));
  const std::wstring needed = L"tt400824 : 5 tt232\ntt40011";
  // 4 and 5 lie on both sides of the limit: a guild exactly at the needed level is enough. Below
  // it the line follows tt225, otherwise tt40011.
  for (const int32_t guildLevel : {4, 5}) {
    GuildOfLevel guild(guildLevel);
    FeaturePorts().chatGuild = &guild;
    std::wstring body;
    std::wstring title;
    ASSERT_TRUE(MakeSkillTreeToolTipText(4200, body, title));
    const std::wstring shown = guildLevel < 5 ? L"tt225" + needed : L"tt40011" + needed;
    EXPECT_NE(body.find(shown), std::wstring::npos) << guildLevel << ": " << body;
    EXPECT_EQ(body.find(L"tt1306"), std::wstring::npos) << "a guild skill costs no guild points here";
    // The guild object lives for one pass of the loop, so the global port lets go of it before the
    // pass ends.
    FeaturePorts().chatGuild = nullptr;
  }
  // The fixture's destructor does not empty the table data, so the test that filled it does.
  tableData.Clear();
}

// The tree and the level tooltip name the weapon kinds a skill is limited
// to, just before its times; the skill window does not.
TEST_F(SkillSectionsTest, TheTreeAndLevelNameTheWeaponKinds) {
  texts_.Set(40132, L"tt40132");
  // Thirteen texts are set for twelve kinds. If the bit past the last kind were shown, it would
  // come out as tt2013, and the check below would find it.
  for (int32_t kind = 2001; kind <= 2013; ++kind) texts_.Set(kind, L"tt" + std::to_wstring(kind));
  const struct {
    int32_t skillNo;
    const wchar_t* line;
  } cases[] = {
      {4400, L"tt40132 : tt2001, tt2003\ntt47 : tt251\n"},
      {4401, L"tt40132 : tt2012\ntt47 : tt251\n"},
      {4402, L"tt40132 : tt2012\ntt47 : tt251\n"},
  };
  for (const auto& c : cases) {
    std::wstring body;
    std::wstring title;
    ASSERT_TRUE(MakeSkillTreeToolTipText(c.skillNo, body, title));
    EXPECT_NE(body.find(c.line), std::wstring::npos) << c.skillNo << ": " << body;
    // The node is made by hand and never enters g_kSkillTree; the level and window functions work
    // from the node they are given.
    const QdSkillTree::stTreeNode node(c.skillNo, c.skillNo, Def(c.skillNo), true);
    ASSERT_TRUE(MakeSkillLevelToolTipText(node, body, false, title));
    EXPECT_NE(body.find(c.line), std::wstring::npos) << c.skillNo << ": " << body;
    EXPECT_EQ(body.find(L"tt2013"), std::wstring::npos) << c.skillNo;
    ASSERT_TRUE(MakeSkillToolTipText(node, body, title, 0, false, false));
    EXPECT_EQ(body.find(L"tt40132"), std::wstring::npos) << c.skillNo << ": " << body;
  }
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeSkillTreeToolTipText(4000, body, title));
  EXPECT_EQ(body.find(L"tt40132"), std::wstring::npos) << "a skill for every weapon names none";
}

TEST_F(SkillSectionsTest, ThePlayerIsToldWhatHeLacks) {
  UsePlayer();
  // Only 3000 is learned, while 4000 needs 3001 and 3000. The first is therefore marked tt40105
  // and the second tt40106.
  g_kSkillTree.AddLearnedNode(3000, Def(3000));
  g_kSkillTree.AddLearnedNode(4000, Def(4000));
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeSkillTreeToolTipText(4000, body, title));
  // 3001 is a level above the one learned, 3000 is learned.
  EXPECT_EQ(body, kTreeHead + L"tt40130 : tt40105Sword tt2242, tt40106Sword tt2241\ntt40011tt40131 : tt4010520\ntt40011" +
                      kCosts + kDamage + L"tt40011tt40011tt225tt230 : 20 tt232\ntt40011" + kTail);
  // The same shortage is marked in different places. The tree marks needed skills and levels but
  // leaves the costs unmarked; the window marks the costs and lists no needs. "tt4010520" above is
  // the mark tt40105 followed by the level 20.
  const QdSkillTree::stTreeNode node(4000, 4000, Def(4000), true);
  ASSERT_TRUE(MakeSkillToolTipText(node, body, title, 0, false, false));
  EXPECT_EQ(body, L"tt40102Sword tt224 1\n\ntt40011tt40105tt40133 : tt512 2.5%\ntt40011tt225tt40134 : 30\ntt40011" +
                      kDamage + kTail);
}

// Plain drops the title and the tt40133 cost line only; the HP cost of 30 stays in both cases.
TEST_F(SkillSectionsTest, TheSkillWindowLeavesCostsAndTitleOutWhenPlain) {
  const QdSkillTree::stTreeNode node(4000, 4000, Def(4000), true);
  const struct {
    bool plain;
    std::wstring body, title;
  } cases[] = {
      {false, L"tt40102Sword tt224 1\n\ntt40011tt40133 : tt512 2.5%\ntt40011tt40134 : 30\ntt40011" + kDamage + kTail,
       L"tt40141"},
      {true, L"tt40102Sword tt224 1\n\ntt40011tt40134 : 30\ntt40011" + kDamage + kTail, L""},
  };
  for (const auto& c : cases) {
    std::wstring body;
    std::wstring title;
    EXPECT_TRUE(MakeSkillToolTipText(node, body, title, 0, c.plain, false)) << c.plain;
    EXPECT_EQ(body, c.body) << c.plain;
    EXPECT_EQ(title, c.title) << c.plain;
  }
  // A number given shows that skill instead of the node's.
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeSkillToolTipText(node, body, title, 4001, true, false));
  // Twenty characters reach just as far as the level digit. The 2 shows that 4001 was taken and
  // not the node's own 4000.
  EXPECT_EQ(body.substr(0, 20), L"tt40102Sword tt224 2");
  EXPECT_FALSE(MakeSkillToolTipText(node, body, title, 9999, true, false));
  EXPECT_EQ(body, L"");
  // A node without a definition, and with no number given in its place, has nothing to show.
  const QdSkillTree::stTreeNode empty(4000, 4000, nullptr, false);
  EXPECT_FALSE(MakeSkillToolTipText(empty, body, title, 0, false, false));
}

// 4001 follows 4000 after three line ends, under a heading of its own with tt234. Its 15 is the
// cost in m126[0] and its 8.0% the rate of 800. 4100 has no further level and ends after its own
// text. 9999 gives a node with a null definition, for which no form opens.
TEST_F(SkillSectionsTest, TheLevelTooltipShowsTheNextLevelBeneath) {
  const std::wstring current =
      kTreeHead + kCosts + kDamage + L"tt40011tt40011tt230 : 20 tt232\ntt40011" + kTail;
  const std::wstring next = L"tt234Sword {C=0xFF000000}tt224 2\n\ntt226tt40133 : 15\ntt40137 : 8.0%\n"
                            L"tt40011tt226tt226tt47 : tt251\n";
  const struct {
    int32_t skillNo;
    bool shown;
    std::wstring body;
  } cases[] = {
      {4000, true, current + L"\n\n\n" + next},
      {4100, true, kTreeHead + kDamage + L"tt40011tt40011tt40011tt47 : tt251\n"},  // the last level alone
      {9999, false, L""},
  };
  for (const auto& c : cases) {
    const QdSkillTree::stTreeNode node(c.skillNo, c.skillNo, Def(c.skillNo), true);
    CallSkillLevelToolTip(node, POINT2(3, 4));
    XUI::CXUI_Wnd* form = FindShownToolTip(L"ToolTip_Skill");
    ASSERT_EQ(form != nullptr, c.shown) << c.skillNo;
    if (form == nullptr) continue;
    EXPECT_EQ(form->Text(), c.body) << c.skillNo;
    const XUI::CXUI_Wnd* box = form->GetControl(L"SFRM_TTEA_BOX");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Text(), L"tt40141") << "the next level adds no title";
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
}

// The script's quick skill and an effect icon show the player's node of the
// skill; a skill without a node shows as the tree does, an effect of another
// skill plainly.
TEST_F(SkillSectionsTest, QuickSlotsAndEffectsShowThePlayersNode) {
  g_kSkillTree.AddLearnedNode(4000, Def(4000));
  InstallTooltips();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  lwPoint2::RegisterWrapper(L);
  RunScriptRegistrations(L);
  const auto Shown = []() {
    const XUI::CXUI_Wnd* form = FindShownToolTip(L"ToolTip_Skill");
    const std::wstring text = form != nullptr ? form->Text() : L"<none>";
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    return text;
  };
  // The window writes the same two cost lines as the tree but puts tt40011 after each. The first
  // line, "tt40133 : tt512 2.5%" with its line end, is 21 characters long, which is where the
  // string is cut.
  const std::wstring node = L"tt40102Sword tt224 1\n\ntt40011" + kCosts.substr(0, 21) + L"tt40011" +
                            kCosts.substr(21) + L"tt40011" + kDamage + kTail;
  // luaL_dostring returns 0 on success; otherwise the error message is on top of the stack and is
  // printed with the failure. Point2 is known to the script through the wrapper registered above.
  ASSERT_EQ(luaL_dostring(L, "CallQuickSkillToolTip(4000, Point2(3, 4))"), 0) << lua_tostring(L, -1);
  EXPECT_EQ(Shown(), node);
  ASSERT_EQ(luaL_dostring(L, "CallQuickSkillToolTip(4100, Point2(3, 4))"), 0) << lua_tostring(L, -1);
  EXPECT_EQ(Shown(), kTreeHead + kDamage + L"tt40011tt40011tt40011tt47 : tt251\n") << "no node";
  lua_close(L);

  CallEffectSkillToolTip(4000, POINT2(3, 4));
  EXPECT_EQ(Shown(), node);
  CallEffectSkillToolTip(4200, POINT2(3, 4));
  EXPECT_EQ(Shown(), L"tt40102Sword tt224 1\n\ntt40011tt40011tt47 : 2tt54\n") << "plainly";
  CallEffectSkillToolTip(9999, POINT2(3, 4));
  EXPECT_EQ(Shown(), L"<none>");
  // Without a learned node this call opens nothing, unlike the quick slot, which falls back to the
  // tree's text, and the effect icon, which shows the skill plainly.
  CallSkillNodeToolTip(4000, POINT2(3, 4));
  EXPECT_EQ(Shown(), node) << "a copied skill icon of the player's";
  CallSkillNodeToolTip(4100, POINT2(3, 4));
  EXPECT_EQ(Shown(), L"<none>") << "a copied skill icon the player has no node of";
}

// The level tooltip asks the game's scripts for the groggy levels of the
// skill's groggy values; a level of 0 is left out and the next takes its
// number.
TEST_F(SkillSectionsTest, TheLevelTooltipAsksTheScriptsForGroggyLevels) {
  QdScriptState& scripts = QdScriptState::Instance();
  ASSERT_EQ(scripts.Open(), 0);
  // A failed ASSERT returns from the test body at once; the destructor closes the global script
  // state on that path too.
  struct Closer {
    ~Closer() { QdScriptState::Instance().Close(); }
  } closer;
  {
    // The inner block gives the lock back before the tooltip code below asks the same script
    // state.
    QdScriptState::Lock guard(scripts);
    // The first function always answers 0 and the second returns its argument. Of the two values
    // of 4100 only the 5 of ability 7701 is left, and its line is numbered 1, not 2: "tt40146 1 :
    // tt40148 tt2245" ends in tt224 and the level 5.
    ASSERT_EQ(luaL_dostring(guard.GetState(),
                            "function GetGroggyAccPointLv(v) return 0 end function GetGroggyRelaxRateLv(v) return v end"),
              0);
  }
  const QdSkillTree::stTreeNode node(4100, 4100, Def(4100), true);
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeSkillLevelToolTipText(node, body, false, title));
  // With no script state open the level tooltip of 4100 has no groggy line, as the test of the
  // next level shows.
  EXPECT_EQ(body, kTreeHead + kDamage + L"tt40011tt40011tt40150tt40146 1 : tt40148 tt2245\ntt40011tt40011tt47 : tt251\n");
  ASSERT_TRUE(MakeSkillTreeToolTipText(4100, body, title));
  EXPECT_EQ(body.find(L"tt40150"), std::wstring::npos) << "the tree shows no groggy levels";
}

}  // namespace
