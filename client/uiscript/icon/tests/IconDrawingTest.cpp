// Icon slots drawn through their script methods: the layers of an item icon
// stacked from the top layer down, the bag slots' marks, the cursor, image
// windows and the record setters.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/ui/QdUIScene.h"
#include "client/ui/QdUITextObject.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/IUIQuestPort.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/IUISocketPort.h"
#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIIconLookups.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UICantEquipMark.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "client/uiscript/icon/UIIconDrawing.h"
#include "client/uiscript/icon/tests/RecordingOverlayPort.h"
#include "client/uiscript/icon/tests/NeutralOptions.h"
#include "client/uiscript/icon/tests/RecordingPetPort.h"
#include "client/uiscript/icon/tests/RecordingShiftPort.h"
#include "client/uiscript/icon/tests/RecordingShopPort.h"
#include "client/uiscript/icon/tests/RecordingSkillSetPort.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/skill/QdSkillTree.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIOptionAccess.h"
#include "client/uiscript/icon/tests/SingleStackItemDefs.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/CItemDef.h"
#include "rules/store/QdStore.h"
#include "rules/units/tests/FakeJobSkillRecord.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/time/QdGameClock.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/tables/WorldRecords.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/tests/EffectDefRows.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;

constexpr uint32_t kBlue = 0x0000FF;  // the frame's background
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kYellow = 0xFFFF00;

// A sheet of four 40 x 40 cells, B, G, R, A bytes: the item icon all red;
// layer A green on its left half, layer B white on its top half, layer C
// yellow in its top-left 10 x 10; transparent elsewhere.
std::string SheetPixels() {
  std::string pixels;
  for (int y = 0; y < 40; ++y) {
    for (int cell = 0; cell < 4; ++cell) {
      for (int x = 0; x < 40; ++x) {
        bool opaque = cell == 0 || (cell == 1 && x < 20) || (cell == 2 && y < 20) || (cell == 3 && x < 10 && y < 10);
        const uint32_t colours[4] = {kRed, kGreen, kWhite, kYellow};
        const uint32_t rgb = colours[cell];
        pixels += static_cast<char>(rgb & 0xFF);
        pixels += static_cast<char>((rgb >> 8) & 0xFF);
        pixels += static_cast<char>((rgb >> 16) & 0xFF);
        pixels += static_cast<char>(opaque ? 0xFF : 0x00);
      }
    }
  }
  return pixels;
}

class QuestMarks : public IUIQuestPort {
 public:
  void AnswerQuestShare(const Kt::GUID&, int32_t, int32_t) override {}
  bool StartsUnfinishedQuest(int32_t itemNo) override { return itemNo == starting; }
  bool IsNeededByRunningQuest(int32_t itemNo) override { return itemNo == needed; }
  bool CallNewLetter(int32_t) override { return false; }
  const QdQuestInfo* GetQuest(int32_t) override { return nullptr; }
  int32_t starting = 0;
  int32_t needed = 0;
};

// The key set of the tests: key number 63 is named "63" and bound to 1099,
// whose display entry is "F5" with icon 10.
class KeySetOptions : public icontest::NeutralOptions {
 public:
  int32_t GetValue(const std::string& group, const std::string& key) override {
    return group == "KEYSET" && key == "63" ? 1099 : 0;
  }
  bool KeySetName(int32_t number, std::string& name) override {
    if (number != 63) return false;
    name = "63";
    return true;
  }
  bool KeyDisplay(int32_t key, std::wstring& caption, int32_t& icon) override {
    if (key != 1099) return false;
    caption = L"F5";
    icon = 10;
    return true;
  }
};

class IconDrawingTest : public UIScriptTest {
 protected:
  explicit IconDrawingTest(bool drawing = false) : UIScriptTest(drawing, 128, 96) {}

  void SetUp() override {
    // As the program installs them: the window layer's classes, then these.
    InstallUIScriptLibrary();
    UIIconDrawing::Install();
    UIScriptTest::SetUp();
    InstallIconLookups(*scene_);
    vtest::WriteFile(dir_ / "sheet.tga", vtest::TgaBytes(160, 40, SheetPixels()));
    // Resource 10 is the item icon with its layers A, B and C (11, 12, 13).
    const int32_t cells[4][6] = {{4, 1, 1, 11, 12, 13}, {4, 1, 2, 0, 0, 0}, {4, 1, 3, 0, 0, 0}, {4, 1, 4, 0, 0, 0}};
    for (int32_t i = 0; i < 4; ++i) {
      tagTblDefRes& row = script_.resourceRows[10 + i];
      row.resNo = 10 + i;
      row.f2 = vtest::Wide(dir_ / "sheet.tga");
      for (int32_t k = 0; k < 6; ++k) row.f4[k] = cells[i][k];
    }
    // 500 a sword (one to a stack), 600 potions (up to 99 in a stack).
    sword_.SetResNo(10);
    potion_.SetResNo(10);
    potion_.SetAbil(5014, 100000000);
    potion_.SetAbil(5010, 99);
    script_.itemDefs[500] = &sword_;
    script_.itemDefs[600] = &potion_;
    LoadLayout(R"(<XUI><FORM ID="FRM_BAG" X="0" Y="0" W="128" H="96">
        <ICON ID="ICN_SLOT" X="20" Y="30" W="40" H="40"><FORM ID="FRM_CANT_EQUIP" W="40" H="40"/></ICON>
        <FORM ID="FRM_BIND_MARK0" W="8" H="8"/></FORM><FORM ID="FRM_CHEST" W="40" H="40"/>
        <FORM ID="SFRM_SOULABIL_TRANSFER" W="40" H="40"/><FORM ID="SFRM_ARTICLE_REG_WIN" W="40" H="40"/>
        <FORM ID="SFRM_COLLECT_ANTIQUE" W="40" H="40"/>
        <FORM ID="FRM_KEYS" W="128" H="96"><ICON ID="ICON_KEY_MAP_63" W="40" H="40"/>
        <ICON ID="ICON_KEY_MAP_27" W="40" H="40"/><ICON ID="ICON_KEY_MAP_6x" W="40" H="40"/>
        <ICON ID="ICON_KEY_MAP_" W="40" H="40"/><ICON ID="ICON_KEY" W="40" H="40"/></FORM></XUI>)");
    bag_ = Open(L"FRM_BAG");
    ASSERT_NE(bag_, nullptr);
    slot_ = dynamic_cast<XUI::CXUI_Icon*>(bag_->GetControl(L"ICN_SLOT"));
    ASSERT_NE(slot_, nullptr);
    Give("slot", slot_);
    scene_->ClearDrawList();
  }
  void TearDown() override {
    FeaturePorts() = UIFeaturePorts();
    UIOpenStore::Get() = UIOpenStore();
    XUI::CXUI_Cursor::Instance().SetCarriedIcon(XUI::tagIconRecord());
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }

  void Show(int32_t group, uint32_t key) {
    XUI::tagIconRecord record;
    record.group = group;
    record.key = key;
    slot_->SetIconInfo(record);
  }
  void Hold(int32_t kind, uint8_t slot, int32_t itemNo, uint16_t count, bool bound = false) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    SEnchantInfo enchant;
    enchant.Set(SEnchantInfo::kBound, bound ? 1 : 0);
    item.SetEnchantInfo(enchant);
    script_.itemRecordsAt[SItemPos(static_cast<uint8_t>(kind), slot)] = item;
  }
  // The layer asked for first: drawn last, on top.
  std::wstring TopText() const {
    const auto* text = dynamic_cast<const QdUITextObject*>(scene_->GetDrawList().Back());
    return text != nullptr ? text->GetText() : L"(no text)";
  }

  CItemDef sword_;
  CItemDef potion_;
  XUI::CXUI_Wnd* bag_ = nullptr;
  XUI::CXUI_Icon* slot_ = nullptr;
};

// Counts: only items stacking more than one show theirs, a count of 1
// included; the number-and-count form shows 0 too.
TEST_F(IconDrawingTest, OnlyStackingItemsShowTheirCount) {
  struct Case {
    int32_t itemNo;
    uint16_t count;
    size_t draws;  // icon and three layers, and the count text
    const wchar_t* text;
  };
  const Case cases[] = {{600, 7, 5, L"7"}, {600, 1, 5, L"1"}, {500, 1, 4, L"(no text)"}};
  for (const Case& c : cases) {
    Hold(1, 3, c.itemNo, c.count);
    Show(1, 3);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(scene_->GetDrawList().Size(), c.draws) << c.itemNo << " x " << c.count;
    EXPECT_EQ(TopText(), c.text) << c.itemNo << " x " << c.count;
    scene_->ClearDrawList();
  }
  const uint32_t numberAndCount[2] = {600, 0};
  slot_->SetCustomData(numberAndCount, sizeof numberAndCount);
  Show(229, 0);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(TopText(), L"0");
}

