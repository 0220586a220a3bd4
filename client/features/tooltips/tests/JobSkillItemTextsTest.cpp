/*
 * Checks the tooltip texts of job-skill materials, books and tools as whole strings, line breaks
 * included. The fixture loads the table manager and the item and skill definitions, which are
 * singletons, and registers script services that supply the player. Each text maker then gets an
 * item built from those definitions and writes into a body and a title. The last test goes through
 * the general item tooltip calls instead and reads the text back from the window that opened. The
 * destructor undoes the shared setup, so that no test sees another's rows.
 */
#include "client/features/tooltips/JobSkillItemTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestJobSkills.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/ToolTipSource.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeJobSkillRecord.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr int32_t kJsOre = 60;       // a material of grade 3
constexpr int32_t kJsBook = 61;      // teaches skill 100 up to 25 (250000)
constexpr int32_t kJsPickaxe = 62;   // a main tool of skill 100
constexpr int32_t kJsGloves = 63;    // a sub tool without a skill
constexpr int32_t kJsPlain = 64;     // no job-skill row at all
constexpr int32_t kJsMining = 100;   // a gathering skill of kind 1

// Job-skill kinds and item sources as the program's script services give
// them from the tables.
class JobSkillServices : public TooltipTestJobSkills {
 public:
  JobSkillServices() { kinds = {{kJsMining, 1}}; }
  // Answers kind 2 for the ore's number and 0 for any other, so no other item of this fixture has
  // a source to name.
  int32_t JobSkillSourceKind(int32_t sourceNo) override { return sourceNo == kJsOre ? 2 : 0; }
};

