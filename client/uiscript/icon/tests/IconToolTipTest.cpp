// Icon slots' tooltips asked for through their script methods: each group
// is handed to the item tooltip of its inventory place or to the number
// tooltip of its custom data, at the slot's screen place; windows naming an
// item number show the bag item of it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/IUIConvertPort.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/IUIRarityBuildUpPort.h"
#include "client/uiscript/IUIRepairPort.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "client/uiscript/icon/UIIconToolTips.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/icon/tests/RecordingBindPort.h"
#include "client/uiscript/icon/tests/RecordingMaterialSlotPort.h"
#include "client/uiscript/icon/tests/RecordingPlusUpgradePort.h"
#include "client/uiscript/icon/tests/RecordingRarityUpgradePort.h"
#include "client/uiscript/icon/tests/RecordingMissionPort.h"
#include "client/uiscript/icon/tests/RecordingShopPort.h"
#include "client/uiscript/icon/tests/RecordingSkillSetPort.h"
#include "client/uiscript/icon/tests/SingleStackItemDefs.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/CSkillDef.h"
#include "rules/store/QdStore.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;

// The processing windows as their slots' tooltips read them: each holds
// its item at a place of the bags.
class ToolTipRepairPort : public IUIRepairPort {
 public:
  bool SetRepairItem(const SItemPos&) override { return false; }
  SItemPos RepairItemPos() const override { return held; }
  SItemPos held;
};

class ToolTipSocketPort : public IUISocketPort {
 public:
  bool GiveSocketItem(const SItemPos&) override { return false; }
  void SetMaterialFromUse(int32_t, const SItemPos&) override {}
  SItemPos SocketItemPos() const override { return held; }
  SItemPos held;
};

class ToolTipConvertPort : public IUIConvertPort {
 public:
  void DropMaterial(const SItemPos&, bool) override {}
  SItemPos MaterialPos() const override { return held; }
  SItemPos held;
};

template <typename Port>
class ToolTipDropPort : public Port {
 public:
  void DropItem(const SItemPos&) override {}
  SItemPos ItemPos() const override { return held; }
  SItemPos held;
};

class ToolTipAmplifyPort : public ToolTipDropPort<IUIRarityAmplifyPort> {
 public:
  bool GreysItem(const QdBase_Item&, bool&) const override { return false; }
};

class ToolTipSystemInventory : public IUIContentPort {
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

QdBase_Item ToolTipItem(int32_t itemNo) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

class IconToolTipTest : public UIScriptTest {
 protected:
  void SetUp() override {
    savedViewGroup_ = UIScriptLayer().invViewGroup;
    InstallUIScriptLibrary();
    UIIconToolTips::Install();
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><FORM ID="FRM_BAG" X="100" Y="50" W="200" H="100">
        <ICON ID="ICN_SLOT" X="20" Y="30" W="40" H="40"/>
        <IMG ID="IMG_ITEM" X="70" Y="30" W="40" H="40"/>
        <FORM ID="FRM_PLAIN" X="120" Y="30" W="40" H="40"/></FORM></XUI>)");
    bag_ = Open(L"FRM_BAG");
    ASSERT_NE(bag_, nullptr);
    slot_ = dynamic_cast<XUI::CXUI_Icon*>(bag_->GetControl(L"ICN_SLOT"));
    ASSERT_NE(slot_, nullptr);
    Give("slot", slot_);
    Give("image", bag_->GetControl(L"IMG_ITEM"));
    Give("plain", bag_->GetControl(L"FRM_PLAIN"));
  }
  void TearDown() override {
    FeaturePorts() = UIFeaturePorts();
    UIOpenStore::Get() = UIOpenStore();
    UIScriptLayer().invViewGroup = savedViewGroup_;
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }

