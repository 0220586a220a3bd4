// Moves that would take extra inventory rows away: the worn pet or a worn
// value item replaced by one of lower value is named, and a confirmation
// holds the move in a yes/no box while the replaced one still counts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/text/Stream.h"
#include "client/uiscript/UIExtendSlotMoves.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using uiscripttest::UIScriptTest;
using namespace UIExtendSlotMoves;

constexpr int32_t kPetItem = 4100;

QdBase_Item PetOfClass(int32_t classNo) {
  QdBase_Item item;
  item.SetItemNo(kPetItem);
  item.SetCount(1);
  item.State(QdBase_Item::kStatePet);
  QdItem_PetInfo* info = nullptr;
  item.GetExtInfo(info);
  info->SetClassKey(SClassKey{classNo, 1});
  return item;
}

QdClassPetDef PetClassOpening(int32_t rows) {
  auto level = std::make_shared<SClassPetLevelDef>();
  level->kAbil[12110] = rows;
  return QdClassPetDef(tagTblDefClassPet(), level);
}

class ExtendSlotMovesTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayoutWithYesNoBox("");
    texts_.SetText(269, L"T269");
    script_.player = &player_;
    script_.hasInventory = true;
    script_.petClassDefs[{2, 1}] = &two_;
    script_.petClassDefs[{3, 1}] = &three_;
    worn_.SetAbil(12110, 5);
    weaker_.SetAbil(12110, 3);
    script_.itemDefs = {{500, &worn_}, {300, &weaker_}};
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  static XUI::CXUI_MsgBox* Box() {
    return dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27"));
  }

  QdClassPetDef two_ = PetClassOpening(2);
  QdClassPetDef three_ = PetClassOpening(3);
  CAbilObject worn_, weaker_;
};

// The pet slot on either side; another pet of lower value, an item that is
// no pet or an empty place loses rows; an equal or better pet does not.
TEST_F(ExtendSlotMovesTest, TheWornPetIsLostToAWeakerOne) {
  const SItemPos petSlot(7, 26), bag(2, 4);
  script_.itemRecordsAt[petSlot] = PetOfClass(3);
  EXPECT_EQ(GetLosingExtendPet(bag, petSlot).ItemNo(), kPetItem) << "onto an empty place";
  EXPECT_EQ(GetLosingExtendPet(petSlot, bag).ItemNo(), kPetItem);
  script_.itemRecordsAt[bag] = PetOfClass(2);
  EXPECT_EQ(GetLosingExtendPet(bag, petSlot).ItemNo(), kPetItem);
  script_.itemRecordsAt[petSlot] = PetOfClass(2);
  script_.itemRecordsAt[bag] = PetOfClass(3);
  EXPECT_TRUE(GetLosingExtendPet(bag, petSlot).IsEmpty()) << "a better pet comes in";
  EXPECT_TRUE(GetLosingExtendPet(bag, SItemPos(7, 25)).IsEmpty()) << "not the pet slot";
  script_.hasInventory = false;
  script_.itemRecordsAt[bag] = PetOfClass(0);
  EXPECT_TRUE(GetLosingExtendPet(bag, petSlot).IsEmpty()) << "without the inventory";
}

TEST_F(ExtendSlotMovesTest, AWornValueItemIsLostToAWeakerOne) {
  script_.itemsAt = {{SItemPos(7, 30), {500, 1}}, {SItemPos(1, 3), {300, 1}}};
  EXPECT_EQ(GetLosingExtendItem(SItemPos(1, 3), SItemPos(7, 30)).ItemNo(), 500);
  EXPECT_EQ(GetLosingExtendItem(SItemPos(7, 30), SItemPos(1, 3)).ItemNo(), 500);
  EXPECT_TRUE(GetLosingExtendItem(SItemPos(1, 3), SItemPos(7, 10)).IsEmpty()) << "that slot holds nothing";
  EXPECT_TRUE(GetLosingExtendItem(SItemPos(1, 3), SItemPos(7, 26)).IsEmpty()) << "the pet slot is not one";
  script_.player = nullptr;
  EXPECT_TRUE(GetLosingExtendItem(SItemPos(1, 3), SItemPos(7, 30)).IsEmpty());
}

// Only a pet or item that still counts asks, holding the move's bytes.
TEST_F(ExtendSlotMovesTest, AConfirmationHoldsTheMoveWhileTheLostOneCounts) {
  const Kt::Stream packet(static_cast<uint16_t>(12347), int32_t{7});
  QdBase_Item item;
  item.SetItemNo(300);
  item.SetCount(1);
  EXPECT_FALSE(ConfirmPetExtendSlotMove(item, packet)) << "no pet information";
  EXPECT_FALSE(ConfirmPetExtendSlotMove(PetOfClass(9), packet)) << "no class definition";
  EXPECT_EQ(Box(), nullptr);
  EXPECT_TRUE(ConfirmPetExtendSlotMove(PetOfClass(2), packet));
  ASSERT_NE(Box(), nullptr);
  std::vector<uint8_t> held;
  Box()->GetCustomDataVector(held);
  EXPECT_EQ(held, (std::vector<uint8_t>{0x3B, 0x30, 0x07, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Box()->GetControl(L"FRM_MESSAGE")->Text(), L"T269");
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  weaker_.SetAbil(12110, 0);
  EXPECT_FALSE(ConfirmItemExtendSlotMove(item, packet)) << "of no value";
  weaker_.SetAbil(12110, 3);
  EXPECT_TRUE(ConfirmItemExtendSlotMove(item, packet));
  EXPECT_NE(Box(), nullptr);
}

}  // namespace
