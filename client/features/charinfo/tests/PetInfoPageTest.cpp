// The pet page: a summoned pet's lines by its kind (a riding pet shows no
// tiredness, a plain pet a full bar and no skill tab), the pet item's time
// left, the pet panel's unset group, and the page from the item's record
// refused without an item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/features/charinfo/PetInfoPage.h"
#include "client/features/charinfo/tests/CharInfoTestSupport.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPet.h"
#include "rules/time/QdGameClock.h"
#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace charinfotest {
namespace {

class PetInfoPageTest : public CharInfoTest {
 protected:
  void SetUp() override {
    CharInfoTest::SetUp();
    texts.SetText(122, L"%d d %d h");
    texts.SetText(5013, L"Lv %d");
    for (const int32_t number : {146, 149, 178, 179, 7509}) texts.SetText(number, L"T" + std::to_wstring(number));
    page_ = Control(Open(L"CharInfo"), L"FRM_PET_INFO");
    petGuid_ = Kt::GUID(std::string("77777777-0000-0000-0000-000000000007"));
  }
  void TearDown() override {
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

  XUI::CXUI_Wnd* page_ = nullptr;
  Kt::GUID petGuid_;
  Kt::PackedTime created_;
  QdPet pet_;
  actiontest::PlayerPilot petPilot_;
};

TEST_F(PetInfoPageTest, ARidingPetShowsNoTirednessAndItsTimeLeft) {
  win32::SYSTEMTIME date{};
  date.wYear = 2026;
  date.wMonth = 3;
  date.wDay = 7;
  date.wHour = 9;
  ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&date, &date));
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

TEST_F(PetInfoPageTest, WithoutAPetItemTheItemsPageIsRefused) {
  EXPECT_FALSE(charinfo::FillPetInfoFromItem(page_, petGuid_));
  EXPECT_FALSE(charinfo::FillPetInfoPanel(page_, petGuid_));
  EXPECT_FALSE(charinfo::FillPetInfoPanel(nullptr, petGuid_));
  EXPECT_FALSE(charinfo::IsRidingPet());
}

}  // namespace
}  // namespace charinfotest