  // The tooltips the slot of the group asks for, its custom data given.
  std::vector<std::string> Hover(int32_t group, uint32_t key, const std::vector<uint8_t>& data) {
    XUI::tagIconRecord record;
    record.group = group;
    record.key = key;
    record.icon = 4321;
    slot_->SetIconInfo(record);
    slot_->SetCustomDataVector(data);
    script_.calls.clear();
    RunScript("slot:CallIconToolTip()");
    return script_.calls;
  }

  XUI::CXUI_Wnd* bag_ = nullptr;
  XUI::CXUI_Icon* slot_ = nullptr;
  int32_t savedViewGroup_ = 1;
};

using Calls = std::vector<std::string>;

TEST_F(IconToolTipTest, EachGroupOpensTheTooltipOfWhatItShows) {
  // 30002 = 0x7532; 90000000 = 0x055D4A80.
  const std::vector<uint8_t> number = {0x32, 0x75, 0x00, 0x00};
  const std::vector<uint8_t> numberAndCount = {0x32, 0x75, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};
  const std::vector<uint8_t> noReward = {0x80, 0x4A, 0x5D, 0x05};
  const std::vector<uint8_t> position = {0x03, 0x0B};
  const std::string at = " at 120,80";
  struct Case {
    int32_t group;
    uint32_t key;
    std::vector<uint8_t> data;
    Calls expected;
  };
  const Case cases[] = {
      {1, 10, {}, {"ItemToolTip 1/10" + at}},
      {19, 4, {}, {"ItemToolTip 19/4" + at}},
      {25, 2, {}, {"ItemToolTip 25/2" + at}},
      {90, 0, number, {"ItemNoToolTip 30002" + at}},
      {251, 0, number, {"ItemNoToolTip 30002" + at}},
      {122, 0, number, {"ItemNoToolTip 30002" + at}},
      {122, 0, noReward, {}},
      {90, 0, noReward, {"ItemNoToolTip 90000000" + at}},
      {172, 0, {0, 0, 0, 0}, {}},
      {183, 0, numberAndCount, {"ItemNoToolTip 30002" + at}},
      {229, 0, numberAndCount, {"ItemNoToolTip 30002" + at}},
      {124, 0, position, {"ItemToolTip 3/11" + at}},
      {253, 0, position, {"ItemToolTip 3/11" + at}},
      {222, 0, {}, {"ItemNoToolTip 4321" + at}},
      {102, 1001, {}, {"SkillIconToolTip 1001" + at}},
      // 1001 = 0x03E9.
      {104, 0, {0xE9, 0x03, 0x00, 0x00}, {"EffectSkillToolTip 1001" + at}},
      {104, 0, {0x00, 0x00, 0x00, 0x00}, {}},
      {104, 0, {0xE9, 0x03}, {}},
      // Custom data shorter than what the group reads: nothing.
      {90, 0, {0x32, 0x75}, {}},
      {124, 0, {0x03}, {}},
      // Groups with no tooltip.
      {8, 1, {}, {}},
      {20, 1, {}, {}},
      {246, 1, number, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Hover(c.group, c.key, c.data), c.expected) << "group " << c.group;
  slot_->VSetText(L"Haste");
  Hover(104, 0, {0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(slot_->Text(), L"") << "an effect icon of no effect is cleared";
}

// The bag view's slot names the kind the bag shows; a guild slot the page the
// guild window shows (21 to 24, 1 to 4 in the guild inventory); the pet's
// slots its bag (192) and worn items (197).
TEST_F(IconToolTipTest, TheBagGuildAndPetSlotsShowTheItemsOfTheirContainers) {
  UIScriptLayer().invViewGroup = 3;
  QdBase_Item item;
  item.SetItemNo(555);
  item.SetCount(1);
  script_.guildItemsAt[SItemPos(2, 6)] = item;
  item.SetItemNo(777);
  script_.petItemsAt[SItemPos(7, 1)] = item;
  const std::string at = " at 120,80";
  EXPECT_EQ(Hover(200, 9, {}), Calls{"ItemToolTip 3/9" + at});
  EXPECT_EQ(Hover(100, 6, {}), Calls{}) << "no page shown";
  script_.guildView = 22;
  EXPECT_EQ(Hover(100, 6, {}), Calls{"ItemRecordToolTip 555" + at});
  EXPECT_EQ(Hover(100, 7, {}), Calls{});
  EXPECT_EQ(Hover(197, 1, {}), Calls{"ItemRecordToolTip 777" + at});
  EXPECT_EQ(Hover(192, 1, {}), Calls{});
  EXPECT_EQ(Hover(200, 300, {}), Calls{}) << "a slot past a byte";
}

// A letter slot shows the attachment of the page's letter its key names;
// a letter without one, or no letter there, shows nothing.
TEST_F(IconToolTipTest, ALetterSlotShowsTheAttachmentOfItsPageLetter) {
  icontest::RecordingShopPort shops;
  FeaturePorts().shops = &shops;
  QdBase_Item item;
  item.SetItemNo(555);
  item.SetCount(2);
  shops.letterItems[3] = item;
  shops.letterItems[4] = QdBase_Item();
  const std::string at = " at 120,80";
  EXPECT_EQ(Hover(130, 3, {}), Calls{"ItemRecordToolTip 555" + at});
  EXPECT_EQ(Hover(130, 4, {}), Calls{});
  EXPECT_EQ(Hover(130, 5, {}), Calls{});
  FeaturePorts().shops = nullptr;
  EXPECT_EQ(Hover(130, 3, {}), Calls{}) << "no mailbox";
}

// The slots keeping an item record show it; one of group 184 kept empty
// shows its number's tooltip.
TEST_F(IconToolTipTest, SlotsKeepingAnItemShowIt) {
  const std::string at = " at 120,80";
  XUI::tagIconRecord record;
  record.group = 227;
  slot_->SetIconInfo(record);
  QdBase_Item item;
  item.SetItemNo(321);
  item.SetCount(2);
  lwUIWnd(slot_).SetCustomDataAsSItem(item);
  script_.calls.clear();
  RunScript("slot:CallIconToolTip()");
  EXPECT_EQ(script_.calls, Calls{"ItemRecordToolTip 321" + at});
  record.group = 184;
  slot_->SetIconInfo(record);
  script_.calls.clear();
  RunScript("slot:CallIconToolTip()");
  EXPECT_EQ(script_.calls, Calls{"ItemRecordToolTip 321" + at});
  item.SetCount(0);
  lwUIWnd(slot_).SetCustomDataAsSItem(item);
  script_.calls.clear();
  RunScript("slot:CallIconToolTip()");
  EXPECT_EQ(script_.calls, Calls{"ItemNoToolTip 321" + at});
  EXPECT_EQ(Hover(227, 0, {}), Calls{}) << "no record kept";
}

// An item by GUID shows that item wherever the player holds it; no longer
// held, the item number its custom data keeps.
TEST_F(IconToolTipTest, AnItemByGuidShowsItselfWhereHeldElseItsNumber) {
  const std::string at = " at 120,80";
  const Kt::GUID guid(L"00112233-4455-6677-8899-AABBCCDDEEFF");
  slot_->SetOwnerGuid(guid);
  QdBase_Item item;
  item.SetItemNo(321);
  item.SetCount(1);
  item.Guid(guid);
  script_.itemRecordsAt[SItemPos(3, 9)] = item;
  EXPECT_EQ(Hover(252, 0, {0x41, 0x01, 0x00, 0x00}), Calls{"ItemToolTip 3/9" + at});
  script_.itemRecordsAt.clear();
  EXPECT_EQ(Hover(252, 0, {0x41, 0x01, 0x00, 0x00}), Calls{"ItemNoToolTip 321" + at});
  EXPECT_EQ(Hover(252, 0, {}), Calls{}) << "no number kept";
}

// A bar position of an item shows the first item of its number in the
// entry's kind, a skill entry the skill; an empty position shows nothing.
TEST_F(IconToolTipTest, ABarPositionOfAnItemShowsTheFirstOfItsKind) {
  const std::string at = " at 120,80";
  QdQuickInventory::SlotInfo potion;
  potion.byKind = 2;
  potion.iNumber = 600;
  QdQuickInventory::SlotInfo skill;
  skill.byKind = 102;
  skill.iNumber = 1001;
  ASSERT_EQ(script_.quickBar.SetSlot(script_.quickBar.GetSlotIndex(3), potion), 0);
  ASSERT_EQ(script_.quickBar.SetSlot(script_.quickBar.GetSlotIndex(4), skill), 0);
  script_.itemsAt = {{SItemPos(3, 1), {600, 1}}, {SItemPos(2, 7), {600, 2}}, {SItemPos(2, 9), {600, 1}}};
  EXPECT_EQ(Hover(101, 3, {}), Calls{"ItemToolTip 2/7" + at});
  EXPECT_EQ(Hover(101, 4, {}), Calls{"SkillIconToolTip 1001 quick" + at});
  EXPECT_EQ(Hover(101, 5, {}), Calls{});
  script_.itemsAt.clear();
  EXPECT_EQ(Hover(101, 3, {}), Calls{}) << "none of it carried";
}

// A job skill shows with its definition only; a job-skill window's icon
// (180, 182) its job skill, else the item of its key; another's skill by its
// number; a copied icon record (27 bytes: key, group, icon, 15 bytes of game
// data) as the skill of its group.
TEST_F(IconToolTipTest, JobOtherAndCopiedSkillIconsShowTheirSkill) {
  const std::string at = " at 120,80";
  CSkillDef gathering;
  script_.skillDefs[70001] = &gathering;
  CItemDef ore;
  script_.itemDefs[70005] = &ore;
  // Key 1001 (0x03E9) of group 102 (0x66), or 198 (0xC6); icon 7.
  std::vector<uint8_t> playerSkill = {0xE9, 0x03, 0x00, 0x00, 0x66, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
  playerSkill.resize(27, 0);
  std::vector<uint8_t> otherSkill = playerSkill;
  otherSkill[4] = 0xC6;
  std::vector<uint8_t> itemRecord = playerSkill;
  itemRecord[4] = 0x02;
  const struct {
    int32_t group;
    uint32_t key;
    std::vector<uint8_t> data;
    Calls expected;
  } cases[] = {
      {181, 70001, {}, {"SkillNoToolTip 70001" + at}},
      {181, 70002, {}, {}},  // no definition
      {180, 70001, {}, {"JobSkillToolTip 70001" + at}},
      {182, 70001, {}, {"JobSkillToolTip 70001" + at}},
      {182, 70005, {}, {"ItemNoToolTip 70005" + at}},
      {180, 70002, {}, {}},  // neither
      {198, 1001, {}, {"PetSkillToolTip 1001" + at}},
      {198, 0, {}, {}},
      {247, 0, playerSkill, {"SkillNodeToolTip 1001" + at}},
      {247, 0, otherSkill, {"PetSkillToolTip 1001" + at}},
      {247, 0, itemRecord, {}},
      {247, 0, std::vector<uint8_t>(playerSkill.begin(), playerSkill.begin() + 26), {}},  // one byte short
  };
  for (const auto& c : cases) EXPECT_EQ(Hover(c.group, c.key, c.data), c.expected) << "group " << c.group << " key " << c.key;
  QdQuickInventory::SlotInfo job;
  job.byKind = 181;
  job.iNumber = 70001;
  ASSERT_EQ(script_.quickBar.SetSlot(script_.quickBar.GetSlotIndex(6), job), 0);
  EXPECT_EQ(Hover(101, 6, {}), Calls{"SkillNoToolTip 70001" + at}) << "a job skill on the bar";
  QdQuickInventory::SlotInfo pet;
  pet.byKind = 198;
  pet.iNumber = 1001;
  ASSERT_EQ(script_.quickBar.SetSlot(script_.quickBar.GetSlotIndex(6), pet), 0);
  EXPECT_EQ(Hover(101, 6, {}), Calls{"PetSkillNodeToolTip 1001" + at}) << "a companion's skill on the bar";
  // The job-skill window's entries on the bar show as their icons do.
  const struct {
    uint8_t kind;
    int32_t number;
    Calls expected;
  } barEntries[] = {
      {180, 70001, {"JobSkillToolTip 70001" + at}},
      {182, 70001, {"JobSkillToolTip 70001" + at}},
      {182, 70005, {"ItemNoToolTip 70005" + at}},
      {180, 70002, {}},
  };
  for (const auto& c : barEntries) {
    QdQuickInventory::SlotInfo entry;
    entry.byKind = c.kind;
    entry.iNumber = c.number;
    ASSERT_EQ(script_.quickBar.SetSlot(script_.quickBar.GetSlotIndex(6), entry), 0);
    EXPECT_EQ(Hover(101, 6, {}), c.expected) << "bar entry " << int{c.kind} << " " << c.number;
  }
  script_.skillDefs.clear();
  script_.itemDefs.clear();
}

// The item making's material icons (120) show the material dropped on the
// key's slot, its result icons (121) the item of that entry.
TEST_F(IconToolTipTest, MakingIconsShowTheirMaterialOrResult) {
  icontest::RecordingMaterialSlotPort making;
  FeaturePorts().itemMaking = &making;
  const std::string at = " at 120,80";
  EXPECT_EQ(Hover(120, 2, {}), Calls{}) << "nothing dropped";
  making.materialItem.SetItemNo(7002);
  making.materialItem.SetCount(3);
  making.resultItem.SetItemNo(7009);
  making.resultItem.SetCount(1);
  EXPECT_EQ(Hover(120, 2, {}), Calls{"ItemRecordToolTip 7002" + at});
  EXPECT_EQ(Hover(121, 0, {}), Calls{"ItemRecordToolTip 7009" + at});
  FeaturePorts().itemMaking = nullptr;
  EXPECT_EQ(Hover(121, 0, {}), Calls{}) << "no making window";
}

// A set icon and a bar entry of a set show the tooltip of the set the low
// byte names: the basic sets (245) and the player's sets (248) their own.
TEST_F(IconToolTipTest, SetIconsShowTheirSetsTooltip) {
  icontest::RecordingSkillSetPort sets;
  FeaturePorts().skillSets = &sets;
  Hover(245, 0x103, {});
  Hover(248, 7, {});
  QdQuickInventory::SlotInfo basic;
  basic.byKind = 245;
  basic.iNumber = 0x205;
  ASSERT_EQ(script_.quickBar.SetSlot(script_.quickBar.GetSlotIndex(3), basic), 0);
  Hover(101, 3, {});
  QdQuickInventory::SlotInfo own;
  own.byKind = 248;
  own.iNumber = 9;
  ASSERT_EQ(script_.quickBar.SetSlot(script_.quickBar.GetSlotIndex(3), own), 0);
  Hover(101, 3, {});
  FeaturePorts() = UIFeaturePorts();
  Hover(248, 7, {});
  EXPECT_EQ(sets.calls, (std::vector<std::string>{"basic tip 3", "tip 7", "basic tip 5", "tip 9"}));
}

TEST_F(IconToolTipTest, AGuardianIconShowsTheGuardianOfTheKeyAheadOfItsClass) {
  icontest::RecordingMissionPort missions;
  FeaturePorts().missions = &missions;
  // Key 30001 = 0x7531, class 1200 = 0x04B0.
  Hover(231, 0, {0x31, 0x75, 0x00, 0x00, 0xB0, 0x04, 0x00, 0x00});
  Hover(231, 0, {0x31, 0x75});
  EXPECT_EQ(missions.calls, (std::vector<std::string>{"30001 at 120,80"})) << "data shorter than a key: nothing";
  FeaturePorts().missions = nullptr;
  Hover(231, 0, {0x31, 0x75, 0x00, 0x00, 0xB0, 0x04, 0x00, 0x00});
}

// The slot keeps the guardian key, the skill and the unit's GUID.
TEST_F(IconToolTipTest, ADefenceSkillIconShowsItsSkillPricedByItsGuardian) {
  icontest::RecordingMissionPort missions;
  FeaturePorts().missions = &missions;
  // Key 30001 = 0x7531, skill 30803 = 0x7853, then the GUID.
  const std::vector<uint8_t> kSlot = {0x31, 0x75, 0x00, 0x00, 0x53, 0x78, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8,
                                      9, 10, 11, 12, 13, 14, 15, 16};
  Hover(232, 0, kSlot);
  std::vector<uint8_t> kNoSkill = kSlot;
  kNoSkill[4] = kNoSkill[5] = 0;
  Hover(232, 0, kNoSkill);
  Hover(232, 0, std::vector<uint8_t>(kSlot.begin(), kSlot.begin() + 23));
  EXPECT_EQ(missions.calls, (std::vector<std::string>{"30001 skill 30803 at 120,80"}))
      << "no skill or data shorter than the slot: nothing";
  FeaturePorts().missions = nullptr;
  Hover(232, 0, kSlot);
}

TEST_F(IconToolTipTest, NothingOpensWithoutThePlayerOrOnAWindowThatIsNoIcon) {
  script_.player = nullptr;
  EXPECT_EQ(Hover(1, 10, {}), Calls());
  script_.player = &player_;
  script_.calls.clear();
  RunScript("plain:CallIconToolTip() image:CallIconToolTip()");
  EXPECT_EQ(script_.calls, Calls());
}

// An image window names its item by a place in the custom data; only kind
// 0 asks, and only with the player's inventory.
TEST_F(IconToolTipTest, AnImageShowsTheItemAtItsPlace) {
  const uint8_t position[2] = {0x01, 0x0A};
  bag_->GetControl(L"IMG_ITEM")->SetCustomData(position, sizeof position);
  RunScript("image:CallImageIconToolTip(0)");
  EXPECT_EQ(script_.calls, Calls());  // no inventory yet
  script_.hasInventory = true;
  RunScript("image:CallImageIconToolTip(1) slot:CallImageIconToolTip(0) image:CallImageIconToolTip(0)");
  EXPECT_EQ(script_.calls, Calls({"ItemToolTip 1/10 at 170,80"}));
}

// A window naming an item number shows the first bag item of that number;
// a number the bags do not hold, short custom data, nil or no inventory
// show nothing.
TEST_F(IconToolTipTest, AWindowOfAnItemNumberShowsTheFirstBagItemOfIt) {
  const uint8_t number[4] = {0x32, 0x75, 0x00, 0x00};  // 30002
  XUI::CXUI_Wnd* plain = bag_->GetControl(L"FRM_PLAIN");
  plain->SetCustomData(number, sizeof number);
  script_.inventoryItems[30002] = SItemPos(3, 11);
  RunScript("OnCallCustomItemTooltip(plain)");
  EXPECT_EQ(script_.calls, Calls());  // no inventory yet
  script_.hasInventory = true;
  // nil is no window: the call stops as a script error.
  EXPECT_NE(ErrorOf("OnCallCustomItemTooltip(nil)"), "");
  RunScript("OnCallCustomItemTooltip(plain)");
  EXPECT_EQ(script_.calls, Calls({"ItemToolTip 3/11 at 220,80"}));
  script_.calls.clear();
  script_.inventoryItems.clear();
  RunScript("OnCallCustomItemTooltip(plain)");
  plain->SetCustomData(number, 2);
  script_.inventoryItems[30002] = SItemPos(3, 11);
  RunScript("OnCallCustomItemTooltip(plain)");
  EXPECT_EQ(script_.calls, Calls());
}

// A shop's goods slot hands the goods item with the shop's row as its source;
// goods sold for a time carry that time. Past the list or without a shop:
// nothing.
TEST_F(IconToolTipTest, AShopGoodsSlotShowsTheGoodsWithTheirPrice) {
  const icontest::SingleStackItemDefs defs{1001, 1002};
  QdStore store(2);
  tagTblDefStore sword;
  sword.m0 = 3;
  sword.m20[1] = 1001;
  sword.m20[2] = 500;
  sword.m20[3] = 40;
  sword.m20[4] = 7;
  tagTblDefStore rented = sword;
  rented.m20[1] = 1002;
  rented.m44 = 1;
  rented.m45[0] = 30;
  ASSERT_EQ(store.AddGoods(sword), 0);
  ASSERT_EQ(store.AddGoods(rented), 0);
  store.BuildAllItems();
  const std::string at = " at 120,80";
  EXPECT_EQ(Hover(220, 0, {}), Calls{}) << "no shop";
  UIOpenStore::Get().store = [&store] { return &store; };
  EXPECT_EQ(Hover(220, 0, {}), Calls{"ShopItemToolTip 1001 time 0/0 source 3/1001/500/40/7" + at});
  EXPECT_EQ(Hover(221, 1, {}), Calls{"ShopItemToolTip 1002 time 1/30 source 3/1002/500/40/7" + at});
  EXPECT_EQ(Hover(220, 2, {}), Calls{}) << "past the list";
}

// The processing windows' slots show the bag item each window holds; a
// window that holds nothing, or is missing, shows none.
TEST_F(IconToolTipTest, ProcessingWindowSlotsShowTheItemTheirWindowHolds) {
  ToolTipRepairPort repair;
  icontest::RecordingPlusUpgradePort plus;
  icontest::RecordingRarityUpgradePort rarity;
  icontest::RecordingShopPort post;
  icontest::RecordingBindPort bind;
  ToolTipSocketPort socket;
  ToolTipConvertPort convert;
  ToolTipDropPort<IUIRarityBuildUpPort> buildUp;
  ToolTipAmplifyPort amplify;
  const std::string at = " at 120,80";
  const struct {
    int32_t group;
    Calls missing;
  } before[] = {{105, {}}, {106, {}}, {110, {}}, {115, {}}, {131, {}}, {140, {}}, {141, {}},
                {160, {}}, {161, {}}, {170, {}}, {171, {}}};
  for (const auto& c : before) EXPECT_EQ(Hover(c.group, 0, {}), c.missing) << "no window: group " << c.group;
  UIFeaturePorts& ports = FeaturePorts();
  ports.repair = &repair;
  ports.plusUpgrade = &plus;
  ports.rarityUpgrade = &rarity;
  ports.shops = &post;
  ports.itemBinding = &bind;
  ports.socket = &socket;
  ports.convert = &convert;
  ports.rarityBuildUp = &buildUp;
  ports.rarityAmplify = &amplify;
  EXPECT_EQ(Hover(105, 0, {}), Calls{}) << "the plus upgrade holds no item yet";
  EXPECT_EQ(Hover(110, 0, {}), Calls{});
  repair.held = SItemPos(1, 1);
  plus.source = ToolTipItem(4005);
  plus.sourcePos = SItemPos(1, 2);
  rarity.target = SItemPos(1, 3);
  post.postItem = SItemPos(2, 4);
  bind.target = SItemPos(1, 5);
  bind.unbindTarget = SItemPos(1, 6);
  socket.held = SItemPos(1, 7);
  convert.held = SItemPos(2, 8);
  buildUp.held = SItemPos(1, 9);
  amplify.held = SItemPos(1, 10);
  const struct {
    int32_t group;
    Calls expected;
  } cases[] = {
      {105, {"ItemRecordToolTip 4005" + at}},  // the copy the upgrade keeps
      {106, {"ItemToolTip 1/1" + at}},  {110, {"ItemToolTip 1/2" + at}}, {115, {"ItemToolTip 1/3" + at}},
      {131, {"ItemToolTip 2/4" + at}},  {140, {"ItemToolTip 1/5" + at}}, {141, {"ItemToolTip 1/6" + at}},
      {160, {"ItemToolTip 1/7" + at}},  {161, {"ItemToolTip 2/8" + at}}, {170, {"ItemToolTip 1/9" + at}},
      {171, {"ItemToolTip 1/10" + at}},
  };
  for (const auto& c : cases) EXPECT_EQ(Hover(c.group, 0, {}), c.expected) << "group " << c.group;
}

// A trade slot names its item by its place among its side's slots; an item
// of type 32 is shown alone, any other beside what the player wears. The
// viewed character's worn items are compared too, its cash items not.
TEST_F(IconToolTipTest, TradeAndViewedSlotsCompareWithWhatThePlayerWears) {
  CItemDef sword;
  sword.SetTypeMask(2);
  CItemDef letter;
  letter.SetTypeMask(32);
  script_.itemDefs = {{500, &sword}, {600, &letter}};
  script_.myTradeItems[2] = ToolTipItem(500);
  script_.otherTradeItems[2] = ToolTipItem(600);
  script_.otherTradeItems[3] = ToolTipItem(700);
  QdInventory& viewed = UIEquipViews::OtherViewInventory();
  ASSERT_EQ(viewed.SetItemDirect(ToolTipItem(500), SItemPos(7, 3)), 0);
  ASSERT_EQ(viewed.SetItemDirect(ToolTipItem(700), SItemPos(7, 4)), 0);
  ASSERT_EQ(viewed.SetItemDirect(ToolTipItem(700), SItemPos(11, 3)), 0);
  const std::string at = " at 120,80";
  const struct {
    int32_t group;
    uint32_t key;
    int32_t buildIndex;
    Calls expected;
  } cases[] = {
      {108, 0, 2, {"ComparedItemToolTip 500 compare" + at}},
      {109, 0, 2, {"ComparedItemToolTip 600" + at}},
      {109, 0, 3, {"ComparedItemToolTip 700 compare" + at}},  // no definition: compared
      {108, 2, 0, {}},                                        // the key is not the slot
      {109, 0, 4, {}},
      {201, 3, 0, {"ComparedItemToolTip 500 viewed compare" + at}},
      {201, 4, 0, {}},  // no definition
      {202, 3, 0, {"ComparedItemToolTip 700 viewed" + at}},
      {202, 4, 0, {}},
      {201, 300, 0, {}},
  };
  for (const auto& c : cases) {
    slot_->SetBuildIndex(c.buildIndex);
    EXPECT_EQ(Hover(c.group, c.key, {}), c.expected) << "group " << c.group << " key " << c.key;
  }
  slot_->SetBuildIndex(0);
  viewed.Clear();
}

TEST_F(IconToolTipTest, ASystemInventorySlotShowsItsEntry) {
  ToolTipSystemInventory entries;
  const std::string at = " at 120,80";
  EXPECT_EQ(Hover(226, 13, {}), Calls{}) << "no system inventory";
  FeaturePorts().content = &entries;
  entries.items[13] = ToolTipItem(8080);
  entries.items[14] = QdBase_Item(QdBase_Item::Cleared{});
  EXPECT_EQ(Hover(226, 13, {}), Calls{"ItemRecordToolTip 8080" + at});
  EXPECT_EQ(Hover(226, 14, {}), Calls{}) << "an empty entry";
  EXPECT_EQ(Hover(226, 15, {}), Calls{});
  for (const int32_t group : {179, 225, 228}) EXPECT_EQ(Hover(group, 1, {0x01, 0, 0, 0}), Calls{}) << group;
}

}  // namespace