// Timed items as the item record brings them (bytes written by hand): the
// sword (item 500) of GUID 11..11, count 1, state 0, its date, flag 01 and
// the enchant block, whose second word holds unit 2 (days) in bits 20-22,
// period 7 in bits 23-31 and the time limit in bit 32. The clock is begun
// as the program begins it, with the local time, here 10 March 2027 12:00.
// Made on 8 March 12:00 (year 27, month 3, day 8, hour 12: DB 20 06 00) it
// has five days left and draws in colour; made on 1 March (DB 04 00 00) it
// ran out on the 8th, two and a half days ago, and draws gray.
TEST_F(IconDrawingTest, ATimedItemDrawsGrayOnlyOnceItsUseTimeIsOver) {
  Kt::ManualClock clock;
  clock.SetLocalTime(2027, 3, 10, 12, 0, 0);
  const win32::SYSTEMTIME now = Kt::ClockService::Current().LocalTime();
  ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now));
  struct Case {
    std::vector<uint8_t> date;
    int64_t left;
    bool gray;
  };
  const Case cases[] = {{{0xDB, 0x20, 0x06, 0x00}, 5 * 86400, false},
                        {{0xDB, 0x04, 0x00, 0x00}, -(2 * 86400 + 43200), true}};
  for (const Case& c : cases) {
    std::vector<uint8_t> record(16, 0x11);
    record.insert(record.end(), {0xF4, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00});
    record.insert(record.end(), c.date.begin(), c.date.end());
    record.push_back(0x01);
    const std::vector<uint8_t> enchant = {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xA0, 0x03, 0x01, 0x00, 0x00, 0x00};
    record.insert(record.end(), enchant.begin(), enchant.end());
    record.resize(28 + 32, 0);
    Kt::Stream stream;
    stream.Push(record.data(), record.size());
    QdBase_Item item{QdBase_Item::Cleared()};
    ASSERT_TRUE(item.ReadFromPacket(stream));
    EXPECT_EQ(stream.RemainSize(), 0u);
    EXPECT_EQ(item.GetUseTimeLeft(), c.left);
    EXPECT_EQ(item.IsUseTimeOver(), c.gray);

    script_.itemRecordsAt[SItemPos(1, 3)] = item;
    Show(1, 3);
    RunScript("slot:DrawIcon()");
    ASSERT_EQ(scene_->GetDrawList().Size(), 4u) << "the icon and its three layers";
    EXPECT_EQ(scene_->GetDrawList().Front()->GetGrayScale(), c.gray) << c.left << " s left: the icon";
    EXPECT_EQ(scene_->GetDrawList().Back()->GetGrayScale(), c.gray) << c.left << " s left: the top layer";
    scene_->ClearDrawList();
  }
}

// The amplify window's answer for a bag item: closed (false) the icon keeps
// its colour whatever greyed says; open, greyed items draw gray, icon and
// layers alike. The item asked about is the slot's.
class GreyingAmplifyPort : public IUIRarityAmplifyPort {
 public:
  void DropItem(const SItemPos&) override {}
  SItemPos ItemPos() const override { return SItemPos(); }
  bool GreysItem(const QdBase_Item& item, bool& greyed) const override {
    asked.push_back(item.ItemNo());
    greyed = greys;
    return open;
  }
  bool open = false;
  bool greys = false;
  mutable std::vector<int32_t> asked;
};

TEST_F(IconDrawingTest, BagItemsDrawGrayWhileTheAmplifyWindowGreysThem) {
  Hold(1, 3, 500, 1);
  Show(1, 3);
  RunScript("slot:DrawIcon()");
  ASSERT_EQ(scene_->GetDrawList().Size(), 4u) << "no amplify window installed";
  EXPECT_FALSE(scene_->GetDrawList().Front()->GetGrayScale());
  scene_->ClearDrawList();

  GreyingAmplifyPort amplify;
  FeaturePorts().rarityAmplify = &amplify;
  const struct {
    bool open;
    bool greys;
    bool gray;
  } cases[] = {{false, true, false}, {false, false, false}, {true, true, true}, {true, false, false}};
  for (const auto& c : cases) {
    amplify.open = c.open;
    amplify.greys = c.greys;
    amplify.asked.clear();
    RunScript("slot:DrawIcon()");
    ASSERT_EQ(scene_->GetDrawList().Size(), 4u) << "the icon and its three layers";
    EXPECT_EQ(scene_->GetDrawList().Front()->GetGrayScale(), c.gray) << c.open << c.greys << ": the icon";
    EXPECT_EQ(scene_->GetDrawList().Back()->GetGrayScale(), c.gray) << c.open << c.greys << ": the top layer";
    EXPECT_EQ(amplify.asked, (std::vector<int32_t>{500}));
    scene_->ClearDrawList();
  }
}

// The pet's worn (197) and bag (192) slots draw the pet inventory's item
// and tell the pet page whether the slot is filled.
TEST_F(IconDrawingTest, PetEquipmentSlotsDrawThePetsItemAndTellItsCaption) {
  icontest::RecordingPetPort pets;
  FeaturePorts().pets = &pets;
  QdBase_Item item;
  item.SetItemNo(500);
  item.SetCount(1);
  script_.petItemsAt[SItemPos(7, 23)] = item;
  Show(197, 23);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(scene_->GetDrawList().Size(), 4u) << "icon and three layers";
  scene_->ClearDrawList();
  Show(192, 23);
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty()) << "the pet's bag slot 23 is empty";
  EXPECT_EQ(pets.calls, (std::vector<std::string>{"caption 23 filled", "caption 23 empty"}));
}

// Empty slots, missing definitions and a missing player draw nothing; an
// unknown group draws nothing.
TEST_F(IconDrawingTest, NothingIsDrawnWithoutAnItemItsDefinitionOrThePlayer) {
  Show(1, 3);
  RunScript("slot:DrawIcon()");  // nothing held
  Hold(1, 3, 777, 1);            // no definition
  RunScript("slot:DrawIcon()");
  EXPECT_NE(TakeLog().find("[ASSERT](lwUIWnd::DrawIconDetail_sub"), std::string::npos);
  Hold(1, 3, 500, 1);
  Show(99, 3);
  RunScript("slot:DrawIcon()");
  Show(1, 3);
  script_.player = nullptr;
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty());
}

// The system inventory's items, by icon key.
class SystemInventoryItems : public IUIContentPort {
 public:
  void SystemInventoryRequest(int32_t) override {}
  bool SystemInventoryItem(uint32_t key, QdBase_Item& item) override {
    const auto found = items.find(key);
    if (found == items.end()) return false;
    item = found->second;
    return true;
  }
  void TakeSystemInventoryItem(uint32_t, const SItemPos&) override {}

  std::map<uint32_t, QdBase_Item> items;
};

// A system inventory icon draws the item its key names as a bag slot does;
// a taken place (an empty item), a key naming nothing or no window drawing
// them draw nothing.
TEST_F(IconDrawingTest, ASystemInventoryIconDrawsTheItemOfItsKey) {
  QdBase_Item sword;
  sword.SetItemNo(500);
  sword.SetCount(1);
  SystemInventoryItems content;
  content.items = {{25, sword}, {26, QdBase_Item()}};
  Show(226, 25);
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty()) << "no system inventory";
  FeaturePorts().content = &content;
  for (const uint32_t key : {26u, 27u}) {
    Show(226, key);
    RunScript("slot:DrawIcon()");
    EXPECT_TRUE(scene_->GetDrawList().Empty()) << key;
  }
  Show(226, 25);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(scene_->GetDrawList().Size(), 4u) << "the icon and its three layers";
}

// The viewed character's worn (201) and worn cash (202) slots draw the
// view copy, never the player's own equipment.
TEST_F(IconDrawingTest, TheViewedCharactersSlotsDrawItsCopiedEquipment) {
  QdBase_Item sword;
  sword.SetItemNo(500);
  sword.SetCount(1);
  QdInventory& viewed = UIEquipViews::OtherViewInventory();
  ASSERT_EQ(viewed.SetItemDirect(sword, SItemPos(7, 3)), 0);
  const struct {
    int32_t group;
    uint32_t key;
    size_t draws;
  } cases[] = {{201, 3, 4}, {202, 3, 0}, {201, 4, 0}};
  for (const auto& c : cases) {
    scene_->ClearDrawList();
    Show(c.group, c.key);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(scene_->GetDrawList().Size(), c.draws) << c.group << " " << c.key;
  }
  viewed.Clear();
}

// The bag view group draws the kind the bag window shows; the slot's
// cannot-equip mark follows the player's class, level and gender and is
// worked out again only when the slot's item number changes; the binding
// mark follows the item on every draw.
TEST_F(IconDrawingTest, BagSlotsKeepTheirMarksCurrent) {
  player_.SetAbil(1, 10, false, false);
  player_.SetAbil(2, 3, false, false);
  player_.SetAbil(3, 1, false, false);
  sword_.SetLimitMask(int64_t{1} << 3);
  sword_.SetLevelLimit(12);
  sword_.SetAbil5005(1);
  potion_.SetLimitMask(int64_t{1} << 3);
  potion_.SetAbil5005(3);
  UIScriptLayer().invViewGroup = 2;
  Hold(2, 0, 500, 1, true);
  Show(200, 0);
  XUI::CXUI_Wnd* cantEquip = slot_->GetControl(L"FRM_CANT_EQUIP");
  XUI::CXUI_Wnd* bound = bag_->GetControl(L"FRM_BIND_MARK0");
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(cantEquip->VIsVisible()) << "level 10 under the sword's 12";
  EXPECT_TRUE(bound->VIsVisible());
  EXPECT_EQ(scene_->GetDrawList().Size(), 4u) << "the sword of kind 2";

  player_.SetAbil(1, 12, false, false);  // the same item: the mark stays
  Hold(2, 0, 500, 5, false);
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(cantEquip->VIsVisible());
  EXPECT_FALSE(bound->VIsVisible());

  Hold(2, 0, 600, 1);  // another item: worked out again
  RunScript("slot:DrawIcon()");
  EXPECT_FALSE(cantEquip->VIsVisible());
  player_.SetAbil(2, 4, false, false);  // another class, and a request to recompute
  UIScriptLayer().reqInvWearableUpdate = true;
  script_.slotCounts[2] = 1;
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(cantEquip->VIsVisible());
  EXPECT_FALSE(UIScriptLayer().reqInvWearableUpdate) << "slot 0 is the last of a one-slot bag";
  script_.itemRecordsAt.clear();
  RunScript("slot:DrawIcon()");
  EXPECT_FALSE(cantEquip->VIsVisible()) << "a slot emptied since is worked out again and shows no mark";
}

