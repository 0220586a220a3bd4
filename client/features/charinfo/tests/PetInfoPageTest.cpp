// The pet page: a summoned pet's lines by its kind (a riding pet shows no
// tiredness, a plain pet a full bar and no skill tab), the pet item's time
// left, the pet panel's unset group, the page from the item's record
// refused without an item, and the covers over a page without a pet or
// with a pet that is not summoned.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/PetInfoPage.h"
#include "client/features/charinfo/tests/CharInfoTestSupport.h"
#include "client/features/quest/tests/PetTestSupport.h"
#include "client/features/login/tests/QuietViewScene.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/QdPet.h"
#include "rules/time/QdGameClock.h"
#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace charinfotest {
namespace {

// A scene of previews that holds every model and knows one pet actor; it
// writes down the figures put in and taken out.
class PetViewScene : public QuietViewScene {
 public:
  bool CreateModel(const std::string&, XUI::CXUI_Wnd*, bool) override { return true; }
  bool HasModel(const std::string&) const override { return true; }
  bool FindActor(const Kt::GUID& actor, SActorViewSource& out) const override {
    out.bPet = true;
    return actor == pet;
  }
  bool AddCopy(const std::string& model, const Kt::GUID&, bool isPet) override {
    calls.push_back("add " + model + (isPet ? " pet" : ""));
    return true;
  }
  bool HasCopy(const std::string&, bool isPet) const override { return isPet; }
  void RemoveCopy(const std::string& model, bool isPet) override {
    calls.push_back("remove " + model + (isPet ? " pet" : ""));
  }

  Kt::GUID pet;
  std::vector<std::string> calls;
};

class PetInfoPageTest : public CharInfoTest {
 protected:
  void SetUp() override {
    CharInfoTest::SetUp();
    texts.SetText(122, L"%d d %d h");
    texts.SetText(5013, L"Lv %d");
    for (const int32_t number : {146, 149, 178, 179, 7509}) texts.SetText(number, L"T" + std::to_wstring(number));
    page_ = Control(Open(L"CharInfo", true), L"FRM_PET_INFO");
    petGuid_ = Kt::GUID(std::string("77777777-0000-0000-0000-000000000007"));
  }
  void TearDown() override {
    QdMyActorViewMgr& views = QdMyActorViewMgr::Instance();
    if (views.Scene() == &scene_) {
      views.DeleteActor("PetActor");
      views.SetScene(nullptr);
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    QdScripting::Terminate();
    registry.pilots.erase(petGuid_);
    CharInfoTest::TearDown();
  }

  // The pet of the given kind summoned, its item in the player's pet slot
  // for the hours given (none: no limit).
  void Summon(uint8_t type, uint32_t hours) {
    tagTblDefClassPet row{};
    row.m8 = type;
    pet_.ApplyClassDef(QdClassPetDef(row, std::make_shared<SClassPetLevelDef>()));
    pet_.SetID(petGuid_);
    pet_.SetName(L"Pony");
    static_cast<CAbilObject&>(pet_).SetAbil(1, 7);
    petPilot_.unit = &pet_;
    registry.pilots[petGuid_] = &petPilot_;
    QdBase_Item item;
    item.Guid(petGuid_);
    item.SetItemNo(3000);
    item.SetCount(1);
    if (hours != 0) ASSERT_TRUE(item.SetUseTime(1, hours));
    item.SetCreateDate(created_);
    ASSERT_EQ(player.GetInven()->SetItemDirect(item, SItemPos(7, 26)), Kt::S_OK);
  }

  // Rex's item, not summoned, in the player's pet slot.
  void PutPetItem(const SClassKey& key) {
    QdBase_Item item;
    item.Guid(petGuid_);
    item.SetItemNo(3000);
    item.SetCount(1);
    item.State(QdBase_Item::kStatePet);
    QdItem_PetInfo* record = nullptr;
    ASSERT_TRUE(item.GetExtInfo(record));
    record->SetName(L"Rex");
    record->SetClassKey(key);
    ASSERT_EQ(player.GetInven()->SetItemDirect(item, SItemPos(7, 26)), Kt::S_OK);
  }

  // The game's clock at 9 o'clock on the 7th of March 2026, the date returned.
  static win32::SYSTEMTIME StartTheClock() {
    win32::SYSTEMTIME date{};
    date.wYear = 2026;
    date.wMonth = 3;
    date.wDay = 7;
    date.wHour = 9;
    EXPECT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&date, &date));
    return date;
  }
  XUI::CXUI_Wnd* Cover() const { return Control(page_, L"FRM_NOT_EXIST_PET_COVER"); }
  // How often the scripts were asked to refresh a pet skill icon, counted
  // from the start of the script state.
  static std::string Refreshed() {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_getglobal(L, "refreshed");
    const std::string count = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "nil";
    lua_pop(L, 1);
    return count;
  }
  static void StartScripts() {
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    ASSERT_TRUE(QdScripting::Init());
    QdScripting::DoString("refreshed = 0 function UI_RefreshSkillIconPet(icon) refreshed = refreshed + 1 end",
                          EScriptSource::Literal);
  }

