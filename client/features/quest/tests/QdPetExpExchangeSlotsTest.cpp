// The pet experience exchange: an item with experience that the conversion
// table knows is chosen once, and sending asks for each chosen item's
// conversion under the window's owner, then empties the window.
#include "client/features/quest/QdPetExpExchangeSlots.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/features/quest/tests/PetTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Picks inventory items into a QdPetExpExchangeSlots and checks what Send turns them into. The
// fixture builds the item definitions, the conversion rows and a bag of two items, and
// services.sent collects the packets that go out. The tables and the window manager are
// program-wide singletons, so TearDown empties them for the next test.
constexpr const char* kExchangeLayout = R"(<XUI><FORM ID="FRM_PET_EXP_EXCHANGE_TEST" W="100" H="100"/></XUI>)";

// Item 6001 carries experience (512) and converts to three of 6101; 6002
// has none.
class QdPetExpExchangeSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUIScriptServices(&services);
    pettest::BuildItemDefs({{6001, {{512, 100}}}, {6002, {{512, 0}}}, {6101, {}}});
    // Both items get a conversion, so the refusal of 6002 further down comes from its experience
    // of 0 and not from a missing row.
    ASSERT_TRUE(pettest::FillConversions({6001, 6002}, 6101, 3));
    Put(6001, 0, 2);
    Put(6002, 1, 1);
  }
  void TearDown() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    // The services are a member of this fixture, so the global pointer is dropped before they are
    // destroyed.
    SetUIScriptServices(nullptr);
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  void Put(int32_t itemNo, uint8_t slot, uint16_t count) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    item.Guid(Kt::GUID::Create());
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(item, SItemPos(2, slot)), 0);
  }
  XUI::CXUI_Wnd* Window() {
    EXPECT_TRUE(xuitest::InitProgramManager());
    // The static parses the layout once per process; later calls only check the remembered result.
    static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kExchangeLayout);
    EXPECT_TRUE(s_bLoaded);
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(L"FRM_PET_EXP_EXCHANGE_TEST", false, L"");
    if (window != nullptr) window->SetOwnerGuid(Kt::GUID(std::string("01020304-0506-0708-090a-0b0c0d0e0f10")));
    return window;
  }

  pettest::PetServices services;
  QdPetExpExchangeSlots slots;
};

TEST_F(QdPetExpExchangeSlotsTest, AnItemIsChosenOnceAndSentUnderTheWindowsOwner) {
  EXPECT_FALSE(slots.SetSourceItem(SItemPos(2, 1), 0)) << "no experience";
  // The index 6 causes this refusal: the same item is accepted at index 2 on the next line.
  EXPECT_FALSE(slots.SetSourceItem(SItemPos(2, 0), 6)) << "no such slot";
  ASSERT_TRUE(slots.SetSourceItem(SItemPos(2, 0), 2));
  EXPECT_FALSE(slots.SetSourceItem(SItemPos(2, 0), 3)) << "chosen already";
  XUI::CXUI_Wnd* window = Window();
  ASSERT_NE(window, nullptr);
  slots.Send(window, false);
  // 17171, the owner GUID, item 6001, count 2.
  ASSERT_EQ(services.sent.size(), 1u);
  // Numbers lie low byte first: 17171 is 0x4313, sent as 13 43, and the GUID's first group
  // 01020304 becomes 04 03 02 01.
  EXPECT_EQ(services.sent[0], vtest::HexBytes("13 43 04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10"
                                              "71 17 00 00 02 00 00 00"));
  slots.Send(window, false);
  EXPECT_EQ(services.sent.size(), 1u) << "the window was emptied";
  EXPECT_TRUE(slots.SetSourceItem(SItemPos(2, 0), 3)) << "free to choose again";
}

TEST_F(QdPetExpExchangeSlotsTest, ACancelEmptiesTheWindowWithoutSending) {
  ASSERT_TRUE(slots.SetSourceItem(SItemPos(2, 0), 0));
  XUI::CXUI_Wnd* window = Window();
  ASSERT_NE(window, nullptr);
  slots.Send(window, true);
  // This second Send is no cancel, so an item the cancel had left behind would be sent here.
  slots.Send(window, false);
  EXPECT_TRUE(services.sent.empty());
}

}  // namespace
