// The pet page's scripts: a dead pet's state line and turn buttons, the
// skill icons of the pet's class and level locked by what the pet learned,
// and the idle-action balloon.
#include "client/features/quest/PetPageScripts.h"
#include "client/features/quest/tests/PetTestSupport.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstring>
#include <memory>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/SYSTEMTIME.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdTextLookup.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/QdPet.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Builds the icons ICN_SKILL0 to ICN_SKILL17, one for each of the 18 skill slots that the refresh
// goes through.
std::string SkillIcons() {
  std::string icons;
  for (int i = 0; i < 18; ++i) icons += "<ICON ID=\"ICN_SKILL" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
  return icons;
}

// IMG_COSTUM appears under two parents, so a caption has to be looked up through its parent.
// IMG_COSTUM_ICON_BG3 has no such child on purpose, which covers the caption written on the
// control itself. FRM_STATE is 121 wide, whose whole half is the text position 60 expected below.
const std::string kCharInfoLayout = R"(<XUI><FORM ID="CharInfo" W="300" H="300">
  <FORM ID="FRM_PET_INFO" W="300" H="300"><FORM ID="FRM_STATE" W="121" H="20"/><FORM ID="FRM_DIE" W="50" H="20"/>
    <BUTTON ID="BTN_TURN_LEFT" W="10" H="10"/><BUTTON ID="BTN_TURN_RIGHT" W="10" H="10"/>
    <IMG ID="IMG_BALLOON" W="10" H="10"/>
    <FORM ID="IMG_COSTUM_ICON_BG0" W="10" H="10"><FORM ID="IMG_COSTUM" W="10" H="10"/></FORM>
    <FORM ID="IMG_COSTUM_ICON_BG3" W="10" H="10"/>
    <FORM ID="IMG_COSTUM_ICON_BG2_1" W="10" H="10"><FORM ID="IMG_COSTUM" W="10" H="10"/></FORM>
    <FORM ID="FRM_SKILL" W="200" H="20">)" +
                                  SkillIcons() + R"(</FORM></FORM></FORM>
  <FORM ID="TOOLTIP2" W="230" H="40"/></XUI>)";

// Pet class 57 (skill set 7) at level 3: slot 0 holds skill 500 (icon 11),
// slot 2 skill 502 (icon 12), slot 3 skill 503 without definition.
class PetPageScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kCharInfoLayout);
    ASSERT_TRUE(s_bLoaded);
    // The page is fetched anew for each test because TearDown releases all controls; a pointer
    // kept from an earlier test must not be used.
    page = XUI::CXUI_Manager::Instance().Call(L"CharInfo", false, L"")->GetControl(L"FRM_PET_INFO");
    ASSERT_NE(page, nullptr);
    texts.SetText(354, L"%s is dead");
    savedTexts = g_pkTT;
    g_pkTT = &texts;
    // Setting the pet does not summon it: the tests switch that separately with services.summoned.
    services.pet = &pet;
    SetUIScriptServices(&services);
    // The game clock stands at 7 March 2026, 09:00, well after the end of the dead pet's use time
    // in 2024.
    win32::SYSTEMTIME date{2026, 3, 0, 7, 9, 0, 0, 0};
    ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&date, &date));
    ASSERT_EQ(QdScriptState::Instance().Open(), 0);
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::RunScriptString(guard.GetState(), R"(calls = ""
      function UI_RefreshSkillIconPet(w, s, i, l) calls = calls .. s .. ":" .. i .. ":" .. tostring(l) .. " " end)");
  }
  void TearDown() override {
    QdScriptState::Instance().Close();
    // These managers are shared by the whole process, so definitions left here would reach the
    // next test.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    SetUIScriptServices(nullptr);
    g_pkTT = savedTexts;
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // The pet item in the player's pet slot; a dead one lived one minute in 2024.
  void PutPet(bool dead) {
    QdBase_Item item;
    item.SetItemNo(4001);
    item.SetCount(1);
    // The pet state comes before GetExtInfo, since the info pointer is used at once without a null
    // check.
    item.State(QdBase_Item::kStatePet);
    QdItem_PetInfo* info = nullptr;
    item.GetExtInfo(info);
    info->SetName(L"Rex");
    // Class 57 at level 3 is the key under which the page finds the skills that InstallClassSkills
    // sets up.
    info->SetClassKey(SClassKey{57, 3});
    if (dead) {
      item.EnchantInfo().SetTimeLimit(true);
      // Unit 0 is minutes, so the use time ends at 00:01 on 1 March 2024. Without the time limit
      // set above, the living pet has no such end.
      item.SetUseTime(0, 1);
      item.SetCreateDate(Kt::PackedTime(win32::SYSTEMTIME{2024, 3, 0, 1, 0, 0, 0, 0}));
    }
    // A failed ASSERT leaves only this helper; the calling test goes on without the pet in its
    // slot.
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(item, QdInventory::kPetSlot), 0);
  }
  static std::string Calls() {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_getglobal(L, "calls");
    // Lua owns the returned characters, so they are copied into the string before the pop lets the
    // value go.
    std::string calls = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "nil";
    lua_pop(L, 1);
    return calls;
  }
  XUI::CXUI_Wnd* Child(const wchar_t* id) const { return page->GetControl(id); }

  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
  QdPet pet;
  pettest::PetServices services;
  XUI::CXUI_Wnd* page = nullptr;
};

