// The book's recommended equipment: the page slot of each equip position,
// and the slots filled from the class's band by level or by a chosen item,
// from the player's bags and worn items.
#include "client/features/book/QdBookRecommendItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/defs/CRecommendItemDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace book {
namespace {

// Checks how recommended items find their place on the page and how each slot shows whether the
// player has the item. SlotOf turns an equip position into a slot number, and OnClickSetBestItem
// uses the player's class and level, or the item in g_iBookRecommendItemNo, to choose a band and
// fill the slots. The page tests set up items, bands, bags and worn equipment, run that one call
// and read item numbers, greying and marks. The chosen item number is global, so it has to be
// reset after each test.
TEST(BookRecommendSlots, EachEquipPositionHasItsSlotAndTheSecondRingItsOwn) {
  // Pairs of equip position and slot. Positions 7 and 27 share slot 11, and -1 stands for a
  // position that has no slot on the page.
  const std::vector<std::pair<int32_t, int32_t>> kSlots = {
      {3, 8},   {4, 4},   {5, 3},  {6, 12}, {7, 11}, {8, 5},  {9, 6},  {11, 13}, {13, 14},
      {20, 0},  {21, 1},  {22, 9}, {23, 10}, {24, 2}, {27, 11}, {0, -1}, {1, -1}, {12, -1}, {30, -1}};
  for (const auto& [iPos, iSlot] : kSlots) {
    bool bSecondRing = false;
    EXPECT_EQ(QdBookRecommendItems::SlotOf(iPos, bSecondRing), iSlot) << iPos;
    EXPECT_FALSE(bSecondRing) << iPos;
  }
  // The flag is the memory between calls: the first ring takes slot 7 and sets it, later ones go
  // to 15. It must start false for every new filling.
  bool bSecondRing = false;
  EXPECT_EQ(QdBookRecommendItems::SlotOf(10, bSecondRing), 7);
  EXPECT_EQ(QdBookRecommendItems::SlotOf(10, bSecondRing), 15);
  EXPECT_EQ(QdBookRecommendItems::SlotOf(10, bSecondRing), 15);
}

std::string PageLayout() {
  std::string kLayout = "<XUI><FORM ID='FRM_BEST' W='400' H='400'>";
  // Sixteen pairs, numbered 0 to 15 like the slots SlotOf can return. The player's own slots have
  // no mark.
  for (int i = 0; i < 16; ++i) {
    const std::string kNo = std::to_string(i);
    kLayout += "<FORM ID='FRM_EQUIP" + kNo + "' W='30' H='30'><FORM ID='IMG_BG' W='30' H='30'/>"
               "<FORM ID='ICN_EQUIP' W='30' H='30'/><CHECK_BUTTON ID='IMG_EQUIP_MARK' W='10' H='10'/></FORM>"
               "<FORM ID='FRM_MY_EQUIP" + kNo + "' W='30' H='30'><FORM ID='IMG_BG' W='30' H='30'/>"
               "<FORM ID='ICN_EQUIP' W='30' H='30'/></FORM>";
  }
  return kLayout + "</FORM></XUI>";
}

// Class 4 at level 20: a helmet (equip position 3) worn, a ring carried,
// a ring and an item without definition neither.
class BookRecommendPageTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(PageLayout()));
    TooltipTestItems kItems;
    // The second number of the attribute is a mask of equip positions: 0x8 is bit 3, the helmet's
    // position, and 0x400 is bit 10, the ring's.
    kItems.Add(20101, 1, 0, {{5002, 0x8}});
    kItems.Add(20102, 1, 0, {{5002, 0x400}});
    kItems.Add(20103, 1, 0, {{5002, 0x400}});
    kItems.BuildInto(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr());
    // Level 20 is the last level of the first band, so the tests also depend on that end being
    // included. 99999 has no definition and must be passed over.
    Bands().SetClassBands(4, {{1, 20, {20101, 20102, 20103, 99999}}, {21, 30, {20103}}});
    m_kPlayer.SetAbil(2, 4, false, false);
    m_kPlayer.SetAbil(1, 20, false, false);
    // The helmet goes to the worn place for position 3 and ring 20103 into a bag; ring 20102 is
    // given to nobody.
    ASSERT_TRUE(Put(20101, SItemPos(7, 3)));
    ASSERT_TRUE(Put(20103, SItemPos(1, 0)));
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
  }
  void TearDown() override {
    IPilotRegistry::SetCurrent(m_pkSavedRegistry);
    // Resets the chosen item number to 0, so the next test starts from the player's level again.
    QdBookRecommendItems::OnCloseBookUI();
    Bands().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    XuiTest::TearDown();
  }
  static CRecommendItemDefMgr& Bands() { return Kt::TSingleton<CRecommendItemDefMgr>::Instance(); }
  // SetItemDirect answers 0 on success.
  bool Put(int32_t iItemNo, const SItemPos& kAt) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    return m_kPlayer.GetInven()->SetItemDirect(kItem, kAt) == 0;
  }
  XUI::CXUI_Wnd* Child(const std::wstring& kSlot, const wchar_t* pwcChild) {
    return m_pkPage->GetControl(kSlot)->GetControl(pwcChild);
  }
  // An icon without data reads as 0, which stands for an empty slot in these tests.
  int32_t ItemOf(const std::wstring& kSlot) {
    int32_t iItemNo = 0;
    Child(kSlot, L"ICN_EQUIP")->CopyCustomDataTo(&iItemNo, sizeof(iItemNo));
    return iItemNo;
  }
  // Needs both the visible control and the checked state, since either alone does not count as
  // worn.
  bool Marked(const std::wstring& kSlot) {
    auto* pkMark = dynamic_cast<XUI::CXUI_CheckButton*>(Child(kSlot, L"IMG_EQUIP_MARK"));
    return pkMark->VIsVisible() && pkMark->GetCheckState();
  }

  FakeUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  IPilotRegistry* m_pkSavedRegistry = IPilotRegistry::GetCurrent();
  XUI::CXUI_Wnd* m_pkPage = nullptr;
};