// The enchant shift window as the marks see it: it marks the bag slot
// named while it decides.
class ShiftMarkingPort : public icontest::RecordingShiftPort {
 public:
  bool EnchantShiftMarksItem(const SItemPos& position, bool& marked) override {
    asked.push_back(position);
    marked = decides ? position.y == marks : holds;
    return decides;
  }

  bool decides = true;
  bool holds = false;  // open without deciding
  uint8_t marks = 0;
  std::vector<SItemPos> asked;
};

// While the enchant shift decides, its answer for the slot's bag position
// is the mark, over the player's own limits (the potion fits no class
// here); when it does not, those limits mark the slot.
TEST_F(IconDrawingTest, TheEnchantShiftMarksTheBagPlacesItRefuses) {
  ShiftMarkingPort shift;
  FeaturePorts().enhancement = &shift;
  UIScriptLayer().invViewGroup = 2;
  Show(200, 0);
  XUI::CXUI_Wnd* cantEquip = slot_->GetControl(L"FRM_CANT_EQUIP");
  struct Case {
    bool decides;
    uint8_t marks;
    bool marked;
  };
  for (const Case& c : {Case{true, 0, true}, Case{true, 7, false}, Case{false, 7, true}}) {
    shift.decides = c.decides;
    shift.marks = c.marks;
    shift.asked.clear();
    UIScriptLayer().reqInvWearableUpdate = true;
    Hold(2, 0, 600, 1);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(cantEquip->VIsVisible(), c.marked) << c.decides << " " << int(c.marks);
    ASSERT_EQ(shift.asked.size(), 1u);
    EXPECT_EQ(shift.asked[0].x, 2);
    EXPECT_EQ(shift.asked[0].y, 0);
  }
  UIScriptLayer().reqInvWearableUpdate = false;
}

// The soul transfer window as the marks see it: it dims the items named.
class SoulDimmingPort : public icontest::RecordingShiftPort {
 public:
  bool SoulTransDimsItem(const QdBase_Item& item, bool& dimmed) override {
    dimmed = item.ItemNo() == dims;
    return true;
  }

  int32_t dims = 0;
};

// While the soul transfer window is open its answer is the mark, over the
// player's own limits (the sword fits no class here), unless the item's
// definition exempts it (ability 53100).
TEST_F(IconDrawingTest, TheSoulTransferWindowMarksWhatItCannotTake) {
  SoulDimmingPort soul;
  FeaturePorts().enhancement = &soul;
  ASSERT_NE(Open(L"SFRM_SOULABIL_TRANSFER"), nullptr);
  UIScriptLayer().invViewGroup = 2;
  Show(200, 0);
  XUI::CXUI_Wnd* cantEquip = slot_->GetControl(L"FRM_CANT_EQUIP");
  struct Case {
    int32_t itemNo;
    int32_t dims;
    bool exempt;
    bool marked;
  };
  for (const Case& c : {Case{600, 600, false, true}, Case{500, 0, false, false}, Case{600, 0, false, false},
                        Case{500, 500, true, false}, Case{600, 600, true, true}}) {
    soul.dims = c.dims;
    sword_.SetAbil(53100, c.exempt ? 1 : 0);
    Hold(2, 0, c.itemNo, 1);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(cantEquip->VIsVisible(), c.marked) << c.itemNo << " " << c.dims;
  }
}

// The exchange windows as the marks see them: an open exchange form takes
// only its material, the antique window only its antique of store kind 6.
class ExchangeMarkingPort : public SoulDimmingPort {
 public:
  bool ExchangeFormMarksItem(int32_t itemNo, bool& marked) override {
    if (!formOpen) return false;
    marked = itemNo != material;
    return true;
  }
  bool IsAntiqueMaterial(int32_t storeKind, int32_t itemNo) override { return storeKind == 6 && itemNo == antique; }

  bool formOpen = false;
  int32_t material = 0;
  int32_t antique = 0;
};

// An open exchange form marks all but its materials, before every other
// window; the antique window all but its antiques, before the soul
// transfer window (which here would mark nothing).
TEST_F(IconDrawingTest, TheExchangeWindowsMarkWhatTheyCannotTake) {
  ExchangeMarkingPort port;
  port.material = 500;
  port.antique = 600;
  FeaturePorts().enhancement = &port;
  ASSERT_NE(Open(L"SFRM_SOULABIL_TRANSFER"), nullptr);
  UIScriptLayer().invViewGroup = 2;
  Show(200, 0);
  XUI::CXUI_Wnd* cantEquip = slot_->GetControl(L"FRM_CANT_EQUIP");
  ASSERT_NE(Open(L"SFRM_COLLECT_ANTIQUE"), nullptr);
  struct Case {
    bool formOpen;
    int32_t itemNo;
    bool marked;
  };
  for (const Case& c : {Case{true, 500, false}, Case{true, 600, true}, Case{false, 500, true},
                        Case{false, 600, false}}) {
    port.formOpen = c.formOpen;
    Hold(2, 0, c.itemNo, 1);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(cantEquip->VIsVisible(), c.marked) << c.formOpen << " " << c.itemNo;
  }
}

// The socket window's menu as the marks see it.
class MenuSocketPort : public IUISocketPort {
 public:
  bool GiveSocketItem(const SItemPos&) override { return false; }
  void SetMaterialFromUse(int32_t, const SItemPos&) override {}
  SItemPos SocketItemPos() const override { return SItemPos(); }
  int32_t SocketMenu() const override { return menu; }
  int32_t menu = 0;
};