  PetViewScene scene_;
  XUI::CXUI_Wnd* page_ = nullptr;
  Kt::GUID petGuid_;
  Kt::PackedTime created_;
  QdPet pet_;
  actiontest::PlayerPilot petPilot_;
};

TEST_F(PetInfoPageTest, ARidingPetShowsNoTirednessAndItsTimeLeft) {
  win32::SYSTEMTIME date = StartTheClock();
  // 50 hours from half a minute ahead: 2 days and 2 hours, however the
  // clock moves meanwhile.
  date.wSecond = 30;
  created_ = Kt::PackedTime(date);
  Summon(2, 50);
  charinfo::FillPetInfo(page_, petGuid_);
  EXPECT_FALSE(Control(page_, L"FRM_TIRED_TEXT")->VIsVisible());
  EXPECT_FALSE(Control(page_, L"BAR_TIRED")->VIsVisible());
  EXPECT_TRUE(Control(page_, L"CBTN_SKILL")->VIsVisible());
  EXPECT_EQ(Text(page_, L"SFRM_NAME_SHADOW"), L"Pony");
  EXPECT_EQ(Text(page_, L"FRM_LV_TEXT"), L"Lv 7");
  EXPECT_EQ(Text(page_, L"SFRM_USE_SHADOW"), L"2 d 2 h");
  EXPECT_TRUE(charinfo::IsRidingPet());
  // The panel's group is unset: the pet's first group, kept.
  EXPECT_EQ(Text(page_, L"FRM_INFO/FRM_INFO_TYPE_L"), L"T5995(T3010)");
  EXPECT_EQ(services.options.values["CHARINFO/PETINFO_LEFT"], 100);
  Kt::GUID stored;
  ASSERT_TRUE(page_->CopyCustomDataTo(&stored, sizeof stored));
  EXPECT_EQ(stored, petGuid_);
}

