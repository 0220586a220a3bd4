// The pet care entries: a pet that does not fit the slot is refused, the
// one care item of a kind is used on the pet slot's pet at once and again
// on a second confirmation, several go to the selector; exercise and play
// are acted out in the pet preview.
#include "client/features/quest/QdPetCareSlots.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/quest/PetBonusRows.h"
#include "client/features/quest/tests/PetTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/QdPet.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Care items 5101 and 5102 are of care kind 1, 5103 of kind 2; 4001 is a pet
// item whose class 57 has pet type 1.
class QdPetCareSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.pet = &pet;
    services.summoned = true;
    SetUIScriptServices(&services);
    savedReport = Ports().report;
    Ports().report = &report;
    texts.SetText(358, L"Not this pet");
    savedTexts = g_pkTT;
    g_pkTT = &texts;
    pettest::BuildItemDefs({{5101, {{5019, 58}, {5023, 1}}},
                            {5102, {{5019, 58}, {5023, 1}}},
                            {5103, {{5019, 58}, {5023, 2}}},
                            {4001, {{5019, 53}}}});
    pettest::BuildTypeOnePetClass();
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(pettest::TypeOnePetItem(), QdInventory::kPetSlot), 0);
  }
  void TearDown() override {
    g_pkTT = savedTexts;
    Ports().report = savedReport;
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    SetUIScriptServices(nullptr);
  }
  void PutCareItem(int32_t itemNo, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    item.Guid(Kt::GUID::Create());
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(item, SItemPos(15, slot)), 0);
  }

  QdPet pet;
  pettest::PetServices services;
  nettest::ChatLineRecorder report;
  IDispatchReport* savedReport = nullptr;
  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
  QdPetCareSlots slots;
};

TEST_F(QdPetCareSlotsTest, APetOfAnotherTypeIsRefusedBySlotZero) {
  PutCareItem(5101, 2);
  ASSERT_TRUE(slots.SetCareItem(SItemPos(15, 2), 0));
  EXPECT_FALSE(slots.SetPetItem(QdInventory::kPetSlot, 0));
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"warn Not this pet 1"});
  slots.Request(true, 0);
  EXPECT_TRUE(services.sent.empty()) << "the entry has no pet";
  EXPECT_FALSE(slots.SetCareItem(SItemPos(7, 26), 1)) << "not a care item";
  EXPECT_FALSE(slots.SetCareItem(SItemPos(15, 2), 5)) << "no such slot";
}

TEST_F(QdPetCareSlotsTest, TheOneCareItemOfTheKindIsUsedAtOnceAndAgainOnConfirmation) {
  PutCareItem(5103, 1);
  PutCareItem(5101, 2);
  slots.UsePetTrainItem(1);
  // 12422, the care item (15, 2), the server time 0, the pet (7, 26).
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0], vtest::HexBytes("86 30 0F 02 00 00 00 00 07 1A"));
  slots.Request(true, 1);
  EXPECT_EQ(services.sent.size(), 2u) << "the entries stay";

  services.player.GetInven()->ClearContainer(15);
  PutCareItem(5101, 2);
  slots.Request(true, 1);
  EXPECT_EQ(services.sent.size(), 2u) << "another item lies there now";
}

// The pet preview acts out the exercise (slot 2) and the play (slot 3) as
// their care goes out; other slots and a refused send play nothing.
TEST_F(QdPetCareSlotsTest, ExerciseAndPlayAreActedOutInThePetPreview) {
  PutCareItem(5101, 2);
  for (int32_t slot = 1; slot <= 3; ++slot) {
    ASSERT_TRUE(slots.SetCareItem(SItemPos(15, 2), slot));
    ASSERT_TRUE(slots.SetPetItem(QdInventory::kPetSlot, slot));
    slots.Request(true, slot);
  }
  EXPECT_EQ(services.sent.size(), 3u);
  EXPECT_EQ(services.actions, (std::vector<std::string>{"PetActor a_exercise", "PetActor a_play"}));
  services.player.GetInven()->ClearContainer(15);
  slots.Request(true, 2);
  EXPECT_EQ(services.actions.size(), 2u) << "the care item is gone";
}

TEST_F(QdPetCareSlotsTest, SeveralCareItemsOfTheKindGoToTheSelector) {
  PutCareItem(5101, 2);
  PutCareItem(5102, 3);
  PutCareItem(5103, 4);
  slots.UsePetTrainItem(1);
  EXPECT_TRUE(services.sent.empty());
  EXPECT_EQ(services.offered, (std::vector<std::map<int32_t, int32_t>>{{{5101, 1}, {5102, 1}}}));

  pet.CUnit::SetAbil(4103, 7, false, false);
  slots.UsePetTrainItem(1);
  EXPECT_EQ(services.offered.size(), 1u) << "the pet has a bonus of that kind";
}

// The bonus check reads 4102 for kind 2 and 4103 for any other: a free bonus
// or the wanted one passes.
TEST_F(QdPetCareSlotsTest, TheBonusCheckReadsTheKindsAbility) {
  EXPECT_TRUE(PetBonusRows::CheckPetBonusKind(2, 0));
  pet.CUnit::SetAbil(4102, 5, false, false);
  EXPECT_FALSE(PetBonusRows::CheckPetBonusKind(2, 0));
  EXPECT_TRUE(PetBonusRows::CheckPetBonusKind(2, 5));
  EXPECT_TRUE(PetBonusRows::CheckPetBonusKind(1, 0)) << "4103 is free";
  pet.CUnit::SetAbil(4103, 7, false, false);
  EXPECT_FALSE(PetBonusRows::CheckPetBonusKind(3, 5));
  EXPECT_TRUE(PetBonusRows::CheckPetBonusKind(3, 7));
  services.summoned = false;
  EXPECT_FALSE(PetBonusRows::CheckPetBonusKind(3, 7)) << "no pet out";
}

// A care item used opens the care window on its kind's entry; a pet item
// placed there fills that entry, and the confirmation sends the care use.
// Without the window the entry is 0, which a type-1 pet does not fit.
TEST_F(QdPetCareSlotsTest, AUsedCareItemOpensTheWindowOnItsEntryWhichThePlacedPetFills) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  static const bool loaded =
      XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI><FORM ID="SFRM_USE_PET_FEED" W="100" H="60"/></XUI>)");
  ASSERT_TRUE(loaded);
  PutCareItem(5101, 2);
  EXPECT_FALSE(slots.UseCareItem(QdInventory::kPetSlot, 1)) << "not a care item";
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_USE_PET_FEED"), nullptr);
  ASSERT_TRUE(slots.UseCareItem(SItemPos(15, 2), 1));
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_USE_PET_FEED");
  ASSERT_NE(window, nullptr);
  int32_t entry = -1;
  ASSERT_TRUE(window->CopyCustomDataTo(&entry, sizeof entry));
  EXPECT_EQ(entry, 1);
  EXPECT_TRUE(slots.DropPetItem(QdInventory::kPetSlot, window));
  slots.Request(true, 1);
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0], vtest::HexBytes("86 30 0F 02 00 00 00 00 07 1A"));
  EXPECT_FALSE(slots.DropPetItem(QdInventory::kPetSlot, nullptr));
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"warn Not this pet 1"});
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
}

}  // namespace
