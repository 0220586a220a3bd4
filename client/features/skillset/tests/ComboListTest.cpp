// The combo window and the combo notice through the "SkillTree" script
// class: which combos are listed for the player's class and weapon, their
// limit text, stars, start type, steps and key pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/skillset/SkillTreeScript.h"
#include "client/features/skillset/tests/SkillSetTestSupport.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/QdScripting.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using skillsettest::SkillSetTest;

// ComboBody creates a picture control for each of these names and ShownKeys queries each one, so
// the layout and the check stay in step through this array. Its order is also the order of the
// names ShownKeys returns.
const char* const kKeyImages[] = {"IMG_KEY_X",      "IMG_KEY_Z",       "IMG_KEY_X_CHARGE", "IMG_KEY_Z_CHARGE",
                                  "IMG_KEY_X_LEFT", "IMG_KEY_X_RIGHT", "IMG_KEY_X_UP",     "IMG_KEY_X_DOWN",
                                  "IMG_KEY_Z_LEFT", "IMG_KEY_Z_RIGHT", "IMG_KEY_Z_UP",     "IMG_KEY_Z_DOWN"};

// The limit text, five stars and six step elements with their icons and
// key pictures.
std::string ComboBody() {
  // The list item and the notice both embed this body, which lets Element, ShownKeys and
  // ShownStars work on either window.
  std::string kBody = R"(<FORM ID="FRM_TEXT" W="200" H="20"/>)";
  for (int n = 0; n < 5; ++n) kBody += R"(<IMG ID="IMG_STAR)" + std::to_string(n) + R"(" W="8" H="8"/>)";
  kBody += R"(<FORM ID="FRM_COMBO_STEP" W="300" H="40"><IMG ID="IMG_START_TYPE" W="8" H="8"/>)";
  // The suffix counts from 0 while STEP in the combo data counts from 1, so step 1 is checked in
  // FRM_COMBO_STEP_ELEMENT0.
  for (int n = 0; n < 6; ++n) {
    kBody += R"(<FORM ID="FRM_COMBO_STEP_ELEMENT)" + std::to_string(n) +
             R"(" W="40" H="40"><ICON ID="ICN_SKILL" W="30" H="30"/><IMG ID="ICN_SKILL_CONNECT" W="30" H="30"/>)";
    for (const char* pcKey : kKeyImages) kBody += std::string(R"(<IMG ID=")") + pcKey + R"(" W="8" H="8"/>)";
    kBody += "</FORM>";
  }
  return kBody + "</FORM>";
}

std::string ComboLayout() {
  // LST_COMBO names COMBO_ITEM as its element, so the window behind each list item has the
  // controls of ComboBody. The notice holds the same controls directly.
  return R"(<XUI><FORM ID="COMBO_ITEM" W="400" H="50">)" + ComboBody() +
         R"(</FORM><FORM ID="SFRM_COMBO" W="400" H="300"><FORM ID="SFRM_WEAPON_TEXT" W="100" H="20"/>)"
         R"(<LIST ID="LST_COMBO" W="400" H="250" ELEMENT_ID="COMBO_ITEM"/></FORM>)"
         R"(<FORM ID="FRM_COMBO_ALRAM" W="400" H="60">)" +
         ComboBody() + "</FORM></XUI>";
}

// Weapon 1: combos 4, 1 and 3 (level 10, class 6), two ids that are never
// listed; weapon 2: one combo of three steps for class 6 from level 30.
const char* const kCombos =
    R"(<BASIC_COMBO_DATA><WEAPON WEAPON_TYPE="1">)"
    R"(<COMBO ID="4" STAR_COUNT="7" COMBO_LEVEL="1" START_TYPE="DASH" CLASS_LIMIT="64">)"
    R"(<STEP STEP="1" SKILL_NO="101001" INPUT_KEY="1045" IS_CHARGE="1"/>)"
    R"(<STEP STEP="2" SKILL_NO="0" INPUT_KEY="1045" IS_CHARGE="1" ADD_DIRECT="UP"/></COMBO>)"
    R"(<COMBO ID="1" STAR_COUNT="0" COMBO_LEVEL="10" START_TYPE="NORMAL" CLASS_LIMIT="64"/>)"
    R"(<COMBO ID="0" COMBO_LEVEL="1" START_TYPE="NORMAL" CLASS_LIMIT="64"/>)"
    R"(<COMBO ID="-2" COMBO_LEVEL="1" START_TYPE="NORMAL" CLASS_LIMIT="64"/>)"
    R"(<COMBO ID="3" STAR_COUNT="2" COMBO_LEVEL="1" START_TYPE="NORMAL" CLASS_LIMIT="128"/>)"
    R"(</WEAPON><WEAPON WEAPON_TYPE="2">)"
    R"(<COMBO ID="1" STAR_COUNT="3" COMBO_LEVEL="30" START_TYPE="DASH" CLASS_LIMIT="64">)"
    R"(<STEP STEP="1" SKILL_NO="101001" INPUT_KEY="1044" ADD_DIRECT="LEFT"/>)"
    R"(<STEP STEP="2" SKILL_NO="999" INPUT_KEY="1044"/>)"
    R"(<STEP STEP="3" SKILL_NO="101001" INPUT_KEY="7"/></COMBO>)"
    R"(</WEAPON></BASIC_COMBO_DATA>)";