// The mark's situations, the first that applies deciding. The player (class
// 3, level 10, gender 1) may wear item 700 (equipment of position 0x40 with
// its sockets as each case holds) and not the sword 500 (no class): an
// unmarked sword shows a window above the player's own limits taking it, a
// marked item 700 one refusing it. Job tool 900 serves anyone, 901 needs a
// job skill the player lacks; card 800 names socket 2 for equip position
// 0x40 and levels 10 to 20, and the equipment bag holds item 710 (level 15)
// in its slot 2 with the sockets of the case.
TEST_F(IconDrawingTest, TheFirstSituationThatAppliesDecidesTheMark) {
  player_.SetAbil(1, 10, false, false);
  player_.SetAbil(2, 3, false, false);
  player_.SetAbil(3, 1, false, false);
  CItemDef wearable, flagged, card, tool, worn;
  for (CItemDef* def : {&wearable, &flagged, &card, &tool, &worn}) {
    def->SetResNo(10);
    def->SetLimitMask(int64_t{1} << 3);
    def->SetAbil5005(1);
  }
  wearable.SetTypeMask(2);
  wearable.SetAbil(5002, 0x40);
  flagged = wearable;
  flagged.SetAbil5009(0x200);
  worn = wearable;
  worn.SetLevelLimit(15);
  card.SetLimitMask(0);  // a card fits no class: only the bag decides
  card.SetAbil(5019, 37);
  card.SetAbil(5002, 0x40);
  card.SetLevelLimit(10);
  card.SetAbil(563, 20);
  tool.SetLimitMask(0);
  script_.itemDefs[700] = &wearable;
  script_.itemDefs[701] = &flagged;
  script_.itemDefs[710] = &worn;
  script_.itemDefs[800] = &card;
  script_.itemDefs[900] = &tool;
  script_.itemDefs[901] = &tool;
  script_.itemDefs[20700010] = &sword_;
  DefTables tables;
  tabletest::At<190>(tables)[tagTBL_KEY<int>(900)].toolType = 10;
  tabletest::At<190>(tables)[tagTBL_KEY<int>(901)].need[0] = {70001, 0};
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));
  LoadLayout(R"(<XUI><FORM ID="SFRM_ENCHANT_USE_ITEM" W="40" H="40"/><FORM ID="SFRM_SHINESTONE_LOTTERY" W="40" H="40"/>
      <FORM ID="SFRM_SOCKET_SYSTEM" W="40" H="40"/><FORM ID="SFRM_DIMENTION" W="40" H="40"/></XUI>)");
  GreyingAmplifyPort amplify;
  ShiftMarkingPort shift;
  shift.decides = false;
  MenuSocketPort sockets;
  FeaturePorts().rarityAmplify = &amplify;
  FeaturePorts().enhancement = &shift;
  FeaturePorts().socket = &sockets;
  script_.slotCounts[1] = 3;
  UIScriptLayer().invViewGroup = 2;
  Show(200, 0);
  XUI::CXUI_Wnd* cantEquip = slot_->GetControl(L"FRM_CANT_EQUIP");
  using Sockets = std::initializer_list<std::pair<uint32_t, uint32_t>>;
  const auto SetSockets = [](QdBase_Item& item, Sockets states) {
    SEnchantInfo info = item.EnchantInfo();
    int socket = 1;
    for (const auto& [state, cardNo] : states) {
      info.SetSocketState(socket, state);
      info.SetSocketCard(socket++, cardNo);
    }
    item.SetEnchantInfo(info);
  };
  struct Case {
    const char* what;
    std::vector<const wchar_t*> windows;
    int32_t itemNo;
    bool marked;
    int32_t menu = 0;
    Sockets sockets = {};
    Sockets wornSockets = {};
    int32_t amplify = 0;  // 1 takes the item and passes it, 2 greys it
    bool shiftMarks = false;
    int32_t cardSocket = 2;
    bool shiftHolds = false;
    bool noPlayer = false;  // the mark is worked out with no player pilot
    bool sealed = false;
  };
  const Case cases[] = {
      {"no window: the player's limits", {}, 700, false},
      {"no window: the sword fits no class", {}, 500, true},
      {"the amplify window takes the sword", {}, 500, false, 0, {}, {}, 1},
      {"the amplify window greys the item", {}, 700, true, 0, {}, {}, 2},
      {"the amplify window before the enchant shift", {}, 500, false, 0, {}, {}, 1, true},
      {"the enchant shift after it", {}, 700, true, 0, {}, {}, 0, true},
      {"an enchant item of no definition fits nothing", {L"SFRM_ENCHANT_USE_ITEM"}, 700, true},
      {"the enchant item before the lottery", {L"SFRM_ENCHANT_USE_ITEM", L"SFRM_SHINESTONE_LOTTERY"}, 20700010,
       true},
      {"the lottery takes its stones", {L"SFRM_SHINESTONE_LOTTERY", L"SFRM_SOCKET_SYSTEM"}, 20700010, false},
      {"the lottery before the sockets", {L"SFRM_SHINESTONE_LOTTERY", L"SFRM_SOCKET_SYSTEM"}, 700, true, 1},
      {"a socket to create", {L"SFRM_SOCKET_SYSTEM"}, 700, false, 1, {{0, 0}, {0, 0}, {0, 0}}},
      {"the creation waits for a reset", {L"SFRM_SOCKET_SYSTEM"}, 700, true, 1, {{2, 0}, {0, 0}, {0, 0}}},
      {"the third socket to create", {L"SFRM_SOCKET_SYSTEM"}, 700, true, 1, {{1, 0}, {1, 0}, {0, 0}}},
      {"a card to remove", {L"SFRM_SOCKET_SYSTEM"}, 700, false, 2, {{1, 0}, {1, 4}, {0, 0}}},
      {"no card to remove", {L"SFRM_SOCKET_SYSTEM"}, 700, true, 2, {{1, 0}, {0, 0}, {0, 0}}},
      {"a socket to reset", {L"SFRM_SOCKET_SYSTEM"}, 700, false, 3, {{1, 0}, {2, 0}, {0, 0}}},
      {"a card to extract", {L"SFRM_SOCKET_SYSTEM"}, 700, false, 4, {{1, 3}, {0, 0}, {0, 0}}},
      {"no menu", {L"SFRM_SOCKET_SYSTEM"}, 700, true, 0, {{0, 0}, {0, 0}, {0, 0}}},
      {"flagged against sockets", {L"SFRM_SOCKET_SYSTEM"}, 701, true, 1, {{0, 0}, {0, 0}, {0, 0}}},
      {"no equipment", {L"SFRM_SOCKET_SYSTEM"}, 600, true, 1},
      {"the sockets before the antiques", {L"SFRM_SOCKET_SYSTEM", L"SFRM_COLLECT_ANTIQUE"}, 700, false, 1},
      {"a tool anyone may use", {}, 900, false},
      {"a tool of a skill the player lacks", {}, 901, true},
      {"a card with an open empty socket worn", {}, 800, false, 0, {}, {{0, 0}, {1, 0}, {0, 0}}},
      {"the socket holds a card", {}, 800, true, 0, {}, {{0, 0}, {1, 6}, {0, 0}}},
      {"the card names no socket", {}, 800, true, 0, {}, {{0, 0}, {1, 0}, {0, 0}}, 0, false, 4},
      {"the card names another socket", {}, 800, true, 0, {}, {{0, 0}, {1, 0}, {0, 0}}, 0, false, 3},
      {"the elsewhere dimension drops the player's limits", {L"SFRM_DIMENTION"}, 500, false},
      {"an undecided enchant shift's mark stands there", {L"SFRM_DIMENTION"}, 700, true, 0, {}, {}, 0, false, 2,
       true},
      {"elsewhere a later situation decides over it", {}, 700, false, 0, {}, {}, 0, false, 2, true},
      {"over it the sockets decide", {L"SFRM_SOCKET_SYSTEM"}, 700, false, 1, {}, {}, 0, false, 2, true},
      {"the seal marks what the player may wear", {}, 700, true, 0, {}, {}, 0, false, 2, false, false, true},
      {"without a player the undecided enchant shift's mark stands", {}, 700, true, 0, {}, {}, 0, false, 2, true,
       true},
      {"without a player the seal marks", {}, 700, true, 0, {}, {}, 0, false, 2, false, true, true},
      {"without a player no limit of the player's marks", {}, 500, false, 0, {}, {}, 0, false, 2, false, true},
  };
  for (const Case& c : cases) {
    for (const wchar_t* window : {L"SFRM_ENCHANT_USE_ITEM", L"SFRM_SHINESTONE_LOTTERY", L"SFRM_SOCKET_SYSTEM",
                                  L"SFRM_DIMENTION", L"SFRM_COLLECT_ANTIQUE"}) {
      if (XUI::CXUI_Manager::Instance().FindActive(window) != nullptr) XUI::CXUI_Manager::Instance().Close(window);
    }
    XUI::CXUI_Manager::Instance().VDisplay();  // a frame lets the closed windows go
    for (const wchar_t* window : c.windows) ASSERT_NE(Open(window), nullptr) << c.what;
    amplify.open = c.amplify != 0;
    amplify.greys = c.amplify == 2;
    shift.decides = c.shiftMarks;
    shift.holds = c.shiftHolds;
    shift.marks = 0;
    sockets.menu = c.menu;
    card.SetAbil(599, c.cardSocket);
    script_.itemRecordsAt.clear();
    Hold(2, 0, c.itemNo, 1);
    QdBase_Item& held = script_.itemRecordsAt[SItemPos(2, 0)];
    SetSockets(held, c.sockets);
    SEnchantInfo seal = held.EnchantInfo();
    seal.SetSealMarkB(c.sealed);
    held.SetEnchantInfo(seal);
    Hold(1, 2, 710, 1);
    SetSockets(script_.itemRecordsAt[SItemPos(1, 2)], c.wornSockets);
    if (c.noPlayer) {
      // A bag slot draws nothing without a player: the mark is asked for itself.
      cantEquip->VVisible(!c.marked);
      CUnit* const pilot = script_.player;
      script_.player = nullptr;
      EXPECT_EQ(UICantEquipMark::UpdateCantEquipMark(slot_, &held, SItemPos(2, 0)), !c.marked) << c.what;
      script_.player = pilot;
    } else {
      UIScriptLayer().reqInvWearableUpdate = true;
      RunScript("slot:DrawIcon()");
    }
    EXPECT_EQ(cantEquip->VIsVisible(), c.marked) << c.what;
  }
  UIScriptLayer().reqInvWearableUpdate = false;
  script_.itemDefs.erase(20700010);
  ASSERT_TRUE(tabletest::Fill(manager, DefTables()));
}

// The antique window's material slot (240) shows over its bag item what the
// whole changes take of it, the target slot (241) what they give of the
// target: a unit of 5 takes 10 of 12 potions and gives 2 x 3 targets. A
// sword does not count in amounts and is held once; a target the row does
// not list, or a unit of 0, shows the icon alone; no row, no item or a
// target without definition draws nothing. The potion's icon is 4 draws
// (three layers), the sword's 1.
TEST_F(IconDrawingTest, AntiqueSlotsTellWhatTheChangesTakeAndGive) {
  LoadLayout(R"(<XUI><FORM ID="SFRM_ANTIQUE_SLOTS" W="128" H="96">
      <ICON ID="ICN_MATERIAL" X="20" Y="30" W="40" H="40"/><ICON ID="ICN_TARGET" X="70" Y="30" W="40" H="40"/>
      </FORM></XUI>)");
  XUI::CXUI_Wnd* form = Open(L"SFRM_ANTIQUE_SLOTS");
  ASSERT_NE(form, nullptr);
  auto* material = dynamic_cast<XUI::CXUI_Icon*>(form->GetControl(L"ICN_MATERIAL"));
  auto* target = dynamic_cast<XUI::CXUI_Icon*>(form->GetControl(L"ICN_TARGET"));
  ASSERT_TRUE(material != nullptr && target != nullptr);
  XUI::tagIconRecord record;
  record.group = 240;
  material->SetIconInfo(record);
  record.group = 241;
  target->SetIconInfo(record);
  Give("material", material);
  Give("target", target);
  const SItemPos position(2, 7);
  material->SetCustomData(&position, sizeof position);
  sword_.SetResNo(11);
  sword_.SetAbil(5014, 1);  // one to a stack, its count its durability
  icontest::RecordingShiftPort port;
  port.antiqueRows[{6, 600}] = {5, {{500, 3}}};
  port.antiqueRows[{6, 500}] = {1, {{600, 4}}};
  FeaturePorts().enhancement = &port;
  script_.gemStoreType = 6;
  // Draws and the text on top of each slot ("" for none).
  const auto Drawn = [this](const char* slot) {
    RunScript(std::string(slot) + ":DrawIcon()");
    const size_t draws = scene_->GetDrawList().Size();
    const std::wstring text = TopText();
    scene_->ClearDrawList();
    return std::to_wstring(draws) + L" " + (text == L"(no text)" ? L"" : text);
  };
  struct Case {
    const char* what;
    int32_t itemNo;
    uint16_t count;
    int32_t targetNo;
    const wchar_t* onMaterial;
    const wchar_t* onTarget;
  };
  const Case cases[] = {
      {"12 potions", 600, 12, 500, L"5 10", L"2 6"},
      {"too few for a change", 600, 4, 500, L"5 0", L"2 0"},
      {"a sword", 500, 7, 600, L"2 1", L"5 4"},
      {"a target the row lacks", 600, 12, 600, L"4 ", L"4 "},
      {"a target of no item", 600, 12, 777, L"0 ", L"0 "},
  };
  for (const Case& c : cases) {
    Hold(2, 7, c.itemNo, c.count);
    target->SetCustomData(&c.targetNo, sizeof c.targetNo);
    EXPECT_EQ(Drawn("material"), c.onMaterial) << c.what;
    EXPECT_EQ(Drawn("target"), c.onTarget) << c.what;
  }
  Hold(2, 7, 600, 12);
  const int32_t sword = 500;
  target->SetCustomData(&sword, sizeof sword);
  port.antiqueRows[{6, 600}].unit = 0;
  EXPECT_EQ(Drawn("material"), L"4 ") << "a unit of 0";
  EXPECT_EQ(Drawn("target"), L"1 ") << "a unit of 0";
  script_.gemStoreType = 2;
  EXPECT_EQ(Drawn("material"), L"0 ") << "another store kind";
  script_.gemStoreType = 6;
  script_.itemRecordsAt.clear();
  EXPECT_EQ(Drawn("material"), L"0 ") << "nothing at the position";
  EXPECT_EQ(Drawn("target"), L"0 ") << "nothing at the position";
}