TEST_F(PetPageScriptsTest, ADeadPetsStateIsWrittenAndASummonedPetsCleared) {
  PutPet(true);
  // A null window is accepted: the text still lands on the page of CharInfo.
  PetPageScripts::DrawTextToPetState(lwUIWnd(nullptr));
  EXPECT_EQ(Child(L"FRM_STATE")->Text(), L"Rex is dead");
  EXPECT_EQ(Child(L"FRM_STATE")->TextPos(), POINT2(60, 5));
  EXPECT_NE(Child(L"FRM_STATE")->FontFlags() & 0x10, 0u);
  EXPECT_TRUE(Child(L"FRM_DIE")->VIsVisible());
  EXPECT_FALSE(Child(L"BTN_TURN_LEFT")->IsEnable());
  EXPECT_FALSE(Child(L"BTN_TURN_RIGHT")->IsEnable());

  // Container 7 holds the pet slot; clearing it takes the dead pet away before the living one is
  // put in.
  services.player.GetInven()->ClearContainer(7);
  PutPet(false);
  PetPageScripts::DrawTextToPetState(lwUIWnd(page));
  // A living pet that is not summoned leaves the old line as it was, so the line is cleared only
  // by the call after summoned is set.
  EXPECT_EQ(Child(L"FRM_STATE")->Text(), L"Rex is dead") << "not summoned: unchanged";
  services.summoned = true;
  PetPageScripts::DrawTextToPetState(lwUIWnd(page));
  EXPECT_EQ(Child(L"FRM_STATE")->Text(), L"");
  EXPECT_FALSE(Child(L"FRM_DIE")->VIsVisible());
  EXPECT_TRUE(Child(L"BTN_TURN_LEFT")->IsEnable());
}

TEST_F(PetPageScriptsTest, TheSkillIconsAreLockedByWhatThePetLearned) {
  // The values are slots 0 to 3: a skill, an empty slot, a second skill and one without a
  // definition.
  ASSERT_TRUE(pettest::InstallClassSkills({500, 0, 502, 503}));
  PutPet(false);
  PetPageScripts::UI_RefreshPetSkillUI(lwUIWnd(page));
  const std::string noPet = "500:11:true 0:0:true 502:12:true 503:0:true ";
  // Only the first four entries are compared here; the second half of the test checks all 18.
  ASSERT_EQ(Calls().substr(0, noPet.size()), noPet) << "without a pet every icon is locked";

  services.summoned = true;
  // Only skill 500 is learned, so 502 is the slot that turns the lock on again.
  pet.GetMySkill().AddSkill(500, 0);
  // The temporary lock lasts to the end of this statement and is released before the refresh runs
  // its own script. Emptying the string drops the 18 entries of the first refresh.
  lua_tinker::RunScriptString(QdScriptState::Lock(QdScriptState::Instance()).GetState(), "calls = ''");
  PetPageScripts::UI_RefreshPetSkillUI(lwUIWnd(page));
  // An empty or undefined slot keeps the lock of the one before.
  std::string expected = "500:11:false 0:0:false 502:12:true 503:0:true ";
  // Slot 1 takes over "false" from 500 and slot 3 "true" from 502; slots 4 to 17 are empty and
  // carry that "true" to the end.
  for (int i = 4; i < 18; ++i) expected += "0:0:true ";
  EXPECT_EQ(Calls(), expected);
}

