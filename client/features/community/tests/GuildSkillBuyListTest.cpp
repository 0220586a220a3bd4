// The guild skill purchase list from the guild skill table, and the
// single-icon result window.
#include "client/features/community/GuildSkillBuyList.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/features/community/GuildSkillWindow.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Draws the guild skill purchase list, the single-icon result window and the guild skill window
// from a small layout and reads their controls back. The fixture fills the shared tables and skill
// definitions, lets the player learn three skills and gives him a guild of level 3. The tests then
// either call the drawing functions themselves or hand raw answers to the guild manager, which
// redraws the open windows. Tables, definitions and the guild sit in singletons, so the tear-down
// has to empty them before the next test.
constexpr const char* kSkillLayout = R"(<XUI>
  <FORM ID="SKILL_ITEM" W="200" H="20"><FORM ID="FRM_NAME" W="50" H="10"/><FORM ID="FRM_GOLD" W="20" H="10"/>
    <FORM ID="FRM_SILVER" W="20" H="10"/><FORM ID="FRM_BRONZE" W="20" H="10"/><ICON ID="ICON_SKILL" W="16" H="16"/>
    <BUTTON ID="BTN_BUY" W="20" H="10"/></FORM>
  <FORM ID="SFRM_GUILD_BUY_SKILL" W="200" H="200"><LIST ID="LIST_GUILD_SKILL" W="200" H="150" ELEMENT_ID="SKILL_ITEM"/>
    <FORM ID="SFRM_NULL" W="100" H="20"/></FORM>
  <FORM ID="FRM_QUEST_FULLSCREEN" W="300" H="300"><FORM ID="SFRM_GUILD_BUY_SKILL" W="200" H="200">
    <LIST ID="LIST_GUILD_SKILL" W="200" H="150" ELEMENT_ID="SKILL_ITEM"/></FORM></FORM>
  <FORM ID="SFRM_GUILD_SKILL" W="200" H="50"><ICON ID="ICON_GUILD_SKILL_1" W="16" H="16"/>
    <ICON ID="ICON_GUILD_SKILL_2" W="16" H="16"/><ICON ID="ICON_GUILD_SKILL_4" W="16" H="16"/></FORM>
  <FORM ID="FRM_SINGLE_ICON_RESULT" W="100" H="100"><FORM ID="TEXT_TITLE" W="90" H="10"/>
    <FORM ID="TEXT_TITLE2" W="90" H="10"/><ICON ID="ICON_RESULT" W="16" H="16"/></FORM>
</XUI>)";

// The skills: the level each needs and its price.
struct SGuildSkill {
  // The last two digits double as the skill's level, since SetUp stores skillNo % 100: 700202 is
  // level 2.
  int32_t skillNo;
  int16_t level;
  // Counted in the smallest coin: 1234567 is shown as 123 gold, 45 silver and 67 bronze.
  int64_t price;
  // Becomes ability 3124 of the skill. With 1 the list shows the bare name, "S700202"; with 0 it
  // adds the level, "S700101 Lv 1".
  int32_t nameAlone;
};
// Against the learned skills 700201, 700302 and 700401 the first two entries stay in the list and
// the last two drop out.
constexpr SGuildSkill kGuildSkills[] = {
    {700101, 5, 1234567, 0},  // needs a higher guild level
    {700202, 1, 2500, 1},     // a lower one of its family is learned
    {700301, 1, 10, 0},       // a higher one of its family is learned
    {700401, 1, 10, 0},       // learned
};

class GuildSkillBuyListTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kSkillLayout));
    texts.SetText(224, L"Lv");
    DefTables tables;
    CSkillDefMgr::CONT_ROW rows;
    CSkillDefMgr::CONT_ABIL_ROW abils;
    // 700201 and 700302 are defined so that the player can learn them; without a row in table 85
    // they are not for sale.
    for (int32_t skillNo : {700101, 700201, 700202, 700301, 700302, 700401}) {
      tagTblDefSkill row;
      row.m0 = skillNo;
      row.m4 = static_cast<uint8_t>(skillNo % 100);
      row.m5[0] = skillNo;
      // One above the skill number, so that the icon can be told from the key: 700101 is expected
      // with icon 700102.
      row.m5[1] = skillNo + 1;
      row.m77 = 1;
      row.abilRows[0] = skillNo;
      rows[tagTBL_KEY<int>(skillNo)] = row;
      const SGuildSkill* listed = nullptr;
      // Keeps a match once found and runs on to the end. 700201 and 700302 find none, stay null
      // and get 0 as their ability.
      for (const SGuildSkill& skill : kGuildSkills) listed = skill.skillNo == skillNo ? &skill : listed;
      abils[tagTBL_KEY<int>(skillNo)] =
          AbilRowOf<tagTblDefSkillAbil>(skillNo, {{3124, listed != nullptr ? listed->nameAlone : 0}});
      tagTblDefStrings name;
      name.textNo = skillNo;
      name.text = L"S" + std::to_wstring(skillNo);
      tabletest::At<tablepos::kDefStrings>(tables).emplace(tagTBL_KEY<int>(skillNo), name);
    }
    for (const SGuildSkill& skill : kGuildSkills) {
      // The row holds the level, the skill and the price from its start.
      tagTblDefTable085 row;
      auto* bytes = reinterpret_cast<uint8_t*>(&row);
      // Level at byte 0, skill at 2, price at 6, with no gaps between them. Offset 6 is not
      // aligned for a 64-bit value, hence the byte copies; the sizes 2, 4 and 8 must stay equal to
      // those of the struct's fields.
      std::memcpy(bytes, &skill.level, 2);
      std::memcpy(bytes + 2, &skill.skillNo, 4);
      std::memcpy(bytes + 6, &skill.price, 8);
      tabletest::At<85>(tables).emplace(tagTBL_KEY<int>(skill.skillNo), row);
    }
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(rows, abils));
    // One case for each way of owning a skill: 700201 lies below the offered 700202, 700302 above
    // the offered 700301, and 700401 is offered itself.
    for (int32_t skillNo : {700201, 700302, 700401}) player.GetMySkill().AddSkill(skillNo, 0);
    // The purchase test adds a guild member with this same id; the two must match for the player
    // to hold a grade.
    player.SetID(friendtest::GuidFilled(0x11));
    // The drawing functions are not handed a player, so he has to be reachable through the
    // registry, its pilot and the pilot's unit.
    me.unit = &player;
    registry.player = &me;
    SGuildBasicInfo info;
    info.guild = friendtest::GuidFilled(0x22);
    // Lies between the two levels in play: short of the 5 that 700101 needs, enough for the 1 of
    // 700202.
    info.level = 3;
    QdClientGuildMgr::Instance().SetBasicInfo(info);
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    QdClientGuildMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  // Collects the item windows in list order. The window must contain the list, as the cast is not
  // checked. The pointers are a snapshot of windows the list holds, so they are collected again
  // after a redraw.
  std::vector<XUI::CXUI_Wnd*> Items(XUI::CXUI_Wnd* window) {
    auto* list = dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LIST_GUILD_SKILL"));
    std::vector<XUI::CXUI_Wnd*> out;
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      out.push_back(item->pWnd);
    }
    return out;
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
};

TEST_F(GuildSkillBuyListTest, TheListHoldsTheSkillsNotLearnedGrayedBelowTheirLevel) {
  XUI::CXUI_Wnd* window = manager->Activate(L"SFRM_GUILD_BUY_SKILL", false, L"");
  GuildSkillBuyList::UpdateGuildSkillBuyUI(window);
  std::vector<XUI::CXUI_Wnd*> items = Items(window);
  // 700301 and 700401 are gone; the other two keep the order of their numbers.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->GetControl(L"FRM_NAME")->Text(), L"S700101 Lv 1");
  // 1234567 / 10000 is 123, the remaining 4567 / 100 is 45, and 67 are left.
  EXPECT_EQ(items[0]->GetControl(L"FRM_GOLD")->Text(), L"123");
  EXPECT_EQ(items[0]->GetControl(L"FRM_SILVER")->Text(), L"45");
  EXPECT_EQ(items[0]->GetControl(L"FRM_BRONZE")->Text(), L"67");
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(items[0]->GetControl(L"ICON_SKILL"));
  // Adding 0 makes a temporary copy. EXPECT_EQ binds its arguments by reference, which a field of
  // a packed record does not allow.
  EXPECT_EQ(0 + icon->IconInfo().group, 102);
  EXPECT_EQ(0u + icon->IconInfo().key, 700101u);
  EXPECT_EQ(0 + icon->IconInfo().icon, 700102);
  EXPECT_TRUE(icon->GrayScale());
  // Guild level 3 is below 5, so the skill is still listed, but gray and without its button.
  EXPECT_FALSE(items[0]->GetControl(L"BTN_BUY")->VIsVisible());
  EXPECT_EQ(items[1]->GetControl(L"FRM_NAME")->Text(), L"S700202");
  EXPECT_FALSE(dynamic_cast<XUI::CXUI_Icon*>(items[1]->GetControl(L"ICON_SKILL"))->GrayScale());
  EXPECT_TRUE(items[1]->GetControl(L"BTN_BUY")->VIsVisible());
  int32_t skillNo = 0;
  // The button carries the skill number as four raw bytes, which is how a press can name the skill
  // to buy.
  ASSERT_TRUE(items[1]->GetControl(L"BTN_BUY")->CopyCustomDataTo(&skillNo, sizeof(skillNo)));
  EXPECT_EQ(skillNo, 700202);
  EXPECT_FALSE(window->GetControl(L"SFRM_NULL")->VIsVisible());
  // An empty table shows the empty note.
  tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
  // Drawn again into the same window, so the two items of the first drawing have to be removed as
  // well.
  GuildSkillBuyList::UpdateGuildSkillBuyUI(window);
  EXPECT_TRUE(Items(window).empty());
  EXPECT_TRUE(window->GetControl(L"SFRM_NULL")->VIsVisible());
}