// While the market's registration window is open the market's answer is the
// mark, over the soul transfer window's and the player's own limits.
TEST_F(IconDrawingTest, TheMarketRegistrationMarksWhatItCannotSell) {
  icontest::RecordingShopPort shops;
  FeaturePorts().shops = &shops;
  SoulDimmingPort soul;
  soul.dims = 600;
  FeaturePorts().enhancement = &soul;
  ASSERT_NE(Open(L"SFRM_SOULABIL_TRANSFER"), nullptr);
  ASSERT_NE(Open(L"SFRM_ARTICLE_REG_WIN"), nullptr);
  UIScriptLayer().invViewGroup = 2;
  Show(200, 0);
  XUI::CXUI_Wnd* cantEquip = slot_->GetControl(L"FRM_CANT_EQUIP");
  for (const bool sellable : {true, false}) {
    shops.sellable = sellable;
    for (const int32_t itemNo : {500, 600}) {
      Hold(2, 0, itemNo, 1);
      RunScript("slot:DrawIcon()");
      EXPECT_EQ(cantEquip->VIsVisible(), !sellable) << itemNo;
    }
  }
}

// The enhancement windows' overlay hears of every drawn bag slot with its
// item, an empty one with an empty item.
using icontest::OverlayRecorder;

TEST_F(IconDrawingTest, BagSlotsTellTheCardOverlayTheirItem) {
  OverlayRecorder overlay;
  FeaturePorts().enhanceItems = &overlay;
  UIScriptLayer().invViewGroup = 2;
  Hold(2, 0, 600, 3);
  Show(200, 0);
  RunScript("slot:DrawIcon()");
  script_.itemRecordsAt.clear();
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(overlay.drawn, (std::vector<std::wstring>{L"ICN_SLOT 600 index toggle", L"ICN_SLOT 0 index toggle"}));
}

// A trade slot tells the overlay its item (or none) without the toggle; a
// market registration slot (224) draws its item number's icon and tells the
// overlay of the bag item at the place it keeps in bytes 8 and 9, when one
// is still there. Custom data of another size draws nothing.
TEST_F(IconDrawingTest, TradeAndMarketSlotsTellTheCardOverlayTheirItem) {
  OverlayRecorder overlay;
  FeaturePorts().enhanceItems = &overlay;
  QdBase_Item potions;
  potions.SetItemNo(600);
  potions.SetCount(7);
  script_.myTradeItems[2] = potions;
  Show(108, 2);
  RunScript("slot:DrawIcon()");
  Show(108, 3);
  RunScript("slot:DrawIcon()");
  scene_->ClearDrawList();
  // 500, 0, then the place (2, 4) and two bytes of padding.
  const std::vector<uint8_t> registration = {0xF4, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x04, 0x00, 0x00};
  slot_->SetCustomDataVector(registration);
  Show(224, 0);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(scene_->GetDrawList().Size(), 4u) << "the sword's icon and its three layers";
  scene_->ClearDrawList();
  Hold(2, 4, 600, 3);
  RunScript("slot:DrawIcon()");
  std::vector<uint8_t> shorter = registration;
  shorter.resize(10);
  slot_->SetCustomDataVector(shorter);
  scene_->ClearDrawList();
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty());
  EXPECT_EQ(overlay.drawn, (std::vector<std::wstring>{L"ICN_SLOT 600 index", L"ICN_SLOT 0 index",
                                                      L"ICN_SLOT 600 index toggle"}));
}

// A letter slot draws the attachment of the page's letter its key names and
// tells the overlay of it (or of none) without build index or toggle.
TEST_F(IconDrawingTest, LetterSlotsDrawTheAttachmentOfTheirPageLetter) {
  OverlayRecorder overlay;
  FeaturePorts().enhanceItems = &overlay;
  icontest::RecordingShopPort shops;
  FeaturePorts().shops = &shops;
  QdBase_Item potions;
  potions.SetItemNo(600);
  potions.SetCount(7);
  shops.letterItems[1] = potions;
  Show(130, 1);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(TopText(), L"7");
  EXPECT_EQ(scene_->GetDrawList().Size(), 5u) << "the count, the three layers and the icon";
  scene_->ClearDrawList();
  Show(130, 2);
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty());
  EXPECT_EQ(overlay.drawn, (std::vector<std::wstring>{L"ICN_SLOT 600", L"ICN_SLOT 0"}));
}

// The attachment of the letter being written is the post window's to draw.
TEST_F(IconDrawingTest, ThePostAttachmentSlotIsDrawnByThePostWindow) {
  Show(131, 0);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(script_.calls, std::vector<std::string>{"DrawPostAttachmentIcon ICN_SLOT"});
  EXPECT_TRUE(scene_->GetDrawList().Empty());
}

// The quest mark: in the miscellaneous bag for an item starting quests not
// all finished (gray unless a running quest needs it), elsewhere only for
// an item a running quest needs.
TEST_F(IconDrawingTest, TheQuestMarkFollowsTheQuests) {
  QuestMarks quests;
  FeaturePorts().quests = &quests;
  script_.resourceRows[1005] = script_.resourceRows[11];
  struct Case {
    int32_t group;
    int32_t starting;
    int32_t needed;
    size_t draws;
    bool markGray;
  };
  const Case cases[] = {{3, 500, 0, 5, true}, {3, 500, 500, 5, false}, {3, 0, 500, 5, false},
                        {1, 500, 0, 4, false}, {1, 0, 500, 5, false}};
  for (const Case& c : cases) {
    quests.starting = c.starting;
    quests.needed = c.needed;
    Hold(c.group, 0, 500, 1);
    Show(c.group, 0);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(scene_->GetDrawList().Size(), c.draws) << c.group << " " << c.starting << " " << c.needed;
    if (c.draws == 5) EXPECT_EQ(scene_->GetDrawList().Back()->GetGrayScale(), c.markGray) << c.group;
    scene_->ClearDrawList();
  }
}

// The cursor draws what it carries at the mouse less 24 each way, without
// the count of value icons; image windows take an inventory item's icon;
// the setters change the group, or the key to the build index.
TEST_F(IconDrawingTest, CursorImageAndSetters) {
  Hold(1, 3, 500, 1);
  XUI::tagIconRecord carried;
  carried.group = 1;
  carried.key = 3;
  XUI::CXUI_Cursor::Instance().SetCarriedIcon(carried);
  XUI::Globals().mousePos = POINT3INT(50, 60, 0);
  Give("cursor", &XUI::CXUI_Cursor::Instance());
  RunScript("cursor:DrawCursorIcon() slot:DrawCursorIcon()");
  ASSERT_EQ(scene_->GetDrawList().Size(), 4u) << "the slot is no cursor";
  const NiScreenTexture::ScreenRect& rect = scene_->GetDrawList().Back()->GetScreenTexture()->GetScreenRect(0);
  EXPECT_EQ(rect.m_sPixLeft, 26);
  EXPECT_EQ(rect.m_sPixTop, 36);

  Show(1, 3);
  slot_->SetBuildIndex(6);
  RunScript("slot:SetIconGroup(25) slot:SetBuildIconKey()");
  const int32_t group = slot_->IconInfo().group;  // the record is packed: copied out
  const uint32_t key = slot_->IconInfo().key;
  EXPECT_EQ(group, 25);
  EXPECT_EQ(key, 6u);
  Give("chest", bag_->GetControl(L"ICN_SLOT")->GetControl(L"FRM_CANT_EQUIP"));
  TakeLog();
  RunScript("chest:SetBuildIconKey() chest:SetBuildIChannelBtn()");
  const std::string log = TakeLog();
  EXPECT_NE(log.find("[ASSERT](lwUIWnd::lwSetBuildIconKey"), std::string::npos) << log;
  EXPECT_NE(log.find("[ASSERT](lwUIWnd::lwSetBuildIChannelBtn"), std::string::npos) << log;
}

class SkillAndBuffIconsTest : public IconDrawingTest {
 protected:
  explicit SkillAndBuffIconsTest(bool drawing = false) : IconDrawingTest(drawing) {}