TEST_F(PetPageScriptsTest, TheBalloonShowsItsCellOnAVisiblePage) {
  PetPageScripts::SetPetIdleBalloon(false, 3);
  EXPECT_TRUE(Child(L"IMG_BALLOON")->VIsVisible());
  // The first argument hides the balloon whatever the cell. It also leaves the balloon hidden for
  // the last check, which then proves that a hidden page keeps it from being shown.
  PetPageScripts::SetPetIdleBalloon(true, 1);
  EXPECT_FALSE(Child(L"IMG_BALLOON")->VIsVisible());
  page->VVisible(false);
  PetPageScripts::SetPetIdleBalloon(false, 3);
  EXPECT_FALSE(Child(L"IMG_BALLOON")->VIsVisible()) << "the page is hidden";
}

// Only the first kind, and only over a summoned pet of type 1 or 2, opens
// text 360 at the point.
TEST_F(PetPageScriptsTest, TheStatusTooltipIsForASummonedPetOfTypeOneOrTwo) {
  texts.SetText(360, L"Status");
  struct Case {
    bool summoned;
    uint8_t type;
    int32_t kind;
    bool shown;
  } const cases[] = {{true, 1, 0, true}, {true, 2, 0, true}, {true, 0, 0, false}, {true, 1, 1, false},
                     {false, 1, 0, false}};
  for (const Case& c : cases) {
    // The row is zeroed and only the type is set, so nothing else in the class can decide the
    // outcome.
    tagTblDefClassPet row{};
    row.m8 = c.type;
    pet.ApplyClassDef(QdClassPetDef(row, std::make_shared<SClassPetLevelDef>()));
    services.summoned = c.summoned;
    // Closes the tip of the case before; otherwise a case that expects none would find the old
    // one.
    CloseToolTip(nullptr, 0);
    PetPageScripts::CallPetStatusToolTip(c.kind, lwPoint2(40, 70));
    XUI::CXUI_Wnd* tip = XUI::CXUI_Manager::Instance().FindOpen(L"TOOLTIP2");
    ASSERT_EQ(tip != nullptr, c.shown) << int(c.type) << " kind " << c.kind << " summoned " << c.summoned;
    // Cases that rightly show no tip have no text or position to check.
    if (tip == nullptr) continue;
    EXPECT_NE(tip->Text().find(L"Status"), std::wstring::npos);
    EXPECT_EQ(tip->Location().x, 40);
  }
}

// Each slot names its caption control and text: 23 the first (text 126),
// 0 the fourth (text 129, on the control itself without an IMG_COSTUM),
// 8 the second of the second row (text 70008); an unknown slot is the
// first; a filled slot's caption is empty.
TEST_F(PetPageScriptsTest, AnEmptyEquipmentSlotNamesWhatGoesThere) {
  // The texts are T126, T129 and T70008, so a wrong text number shows up in the caption.
  for (const int32_t number : {126, 129, 70008}) texts.SetText(number, L"T" + std::to_wstring(number));
  struct Case {
    int32_t slot;
    bool filled;
    const wchar_t* control;
    const wchar_t* text;
  } const cases[] = {{23, false, L"IMG_COSTUM_ICON_BG0/IMG_COSTUM", L"T126"},
                     {0, false, L"IMG_COSTUM_ICON_BG3", L"T129"},
                     {8, false, L"IMG_COSTUM_ICON_BG2_1/IMG_COSTUM", L"T70008"},
                     {8, true, L"IMG_COSTUM_ICON_BG2_1/IMG_COSTUM", L""},
                     {77, false, L"IMG_COSTUM_ICON_BG0/IMG_COSTUM", L"T126"}};
  for (const Case& c : cases) {
    XUI::CXUI_Wnd* caption = page;
    const std::wstring path = c.control;
    // "A/B" is looked up as A and then B inside it. Without a slash the cut is npos, the first
    // substr takes the whole name and the second lookup is skipped.
    const size_t cut = path.find(L'/');
    caption = caption->GetControl(path.substr(0, cut));
    if (cut != std::wstring::npos) caption = caption->GetControl(path.substr(cut + 1));
    ASSERT_NE(caption, nullptr);
    // A known text beforehand proves that the filled slot's caption is really emptied and was not
    // just empty from the start.
    caption->VSetText(L"before");
    PetPageScripts::DrawPetCostumeSlotLabel(c.filled, c.slot);
    EXPECT_EQ(caption->Text(), c.text) << c.slot;
  }
}

}  // namespace