// Must equal the SKILL_NO of the steps in kCombos that are expected to show an icon. Skill 999
// there gets no definition.
constexpr int32_t kComboSkill = 101001;
constexpr int32_t kComboSkillRes = 7;

// Adds combo data, one skill with an icon row, the limit texts and the "SkillTree" script class to
// the base fixture. Each test starts with a player of class 6 and level 5.
class ComboListTest : public SkillSetTest {
 protected:
  ComboListTest() {
    // The window manager is a singleton, so the layout is parsed once per process. The stored
    // result is still checked in every test.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(ComboLayout());
    EXPECT_TRUE(bLoaded);
    // The text has to be in place before the parse on the next line asks for the file.
    files.files["ui/BasicComboData.xml"] = kCombos;
    g_kSkillTree.ParseXml_BasicCombo();
    ActionSkillTable::SSkill kSkill;
    kSkill.iSkillNo = kComboSkill;
    kSkill.byType = 2;
    skills.Add(kSkill);
    skills.Build();
    // The definition is looked up only after Build, because its pointer is used without a null
    // check. GetDef hands out a const definition, hence the cast to give it a resource number.
    const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(kComboSkill);
    const_cast<CSkillDef*>(pkDef)->SetResNo(kComboSkillRes);
    DefTables kTables;
    tagTblDefRes kRow;
    // The skill reaches its icon in two hops: definition 101001 carries resource number 7, and 7
    // is the key of this row. Of the three f4 values, the last, 6, is the one expected as the
    // icon's UV index.
    kRow.resNo = kComboSkillRes;
    kRow.f2 = L"skills.tga";
    kRow.f4[0] = 4;
    kRow.f4[1] = 2;
    kRow.f4[2] = 6;
    tabletest::At<28>(kTables).emplace(tagTBL_KEY<int>(kComboSkillRes), kRow);
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    // The limit text is this template with both marks replaced: class 6 and level 1 give
    // "Knight/1". Class names sit at 30000 plus the class, so 30006 is class 6, and 30056 is the
    // same class shifted by 50. Weapon names sit at 2000 plus the weapon type.
    texts.SetText(799968, L"#CLASS_LIMIT#/#LEVEL_LIMIT#");
    texts.SetText(2001, L"Sword");
    texts.SetText(2002, L"");
    texts.SetText(30006, L"Knight");
    texts.SetText(30007, L"Mage");
    texts.SetText(30056, L"HighKnight");
    AddScriptRegistration(&RegisterSkillTreeScript);
    // The base constructor has already started the scripts, before this registration was added.
    // Restarting them brings the class in, and the global "tree" must be set afterwards because a
    // new script state does not keep old globals.
    QdScripting::Terminate();
    EXPECT_TRUE(QdScripting::Init());
    Run("tree = GetSkillTree()");
    // Field 2 is the class and field 1 the level. While field 4009 is 0, the limit text uses the
    // class name shifted by 50.
    player.unit.Set(2, 6);
    player.unit.Set(1, 5);
    player.unit.Set(4009, 1);
  }
  // The skill tree and the table manager outlive the test, so both are given empty data. The
  // member "files" still exists while this body runs, so the parse can read the replacement text.
  ~ComboListTest() override {
    files.files["ui/BasicComboData.xml"] = "<BASIC_COMBO_DATA/>";
    g_kSkillTree.ParseXml_BasicCombo();
    FillTable({});
  }
  static XUI::CXUI_Wnd* Open(const wchar_t* pcId) { return XUI::CXUI_Manager::Instance().Activate(pcId, false, L""); }
  // The list items' limit texts in order.
  static std::vector<std::wstring> Listed(XUI::CXUI_Wnd* pkWindow) {
    // The order is that of the list itself, and a list without items gives an empty vector.
    std::vector<std::wstring> kTexts;
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_COMBO"));
    for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
      kTexts.push_back(pkItem->pWnd->GetControl(L"FRM_TEXT")->Text());
    }
    return kTexts;
  }
  static XUI::CXUI_Wnd* Element(XUI::CXUI_Wnd* pkCombo, int32_t n) {
    return pkCombo->GetControl(L"FRM_COMBO_STEP")->GetControl(L"FRM_COMBO_STEP_ELEMENT" + std::to_wstring(n));
  }
  // The shown key pictures of a step element.
  static std::vector<std::string> ShownKeys(XUI::CXUI_Wnd* pkElement) {
    std::vector<std::string> kShown;
    for (const char* pcKey : kKeyImages) {
      // The name is widened character by character, which is correct only for plain ASCII names
      // such as those in kKeyImages.
      if (pkElement->GetControl(std::wstring(pcKey, pcKey + std::strlen(pcKey)))->VIsVisible()) kShown.push_back(pcKey);
    }
    return kShown;
  }
  static int32_t ShownStars(XUI::CXUI_Wnd* pkCombo) {
    int32_t iShown = 0;
    // Counts visible stars without regard to which ones they are.
    for (int n = 0; n < 5; ++n) iShown += pkCombo->GetControl(L"IMG_STAR" + std::to_wstring(n))->VIsVisible() ? 1 : 0;
    return iShown;
  }

  ClientServicesRecorder files;
};