TEST_F(GuildSkillBuyListTest, TheResultWindowShowsItsIconAndCarriesTheItem) {
  XUI::tagIconRecord record;
  record.group = 102;
  record.key = 700101;
  record.icon = 700102;
  // The fourth argument grays the icon; a null item leaves the icon without custom data.
  GuildSkillBuyList::ShowSingleIconResult(record, L"got", L"a skill", true, nullptr);
  XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_SINGLE_ICON_RESULT");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetControl(L"TEXT_TITLE")->Text(), L"got");
  EXPECT_EQ(window->GetControl(L"TEXT_TITLE2")->Text(), L"a skill");
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICON_RESULT"));
  EXPECT_EQ(0u + icon->IconInfo().key, 700101u);
  EXPECT_TRUE(icon->GrayScale());
  EXPECT_EQ(icon->GetCustomDataSize(), 0u);
  QdBase_Item item;
  item.SetItemNo(5);
  item.SetCount(3);
  GuildSkillBuyList::ShowSingleIconResult(record, L"got", L"an item", false, &item);
  // Looked up again rather than kept, so the test does not depend on whether the second call
  // reuses the window.
  window = manager->FindActive(L"FRM_SINGLE_ICON_RESULT");
  icon = dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICON_RESULT"));
  Kt::Stream written;
  // The icon holds the item in its packet form, so the expected bytes come from the item's own
  // writer.
  item.WriteToPacket(written);
  std::vector<uint8_t> carried;
  ASSERT_TRUE(icon->GetCustomDataVector(carried));
  EXPECT_EQ(carried, written.Data());
}

// The server's answer to a purchase: skill 700202 and the guild's record
// (level 5, the skill in its skill block).
std::string SkillBought() {
  // Command 20, result 1, then the skill as a little-endian number: 2A AF 0A 00 is 0x0AAF2A, or
  // 700202. In the guild's record "W" is a count of 1 and one two-byte character, and 05 00 is the
  // level. The second 2A AF 0A 00 opens the skill block, whose remaining 196 bytes are zero.
  return "20 01 2A AF 0A 00 " + friendtest::Guid("22") + friendtest::Guid("31") +
         "01 00 00 00 57 00 00 00 05 00 " + friendtest::Zeros(8 + 1 + 4) + "2A AF 0A 00 " +
         friendtest::Zeros(196 + 8 + 40 + 40 + 4);
}