TEST_F(PetInfoPageTest, APlainPetShowsAFullBarAndNoSkillTab) {
  Summon(0, 0);
  charinfo::FillPetInfo(page_, petGuid_);
  EXPECT_TRUE(Control(page_, L"FRM_TIRED_TEXT")->VIsVisible());
  EXPECT_EQ(Text(page_, L"FRM_TIRED_TEXT"), L"");
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(Control(page_, L"BAR_TIRED"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Max(), 100);
  EXPECT_EQ(bar->Now(), 100);
  EXPECT_FALSE(Control(page_, L"CBTN_SKILL")->VIsVisible());
  // No time limit and no time left.
  EXPECT_EQ(Text(page_, L"SFRM_USE_SHADOW"), L"T178");
  EXPECT_FALSE(charinfo::IsRidingPet());
  EXPECT_TRUE(charinfo::FillPetInfoPanel(page_, petGuid_));
}

// Without a pet item the page is covered with text 146, its ability values
// are emptied and its eighteen skill icons drawn empty; a summoned pet takes
// the cover away; its item, without a pet record, names no skills to draw.
TEST_F(PetInfoPageTest, APageWithoutAPetIsCoveredAndEmptied) {
  StartScripts();
  Control(page_, L"FRM_INFO/FRM_INFO_L0/FRM_VALUE")->VSetText(L"12");
  Control(page_, L"FRM_INFO/FRM_INFO_R1/SFRM_VALUE")->VSetText(L"34");
  charinfo::FillPetInfo(page_, petGuid_);
  EXPECT_TRUE(Cover()->VIsVisible());
  EXPECT_EQ(Cover()->Text(), L"T146");
  EXPECT_EQ(Text(page_, L"FRM_INFO/FRM_INFO_L0/FRM_VALUE"), L"");
  EXPECT_EQ(Text(page_, L"FRM_INFO/FRM_INFO_R1/SFRM_VALUE"), L"");
  EXPECT_EQ(Refreshed(), "18");
  Summon(1, 0);
  charinfo::FillPetInfo(page_, petGuid_);
  EXPECT_FALSE(Cover()->VIsVisible());
  EXPECT_EQ(Refreshed(), "18");
}

// Emptying the page takes the values' abilities away too and draws every
// skill icon with no skill, no icon and no lock.
TEST_F(PetInfoPageTest, TheEmptiedPageForgetsItsAbilitiesAndDrawsItsIconsEmpty) {
  StartScripts();
  QdScripting::DoString("drawn = '' function UI_RefreshSkillIconPet(icon, skill, no, locked) "
                        "drawn = drawn .. tostring(skill) .. ':' .. tostring(no) .. ':' .. tostring(locked) .. ' ' end",
                        EScriptSource::Literal);
  const int32_t ability = 7223;
  Control(page_, L"FRM_INFO/FRM_INFO_L1/FRM_VALUE")->SetCustomData(&ability, sizeof ability);
  Control(page_, L"FRM_INFO/FRM_INFO_R0/SFRM_VALUE")->SetCustomData(&ability, sizeof ability);
  charinfo::ClearPetInfoWindow(page_);
  EXPECT_EQ(IntData(Control(page_, L"FRM_INFO/FRM_INFO_L1/FRM_VALUE")), -12345) << "no ability kept";
  EXPECT_EQ(IntData(Control(page_, L"FRM_INFO/FRM_INFO_R0/SFRM_VALUE")), -12345);
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_getglobal(guard.GetState(), "drawn");
  const std::string drawn = lua_tostring(guard.GetState(), -1) != nullptr ? lua_tostring(guard.GetState(), -1) : "";
  lua_pop(guard.GetState(), 1);
  std::string expected;
  for (int i = 0; i < 18; ++i) expected += "0:0:false ";
  EXPECT_EQ(drawn, expected);
}

// The summoned pet's page shows its bonuses: 300 of 7202 from its
// equipment is 3 percent; no 4103 bonus shows 0 percent.
TEST_F(PetInfoPageTest, ASummonedPetsPageShowsItsBonuses) {
  texts.SetText(420121, L" up");
  Summon(1, 0);
  pet_.GetInven()->SetAbil(7202, 300);
  charinfo::FillPetInfo(page_, petGuid_);
  EXPECT_EQ(Text(page_, L"FRM_INFO/FRM_INFO_R0/SFRM_VALUE"), L"3% up");
  EXPECT_EQ(Text(page_, L"FRM_INFO/FRM_INFO_R1/SFRM_VALUE"), L"0%");
  EXPECT_EQ(IntData(Control(page_, L"FRM_INFO/FRM_INFO_R1/SFRM_VALUE")), 4103);
  // A group chosen for either side refills the bonus rows as well.
  Control(page_, L"FRM_INFO/FRM_INFO_R0/SFRM_VALUE")->VSetText(L"");
  charinfo::SetCharAbilInfo(Control(page_, L"FRM_INFO"), 101, "R", false);
  EXPECT_EQ(Text(page_, L"FRM_INFO/FRM_INFO_R0/SFRM_VALUE"), L"3% up");
}

// A pet that is not summoned shows its item's record under the cover
// saying so (text 149); its ability values are emptied.
TEST_F(PetInfoPageTest, AnUnsummonedPetShowsItsItemUnderTheCover) {
  StartScripts();
  CONT_DEFCLASS_PET classes;
  classes[tagTBL_KEY<int>(31)] = PetClassRowOf(31, 0, 1, 3);
  CONT_DEFCLASS_PET_LEVEL levels;
  levels[PetLevelKeyOf(3, 5)] = PetLevelRowOf(5, 100);
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr().Build(
      classes, levels, CONT_DEFCLASS_PET_SKILL(), CONT_DEFCLASS_PET_ABIL()));
  ASSERT_NO_FATAL_FAILURE(PutPetItem(SClassKey{31, 5}));
  Control(page_, L"FRM_INFO/FRM_INFO_L2/FRM_VALUE")->VSetText(L"12");
  charinfo::FillPetInfo(page_, petGuid_);
  EXPECT_EQ(Text(page_, L"SFRM_NAME_SHADOW"), L"Rex");
  EXPECT_EQ(Text(page_, L"FRM_LV_TEXT"), L"Lv 5");
  EXPECT_TRUE(Cover()->VIsVisible()) << "an item without a time limit lasts";
  EXPECT_EQ(Cover()->Text(), L"T149");
  EXPECT_EQ(Text(page_, L"FRM_INFO/FRM_INFO_L2/FRM_VALUE"), L"");
  EXPECT_EQ(Refreshed(), "18") << "only the emptied page: class 31 has no skills";
}