// One window is filled again and again while class, field 4009 and weapon change. The exact lists
// expected also show that a new call replaces the earlier items instead of adding to them.
TEST_F(ComboListTest, TheListWalksTheCombosInIdOrderAndKeepsTheClassesOwnWeapon) {
  XUI::CXUI_Wnd* pkWindow = Open(L"SFRM_COMBO");
  ASSERT_NE(pkWindow, nullptr);
  player.actor->SetEquippedWeaponType(1);
  Run("tree:CallComboUI(GetUIWnd('SFRM_COMBO'), 0)");
  // Class 6 with weapon 1 sees only what it can use: combo 1 needs level
  // 10, combo 3 class 7; ids 0 and -2 are never listed.
  EXPECT_EQ(Listed(pkWindow), std::vector<std::wstring>{L"Knight/1"});
  EXPECT_EQ(pkWindow->GetControl(L"SFRM_WEAPON_TEXT")->Text(), L"Sword");
  // CLASS_LIMIT is a bit mask: 64 is bit 6 for class 6, 128 is bit 7 for class 7. Class 7
  // therefore gets Knight for combos 1 and 4 and Mage for combo 3, and neither level nor class
  // filters the list.
  player.unit.Set(2, 7);
  Run("tree:CallComboUI(GetUIWnd('SFRM_COMBO'), 0)");
  EXPECT_EQ(Listed(pkWindow), (std::vector<std::wstring>{L"Knight/10", L"Mage/1", L"Knight/1"}))
      << "another class sees every combo, ids 1, 3, 4";
  player.unit.Set(4009, 0);
  Run("tree:CallComboUI(GetUIWnd('SFRM_COMBO'), 0)");
  // Class 6 now reads text 30056 instead of 30006. Only the first item is compared, as 30057 for
  // combo 3 has no text set here.
  EXPECT_EQ(Listed(pkWindow)[0], L"HighKnight/10") << "the limit shifted by 50 classes";
  player.actor->SetEquippedWeaponType(5);
  Run("tree:CallComboUI(GetUIWnd('SFRM_COMBO'), 0)");
  EXPECT_TRUE(Listed(pkWindow).empty()) << "a weapon without combos";
  // The count for weapon 1 is 5, equal to its COMBO entries including ids 0 and -2, although the
  // list never shows those two.
  Run("counts = tree:GetMaxComboCount(1) .. ',' .. tree:GetMaxComboCount(5)");
  EXPECT_EQ(Global("counts"), "5,0");
}