  void SetUp() override {
    IconDrawingTest::SetUp();
    FeaturePorts().skillSets = &sets_;
    // Effect 901 shows resource 10; 902 is a buff without an icon.
    UnitEffectDefRows effects;
    effects.Add(901, 1, {{50001, 10}});
    effects.Add(902, 1, {});
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(effects.rows, effects.abilRows));
    // Basic set 32 shows resource 32, a copy of the item icon's cell.
    script_.resourceRows[32] = script_.resourceRows[10];
    script_.resourceRows[32].resNo = 32;
    pause_.SetResNo(11);
    script_.skillDefs[100001001] = &pause_;
    script_.skillDefs[80000101] = &pause_;
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear();
    IconDrawingTest::TearDown();
  }

  // The slot as a set slot holding a dropped icon's record.
  void HoldInSetSlot(int32_t group, uint32_t key) {
    Show(247, 0);
    XUI::tagIconRecord held;
    held.group = group;
    held.key = key;
    slot_->SetCustomData(&held, sizeof held);
  }
  // The one icon drawn, as "left,top WxH" and " gray"; "none" when nothing
  // was drawn.
  std::string Describe() {
    const QdUIDrawList& list = scene_->GetDrawList();
    std::string text = list.Empty() ? "none" : list.Size() > 1 ? std::to_string(list.Size()) + " draws" : "";
    if (list.Size() == 1) {
      const QdUIDrawObject* object = list.Back();
      const NiScreenTexture::ScreenRect& rect = object->GetScreenTexture()->GetScreenRect(0);
      text = std::to_string(rect.m_sPixLeft) + "," + std::to_string(rect.m_sPixTop) + " " +
             std::to_string(rect.m_usPixWidth) + "x" + std::to_string(rect.m_usPixHeight) +
             (object->GetGrayScale() ? " gray;" : ";");
    }
    scene_->ClearDrawList();
    return text;
  }

  icontest::RecordingSkillSetPort sets_;
  CSkillDef pause_;
};

// A guardian's slot (231) shows the icon of its class's monster, at the
// slot's size, gray and tinted as the slot is; a defence skill's slot (232)
// its skill's icon at the slot's size. The numbers lie in bytes 4 to 7;
// a number of 0, a class without icon or definition, or data too short for
// them draws nothing.
TEST_F(SkillAndBuffIconsTest, DefenceSlotsShowTheirGuardiansClassAndSkill) {
  CMonsterDefMgr::CONT_ROW monsters;
  CMonsterDefMgr::CONT_ABIL_ROW abils;
  CONT_DEFSTRINGS names;
  names[tagTBL_KEY<int>(97001)].textNo = 97001;
  for (const int32_t classNo : {1200, 1300}) {
    tagTblDefMonster row;
    row.monsterNo = classNo;
    row.nameNo = 97001;
    row.abilRows[0] = classNo;
    monsters[tagTBL_KEY<int>(classNo)] = row;
  }
  abils[tagTBL_KEY<int>(1200)] = AbilRowOf<tagTblDefMonsterAbil>(1200, {{50001, 10}});
  abils[tagTBL_KEY<int>(1300)] = AbilRowOf<tagTblDefMonsterAbil>(1300, {{7231, 400}});
  CMonsterDefMgr& monsterDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr();
  ASSERT_TRUE(monsterDefs.Build(monsters, abils, names));
  struct Case {
    int32_t group;
    std::vector<uint8_t> data;
    bool gray;
    const char* drawn;
  };
  // Key 30001 = 31 75 00 00; class 1200 = B0 04 00 00, 1300 = 14 05 00 00,
  // 1400 = 78 05 00 00; skill 100001001 = E9 E4 F5 05, 80000102 = 66 B4 C4 04.
  const std::vector<uint8_t> guid(16, 0xAB);
  auto Skill = [&guid](std::vector<uint8_t> head) {
    head.insert(head.end(), guid.begin(), guid.end());
    return head;
  };
  const Case cases[] = {
      {231, {0x31, 0x75, 0x00, 0x00, 0xB0, 0x04, 0x00, 0x00}, false, "20,30 40x40;"},
      {231, {0x31, 0x75, 0x00, 0x00, 0xB0, 0x04, 0x00, 0x00}, true, "20,30 40x40 gray;"},
      {231, {0xB0, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, false, "none"},
      {231, {0x31, 0x75, 0x00, 0x00, 0x14, 0x05, 0x00, 0x00}, false, "none"},
      {231, {0x31, 0x75, 0x00, 0x00, 0x78, 0x05, 0x00, 0x00}, false, "none"},
      {231, {0xB0, 0x04, 0x00, 0x00}, false, "none"},
      {232, Skill({0x31, 0x75, 0x00, 0x00, 0xE9, 0xE4, 0xF5, 0x05}), false, "20,30 40x40;"},
      {232, Skill({0x31, 0x75, 0x00, 0x00, 0xE9, 0xE4, 0xF5, 0x05}), true, "20,30 40x40 gray;"},
      {232, Skill({0xE9, 0xE4, 0xF5, 0x05, 0x00, 0x00, 0x00, 0x00}), false, "none"},
      {232, Skill({0x31, 0x75, 0x00, 0x00, 0x66, 0xB4, 0xC4, 0x04}), false, "none"},
      {232, {0xE9, 0xE4, 0xF5, 0x05}, false, "none"},
  };
  slot_->SetColor(static_cast<int32_t>(0xFF8080FF));
  for (const Case& c : cases) {
    Show(c.group, 0);
    slot_->SetCustomDataVector(c.data);
    slot_->SetGrayScale(c.gray);
    RunScript("slot:DrawIcon()");
    if (c.group == 231 && !scene_->GetDrawList().Empty()) {
      EXPECT_EQ(scene_->GetDrawList().Back()->GetColor(), 0xFF8080FFu) << "the guardian takes the slot's tint";
    }
    EXPECT_EQ(Describe(), c.drawn) << c.group << " " << c.data.size();
  }
  monsterDefs.Clear();
}

// A buff's icon is its effect's icon at 32 x 32, gray as the slot is; an
// effect without an icon draws nothing, and an emptied slot loses its text.
TEST_F(SkillAndBuffIconsTest, BuffIconsShowTheirEffectsIcon) {
  struct Case {
    uint32_t effectNo;
    bool gray;
    const char* drawn;
  };
  const Case cases[] = {{901, false, "20,30 32x32;"}, {901, true, "20,30 32x32 gray;"}, {902, false, "none"},
                        {903, false, "none"}};
  for (const Case& c : cases) {
    Show(104, c.effectNo);
    slot_->SetGrayScale(c.gray);
    slot_->VSetText(L"59s");
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), c.drawn) << c.effectNo;
    EXPECT_EQ(slot_->Text(), L"59s") << c.effectNo;
  }
  for (const uint32_t empty : {0u, 0x80000000u}) {
    Show(104, empty);
    slot_->VSetText(L"59s");
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), "none") << empty;
    EXPECT_EQ(slot_->Text(), L"") << empty;
  }
}

// A set icon is gray while its set may not be used: a basic set shows its
// number as the icon, a player's set its table row's icon, nothing without
// the row; without the skill sets nothing is drawn.
TEST_F(SkillAndBuffIconsTest, SetIconsAreGrayWhileTheirSetCannotBeUsed) {
  sets_.usableUpTo = 31;
  sets_.setIcons = {{1, 10}, {32, 12}};
  struct Case {
    int32_t group;
    uint32_t setNo;
    bool windowGray;
    const char* drawn;
    int32_t resourceNo;
  };
  const Case cases[] = {{245, 10, false, "20,30 40x40;", 10}, {245, 10, true, "20,30 40x40 gray;", 10},
                        {245, 32, false, "20,30 40x40 gray;", 32}, {248, 1, false, "20,30 40x40;", 10},
                        {248, 32, false, "20,30 40x40 gray;", 12}, {248, 2, false, "none", 0}};
  for (const Case& c : cases) {
    Show(c.group, c.setNo);
    slot_->SetGrayScale(c.windowGray);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), c.drawn) << c.group << " " << c.setNo;
  }
  EXPECT_EQ(sets_.calls, (std::vector<std::string>{"check 10 all", "check 10 all", "check 32 all", "check 1 all",
                                                   "check 32 all"}));
  FeaturePorts().skillSets = nullptr;
  Show(248, 1);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "none");
}

// A set slot draws the skill it holds: a tree skill by its family's icon,
// gray until learned, also when the slot was filled from a stored set
// (whose record carries the skill's type byte); the pause and pet skills by
// their own definition, gray as the slot is; an empty slot, a record of
// another size or a skill outside the tree draws nothing.
TEST_F(SkillAndBuffIconsTest, SetSlotsDrawTheSkillTheyHold) {
  sets_.treeSkills = {{101001, {12, true}}, {102001, {13, false}}};
  struct Case {
    int32_t group;
    uint32_t skillNo;
    bool windowGray;
    const char* drawn;
  };
  const Case cases[] = {{102, 101001, true, "20,30 40x40;"},    {102, 102001, false, "20,30 40x40 gray;"},
                        {2, 101001, false, "20,30 40x40;"},     {102, 103001, false, "none"},
                        {246, 100001001, false, "20,30 40x40;"}, {246, 100001001, true, "20,30 40x40 gray;"},
                        {198, 80000101, false, "20,30 40x40;"}, {198, 80000102, false, "none"}};
  for (const Case& c : cases) {
    HoldInSetSlot(c.group, c.skillNo);
    slot_->SetGrayScale(c.windowGray);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), c.drawn) << c.group << " " << c.skillNo;
  }
  Show(247, 0);
  slot_->ClearCustomData();
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "none") << "an empty slot";
  const int32_t skillNo = 101001;
  slot_->SetCustomData(&skillNo, sizeof skillNo);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "none") << "not an icon record";
}

