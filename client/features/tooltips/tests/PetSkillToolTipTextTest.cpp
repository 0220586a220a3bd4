/*
 * Checks the tooltip of a pet's skill, which is built from the skill's number together with the
 * companion in the player's pet slot. The fixture links the companion's class to a skill set and
 * the set to two skills, then places the companion in the inventory of a player that is reached
 * through the UI services. The text therefore needs all of these: player, companion, class and
 * skill row. The tests read the whole text of one skill, the slot and cooldown lines of another,
 * the failing cases and the window that is opened.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/SkillToolTipTexts.h"
#include "client/features/tooltips/SkillToolTips.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPets.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

constexpr int32_t kCompanionItem = 62;
constexpr int32_t kBite = 3100;   // timed slot 0, open without end
constexpr int32_t kHowl = 3101;   // timed slot 1, not open: item 65002740 opens it
// The fixture registers this as an ordinary item and never ties it to a slot, so the code under
// test has to arrive at this number by itself.
constexpr int32_t kSlotKey = 65002740;

// The player's pet slot holds a companion of class 31 at level 3, whose
// skill set 8 lists bite and howl in its two timed slots. Bite hits three
// times for 45 per cent (2080) and cools down for 1.5 seconds; the
// companion's level is below its level limit of 5.
class PetSkillToolTipTextTest : public TooltipFormsTest {
 protected:
  PetSkillToolTipTextTest()
      : texts_({40102, 224, 40140, 226, 384, 40011, 225, 230, 232, 193, 47, 54, 251}) {
    texts_.Set(190, L"#NAME# slot");
    texts_.Set(189, L"opened by #NAME#");
    TiXmlDocument strings;
    // Skill and item names come from this small table and not from the shared test strings. "Moon
    // key" has two spaces before the bracket, so the blanks have to go along with the bracket.
    strings.Parse(R"xml(<?xml version="1.0" encoding="utf-8"?><STRING_TABLE_LOCAL>
      <TEXT ID="510" Text="Bite"/><TEXT ID="511" Text="Howl"/><TEXT ID="512" Text="Moon key  (7 days)"/>
      </STRING_TABLE_LOCAL>)xml");
    // In TinyXML the XML declaration is a node of its own, so the first child is the declaration
    // and the string table is its sibling.
    EXPECT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
    items_.Add(kCompanionItem, 510, 0, {{5019, 53}, {5014, 1}});
    items_.Add(kSlotKey, 512, 0, {{5014, 1}});
    items_.BuildInto(Hub().GetItemDefMgr());
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    classes[tagTBL_KEY<int>(31)] = PetClassRowOf(31, 0, 1, 3);
    // Entry 8 of table 5 is the skill set filled in below; its position in the row is what numbers
    // the slots.
    classes[tagTBL_KEY<int>(31)].m9[1] = 8;
    levels[PetLevelKeyOf(3, 3)] = PetLevelRowOf(3, 300);
    EXPECT_TRUE(Hub().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(), CONT_DEFCLASS_PET_ABIL()));
    DefTables tables;
    tagTblDefTable005Elem row;
    row.m0 = 1;
    const int32_t slots[2] = {kBite, kHowl};
    std::memcpy(row.m2, slots, sizeof(slots));
    // One bit for each timed slot: 0x3 marks slots 0 and 1, which are bite and howl.
    row.m74 = 0x3;
    tabletest::At<5>(tables)[8] = {row};
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    CSkillDefMgr::CONT_ROW skills;
    CSkillDefMgr::CONT_ABIL_ROW skillAbils;
    // Ability 2080 holds the damage of all hits together in hundredths of a per cent, and 2091 the
    // number of hits: 4500 / 3 = 1500, shown as 15.0%.
    AddSkill(kBite, 510, {{2080, 4500}, {2091, 3}}, skills, skillAbils);
    skills[tagTBL_KEY<int>(kBite)].m4 = 2;          // its level (ability 1)
    // Given in milliseconds and shown in seconds, so 1500 reads 1.5. Howl keeps the default and
    // gets text 251 in place of a number.
    skills[tagTBL_KEY<int>(kBite)].m114[0] = 1500;  // its ability 2019
    AddSkill(kHowl, 511, {}, skills, skillAbils);
    Hub().GetSkillDefMgr().Build(skills, skillAbils);
    QdBase_Item companion;
    QdItem_PetInfo& pet = MakeCompanionItem(kCompanionItem, companion);
    pet.SetClassKey(SClassKey{31, 3});
    // Opens slot 0 alone; slot 1 is left unset so that howl has to name its key item.
    pet.SetSkillSlot(0, 1u << 25 | QdItem_PetInfo::kEndlessMinutes);  // slot kind 1 without end
    // Position (7, 26) is the pet slot the text is read from. The companion is complete before it
    // is placed there.
    EXPECT_EQ(player_.GetInven()->SetItemDirect(companion, SItemPos(7, 26)), Kt::S_OK);
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~PetSkillToolTipTextTest() override {
    // Has to precede the end of this object, because the services and the player they point to are
    // its members.
    SetUIScriptServices(nullptr);
    Hub().GetSkillDefMgr().Clear();
    Hub().GetSubDefMgr().Clear();
    Hub().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  // Adds a skill row and its ability row under the same number; abilRows[0] is the link between
  // the two. The caller owns both maps and may still change the rows until they are passed to
  // Build.
  static void AddSkill(int32_t skillNo, int32_t nameNo, std::initializer_list<std::pair<int32_t, int32_t>> abils,
                       CSkillDefMgr::CONT_ROW& rows, CSkillDefMgr::CONT_ABIL_ROW& abilRows) {
    tagTblDefSkill& row = rows[tagTBL_KEY<int>(skillNo)];
    row.m0 = skillNo;
    row.m5[0] = nameNo;
    row.m94 = 5;  // the level the skill asks for
    row.abilRows[0] = skillNo;
    abilRows[tagTBL_KEY<int>(skillNo)] = AbilRowOf<tagTblDefSkillAbil>(skillNo, abils);
  }
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  SkilledPlayer player_;
  TooltipTestPlayer services_;
};

TEST_F(PetSkillToolTipTextTest, ACompanionSkillShowsItsDamageLevelAndSlot) {
  // The old content must not show up in the result: unlike the item texts, this function replaces
  // the body instead of appending to it.
  std::wstring body = L"stale";
  std::wstring title;
  ASSERT_TRUE(MakePetSkillToolTipText(kBite, body, title));
  EXPECT_EQ(body, L"tt40102Bite {C=0xFF000000}tt224 2\n\ntt226"
                  L"tt384 : 15.0%\ntt40011"          // 4500 over three hits, no flat addition
                  L"tt225tt230 : 5 tt232\ntt40011"   // the companion's level 3 is below 5
                  L"slot : tt193\n"                   // the slot stays open without end
                  L"tt47 : 1.5tt54\n");
  EXPECT_EQ(title, L"tt40140");

  // A slot not open names the item that opens it, cut before its "(".
  body.clear();
  ASSERT_TRUE(MakePetSkillToolTipText(kHowl, body, title));
  // Just the lines that differ from bite are looked for, so changes to the rest of the text do not
  // break this part.
  EXPECT_NE(body.find(L"slot : opened by Moon key\n"), std::wstring::npos) << body;
  EXPECT_NE(body.find(L"tt47 : tt251\n"), std::wstring::npos) << "no cool time: " << body;
}

TEST_F(PetSkillToolTipTextTest, NoTextWithoutTheCompanionItsClassOrTheSkill) {
  std::wstring body = L"stale";
  std::wstring title;
  EXPECT_FALSE(MakePetSkillToolTipText(999, body, title));
  // The body is emptied on failure too, so a caller never shows the text of an earlier skill.
  EXPECT_EQ(body, L"");
  SkilledPlayer alone;
  // This player has an inventory but no companion in it. The pointer to the local object is
  // replaced by null before the test ends.
  services_.player = &alone;
  EXPECT_FALSE(MakePetSkillToolTipText(kBite, body, title)) << "an empty pet slot";
  services_.player = nullptr;
  EXPECT_FALSE(MakePetSkillToolTipText(kBite, body, title)) << "no player";
}

TEST_F(PetSkillToolTipTextTest, TheEntryPointOpensTheSkillForm) {
  CallPetSkillToolTip(kBite, POINT2(10, 20));
  XUI::CXUI_Wnd* tip = FindShownToolTip(L"ToolTip_Skill");
  ASSERT_NE(tip, nullptr);
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the text.
  EXPECT_EQ(tip->Text().rfind(L"tt40102Bite", 0), 0u) << tip->Text();
}

}  // namespace
