// The pet page toggle: it opens the character window on its pet page, turns
// an open window to that page, and closes a window that already shows it.
// The page is filled for the pet of the player's pet slot, the null GUID
// without one.
#include <gtest/gtest.h>

#include <cstring>

#include "base/text/GUID.h"
#include "client/features/charinfo/PetPageToggle.h"
#include "client/features/charinfo/tests/CharInfoTestSupport.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace charinfotest {
namespace {

// Each test drives the real toggle and then reads the window's controls through these static
// helpers, which hold no state of their own.
class PetPageToggleTest : public CharInfoTest {
 protected:
  static XUI::CXUI_Wnd* OpenCharInfo() { return XUI::CXUI_Manager::Instance().FindActive(L"CharInfo"); }
  static Kt::GUID PageGuid(XUI::CXUI_Wnd* page) {
    // Starts as a marker equal to neither the test pet's GUID nor the null GUID, so a missing
    // page, or custom data of another size, fails both comparisons instead of passing as "no pet".
    Kt::GUID guid(std::string("99999999-0000-0000-0000-000000000009"));
    if (page != nullptr && page->GetCustomDataSize() == sizeof guid) page->CopyCustomDataTo(&guid, sizeof guid);
    return guid;
  }
  static bool Checked(XUI::CXUI_Wnd* window, const wchar_t* id) {
    // A missing control, or one of another type, counts as unchecked.
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(id));
    return button != nullptr && button->GetCheckState();
  }
};

TEST_F(PetPageToggleTest, AClosedWindowOpensOnThePetPageOfThePetSlotsPet) {
  ASSERT_EQ(OpenCharInfo(), nullptr);
  const Kt::GUID pet(std::string("55555555-0000-0000-0000-000000000005"));
  QdBase_Item item;
  item.Guid(pet);
  item.SetItemNo(3000);
  item.SetCount(1);
  // The pet goes into its slot before the toggle runs, because the page is filled during that
  // call.
  ASSERT_EQ(player.GetInven()->SetItemDirect(item, QdInventory::kPetSlot), Kt::S_OK);
  charinfo::CallPetUI();
  XUI::CXUI_Wnd* window = OpenCharInfo();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Control(window, L"FRM_PET_INFO")->VIsVisible());
  EXPECT_FALSE(Control(window, L"FRM_CHAR_INFO")->VIsVisible());
  EXPECT_TRUE(Checked(window, L"CBTN_TAB_1"));
  EXPECT_FALSE(Checked(window, L"CBTN_TAB_0"));
  EXPECT_EQ(PageGuid(Control(window, L"FRM_PET_INFO")), pet);
}

TEST_F(PetPageToggleTest, AnOpenWindowTurnsToThePetPageThenCloses) {
  XUI::CXUI_Wnd* window = Open(L"CharInfo", true);
  ASSERT_NE(window, nullptr);
  // Forces the character page to the front, so that the first toggle has to turn the page; with
  // the pet page showing it would close the window.
  Control(window, L"FRM_PET_INFO")->VVisible(false);
  Control(window, L"FRM_CHAR_INFO")->VVisible(true);
  charinfo::CallPetUI();
  // The same pointer proves that the open window was turned and not replaced by a second one.
  ASSERT_EQ(OpenCharInfo(), window);
  EXPECT_TRUE(Control(window, L"FRM_PET_INFO")->VIsVisible());
  EXPECT_FALSE(Control(window, L"FRM_CHAR_INFO")->VIsVisible());
  EXPECT_EQ(PageGuid(Control(window, L"FRM_PET_INFO")), Kt::GUID()) << "no pet item: the null GUID";
  charinfo::CallPetUI();
  // The pointer is still read after closing, so the test relies on a closed window staying
  // allocated.
  EXPECT_TRUE(window->IsClosed()) << "the page already showed";
  EXPECT_FALSE(window->VIsVisible());
}

}  // namespace
}  // namespace charinfotest