// Every text is "tt<N>"; the templates name their placeholders.
class JobSkillItemTextsTest : public ::testing::Test {
 protected:
  JobSkillItemTextsTest()
      : texts_({40102, 40011, 799621, 40050, 40051, 1306, 5015, 89999, 799600, 799610, 50411, 40020, 40021,
                40013, 2501, 799615, 70006, 70007, 799502, 4999, 40052, 40053, 5006}) {
    // These templates override the plain "tt<N>" form, so an expected string shows both which text
    // was used and which value filled each placeholder.
    texts_.Set(799680, L"grade #GRADE#");
    texts_.Set(799681, L"level #MIN#-#MAX#");
    texts_.Set(799663, L"from #SOURCE#");
    texts_.Set(799671, L"mines");
    texts_.Set(799619, L"needs level #LEVEL#");
    texts_.Set(799620, L"#GATHER# #SKILL# to #EXP#");
    texts_.Set(799601, L"[#TOOL#]");
    texts_.Set(799665, L"main tool");
    texts_.Set(799666, L"sub tool");
    texts_.Set(799617, L"#GATHER#/#NAME#");
    texts_.Set(799634, L"worn at #EQUIP#");
    texts_.Set(799611, L"gathers #MIN_COUNT#-#MAX_COUNT#");
    DefTables tables;
    tabletest::At<185>(tables)[kJsOre].grade = 3;
    tabletest::At<188>(tables)[tagTBL_KEY<int>(kJsMining)].kind = 1;
    auto& books = tabletest::At<186>(tables);
    // The row sits at index 5 while the book's item number is 61, so the text has to be found
    // through bookItemNo and not by the index. The needed expertness is shown in units of 10000:
    // 250000 reads as 25.
    books[5].need[0] = {kJsMining, 250000};
    books[5].bookItemNo = kJsBook;
    auto& tools = tabletest::At<190>(tables);
    // Tool type 10 comes out as "main tool" in the title, and type 20 below as "sub tool".
    tools[tagTBL_KEY<int>(kJsPickaxe)].toolType = 10;
    tools[tagTBL_KEY<int>(kJsPickaxe)].jobSkillNo = kJsMining;
    tools[tagTBL_KEY<int>(kJsPickaxe)].gatherCountMin = 1;
    tools[tagTBL_KEY<int>(kJsPickaxe)].gatherCountMax = 3;
    tools[tagTBL_KEY<int>(kJsGloves)].toolType = 20;
    tools[tagTBL_KEY<int>(kJsGloves)].gatherCountMin = 2;
    tools[tagTBL_KEY<int>(kJsGloves)].gatherCountMax = 2;
    // EXPECT is used because gtest's ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    // String 500 is "Sword". Ability 563 is the upper end of the level range and m43 below the
    // lower one, giving "level 10-20". Ability 5010 brings the stack line, and 5001 names string
    // 600, "Power", as the description.
    items_.Add(kJsOre, 500, 0, {{563, 20}, {5010, 50}, {5001, 600}});
    items_.rows[tagTBL_KEY<int>(kJsOre)].m43 = 10;  // the required level
    items_.Add(kJsBook, 501, 0, {});
    items_.rows[tagTBL_KEY<int>(kJsBook)].m43 = 15;
    // Worn in the main and the sub tool slot.
    items_.Add(kJsPickaxe, 500, 2, {{12000, 1}, {5014, 100}, {5002, 0x40}});
    // Ability 5014 is the upper number of the uses line, and the 5002 value picks the slot text:
    // 0x40 on the pickaxe gives tt70006, 0x80 here gives tt70007.
    items_.Add(kJsGloves, 501, 2, {{12000, 11}, {5014, 100}, {5002, 0x80}});
    items_.Add(kJsPlain, 500, 0, {});
    items_.BuildInto(Hub().GetItemDefMgr());
    CSkillDefMgr::CONT_ROW skills;
    skills[tagTBL_KEY<int>(kJsMining)].m0 = kJsMining;
    // The skill's name is string 501, the same one the book and the gloves use, hence "Épée 漢" in
    // the skill lines as well.
    skills[tagTBL_KEY<int>(kJsMining)].m5[0] = 501;
    Hub().GetSkillDefMgr().Build(skills, CSkillDefMgr::CONT_ABIL_ROW());
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~JobSkillItemTextsTest() override {
    // The registered pointer leads to a member of this fixture, and members are destroyed after
    // this body, so it has to be withdrawn here.
    SetUIScriptServices(nullptr);
    Hub().GetSkillDefMgr().Clear();
    Hub().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  // Declared before services_, which points to it, so the player is destroyed after the services.
  JobSkillPlayer player_;
  JobSkillServices services_;
};

TEST_F(JobSkillItemTextsTest, AMaterialShowsItsGradeLevelsSourceAndStack) {
  std::wstring body = L"<";
  std::wstring title;
  MakeJobSkillMaterialToolTipText(OneItemOf(kJsOre), body, title, EmptyToolTipSource(), IntKey(0));
  // The leading "<" survives, so the maker appends to the body and does not replace it.
  EXPECT_EQ(body, L"<tt40102Swordtt40011\n\n\ngrade 3\nlevel 10-20\nfrom mines\n\ntt40050tt40051Power\n"
                  L"tt1306tt5015tt40011\n\n\n");
  EXPECT_EQ(title, L"tt40011tt799621");

  body.clear();
  MakeJobSkillMaterialToolTipText(OneItemOf(kJsOre), body, title, EmptyToolTipSource(), IntKey(0x1));
  EXPECT_EQ(body.find(L"tt5015"), std::wstring::npos) << "option 0x1 hides the stack line";

  body.clear();
  title.clear();
  // The plain item has no job-skill row, the book has one in another table, and 999 is not defined
  // at all. Each must leave both strings empty, which is why one check after the loop is enough.
  for (int32_t itemNo : {kJsPlain, kJsBook, 999}) {
    MakeJobSkillMaterialToolTipText(OneItemOf(itemNo), body, title, EmptyToolTipSource(), IntKey(0));
  }
  EXPECT_EQ(body + title, L"") << "no material row, no text";
}

TEST_F(JobSkillItemTextsTest, ABookMarksASkillThePlayerHasNotMastered) {
  // A skill not learned and one a single point short (249999) give the same marked line, wrapped
  // in tt89999 and tt40011. Exactly 250000 already counts as mastered and drops both marks.
  const struct {
    bool learned;
    int32_t expertness;
    std::wstring skillLine;
  } cases[] = {
      {false, 0, L"tt89999\ntt799502 Épée 漢 to 25\n\ntt40011"},
      {true, 249999, L"tt89999\ntt799502 Épée 漢 to 25\n\ntt40011"},
      {true, 250000, L"\ntt799502 Épée 漢 to 25\n\n"},
  };
  for (const auto& c : cases) {
    player_.record.expertness.clear();
    // Not learned means no entry in the map, which differs from an entry holding 0.
    if (c.learned) player_.record.expertness[kJsMining] = c.expertness;
    std::wstring body;
    std::wstring title = L"kept";
    MakeJobSkillBookToolTipText(OneItemOf(kJsBook), body, title, EmptyToolTipSource(), IntKey(0));
    EXPECT_EQ(body, L"tt40102Épée 漢tt40011\n\nneeds level 15" + c.skillLine + L"\n\n") << c.expertness;
    EXPECT_EQ(title, L"kept");
  }
  // Without a local player the text stops after the level line.
  services_.player = nullptr;
  std::wstring body;
  std::wstring title;
  MakeJobSkillBookToolTipText(OneItemOf(kJsBook), body, title, EmptyToolTipSource(), IntKey(0));
  EXPECT_EQ(body, L"tt40102Épée 漢tt40011\n\nneeds level 15");
}

TEST_F(JobSkillItemTextsTest, AToolShowsItsSkillSlotUsesAndGatheredCounts) {
  // A value of 10 is far below one displayed unit, yet the skill line stays unmarked: for a tool
  // it is enough that the player has the skill. The last part of this test removes the entry to
  // get the marked line.
  player_.record.expertness[kJsMining] = 10;
  QdBase_Item pickaxe = OneItemOf(kJsPickaxe);
  std::wstring body;
  std::wstring title;
  MakeJobSkillToolToolTipText(pickaxe, body, title, EmptyToolTipSource());
  EXPECT_EQ(title, L"tt40011tt799600[main tool]");
  EXPECT_EQ(body, L"tt40102Swordtt40011\n\n\ntt799610:   tt799502/Épée 漢\nworn at tt70006\n"
                  L"tt50411:   1/100\n\ntt40020tt40021gathers 1-3\n\n");

  // A tool without a skill skips the skill line; a hidden count shows 0.
  SEnchantInfo enchant;
  enchant.SetBroken(true);
  QdBase_Item gloves = OneItemOf(kJsGloves);
  gloves.SetEnchantInfo(enchant);
  body.clear();
  title.clear();
  MakeJobSkillToolToolTipText(gloves, body, title, EmptyToolTipSource());
  EXPECT_EQ(title, L"tt40011tt799600[sub tool]");
  // The comparison ends at the first slash, which here belongs to the uses line, because without a
  // skill the "#GATHER#/#NAME#" template is not used.
  EXPECT_EQ(body.substr(0, body.find(L"/")), L"tt40102Épée 漢tt40011\n\n\nworn at tt70007\ntt50411:   0");
  // Equal limits are still written as a range.
  EXPECT_NE(body.find(L"gathers 2-2\n"), std::wstring::npos) << body;

  // The player who lacks the skill sees it in red.
  player_.record.expertness.clear();
  body.clear();
  MakeJobSkillToolToolTipText(pickaxe, body, title, EmptyToolTipSource());
  EXPECT_NE(body.find(L"tt799610:   tt89999tt799502/Épée 漢tt40011\n"), std::wstring::npos) << body;
}

TEST_F(JobSkillItemTextsTest, TheEntryPointsPickTheJobSkillTexts) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(LoadTooltipTestForms());
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  ASSERT_NE(windows.Activate(L"Cursor", false, L""), nullptr);
  const QdBase_Item ore = OneItemOf(kJsOre);
  // The null form name leads to the form TOOLTIP2, and the prefix "> " is passed to prove that it
  // does not reach a job-skill text.
  CallItemToolTip(&ore, POINT2(10, 20), EmptyToolTipSource(), nullptr, L"> ", 0, IntKey(0), 0);
  XUI::CXUI_Wnd* tip = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(tip, nullptr);
  // rfind with position 0 can match at the very start alone, so this is a test for the beginning
  // of the text.
  EXPECT_EQ(tip->Text().rfind(L"tt40102Sword", 0), 0u) << "the material's text, without the prefix: " << tip->Text();
  windows.CloseAll();
  windows.VDisplay();

  ASSERT_NE(windows.Activate(L"Cursor", false, L""), nullptr);
  // Here the caller has no item object, just a number, and the tool text must still come out with
  // its gathered counts.
  CallItemToolTipByNo(kJsPickaxe, POINT2(10, 20), false, false, 0, -1, 0);
  tip = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(tip, nullptr);
  EXPECT_NE(tip->Text().find(L"gathers 1-3"), std::wstring::npos) << tip->Text();
  windows.CloseAll();
  windows.VDisplay();
}

}  // namespace