TEST_F(ComboListTest, StarsStartTypeStepsAndKeysOfOneCombo) {
  XUI::CXUI_Wnd* pkWindow = Open(L"SFRM_COMBO");
  player.actor->SetEquippedWeaponType(1);
  Run("tree:CallComboUI(GetUIWnd('SFRM_COMBO'), 0)");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_COMBO"));
  // For class 6 at level 5 the filter leaves only combo 4, so the first item is the dash combo
  // with two steps.
  XUI::CXUI_Wnd* pkCombo = pkList->FirstItem()->pWnd;
  EXPECT_EQ(ShownStars(pkCombo), 5) << "seven stars show five";
  EXPECT_TRUE(pkCombo->GetControl(L"FRM_COMBO_STEP")->GetControl(L"IMG_START_TYPE")->VIsVisible());
  XUI::CXUI_Wnd* pkFirst = Element(pkCombo, 0);
  XUI::CXUI_Wnd* pkIcon = pkFirst->GetControl(L"ICN_SKILL");
  EXPECT_TRUE(pkIcon->VIsVisible());
  EXPECT_FALSE(pkFirst->GetControl(L"ICN_SKILL_CONNECT")->VIsVisible());
  EXPECT_EQ(pkIcon->UVInfo().Index, 6);
  int32_t iData = 0;
  // The size is asserted first so that the copy fills iData completely.
  ASSERT_EQ(pkIcon->GetCustomDataSize(), sizeof iData);
  pkIcon->CopyCustomDataTo(&iData, sizeof iData);
  EXPECT_EQ(iData, kComboSkill);
  EXPECT_FALSE(pkIcon->GrayScale());
  // Key 1045 selects the X pictures, and with IS_CHARGE set and no direction the charge picture is
  // shown. Comparing the whole vector also proves that the other eleven are hidden.
  EXPECT_EQ(ShownKeys(pkFirst), std::vector<std::string>{"IMG_KEY_X_CHARGE"});
  XUI::CXUI_Wnd* pkSecond = Element(pkCombo, 1);
  EXPECT_FALSE(pkSecond->GetControl(L"ICN_SKILL")->VIsVisible());
  EXPECT_TRUE(pkSecond->GetControl(L"ICN_SKILL_CONNECT")->VIsVisible()) << "a step of skill 0 connects";
  EXPECT_EQ(ShownKeys(pkSecond), std::vector<std::string>{"IMG_KEY_X_UP"}) << "a direction wins over the charge";
  // Combo 4 has two steps, so elements 2 to 5 stay unused.
  for (int32_t n = 2; n < 6; ++n) EXPECT_FALSE(Element(pkCombo, n)->VIsVisible()) << n;
}

TEST_F(ComboListTest, TheNoticeShowsOneComboAsUsableAndHidesStepsItCannotShow) {
  XUI::CXUI_Wnd* pkNotice = Open(L"FRM_COMBO_ALRAM");
  ASSERT_NE(pkNotice, nullptr);
  // The arguments are weapon 2 and combo 1. Weapon 1 also has a combo 1, from level 10, so the 30
  // in the limit text proves that the weapon argument picks the combo.
  Run("tree:SetComboAlramUI(GetUIWnd('FRM_COMBO_ALRAM'), 2, 1)");
  EXPECT_EQ(pkNotice->GetControl(L"FRM_TEXT")->Text(), L"Knight/30");
  EXPECT_EQ(ShownStars(pkNotice), 3);
  EXPECT_FALSE(pkNotice->GetControl(L"IMG_STAR0")->GrayScale()) << "the notice shows the combo as usable";
  EXPECT_EQ(ShownKeys(Element(pkNotice, 0)), std::vector<std::string>{"IMG_KEY_Z_LEFT"});
  EXPECT_TRUE(Element(pkNotice, 0)->VIsVisible());
  // The unknown skill 999 hides its own element only; step 3 stays in element 2 and does not move
  // up.
  EXPECT_FALSE(Element(pkNotice, 1)->VIsVisible()) << "a skill without a definition";
  EXPECT_TRUE(Element(pkNotice, 2)->VIsVisible());
  EXPECT_TRUE(ShownKeys(Element(pkNotice, 2)).empty()) << "a key that is neither X nor Z has no picture";
}

// Uses the same combo as the notice test, but here level 5 counts against it. With weapon 1 a
// combo of too high a level is left out of class 6's list, while with weapon 2 it is listed in
// grey.
TEST_F(ComboListTest, AnUnavailableComboIsGreyed) {
  XUI::CXUI_Wnd* pkWindow = Open(L"SFRM_COMBO");
  player.actor->SetEquippedWeaponType(2);
  Run("tree:CallComboUI(GetUIWnd('SFRM_COMBO'), 0)");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_COMBO"));
  ASSERT_NE(pkList->FirstItem(), nullptr) << "weapon 2 lists every combo";
  XUI::CXUI_Wnd* pkCombo = pkList->FirstItem()->pWnd;
  EXPECT_TRUE(pkCombo->GetControl(L"IMG_STAR0")->GrayScale()) << "level 5 is below 30";
  EXPECT_TRUE(pkCombo->GetControl(L"FRM_COMBO_STEP")->GetControl(L"IMG_START_TYPE")->GrayScale());
  EXPECT_TRUE(Element(pkCombo, 0)->GetControl(L"ICN_SKILL")->GrayScale());
  // Grey is checked on each picture separately: star, start type, skill icon and key.
  EXPECT_TRUE(Element(pkCombo, 0)->GetControl(L"IMG_KEY_Z_LEFT")->GrayScale());
}

}  // namespace