TEST_F(BookRecommendPageTest, TheLevelsBandFillsTheSlotsBesideTheWornItems) {
  m_pkPage = manager->Activate(L"FRM_BEST", false, L"");
  ASSERT_NE(m_pkPage, nullptr);
  // With no item chosen, level 20 picks the band 1 to 20. Its two rings arrive in list order:
  // 20102 in slot 7, 20103 in slot 15.
  QdBookRecommendItems::OnClickSetBestItem(m_pkPage);
  // The worn helmet: held, marked.
  EXPECT_EQ(ItemOf(L"FRM_EQUIP8"), 20101);
  EXPECT_FALSE(Child(L"FRM_EQUIP8", L"ICN_EQUIP")->GrayScale());
  EXPECT_TRUE(Child(L"FRM_EQUIP8", L"IMG_BG")->VIsVisible());
  EXPECT_TRUE(Marked(L"FRM_EQUIP8"));
  // The first ring is not carried; the second is, but not worn.
  EXPECT_EQ(ItemOf(L"FRM_EQUIP7"), 20102);
  EXPECT_TRUE(Child(L"FRM_EQUIP7", L"ICN_EQUIP")->GrayScale());
  EXPECT_FALSE(Child(L"FRM_EQUIP7", L"IMG_BG")->VIsVisible());
  EXPECT_FALSE(Marked(L"FRM_EQUIP7"));
  EXPECT_EQ(ItemOf(L"FRM_EQUIP15"), 20103);
  EXPECT_FALSE(Child(L"FRM_EQUIP15", L"ICN_EQUIP")->GrayScale());
  EXPECT_TRUE(Child(L"FRM_EQUIP15", L"IMG_BG")->VIsVisible());
  EXPECT_FALSE(Marked(L"FRM_EQUIP15"));
  // The player's own: the helmet alone.
  EXPECT_EQ(ItemOf(L"FRM_MY_EQUIP8"), 20101);
  EXPECT_TRUE(Child(L"FRM_MY_EQUIP8", L"ICN_EQUIP")->VIsVisible());
  EXPECT_FALSE(Child(L"FRM_MY_EQUIP7", L"ICN_EQUIP")->VIsVisible());
}

TEST_F(BookRecommendPageTest, AChosenItemOutsideTheClassesBandsFillsOnlyTheWornItems) {
  m_pkPage = manager->Activate(L"FRM_BEST", false, L"");
  ASSERT_NE(m_pkPage, nullptr);
  // In no band of class 4, so nothing is recommended; the player's own side does not depend on the
  // band and is still filled.
  g_iBookRecommendItemNo = 55555;
  QdBookRecommendItems::OnClickSetBestItem(m_pkPage);
  EXPECT_EQ(ItemOf(L"FRM_EQUIP8"), 0);
  EXPECT_EQ(ItemOf(L"FRM_MY_EQUIP8"), 20101);
  // The chosen item's band, not the level's.
  g_iBookRecommendItemNo = 20103;
  // 20103 is in both bands, and the one listed first is used even though level 20 lies in the
  // other. As the only ring there it takes slot 7, and slot 8 stays empty because that band has no
  // helmet.
  Bands().SetClassBands(4, {{21, 30, {20103}}, {1, 20, {20101, 20103}}});
  QdBookRecommendItems::OnClickSetBestItem(m_pkPage);
  EXPECT_EQ(ItemOf(L"FRM_EQUIP7"), 20103);
  EXPECT_EQ(ItemOf(L"FRM_EQUIP8"), 0);
  QdBookRecommendItems::OnCloseBookUI();
  EXPECT_EQ(g_iBookRecommendItemNo, 0);
}

}  // namespace
}  // namespace book
