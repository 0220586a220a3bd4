/*
 * Runs the script functions ViewOtherEquip and ViewPetEquip and checks three things: their answer,
 * the items copied into the two view inventories, and the calls the fake script layer recorded.
 * The view inventories are reached through static functions and shared between tests, so the
 * fixture empties them after each one. Both tests first make the call fail, then supply what was
 * lacking and repeat it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

QdBase_Item OneOf(int32_t itemNo) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

// GetItem answers 0 on success, so a result of 0 here means that no item was found in the slot.
int32_t ItemNoAt(const QdInventory& inventory, uint8_t kind, uint8_t slot) {
  QdBase_Item item;
  return inventory.GetItem(SItemPos(kind, slot), item) == 0 ? item.ItemNo() : 0;
}

class EquipViewsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    UIEquipViews::Install();
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><FORM ID="SFRM_OTHER_CharInfo" W="300" H="200"><FORM ID="FRM_CHAR_INFO" W="100" H="100"/>
        </FORM><FORM ID="CharInfo" W="300" H="200"/></XUI>)");
    // The script's card function is replaced by a counter, which lets a test see that a view
    // called it exactly once.
    RunScript("cards = 0 function CallCharacterCardUI(guid) cards = cards + 1 end");
    other_.SetID(otherGuid_);
    // Kinds 7 and 11 are worn and must be copied; the item of kind 2 is there to be left out.
    ASSERT_EQ(other_.GetInven()->SetItemDirect(OneOf(500), SItemPos(7, 3)), 0);
    ASSERT_EQ(other_.GetInven()->SetItemDirect(OneOf(510), SItemPos(11, 2)), 0);
    ASSERT_EQ(other_.GetInven()->SetItemDirect(OneOf(600), SItemPos(2, 0)), 0);
  }
  void TearDown() override {
    UIEquipViews::OtherViewInventory().Clear();
    UIEquipViews::PetViewInventory().Clear();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }

  Kt::GUID otherGuid_ = Kt::GUID::Create();
  FakeUnit other_{UT_PLAYER, L"Other"};
};

// The other character's worn kinds are copied for its window, which opens
// on it; a GUID with no pilot changes nothing.
TEST_F(EquipViewsTest, AnotherCharactersWornEquipmentOpensItsWindow) {
  QdInventory& viewed = UIEquipViews::OtherViewInventory();
  // Slot (7, 1) is empty on the other character, so only clearing the view, not overwriting slot
  // by slot, can remove item 900 later.
  ASSERT_EQ(viewed.SetItemDirect(OneOf(900), SItemPos(7, 1)), 0);
  RunScript("answer = ViewOtherEquip(GUID('" + std::string(MB(otherGuid_.str())) + "'))");
  EXPECT_TRUE(Is("answer == false"));
  EXPECT_EQ(ItemNoAt(viewed, 7, 1), 900) << "untouched";
  EXPECT_TRUE(script_.calls.empty());

  // Registering the pilot under the GUID is the only change before the same call is repeated.
  script_.pilots[otherGuid_] = &other_;
  RunScript("answer = ViewOtherEquip(GUID('" + std::string(MB(otherGuid_.str())) + "'))");
  EXPECT_TRUE(Is("answer == true and cards == 1"));
  EXPECT_EQ(ItemNoAt(viewed, 7, 1), 0) << "the earlier view is gone";
  EXPECT_EQ(ItemNoAt(viewed, 7, 3), 500);
  EXPECT_EQ(ItemNoAt(viewed, 11, 2), 510);
  EXPECT_EQ(ItemNoAt(viewed, 2, 0), 0) << "only the worn kinds";
  EXPECT_EQ(script_.calls,
            (std::vector<std::string>{"ShowUnitInActorView CHAROTHERINFO", "SetCharInfoToUI FRM_CHAR_INFO"}));
  EXPECT_EQ(script_.viewedGuid, otherGuid_);

  // Viewed again with its window open: the view starts afresh.
  script_.calls.clear();
  // The first view's window was never closed, so this call meets it open. With the calls cleared,
  // the front entry is the first thing the second view does.
  RunScript("answer = ViewOtherEquip(GUID('" + std::string(MB(otherGuid_.str())) + "'))");
  EXPECT_EQ(script_.calls.front(), "ResetActorView CHAROTHERINFO");
}

// The pet's worn kind is copied; its preview needs the character window.
TEST_F(EquipViewsTest, ThePetsEquipmentShowsInTheCharacterWindow) {
  EXPECT_TRUE(Is("ViewPetEquip() == false")) << "no pet";
  QdInventory pet;
  const Kt::GUID petGuid = Kt::GUID::Create();
  // The owner's GUID is what the preview must be shown for, as the last check compares.
  pet.SetOwnerGuid(petGuid);
  ASSERT_EQ(pet.SetItemDirect(OneOf(3000), SItemPos(7, 26)), 0);
  script_.petInventory = &pet;
  EXPECT_TRUE(Is("ViewPetEquip() == false")) << "no character window";
  // The copy comes before the window check: a false answer does not mean the pet's view inventory
  // is unchanged.
  EXPECT_EQ(ItemNoAt(UIEquipViews::PetViewInventory(), 7, 26), 3000) << "copied all the same";
  ASSERT_NE(Open(L"CharInfo"), nullptr);
  EXPECT_TRUE(Is("ViewPetEquip() == true"));
  // The whole list is compared, so the two failed attempts must have recorded no call.
  EXPECT_EQ(script_.calls, std::vector<std::string>{"ShowPetInActorView PetActor"});
  EXPECT_EQ(script_.viewedGuid, petGuid);
}

}  // namespace