TEST_F(GuildSkillBuyListTest, ABoughtSkillIsLearnedShownAndLeavesAMastersList) {
  texts.SetText(400820, L"learned");
  texts.SetText(400822, L"cannot buy yet");
  SGuildMember member;
  member.character = friendtest::GuidFilled(0x11);
  // Grade 1 is a master's grade; the purchase list is redrawn for such a member.
  member.grade = 1;
  QdClientGuildMgr::Instance().AddMember(member);
  // Here the list sits inside the quest window, and this copy of the form has no SFRM_NULL.
  XUI::CXUI_Wnd* quest = manager->Activate(L"FRM_QUEST_FULLSCREEN", false, L"");
  XUI::CXUI_Wnd* list = quest->GetControl(L"SFRM_GUILD_BUY_SKILL");
  Kt::Stream refused = friendtest::Packet("20 16");
  // A refusal counts as handled: the call returns true and the reason appears as a line.
  ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(refused));
  EXPECT_TRUE(LastLineIs(L"cannot buy yet"));
  const std::string whole = SkillBought();
  // Three characters of the hex text are one byte. The record is short by that byte, and the level
  // staying at 3 shows that nothing of it was taken over.
  Kt::Stream cut = friendtest::Packet(whole.substr(0, whole.size() - 3));
  EXPECT_FALSE(QdClientGuildMgr::Instance().Recv_GuildAnswer(cut));
  EXPECT_EQ(QdClientGuildMgr::Instance().GetGuildLevel(), 3);

  Kt::Stream bought = friendtest::Packet(whole);
  ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(bought));
  EXPECT_EQ(QdClientGuildMgr::Instance().GetGuildLevel(), 5);
  // The skill has to arrive in two places: the guild's skill block from the record, and the
  // player's own skills from the number ahead of it.
  EXPECT_TRUE(QdClientGuildMgr::Instance().GetGuildSkills().IsExist(700202, false));
  EXPECT_TRUE(player.GetMySkill().IsExist(700202, false));
  EXPECT_TRUE(LastLineIs(L"learned"));
  XUI::CXUI_Wnd* result = manager->FindActive(L"FRM_SINGLE_ICON_RESULT");
  ASSERT_NE(result, nullptr);
  // The title gives the level, 700202 % 100 = 2, although the list shows this skill by its bare
  // name.
  EXPECT_EQ(result->GetControl(L"TEXT_TITLE")->Text(), L"{C=0xFFFF0000/}[S700202 Lv 2]");
  EXPECT_EQ(result->GetControl(L"TEXT_TITLE2")->Text(), L"learned");
  EXPECT_EQ(0 + dynamic_cast<XUI::CXUI_Icon*>(result->GetControl(L"ICON_RESULT"))->IconInfo().icon, 700203);
  // The list now holds only the first skill, which level 5 reaches.
  std::vector<XUI::CXUI_Wnd*> items = Items(list);
  // 700202 is learned now and has left the list. The answer did the redrawing; the test made no
  // call for it.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->GetControl(L"FRM_NAME")->Text(), L"S700101 Lv 1");
  // The level needed is inclusive: 5 reaches 5, and the button hidden at level 3 appears.
  EXPECT_TRUE(items[0]->GetControl(L"BTN_BUY")->VIsVisible());
}

TEST_F(GuildSkillBuyListTest, TheSkillWindowGraysTheSkillsNotLearned) {
  EXPECT_FALSE(GuildSkillWindow::UpdateGuildSkillUI(nullptr)) << "no window open";
  XUI::CXUI_Wnd* window = manager->Activate(L"SFRM_GUILD_SKILL", false, L"");
  ASSERT_NE(window, nullptr);
  const uint32_t keys[] = {700401, 700101, 999};  // learned, not learned, no skill
  // The layout has no ICON_GUILD_SKILL_3, so the update must pass over a missing icon to reach the
  // fourth.
  const wchar_t* ids[] = {L"ICON_GUILD_SKILL_1", L"ICON_GUILD_SKILL_2", L"ICON_GUILD_SKILL_4"};
  for (int i = 0; i < 3; ++i) {
    XUI::tagIconRecord record;
    // Any group other than 102 would do: a 7 that is still there afterwards shows an icon whose
    // record was not rewritten.
    record.group = 7;
    record.key = keys[i];
    dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(ids[i]))->SetIconInfo(record);
  }
  ASSERT_TRUE(GuildSkillWindow::UpdateGuildSkillUI(nullptr));
  auto icon = [window](const wchar_t* id) { return dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(id)); };
  // The icon record is packed: its fields are read by copy.
  auto group = [&icon](const wchar_t* id) { return static_cast<int32_t>(icon(id)->IconInfo().group); };
  const uint32_t firstKey = icon(L"ICON_GUILD_SKILL_1")->IconInfo().key;
  EXPECT_EQ(group(L"ICON_GUILD_SKILL_1"), 102);
  EXPECT_EQ(firstKey, 700401u);
  EXPECT_FALSE(icon(L"ICON_GUILD_SKILL_1")->GrayScale());
  EXPECT_EQ(group(L"ICON_GUILD_SKILL_2"), 102);
  EXPECT_TRUE(icon(L"ICON_GUILD_SKILL_2")->GrayScale());
  EXPECT_EQ(group(L"ICON_GUILD_SKILL_4"), 7) << "a skill without its definition keeps its icon";
  EXPECT_TRUE(icon(L"ICON_GUILD_SKILL_4")->GrayScale());

  // The guild's answers redraw it.
  icon(L"ICON_GUILD_SKILL_1")->SetGrayScale(true);
  Kt::Stream answer = friendtest::Packet("2B 00");
  QdClientGuildMgr::Instance().Recv_GuildAnswer(answer);
  EXPECT_FALSE(icon(L"ICON_GUILD_SKILL_1")->GrayScale());
}

}  // namespace