// A quick-slot position draws its entry: an item by the total count of its
// number in the bags, never gray; a tree skill gray until learned; a job
// skill gray while the player's levels do not allow it, a job entry naming a
// tool item gray while its tool kind's levels are not met; a pet skill and the
// sets as their own slots do. An empty position or another kind draws
// nothing.
TEST_F(SkillAndBuffIconsTest, QuickSlotsDrawTheEntryTheyHold) {
  sets_.treeSkills = {{101001, {12, true}}, {102001, {13, false}}};
  sets_.usableUpTo = 31;
  script_.itemDefs[790] = &potion_;
  script_.carriedStones = 12;
  CSkillDef gather;
  gather.SetResNo(10);
  script_.skillDefs[70001] = &gather;
  // A tool of a kind no row names: its levels are never met.
  CAbilObject tool;
  tool.SetAbil(5020, 901);
  script_.itemDefs[80002] = &tool;
  struct Case {
    uint8_t kind;
    int32_t number;
    bool windowGray;
    const char* drawn;
  };
  const Case cases[] = {{102, 101001, true, "20,30 40x40;"},      {102, 102001, false, "20,30 40x40 gray;"},
                        {180, 70001, false, "20,30 40x40 gray;"}, {182, 70002, false, "none"},
                        {182, 80002, false, "20,30 40x40 gray;"}, {180, 0, false, "none"},
                        {198, 80000101, true, "20,30 40x40 gray;"}, {198, 80000102, false, "none"},
                        {245, 10, false, "20,30 40x40;"},          {102, 0, false, "none"},
                        {7, 500, false, "none"}};
  XUI::tagIconRecord bar;
  bar.group = 101;
  bar.icon = 10;
  slot_->SetIconInfo(bar);
  for (const Case& c : cases) {
    script_.quickBar.SetSlot(0, {c.kind, c.number});
    slot_->SetGrayScale(c.windowGray);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), c.drawn) << int(c.kind) << " " << c.number;
  }
  script_.quickBar.SetSlot(0, {2, 790});
  slot_->SetGrayScale(true);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(scene_->GetDrawList().Size(), 5u) << "the icon, its three layers and the count";
  EXPECT_EQ(TopText(), L"12");
  EXPECT_FALSE(slot_->GrayScale());
}

// A learned tree skill on the quick-slot bar turns gray while the player's
// actor cannot pay for it; without an actor its cost is not judged.
TEST_F(SkillAndBuffIconsTest, ATreeSkillNotPaidForIsGray) {
  sets_.treeSkills = {{101001, {12, true}}};
  CSkillDef strike;
  strike.SkillNo = 101001;
  strike.ParentSkill = 101001;
  g_kSkillTree.AddLearnedNode(101001, &strike);
  FakeActionActor actor;
  Show(101, 0);
  script_.quickBar.SetSlot(0, {102, 101001});
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "20,30 40x40;") << "no actor";
  script_.actorInAction = &actor;
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "20,30 40x40;");
  actor.affordsSkills = false;
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "20,30 40x40 gray;");
  script_.actorInAction = nullptr;
  g_kSkillTree.ClearNodes();
}

// A job skill icon (180, 182) shows its skill plainly until learned, then
// gray while the player's job-skill levels do not allow it; a key of 0, a
// number of no skill or a player of no skill list draws nothing.
TEST_F(SkillAndBuffIconsTest, JobSkillIconsAreGrayWhenLearnedButUnusable) {
  CSkillDefMgr::CONT_ROW rows;
  rows[tagTBL_KEY<int>(70001)].m0 = 70001;
  rows[tagTBL_KEY<int>(70001)].m77 = 1;
  CSkillDefMgr& hubSkills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  hubSkills.Build(rows, CSkillDefMgr::CONT_ABIL_ROW());
  JobSkillPlayer player;
  player.GetMySkill().AddSkill(70001, 0);
  hubSkills.Build(CSkillDefMgr::CONT_ROW(), CSkillDefMgr::CONT_ABIL_ROW());
  CSkillDef learned, unlearned;
  learned.SetResNo(10);
  unlearned.SetResNo(10);
  script_.skillDefs[70001] = &learned;
  script_.skillDefs[70002] = &unlearned;
  script_.player = &player;
  struct Case {
    int32_t group;
    uint32_t key;
    const char* drawn;
  };
  const Case cases[] = {{180, 70001, "20,30 40x40 gray;"}, {182, 70002, "20,30 40x40;"}, {180, 0, "none"},
                        {182, 70003, "none"}};
  for (const Case& c : cases) {
    Show(c.group, c.key);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), c.drawn) << c.group << " " << c.key;
  }
  script_.player = &player_;
  Show(180, 70002);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "none") << "no skill list";
}

// A job icon (180, 182) whose number is no skill but an item shows the
// icon record's own icon, gray while the player's job-skill levels do not
// reach the needs of the item's tool kind (ability 5020); an item of a
// tool kind without a row is gray, and neither skill nor item draws nothing.
TEST_F(SkillAndBuffIconsTest, JobIconsOfItemsAreGrayUntilTheToolKindsLevelsAreMet) {
  DefTables tables;
  tabletest::At<190>(tables)[tagTBL_KEY<int>(900)].need[0] = {70001, 20};
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));
  CAbilObject smithed, unmade;
  smithed.SetAbil(5020, 900);
  unmade.SetAbil(5020, 901);
  script_.itemDefs[80001] = &smithed;
  script_.itemDefs[80002] = &unmade;
  JobSkillPlayer player;
  script_.player = &player;
  const struct {
    int32_t group;
    uint32_t key;
    int32_t expertness;
    const char* drawn;
  } cases[] = {
      {182, 80001, 19, "20,30 40x40 gray;"}, {182, 80001, 20, "20,30 40x40;"}, {180, 80001, 25, "20,30 40x40;"},
      {182, 80002, 99, "20,30 40x40 gray;"}, {182, 80003, 99, "none"},
  };
  for (const auto& c : cases) {
    player.record.expertness[70001] = c.expertness;
    XUI::tagIconRecord record;
    record.group = c.group;
    record.key = c.key;
    record.icon = 10;
    slot_->SetIconInfo(record);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), c.drawn) << c.group << " " << c.key << " at " << c.expertness;
  }
  script_.player = &player_;
  ASSERT_TRUE(tabletest::Fill(manager, DefTables()));
}

// A job skill worked with a tool (181), as a slot, a quick-slot entry or
// held by a set slot, is gray while the player wears no tool of it and plain
// with one worn; a number of no skill draws nothing.
TEST_F(SkillAndBuffIconsTest, ToolSkillIconsAreGrayWithoutTheirWornTool) {
  CSkillDef gather;
  gather.SetResNo(10);
  script_.skillDefs[70001] = &gather;
  DefTables tables;
  tabletest::At<190>(tables)[tagTBL_KEY<int>(900)].need[0] = {70001, 0};
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));
  JobSkillPlayer bare, equipped;
  QdBase_Item tool;
  tool.SetItemNo(900);
  tool.SetCount(1);
  ASSERT_EQ(equipped.GetInven()->AddItemDirect(tool, SItemPos(11, 2)), 0);
  const std::function<void()> forms[] = {
      [&] { Show(181, 70001); },
      [&] {
        Show(101, 0);
        script_.quickBar.SetSlot(0, {181, 70001});
      },
      [&] { HoldInSetSlot(181, 70001); },
  };
  for (size_t f = 0; f < std::size(forms); ++f) {
    forms[f]();
    script_.player = &bare;
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), "20,30 40x40 gray;") << "form " << f;
    script_.player = &equipped;
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), "20,30 40x40;") << "form " << f;
  }
  Show(181, 70002);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "none");
  script_.player = &player_;
  ASSERT_TRUE(tabletest::Fill(manager, DefTables()));
}

// A skill of the skill window (102) draws its data word's icon cut where it
// leaves the slot's parent (the bag, 128 x 96 at the corner); wholly outside
// or with a data word of 0 it draws nothing.
TEST_F(SkillAndBuffIconsTest, TreeSkillIconsAreCutToTheirParent) {
  XUI::tagIconRecord record;
  record.group = 102;
  record.key = 101001;
  record.icon = 10;
  slot_->SetIconInfo(record);
  struct Case {
    int32_t x, y;
    const char* drawn;
  };
  const Case cases[] = {{20, 30, "20,30 40x40;"},  {100, 70, "100,70 28x26;"}, {-10, -5, "0,0 30x35;"},
                        {130, 30, "none"}};
  for (const Case& c : cases) {
    slot_->VSetLocation3(c.x, c.y, 0, true);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(Describe(), c.drawn) << c.x << "," << c.y;
  }
  slot_->VSetLocation3(20, 30, 0, true);
  record.icon = 0;
  slot_->SetIconInfo(record);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "none");
}

// A pet skill icon (198) draws the icon its record's data word names, as
// gray as the slot; a data word of 0 draws nothing.
TEST_F(SkillAndBuffIconsTest, PetSkillIconsDrawTheirDataWord) {
  XUI::tagIconRecord record;
  record.group = 198;
  record.key = 80000101;
  record.icon = 10;
  slot_->SetIconInfo(record);
  slot_->SetGrayScale(true);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "20,30 40x40 gray;");
  record.icon = 0;
  slot_->SetIconInfo(record);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(Describe(), "none");
}

class BuffIconPictureTest : public SkillAndBuffIconsTest {
 protected:
  BuffIconPictureTest() : SkillAndBuffIconsTest(true) {}
};