// The cover over a pet that is not summoned: without a world or where pets
// cannot be summoned it says so (text 149); elsewhere it stays while the pet
// item's time lasts, and an item without a limit lasts.
TEST_F(PetInfoPageTest, AnUnsummonedPetsCoverFollowsTheGroundAndItsTime) {
  win32::SYSTEMTIME date = StartTheClock();
  struct Case {
    int32_t ground;
    bool world;
    uint32_t hours;
    uint16_t createdDay;
    bool shown;
    const wchar_t* text;
  };
  // Made on the 7th with 50 hours: left; made on the 1st: over. A ground
  // with any bit of 8226 (0x2022) takes no summoned pet.
  const Case cases[] = {{0, true, 0, 7, true, L"T146"},         {0, true, 50, 7, true, L"T146"},
                        {0, true, 50, 1, false, L"T146"},       {0x0020, true, 50, 1, true, L"T149"},
                        {0x0001, true, 50, 1, false, L"T146"},  {0, false, 50, 1, true, L"T149"}};
  for (const Case& c : cases) {
    services.groundAttr = c.ground;
    services.hasWorld = c.world;
    Cover()->VSetText(L"");
    Cover()->VVisible(!c.shown);
    QdBase_Item item;
    item.SetItemNo(3000);
    item.SetCount(1);
    if (c.hours != 0) ASSERT_TRUE(item.SetUseTime(1, c.hours));
    win32::SYSTEMTIME made = date;
    made.wDay = c.createdDay;
    item.SetCreateDate(Kt::PackedTime(made));
    EXPECT_EQ(charinfo::UpdatePetCover(item), Cover());
    EXPECT_EQ(Cover()->VIsVisible(), c.shown) << c.ground << " " << c.world << " " << c.hours << " " << c.createdDay;
    EXPECT_EQ(Cover()->Text(), c.text) << c.ground << " " << c.world << " " << c.hours << " " << c.createdDay;
  }
  services.hasWorld = true;
}

// The pet preview is made anew from the pet that came: the figure there
// was goes first; without the pet's actor nothing is put in.
TEST_F(PetInfoPageTest, ThePetPreviewIsMadeAgainFromThePet) {
  PetViewScene& scene = scene_;
  scene.pet = petGuid_;
  QdMyActorViewMgr& views = QdMyActorViewMgr::Instance();
  views.SetScene(&scene);
  charinfo::ResetPetActorView(petGuid_);
  charinfo::ResetPetActorView(petGuid_);
  EXPECT_EQ(scene.calls, (std::vector<std::string>{"add QdMyActorViewPetActor pet", "remove QdMyActorViewPetActor pet",
                                                    "add QdMyActorViewPetActor pet"}));
  EXPECT_TRUE(views.IsRegistered("PetActor"));
  scene.calls.clear();
  charinfo::ResetPetActorView(Kt::GUID(std::string("77777777-0000-0000-0000-000000000008")));
  EXPECT_EQ(scene.calls, std::vector<std::string>{"remove QdMyActorViewPetActor pet"});
  EXPECT_FALSE(views.IsRegistered("PetActor"));
}

TEST_F(PetInfoPageTest, WithoutAPetItemTheItemsPageIsRefused) {
  EXPECT_FALSE(charinfo::FillPetInfoFromItem(page_, petGuid_));
  EXPECT_FALSE(charinfo::FillPetInfoPanel(page_, petGuid_));
  EXPECT_FALSE(charinfo::FillPetInfoPanel(nullptr, petGuid_));
  EXPECT_FALSE(charinfo::IsRidingPet());
}

// The page of the pet item draws the skills of the item's class (set 7)
// and level, each locked while the pet is not out; a slot without a
// defined skill draws no icon.
TEST_F(PetInfoPageTest, TheItemsPageDrawsThePetsSkills) {
  StartScripts();
  QdScripting::DoString("drawn = '' function UI_RefreshSkillIconPet(icon, skill, no, locked) "
                        "drawn = drawn .. tostring(skill) .. ':' .. tostring(no) .. ':' .. tostring(locked) .. ' ' end",
                        EScriptSource::Literal);
  ASSERT_TRUE(pettest::InstallClassSkills({500, 0, 502}));
  ASSERT_NO_FATAL_FAILURE(PutPetItem(SClassKey{57, 3}));
  services.playerUnit = &player;
  ASSERT_TRUE(charinfo::FillPetInfoFromItem(page_, petGuid_));
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_getglobal(guard.GetState(), "drawn");
  const std::string drawn = lua_tostring(guard.GetState(), -1) != nullptr ? lua_tostring(guard.GetState(), -1) : "";
  lua_pop(guard.GetState(), 1);
  std::string expected = "500:11:true 0:0:true 502:12:true ";
  for (int i = 3; i < 18; ++i) expected += "0:0:true ";
  EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace charinfotest
