// The icons of the pet care and pet experience exchange windows: each slot
// draws its item's icon at the window's place and the window keeps the
// item's number; an empty slot, a slot outside the window's or an item
// without an icon draws nothing and keeps nothing. The care window's icon
// draws the slot its parent keeps, slot 0 without one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/quest/QdPetCareSlots.h"
#include "client/features/quest/QdPetExpExchangeSlots.h"
#include "client/features/quest/tests/PetTestSupport.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUISpritePoolObject.h"
#include "client/world/render/tests/RendererFixture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr const char* kIconsLayout = R"(<XUI><FORM ID="FRM_PET_ICONS_TEST" X="100" Y="50" W="200" H="100">
  <ICON ID="ICN_SLOT" X="5" Y="6" W="40" H="40"/></FORM></XUI>)";

constexpr int32_t kIconNo = 9701;

// Where an icon was drawn and how wide.
struct SDrawn {
  int x, y, width;
  bool operator==(const SDrawn& o) const { return x == o.x && y == o.y && width == o.width; }
};

// Pet item 4001 (class 57, pet type 1), experience item 6001 turning into
// three of 6101, all drawn with icon 9701; 6002 has experience too but no
// icon. A 64 x 64 icon sheet of one cell.
class PetSlotIconsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(renderer.IsReady());
    vtest::WriteFile(dir / "icons.tga", vtest::TgaBytes(64, 64, std::string(4u * 64 * 64, '\x40')));
    ASSERT_TRUE(scene.AddIconRsc(kIconNo, vtest::Wide(dir / "icons.tga"), XUI::SUVInfo(1, 1, 1)));
    SetUIScriptServices(&services);
    BuildItems();
    pettest::BuildTypeOnePetClass();
    ASSERT_TRUE(pettest::FillConversions({6001, 6002}, 6101, 3));
    PutPet();
    Put(6001, SItemPos(2, 0));
    Put(6002, SItemPos(2, 1));
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kIconsLayout);
    ASSERT_TRUE(s_bLoaded);
    form = XUI::CXUI_Manager::Instance().Call(L"FRM_PET_ICONS_TEST", false, L"");
    ASSERT_NE(form, nullptr);
    icon = form->GetControl(L"ICN_SLOT");
    ASSERT_NE(icon, nullptr);
  }
  void TearDown() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    SetUIScriptServices(nullptr);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    XUI::CXUI_Manager::Instance().VDisplay();
  }

  static void BuildItems() {
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    const struct {
      int32_t itemNo, icon;
      std::initializer_list<std::pair<int32_t, int32_t>> pairs;
    } items[] = {{4001, kIconNo, {{5019, 53}}}, {6001, kIconNo, {{512, 100}}}, {6002, 0, {{512, 100}}}, {6101, kIconNo, {}}};
    for (const auto& item : items) {
      tagTblDefItem row;
      row.m0[0] = item.itemNo;
      row.m0[2] = item.icon;
      row.abilRows[0] = item.itemNo;
      rows[tagTBL_KEY<int>(item.itemNo)] = row;
      abils[tagTBL_KEY<int>(item.itemNo)] = AbilRowOf<tagTblDefItemAbil>(item.itemNo, item.pairs);
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
  }
  void PutPet() {
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(pettest::TypeOnePetItem(), QdInventory::kPetSlot), 0);
  }
  void Put(int32_t itemNo, const SItemPos& pos) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    item.Guid(Kt::GUID::Create());
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(item, pos), 0);
  }
  // The icons drawn since the last look (at most two, then a mark of width
  // 0 for more); the window's kept number, 0 for none.
  std::vector<SDrawn> TakeDrawn() {
    std::vector<SDrawn> drawn;
    const QdUIDrawList& list = scene.GetDrawList();
    std::vector<const QdUIDrawObject*> objects;
    if (list.Size() >= 1) objects.push_back(list.Back());
    if (list.Size() >= 2) objects.push_back(list.Front());
    for (const QdUIDrawObject* object : objects) {
      const auto& rect = object->GetScreenTexture()->GetScreenRect(0);
      drawn.push_back({rect.m_sPixLeft, rect.m_sPixTop, rect.m_usPixWidth});
    }
    if (list.Size() > 2) drawn.push_back({0, 0, 0});
    scene.ClearDrawList();
    return drawn;
  }
  int32_t Kept() const {
    int32_t itemNo = 0;
    return icon->CopyCustomDataTo(&itemNo, sizeof itemNo) ? itemNo : 0;
  }

  vtest::ClientRenderer renderer{64, 64, false};
  vtest::TempDir dir;
  QdUIScene scene;
  pettest::PetServices services;
  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Wnd* icon = nullptr;
};

const std::vector<SDrawn> kOnePetSlotIcon = {{105, 56, 40}};

TEST_F(PetSlotIconsTest, TheCareWindowDrawsThePetOfTheSlotItsParentKeeps) {
  QdPetCareSlots slots;
  ASSERT_TRUE(slots.SetPetItem(QdInventory::kPetSlot, 1));
  slots.DrawCareWindowPetIcon(icon);
  EXPECT_TRUE(TakeDrawn().empty()) << "no slot kept: slot 0, which is empty";
  EXPECT_EQ(Kept(), 0);
  const int32_t slot = 1;
  form->SetCustomData(&slot, sizeof slot);
  slots.DrawCareWindowPetIcon(icon);
  EXPECT_EQ(TakeDrawn(), kOnePetSlotIcon);
  EXPECT_EQ(Kept(), 4001);
  icon->ClearCustomData();
  for (const int32_t outside : {-1, QdPetCareSlots::kSlots}) {
    slots.DrawPetIcon(icon, outside);
    EXPECT_TRUE(TakeDrawn().empty()) << outside;
  }
  slots.DrawCareWindowPetIcon(nullptr);
  EXPECT_EQ(Kept(), 0);
}

TEST_F(PetSlotIconsTest, TheExchangeWindowDrawsTheChosenItemAndWhatItTurnsInto) {
  QdPetExpExchangeSlots slots;
  ASSERT_TRUE(slots.SetSourceItem(SItemPos(2, 0), 3));
  slots.DrawSourceIcon(icon, 3);
  EXPECT_EQ(TakeDrawn(), kOnePetSlotIcon);
  EXPECT_EQ(Kept(), 6001);
  slots.DrawResultIcon(icon, 3);
  EXPECT_EQ(TakeDrawn(), kOnePetSlotIcon);
  EXPECT_EQ(Kept(), 6101);
  icon->ClearCustomData();
  for (const int32_t slot : {2, -1, QdPetExpExchangeSlots::kSlots}) {
    slots.DrawSourceIcon(icon, slot);
    slots.DrawResultIcon(icon, slot);
    EXPECT_TRUE(TakeDrawn().empty()) << slot;
  }
  // The item without an icon: chosen, never drawn.
  ASSERT_TRUE(slots.SetSourceItem(SItemPos(2, 1), 4));
  slots.DrawSourceIcon(icon, 4);
  EXPECT_TRUE(TakeDrawn().empty());
  EXPECT_EQ(Kept(), 0);
}

}  // namespace