// The buff's red icon covers 32 x 32 from the slot's corner (20, 30): its
// last column and row are 51 and 61; the frame's blue shows beyond.
TEST_F(BuffIconPictureTest, TheBuffIconCoversThirtyTwoPixels) {
  Show(104, 901);
  RunScript("slot:DrawIcon()");
  DrawFrame();
  struct Probe {
    uint32_t x, y, rgb;
  };
  const Probe probes[] = {{20, 30, kRed}, {51, 61, kRed}, {52, 45, kBlue}, {35, 62, kBlue}, {59, 69, kBlue}};
  for (const Probe& p : probes) EXPECT_EQ(renderer_.Pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
}

class IconDrawingPictureTest : public IconDrawingTest {
 protected:
  IconDrawingPictureTest() : IconDrawingTest(true) {}
};

// The item icon under its layers A, B and C, C on top, each showing through
// where the ones above are clear; the slot at (20, 30).
TEST_F(IconDrawingPictureTest, LayersLieOverTheItemIconInTheirOrder) {
  Hold(1, 3, 500, 1);
  Show(1, 3);
  RunScript("slot:DrawIcon()");
  DrawFrame();
  struct Probe {
    uint32_t x, y, rgb;
  };
  const Probe probes[] = {{25, 35, kYellow}, {45, 35, kWhite}, {25, 55, kGreen}, {50, 60, kRed},
                          {10, 10, kBlue},   {61, 50, kBlue}};
  for (const Probe& p : probes) EXPECT_EQ(renderer_.Pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
}

}  // namespace

namespace {

// A slot keeping a whole item: 227 draws it in full (count, layers, icon);
// 184 the count and the icon only, gray when none is counted; nothing
// without a kept item or its definition.
TEST_F(IconDrawingTest, SlotsKeepingAnItemDrawIt) {
  struct Case {
    int32_t group;
    int32_t itemNo;
    uint16_t count;
    size_t draws;
    bool gray;
  };
  const Case cases[] = {{227, 600, 3, 5, false}, {184, 600, 3, 2, false}, {184, 600, 0, 1, true},
                        {184, 500, 1, 1, false}, {184, 700, 1, 0, false}};
  for (const Case& c : cases) {
    QdBase_Item item;
    item.SetItemNo(c.itemNo);
    item.SetCount(c.count);
    lwUIWnd(slot_).SetCustomDataAsSItem(item);
    Show(c.group, 0);
    RunScript("slot:DrawIcon()");
    const QdUIDrawList& list = scene_->GetDrawList();
    ASSERT_EQ(list.Size(), c.draws) << c.group << " " << c.itemNo << " x " << c.count;
    if (c.draws == 2) EXPECT_EQ(TopText(), L"3");
    if (c.draws == 1) EXPECT_EQ(list.Back()->GetGrayScale(), c.gray) << c.group << " " << c.itemNo;
    scene_->ClearDrawList();
  }
  slot_->ClearCustomData();
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty());
}

// The guild inventory's page slots (21 to 24) draw the guild's item on that
// page; the guild view slot (100) the page the guild window shows, nothing
// for a view that is no page.
TEST_F(IconDrawingTest, GuildSlotsDrawTheGuildsItems) {
  QdBase_Item potions;
  potions.SetItemNo(600);
  potions.SetCount(4);
  script_.guildItemsAt[SItemPos(2, 5)] = potions;
  struct Case {
    int32_t group;
    int32_t view;
    bool drawn;
  };
  const Case cases[] = {{22, 0, true},    {21, 0, false},   {100, 22, true},
                        {100, 23, false}, {100, 100, false}, {100, 2, false}};
  for (const Case& c : cases) {
    script_.guildView = c.view;
    Show(c.group, 5);
    RunScript("slot:DrawIcon()");
    ASSERT_EQ(scene_->GetDrawList().Size(), c.drawn ? 5u : 0u) << c.group << " viewing " << c.view;
    if (c.drawn) EXPECT_EQ(TopText(), L"4") << c.group << " viewing " << c.view;
    scene_->ClearDrawList();
  }
}

// A shop goods slot (220, 221) draws the icon of the open shop's goods item
// at its index; past the list or without a shop nothing.
TEST_F(IconDrawingTest, ShopGoodsSlotsDrawTheirGoodsItem) {
  const icontest::SingleStackItemDefs defs{500};
  QdStore store(2);
  tagTblDefStore goods;
  goods.m20[1] = 500;
  ASSERT_EQ(store.AddGoods(goods), 0);
  store.BuildAllItems();
  Show(220, 0);
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty()) << "no shop";
  UIOpenStore::Get().store = [&store] { return &store; };
  struct Case {
    int32_t group;
    uint32_t index;
    size_t draws;
  };
  for (const Case c : {Case{220, 0, 4}, Case{221, 0, 4}, Case{220, 1, 0}}) {
    Show(c.group, c.index);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(scene_->GetDrawList().Size(), c.draws) << c.group << " " << c.index;
    scene_->ClearDrawList();
  }
}

// A trade slot draws the item its key names on its half: the player's for
// 108, the partner's for 109; an empty index draws nothing.
TEST_F(IconDrawingTest, TradeSlotsDrawTheItemOfTheirHalf) {
  QdBase_Item potions;
  potions.SetItemNo(600);
  potions.SetCount(7);
  script_.myTradeItems[2] = potions;
  potions.SetCount(9);
  script_.otherTradeItems[2] = potions;
  struct Case {
    int32_t group;
    uint32_t key;
    const wchar_t* text;
  };
  const Case cases[] = {{108, 2, L"7"}, {109, 2, L"9"}};
  for (const Case& c : cases) {
    Show(c.group, c.key);
    RunScript("slot:DrawIcon()");
    EXPECT_EQ(TopText(), c.text) << c.group << "/" << c.key;
    scene_->ClearDrawList();
  }
  Show(108, 3);
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty());
}

// The record is packed: its key is read by copy.
uint32_t KeyOf(const XUI::CXUI_Icon& icon) {
  const XUI::tagIconRecord record = icon.IconInfo();
  return uint32_t{record.key};
}

// A key-binding icon takes the key bound to its number and shows that
// key's caption and icon; without its number or a key-set name for it
// nothing is drawn.
TEST_F(IconDrawingTest, KeyBindingIconsShowTheirBoundKey) {
  KeySetOptions options;
  script_.options = &options;
  Show(151, 0);
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty()) << "no number held";
  int32_t number = 64;
  slot_->SetCustomData(&number, sizeof number);
  RunScript("slot:DrawIcon()");
  EXPECT_TRUE(scene_->GetDrawList().Empty()) << "64 has no key-set name";
  EXPECT_EQ(KeyOf(*slot_), 0u);
  number = 63;
  slot_->SetCustomData(&number, sizeof number);
  RunScript("slot:DrawIcon()");
  EXPECT_EQ(KeyOf(*slot_), 1099u);
  EXPECT_EQ(TopText(), L"F5");
  EXPECT_GT(scene_->GetDrawList().Size(), 1u) << "the caption, then the icon";
  script_.options = nullptr;
}

// The builder's key-binding icons read their number from their names: the
// bound key, or the default (the number + 1000) for an icon not set yet; a
// name without a number gives 0 and keeps no number. Region 11 numbers key
// 27 as 13.
TEST_F(IconDrawingTest, KeyBindingIconsTakeTheirKeyFromTheirNames) {
  KeySetOptions options;
  script_.options = &options;
  XUI::CXUI_Wnd* keys = Open(L"FRM_KEYS");
  ASSERT_NE(keys, nullptr);
  const struct {
    const wchar_t* id;
    uint32_t keyBefore;
    int region;
    uint32_t key;
    std::vector<uint8_t> held;
  } cases[] = {
      {L"ICON_KEY_MAP_63", 5, 0, 1099, {0x3F, 0x00, 0x00, 0x00}},
      {L"ICON_KEY_MAP_63", 0, 0, 1063, {0x3F, 0x00, 0x00, 0x00}},
      {L"ICON_KEY_MAP_27", 5, 11, 0, {0x0D, 0x00, 0x00, 0x00}},
      {L"ICON_KEY_MAP_27", 0, 11, 1013, {0x0D, 0x00, 0x00, 0x00}},
      {L"ICON_KEY_MAP_6x", 5, 0, 0, {}},
      {L"ICON_KEY_MAP_", 5, 0, 0, {}},
      {L"ICON_KEY", 5, 0, 0, {}},
  };
  const int region = Kt::TextServiceRegion();
  for (const auto& c : cases) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(keys->GetControl(c.id));
    ASSERT_NE(icon, nullptr);
    icon->ClearCustomData();
    XUI::tagIconRecord record;
    record.group = 151;
    record.key = c.keyBefore;
    icon->SetIconInfo(record);
    Kt::SetTextServiceRegion(c.region);
    Give("key", icon);
    RunScript("key:SetBuildIconKey()");
    EXPECT_EQ(KeyOf(*icon), c.key) << icon->ID().size() << " " << c.keyBefore;
    std::vector<uint8_t> held;
    icon->GetCustomDataVector(held);
    EXPECT_EQ(held, c.held) << icon->ID().size();
  }
  Kt::SetTextServiceRegion(region);
  script_.options = nullptr;
}

// An icon of an item by GUID draws that item wherever the player holds it,
// gray as the window is; when the player no longer holds it, the item
// number it keeps, always gray.
TEST_F(IconDrawingTest, AnItemByGuidIsDrawnWhereverHeldElseGrayByItsNumber) {
  const Kt::GUID guid(L"00112233-4455-6677-8899-AABBCCDDEEFF");
  Show(252, 0);
  slot_->SetOwnerGuid(guid);
  const int32_t itemNo = 600;
  slot_->SetCustomData(&itemNo, sizeof itemNo);
  QdBase_Item potion;
  potion.SetItemNo(600);
  potion.SetCount(3);
  potion.Guid(guid);
  script_.itemRecordsAt[SItemPos(2, 9)] = potion;
  RunScript("slot:DrawIcon()");
  ASSERT_EQ(scene_->GetDrawList().Size(), 4u) << "the icon and its three layers";
  EXPECT_FALSE(scene_->GetDrawList().Front()->GetGrayScale());
  script_.itemRecordsAt.clear();
  scene_->ClearDrawList();
  RunScript("slot:DrawIcon()");
  ASSERT_EQ(scene_->GetDrawList().Size(), 4u);
  EXPECT_TRUE(scene_->GetDrawList().Front()->GetGrayScale());
}

}  // namespace
