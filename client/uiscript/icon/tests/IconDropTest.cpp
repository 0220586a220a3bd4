#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/IUIConvertPort.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIItemMixPort.h"
#include "client/uiscript/IUIManufacturePort.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/IUIRarityBuildUpPort.h"
#include "client/uiscript/IUIRepairPort.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/IUITreasureChestPort.h"
#include "client/uiscript/IUICraftingPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UIIconDeletion.h"
#include "client/uiscript/icon/UIIconDrop.h"
#include "client/uiscript/icon/UIIconPickUp.h"
#include "client/uiscript/icon/tests/GuildOnlyPort.h"
#include "client/uiscript/icon/tests/NeutralOptions.h"
#include "client/uiscript/icon/tests/RecordingBindPort.h"
#include "client/uiscript/icon/tests/RecordingCookingPort.h"
#include "client/uiscript/icon/tests/RecordingMaterialSlotPort.h"
#include "client/uiscript/icon/tests/RecordingPetPort.h"
#include "client/uiscript/icon/tests/RecordingPlusUpgradePort.h"
#include "client/uiscript/icon/tests/RecordingRarityUpgradePort.h"
#include "client/uiscript/icon/tests/RecordingShiftPort.h"
#include "client/uiscript/icon/tests/RecordingSkillSetPort.h"
#include "client/uiscript/icon/tests/RecordingShopPort.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/player/QdPet.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/premium/tests/PremiumTestRows.h"
#include "rules/store/QdStore.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/tests/FakeJobSkillRecord.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;
using RequestBytes = std::vector<uint8_t>;

XUI::tagIconRecord Record(int32_t group, uint32_t key, int32_t icon = 0) {
  XUI::tagIconRecord record;
  record.group = group;
  record.key = key;
  record.icon = icon;
  return record;
}

// 12347 with the time 0x1000 and the safe's NPC 00..0F.
RequestBytes Move(uint8_t fromKind, uint8_t fromSlot, uint8_t toKind, uint8_t toSlot) {
  RequestBytes bytes = {0x3B, 0x30, fromKind, fromSlot, toKind, toSlot, 0x00, 0x10, 0x00, 0x00};
  for (uint8_t i = 0; i < 16; ++i) bytes.push_back(i);
  return bytes;
}

class IconDropTest : public UIScriptTest {
 protected:
  void SetUp() override {
    savedViewGroup_ = UIScriptLayer().invViewGroup;
    InstallUIScriptLibrary();
    UIIconDrop::Install();
    UIIconPickUp::Install();
    UIIconDeletion::Install();
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><CURSOR ID="Cursor" W="32" H="32"/><FORM ID="FRM_BAG" W="100" H="50">
        <ICON ID="ICN_SLOT" W="40" H="40"/><FORM ID="FRM_PLAIN" W="10" H="10"/></FORM>
        <FORM ID="FRM_AUCTION_MAIN" W="10" H="10"/><FORM ID="SFRM_INV_SAFE" W="10" H="10"/>
        <FORM ID="SFRM_SHARE_SAFE" W="10" H="10"/><FORM ID="Inv" W="10" H="10"/>
        <FORM ID="SFRM_ITEM_BINDING" W="10" H="10"/><FORM ID="SFRM_ITEM_PLUS_UPGRADE" W="10" H="10"/><FORM ID="SFRM_ITEM_RARITY_UPGRADE" W="10" H="10"/><FORM ID="SFRM_REPAIR" W="10" H="10"/><FORM ID="SFRM_SOCKET_SYSTEM" W="10" H="10"><ICON ID="ICN_SRC" W="4" H="4"/></FORM><FORM ID="FRM_ITEM_CONVERT" W="10" H="10"/>
        <FORM ID="SFRM_SOULABIL_TRANSFER" W="10" H="10"/><FORM ID="SFRM_REDICE_ITEM" W="10" H="10"/><FORM ID="SFRM_USE_PET_FEED" W="10" H="10"/>
        <FORM ID="SFRM_TRADE" W="10" H="10"/><FORM ID="SFRM_GUILD_INVENTORY" W="10" H="10"/>
        <FORM ID="SFRM_POST" W="10" H="10"><FORM ID="FRM_POST1" W="10" H="10"><ICON ID="ICN_ITEM" W="4" H="4"/>
        </FORM></FORM><FORM ID="SFRM_MONSTERCARD_MIXER" W="10" H="10"/><FORM ID="SFRM_SPECIAL_UNLOCK" W="10" H="10"/>
        <FORM ID="FRM_KEYSET" W="100" H="50"><ICON ID="ICON_KEY_MAP_63" W="40" H="40"/>
        <ICON ID="ICON_KEY_MAP_64" W="40" H="40"/><FORM ID="FRM_NOTHING" W="4" H="4"/></FORM>
        <FORM ID="SFRM_LUCKY_CHANGER" W="10" H="10"><ICON ID="ICN_ICON" W="4" H="4"/></FORM>
        <FORM ID="SFRM_ARTICLE_REG_WIN" W="10" H="10"><FORM ID="FRM_REG_TYPE0" W="10" H="10">
        <ICON ID="ICON_ITEM" W="4" H="4"/></FORM></FORM>
        <FORM ID="SFRM_ITEM_RARITY_BUILDUP" W="10" H="10"/><FORM ID="SFRM_ITEM_RARITY_AMPLIFY" W="10" H="10"/>
        <FORM ID="SFRM_ENCHANT_SHIFT" W="10" H="10"><ICON ID="ICN_SOURCE" W="4" H="4"/><ICON ID="ICN_TARGET" W="4" H="4"/>
        </FORM>
        <FORM ID="FRM_MATERIAL1" W="100" H="50"><FORM ID="SFRM_BG" W="50" H="50"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
        </FORM></FORM>
        <FORM ID="SFRM_DISASSEMBLE_ITEM" W="10" H="10"><FORM ID="SFRM_COLOR" W="10" H="10">
        <FORM ID="SFR_SDW" W="10" H="10"/></FORM></FORM></XUI>)");
    for (const int32_t number : {400732, 403082, 1279, 403409, 700018, 270, 20022, 3074, 790315, 1450, 60079, 1248,
                                 400719, 400723}) texts_.SetText(number, L"T" + std::to_wstring(number));
    script_.serverTime32 = 0x1000;
    script_.hasInventory = true;
    for (uint8_t i = 0; i < 16; ++i) reinterpret_cast<uint8_t*>(&UIScriptLayer().safeNpcGuid)[i] = i;
    // 500 a weapon worn in slot 27, 600 potions.
    weapon_.SetTypeMask(2);
    weapon_.SetAbil(5002, 0x8000000);
    script_.itemDefs = {{500, &weapon_}, {600, &potion_}};
    script_.itemsAt = {{SItemPos(2, 5), {600, 3}}, {SItemPos(1, 4), {500, 1}}, {SItemPos(7, 26), {600, 1}},
                       {SItemPos(11, 10), {600, 1}}};
    cursor_ = &XUI::CXUI_Cursor::Instance();
    ASSERT_NE(Open(L"Cursor"), nullptr);
    XUI::CXUI_Wnd* bag = Open(L"FRM_BAG");
    ASSERT_NE(bag, nullptr);
    slot_ = dynamic_cast<XUI::CXUI_Icon*>(bag->GetControl(L"ICN_SLOT"));
    ASSERT_NE(slot_, nullptr);
    Give("slot", slot_);
    Give("plain", bag->GetControl(L"FRM_PLAIN"));
  }
  void TearDown() override {
    FeaturePorts() = UIFeaturePorts();
    UIOpenStore::Get() = UIOpenStore();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(CItemDefMgr::CONT_ROW(), CItemDefMgr::CONT_ABIL_ROW());
    UIScriptLayer().invViewGroup = savedViewGroup_;
    cursor_->SetCarriedIcon(XUI::tagIconRecord());
    cursor_->SetCursorState(0);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // The drop of the carried record onto the slot, as its script makes it.
  bool DropOnSlot(const XUI::tagIconRecord& carried, const XUI::tagIconRecord& target) {
    cursor_->SetCarriedIcon(carried);
    slot_->SetIconInfo(target);
    return Is("slot:CursorToIcon(false)");
  }

  CItemDef weapon_;
  CItemDef potion_;
  XUI::CXUI_Cursor* cursor_ = nullptr;
  int32_t savedViewGroup_ = 1;
  XUI::CXUI_Icon* slot_ = nullptr;
};

class RecordingCardMixer : public IUIItemMixPort {
 public:
  void OpenCommonMixer(const SItemPos&) override {}
  void OpenMixCreator(const SItemPos&) override {}
  void DropMixCreatorRecipe(const SItemPos& position) override { recipes.push_back(position); }
  void OpenCardMixer(const SItemPos& position) override { cards.push_back(position); }
  void ChooseMixCreatorRateUp(const SItemPos&) override {}
  std::vector<SItemPos> cards;
  std::vector<SItemPos> recipes;
};

// The multi-purpose slot's key 2 hands a bag item to the monster card mixer.
TEST_F(IconDropTest, ACardDroppedOnTheMultiPurposeSlotGoesToTheCardMixer) {
  RecordingCardMixer mixers;
  FeaturePorts().itemMixing = &mixers;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(253, 2)));
  EXPECT_EQ(mixers.cards, std::vector<SItemPos>{SItemPos(2, 5)});
  EXPECT_FALSE(DropOnSlot(Record(7, 26), Record(253, 2))) << "only from the four bags";
  script_.hasInventory = false;
  EXPECT_FALSE(DropOnSlot(Record(2, 5), Record(253, 2)));
  EXPECT_EQ(mixers.cards.size(), 1u);
}

// The lucky changer as the icon layer sees it: it accepts the items of
// one bag and records what it lists.
class RecordingLuckyPort : public IUIEnhanceItemPort {
 public:
  void UseAccumulateExpCard(const SItemPos&) override {}
  void UpdateExpCardIconForm(XUI::CXUI_Wnd&, const QdBase_Item&, bool, bool) override {}
  void UseSpecialUnlockItem(const SItemPos&) override {}
  void RegSpecialUnlockTarget(const SItemPos& position) override { unlocked.push_back(position); }
  void CallLuckyChangerUI() override {}
  bool CheckLuckyChangerItem(const SItemPos& position) override { return position.x == 1; }
  void RegLuckyChangerItem(XUI::CXUI_Wnd& icon) override { listed.push_back(icon.ID()); }
  void UseMonsterCard(const SItemPos&) override {}
  void RegSoulOptionItem(const SItemPos& position) override { soulOptions.push_back(position); }

  std::vector<std::wstring> listed;
  std::vector<SItemPos> unlocked;
  std::vector<SItemPos> soulOptions;
};

// The multi-purpose slot's key 1, and an item placed by itself while the
// lucky changer is open: an accepted item's place becomes the icon's data.
TEST_F(IconDropTest, BagItemsTheLuckyChangerAcceptsArePlacedOnIt) {
  RecordingLuckyPort lucky;
  FeaturePorts().enhanceItems = &lucky;
  std::vector<uint8_t> kept;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(253, 1)));
  EXPECT_FALSE(slot_->GetCustomDataVector(kept)) << "refused";
  EXPECT_TRUE(DropOnSlot(Record(1, 4), Record(253, 1)));
  ASSERT_TRUE(slot_->GetCustomDataVector(kept));
  EXPECT_EQ(kept, (std::vector<uint8_t>{1, 4}));

  script_.itemsAt[SItemPos(1, 6)] = {600, 1};
  XUI::CXUI_Wnd* window = Open(L"SFRM_LUCKY_CHANGER");
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(1, 6));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  ASSERT_TRUE(window->GetControl(L"ICN_ICON")->GetCustomDataVector(kept));
  EXPECT_EQ(kept, (std::vector<uint8_t>{1, 6}));
  EXPECT_EQ(lucky.listed, (std::vector<std::wstring>{L"ICN_SLOT", L"ICN_ICON"}));
}

// A bag item dropped on the binding (140) or unbinding (141) slot, or
// placed by itself while the binding window is open, becomes its target.
TEST_F(IconDropTest, BagItemsBecomeTheBindingWindowsTarget) {
  icontest::RecordingBindPort binding;
  FeaturePorts().itemBinding = &binding;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(140, 0)));
  EXPECT_TRUE(DropOnSlot(Record(1, 4), Record(141, 0)));
  EXPECT_FALSE(DropOnSlot(Record(2, 6), Record(140, 0))) << "nothing lies there";
  Open(L"SFRM_ITEM_BINDING");
  cursor_->SetCarriedIcon(Record(2, 5));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(binding.calls, (std::vector<std::string>{"target 2/5", "unbind target 1/4", "target 2/5"}));
  EXPECT_TRUE(script_.sent.empty());
  XUI::CXUI_Manager::Instance().Close(L"SFRM_ITEM_BINDING");
}

// A bag item placed by itself while the pet care window is open goes to
// that window, which says whether it took it.
TEST_F(IconDropTest, BagItemsReachTheOpenPetCareWindow) {
  icontest::RecordingPetPort care;
  FeaturePorts().pets = &care;
  Open(L"SFRM_USE_PET_FEED");
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  care.accepts = false;
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)"));
  EXPECT_EQ(care.calls, (std::vector<std::string>{"pet 1/4 SFRM_USE_PET_FEED", "pet 1/4 SFRM_USE_PET_FEED"}));
  XUI::CXUI_Manager::Instance().Close(L"SFRM_USE_PET_FEED");
}

// The plus-upgrade window's source slot (110) takes an item that may be
// upgraded and refuses one that may not; its material slots (111, 112)
// toggle their form; an item placed by itself while the window is open
// goes to the source, and a refused one clears the window.
TEST_F(IconDropTest, BagItemsReachThePlusUpgradeWindow) {
  icontest::RecordingPlusUpgradePort plus;
  FeaturePorts().plusUpgrade = &plus;
  script_.plusUpgradable = true;
  EXPECT_TRUE(DropOnSlot(Record(1, 4), Record(110, 0)));
  script_.plusUpgradable = false;
  EXPECT_FALSE(DropOnSlot(Record(1, 4), Record(110, 0)));
  EXPECT_FALSE(DropOnSlot(Record(2, 6), Record(110, 0))) << "nothing lies there";
  XUI::CXUI_Wnd* form = Open(L"FRM_MATERIAL1");
  auto* material = dynamic_cast<XUI::CXUI_Icon*>(form->GetControl(L"SFRM_BG")->GetControl(L"ICN_MATERIAL"));
  ASSERT_NE(material, nullptr);
  Give("material", material);
  cursor_->SetCarriedIcon(Record(2, 5));
  material->SetIconInfo(Record(112, 0));
  EXPECT_TRUE(Is("material:CursorToIcon(false)"));
  Open(L"SFRM_ITEM_PLUS_UPGRADE");
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)"));
  script_.plusUpgradable = true;
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(plus.calls, (std::vector<std::string>{"source 1/4", "material FRM_MATERIAL1", "clear", "source 1/4"}));
  EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"T1248|1|0", L"T1248|1|0"}));
  XUI::CXUI_Manager::Instance().Close(L"SFRM_ITEM_PLUS_UPGRADE");
}

// The enchant shift's source (242) and target (243) slots keep the place
// of an item they took; an item placed by itself while the window is open
// is offered as its source while it waits for one, else as its target; a
// slot's item picked up lets the window go on without it.
TEST_F(IconDropTest, BagItemsReachTheEnchantShiftWindow) {
  icontest::RecordingShiftPort shift;
  FeaturePorts().enhancement = &shift;
  const std::vector<uint8_t> weaponPlace = {1, 4};
  std::vector<uint8_t> kept;
  EXPECT_TRUE(DropOnSlot(Record(1, 4), Record(242, 0)));
  ASSERT_TRUE(slot_->GetCustomDataVector(kept));
  EXPECT_EQ(kept, weaponPlace);
  shift.accepts = false;
  EXPECT_FALSE(DropOnSlot(Record(2, 5), Record(243, 0)));
  ASSERT_TRUE(slot_->GetCustomDataVector(kept));
  EXPECT_EQ(kept, weaponPlace) << "a refused item leaves the slot as it was";
  shift.accepts = true;
  XUI::CXUI_Wnd* window = Open(L"SFRM_ENCHANT_SHIFT");
  // The chain goes on after the window: the slot itself takes nothing.
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(1, 4));
  Is("slot:CursorToIcon(true)");
  shift.waitsForSource = false;
  cursor_->SetCarriedIcon(Record(2, 5));
  Is("slot:CursorToIcon(true)");
  ASSERT_TRUE(window->GetControl(L"ICN_SOURCE")->GetCustomDataVector(kept));
  EXPECT_EQ(kept, weaponPlace);
  ASSERT_TRUE(window->GetControl(L"ICN_TARGET")->GetCustomDataVector(kept));
  EXPECT_EQ(kept, (std::vector<uint8_t>{2, 5}));
  XUI::CXUI_Manager::Instance().Close(L"SFRM_ENCHANT_SHIFT");
  for (const int32_t group : {242, 243}) {
    cursor_->SetCarriedIcon(Record(5, 5, 5));
    slot_->SetIconInfo(Record(group, 0));
    RunScript("slot:IconToCursor()");
    EXPECT_EQ(cursor_->CarriedIcon().group, 5) << group << ": the cursor keeps what it carries";
  }
  EXPECT_EQ(shift.calls, (std::vector<std::string>{"source 1/4", "warned target 2/5", "source 1/4", "warned target 2/5",
                                                  "clear source", "clear target"}));
}

// An item placed by itself while the soul transfer window is open goes
// there with the item read at its place; an empty place gives nothing.
TEST_F(IconDropTest, BagItemsReachTheSoulTransferWindow) {
  icontest::RecordingShiftPort soul;
  FeaturePorts().enhancement = &soul;
  script_.itemsAt[SItemPos(1, 4)] = {600, 1};
  Open(L"SFRM_SOULABIL_TRANSFER");
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  cursor_->SetCarriedIcon(Record(1, 5));
  Is("slot:CursorToIcon(true)");
  EXPECT_EQ(soul.calls, (std::vector<std::string>{"soul 600 1/4"}));
}

// An item placed by itself while no earlier window takes it is offered to
// the antique and exchange windows, which decide when one is open.
TEST_F(IconDropTest, BagItemsAreOfferedToTheTradeWindows) {
  icontest::RecordingShiftPort trade;
  FeaturePorts().enhancement = &trade;
  script_.itemsAt[SItemPos(1, 4)] = {600, 1};
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(1, 4));
  trade.tradeWindowOpen = true;
  trade.accepts = false;
  EXPECT_FALSE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(trade.calls, (std::vector<std::string>{"trade 600 1/4"}));
}

// The redice window takes the pet item dropped on its slot (249) or placed
// by itself while the window is open.
TEST_F(IconDropTest, BagItemsReachTheRediceWindow) {
  icontest::RecordingShiftPort redice;
  FeaturePorts().enhancement = &redice;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(249, 0)));
  Open(L"SFRM_REDICE_ITEM");
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(redice.calls, (std::vector<std::string>{"redice item 2/5", "redice item 1/4"}));
}

// The rarity upgrade's slots: 115 the target, 116 the insurance (line 3)
// and 117 the grade material (line 1) of the icon's parent; an item placed
// by itself while its window is open is the target.
TEST_F(IconDropTest, BagItemsReachTheRarityUpgradeWindow) {
  icontest::RecordingRarityUpgradePort rarity;
  FeaturePorts().rarityUpgrade = &rarity;
  XUI::CXUI_Wnd* form = Open(L"FRM_MATERIAL1");
  auto* material = dynamic_cast<XUI::CXUI_Icon*>(form->GetControl(L"SFRM_BG")->GetControl(L"ICN_MATERIAL"));
  ASSERT_NE(material, nullptr);
  Give("material", material);
  cursor_->SetCarriedIcon(Record(2, 5));
  for (const int32_t group : {115, 116, 117}) {
    material->SetIconInfo(Record(group, 0));
    EXPECT_TRUE(Is("material:CursorToIcon(false)")) << group;
  }
  Open(L"SFRM_ITEM_RARITY_UPGRADE");
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(rarity.calls, (std::vector<std::string>{"target 2/5", "line 3 of SFRM_BG", "line 1 of SFRM_BG", "target 1/4"}));
  XUI::CXUI_Manager::Instance().Close(L"SFRM_ITEM_RARITY_UPGRADE");
}

class RecordingSocketDropPort : public IUISocketPort {
 public:
  bool GiveSocketItem(const SItemPos& position) override {
    given.push_back(position);
    return takes;
  }
  bool takes = true;
  void SetMaterialFromUse(int32_t, const SItemPos&) override {}
  SItemPos SocketItemPos() const override { return SItemPos(); }
  std::vector<SItemPos> given;
};

// An item placed by itself while the socket window is open is its socket
// item.
TEST_F(IconDropTest, BagItemsReachTheSocketWindow) {
  RecordingSocketDropPort socket;
  FeaturePorts().socket = &socket;
  Open(L"SFRM_SOCKET_SYSTEM");
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  socket.takes = false;
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)")) << "refused";
  EXPECT_EQ(socket.given, (std::vector<SItemPos>{SItemPos(1, 4), SItemPos(1, 4)}));
  XUI::CXUI_Manager::Instance().Close(L"SFRM_SOCKET_SYSTEM");
}

template <class Port>
class RecordingDropPort : public Port {
 public:
  void DropItem(const SItemPos& position) override { given.push_back(position); }
  SItemPos ItemPos() const override { return held; }
  std::vector<SItemPos> given;
  SItemPos held;
};

class RecordingAmplifyPort : public RecordingDropPort<IUIRarityAmplifyPort> {
 public:
  bool GreysItem(const QdBase_Item&, bool&) const override { return false; }
};

// The build-up's slot (170) and the amplify's (171) take a bag item; placed
// by itself while either window is open, the item goes there too.
TEST_F(IconDropTest, BagItemsReachTheBuildUpAndAmplifyWindows) {
  RecordingDropPort<IUIRarityBuildUpPort> buildUp;
  RecordingAmplifyPort amplify;
  FeaturePorts().rarityBuildUp = &buildUp;
  FeaturePorts().rarityAmplify = &amplify;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(170, 0)));
  EXPECT_TRUE(DropOnSlot(Record(1, 4), Record(171, 0)));
  // Closed windows stay active until the next display: the build-up's,
  // looked at first, opens last.
  for (const wchar_t* window : {L"SFRM_ITEM_RARITY_AMPLIFY", L"SFRM_ITEM_RARITY_BUILDUP"}) {
    Open(window);
    cursor_->SetCarriedIcon(Record(2, 5));
    EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
    XUI::CXUI_Manager::Instance().Close(window);
  }
  EXPECT_EQ(buildUp.given, (std::vector<SItemPos>{SItemPos(2, 5), SItemPos(2, 5)}));
  EXPECT_EQ(amplify.given, (std::vector<SItemPos>{SItemPos(1, 4), SItemPos(2, 5)}));
}

class RecordingRepairPort : public IUIRepairPort {
 public:
  bool SetRepairItem(const SItemPos& position) override {
    given.push_back(position);
    return answer;
  }
  SItemPos RepairItemPos() const override { return SItemPos(); }
  std::vector<SItemPos> given;
  bool answer = false;
};

class RecordingKeyPort : public IUITreasureChestPort {
 public:
  void OpenChest(int32_t, const SItemPos&) override {}
  void SetKey(int32_t itemNo, const SItemPos& position) override {
    keys.push_back(std::to_string(itemNo) + " at " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }
  std::vector<std::string> keys;
};

class RecordingConvertPort : public IUIConvertPort {
 public:
  void DropMaterial(const SItemPos& position, bool placed) override {
    drops.push_back(std::to_string(position.x) + "/" + std::to_string(position.y) + (placed ? " placed" : ""));
  }
  SItemPos MaterialPos() const override { return SItemPos(); }
  std::vector<std::string> drops;
};

// The conversion's material slot (161) takes a bag item; placed by itself
// while the window is open it goes there too.
TEST_F(IconDropTest, BagItemsReachTheConversionWindow) {
  RecordingConvertPort convert;
  FeaturePorts().convert = &convert;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(161, 0)));
  Open(L"FRM_ITEM_CONVERT");
  cursor_->SetCarriedIcon(Record(2, 5));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(convert.drops, (std::vector<std::string>{"2/5", "2/5 placed"}));
  XUI::CXUI_Manager::Instance().Close(L"FRM_ITEM_CONVERT");
}

// A bag item dropped on the market's registration slot (224) goes to the
// market with that slot; placed by itself while the registration window is
// open, it goes to the slot of the window's item form.
TEST_F(IconDropTest, BagItemsReachTheMarketRegistration) {
  icontest::RecordingShopPort shops;
  FeaturePorts().shops = &shops;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(224, 0)));
  XUI::CXUI_Wnd* window = Open(L"SFRM_ARTICLE_REG_WIN");
  ASSERT_NE(window, nullptr);
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  ASSERT_EQ(shops.registrations.size(), 2u);
  EXPECT_EQ(shops.registrations[0].icon, slot_);
  EXPECT_EQ(shops.registrations[0].position, SItemPos(2, 5));
  EXPECT_EQ(shops.registrations[1].icon, window->GetControl(L"FRM_REG_TYPE0")->GetControl(L"ICON_ITEM"));
  EXPECT_EQ(shops.registrations[1].position, SItemPos(1, 4));
  EXPECT_TRUE(script_.sent.empty());
  XUI::CXUI_Manager::Instance().Close(L"SFRM_ARTICLE_REG_WIN");
}

// The cooking window's recipe slot (122) takes a bag item.
TEST_F(IconDropTest, ARecipeDroppedOnTheCookingSlotGoesIn) {
  icontest::RecordingCookingPort cooking;
  FeaturePorts().cooking = &cooking;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(122, 0)));
  EXPECT_EQ(cooking.given, std::vector<SItemPos>{SItemPos(2, 5)});
}

// The crafting window's source slots (179) take a bag stack with the slot
// it was put into; the drop answers as the window does.
TEST_F(IconDropTest, AStackDroppedOnACraftingSourceSlotGoesToTheWindow) {
  struct RecordingCraftingPort : IUICraftingPort {
    bool DropSourceStack(XUI::CXUI_Wnd* icon, const SItemPos& stack) override {
      icons.push_back(icon);
      stacks.push_back(stack);
      return taken;
    }
    std::vector<XUI::CXUI_Wnd*> icons;
    std::vector<SItemPos> stacks;
    bool taken = true;
  } crafting;
  EXPECT_FALSE(DropOnSlot(Record(2, 5), Record(179, 0))) << "no crafting window";
  FeaturePorts().crafting = &crafting;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(179, 0)));
  crafting.taken = false;
  EXPECT_FALSE(DropOnSlot(Record(1, 4), Record(179, 0)));
  EXPECT_EQ(crafting.stacks, (std::vector<SItemPos>{SItemPos(2, 5), SItemPos(1, 4)}));
  EXPECT_EQ(crafting.icons, (std::vector<XUI::CXUI_Wnd*>{slot_, slot_}));
  EXPECT_TRUE(script_.sent.empty());
}

// The lottery's material slots (123) take a bag item under the slot's
// build index.
TEST_F(IconDropTest, AMaterialDroppedOnALotterySlotGoesInByItsNumber) {
  icontest::RecordingMaterialSlotPort lottery;
  FeaturePorts().lottery = &lottery;
  const int32_t savedIndex = slot_->BuildIndex();
  slot_->SetBuildIndex(3);
  const bool dropped = DropOnSlot(Record(2, 5), Record(123, 0));
  slot_->SetBuildIndex(savedIndex);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(lottery.drops, std::vector<std::string>{"2/5 in 3"});
}

// The item making's material slots (120) take a bag item under the slot's
// build index, the drop answering as the window does; the mix creator's
// recipe slot (124) hands the creator the item's place.
TEST_F(IconDropTest, MaterialsAndRecipesDroppedOnTheMakingSlotsGoIn) {
  icontest::RecordingMaterialSlotPort making;
  RecordingCardMixer mixers;
  FeaturePorts().itemMaking = &making;
  FeaturePorts().itemMixing = &mixers;
  const int32_t savedIndex = slot_->BuildIndex();
  slot_->SetBuildIndex(3);
  const bool dropped = DropOnSlot(Record(2, 5), Record(120, 0));
  making.answer = false;
  const bool refused = DropOnSlot(Record(2, 6), Record(120, 0));
  slot_->SetBuildIndex(savedIndex);
  EXPECT_TRUE(dropped);
  EXPECT_FALSE(refused);
  EXPECT_EQ(making.drops, (std::vector<std::string>{"2/5 in 3", "2/6 in 3"}));
  EXPECT_TRUE(DropOnSlot(Record(1, 4), Record(124, 0)));
  EXPECT_EQ(mixers.recipes, std::vector<SItemPos>{SItemPos(1, 4)});
}

// The treasure chest's key slot (90) takes the bag item's number and place.
TEST_F(IconDropTest, AKeyDroppedOnTheChestsSlotGoesIn) {
  RecordingKeyPort chest;
  FeaturePorts().treasureChest = &chest;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(90, 0)));
  EXPECT_FALSE(DropOnSlot(Record(2, 6), Record(90, 0))) << "nothing lies there";
  EXPECT_EQ(chest.keys, std::vector<std::string>{"600 at 2/5"});
}

// The repair slot (106) takes a bag item; placed by itself while the repair
// window is open, the item goes there and the window's answer is the drop's.
TEST_F(IconDropTest, BagItemsReachTheRepairWindow) {
  RecordingRepairPort repair;
  FeaturePorts().repair = &repair;
  EXPECT_TRUE(DropOnSlot(Record(1, 4), Record(106, 0))) << "refused or not, the drop is handled";
  Open(L"SFRM_REPAIR");
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)"));
  repair.answer = true;
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(repair.given, (std::vector<SItemPos>{SItemPos(1, 4), SItemPos(1, 4), SItemPos(1, 4)}));
  XUI::CXUI_Manager::Instance().Close(L"SFRM_REPAIR");
}

// What a drop between containers answers and sends.
TEST_F(IconDropTest, DropsBetweenContainers) {
  UIScriptLayer().invViewGroup = 2;
  struct Case {
    const char* what;
    XUI::tagIconRecord carried;
    XUI::tagIconRecord target;
    bool result;
    std::vector<RequestBytes> sent;
  };
  const Case cases[] = {
      {"nothing carried", Record(0, 0), Record(7, 26), true, {}},
      {"bag to a worn slot", Record(2, 5), Record(7, 26), true, {Move(2, 5, 7, 26)}},
      {"onto itself", Record(2, 5), Record(200, 5), true, {}},
      {"a slot-27 item onto any worn slot", Record(1, 4), Record(7, 3), true, {Move(1, 4, 7, 27)}},
      {"the bag view holds the viewed kind", Record(2, 5), Record(200, 9), true, {Move(2, 5, 2, 9)}},
      {"the worn pet into the additional bag", Record(7, 26), Record(25, 1), false, {}},
      {"a worn cash item into the additional bag", Record(11, 10), Record(25, 1), false, {}},
      {"nothing lies there", Record(2, 6), Record(200, 7), true, {}},
      {"a slot of no drop", Record(2, 5), Record(4, 1), false, {}},
  };
  for (const Case& c : cases) {
    script_.sent.clear();
    EXPECT_EQ(DropOnSlot(c.carried, c.target), c.result) << c.what;
    EXPECT_EQ(script_.sent, c.sent) << c.what;
  }
  EXPECT_TRUE(script_.warnings.empty());
}

// 50101 sub-command 51 with the guild 80..8F, the mode, the positions, the
// time and the guild inventory's NPC (none here).
RequestBytes GuildMove(uint8_t mode, uint8_t fromKind, uint8_t fromSlot, uint8_t toKind, uint8_t toSlot) {
  RequestBytes bytes = {0xB5, 0xC3, 0x33};
  bytes.insert(bytes.end(), std::begin(icontest::kGuildGuidBytes), std::end(icontest::kGuildGuidBytes));
  const RequestBytes rest = {mode, 0, 0, 0, fromKind, fromSlot, toKind, toSlot, 0x00, 0x10, 0x00, 0x00};
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  bytes.resize(bytes.size() + 16);
  return bytes;
}

// The guild window's page 22 is page 2 on the wire: bag to guild mode 3,
// guild to bag 4, guild to guild 5; a guild slot onto itself sends nothing.
TEST_F(IconDropTest, GuildInventoryMovesByDirection) {
  icontest::GuildOnly guild;
  FeaturePorts().chatGuild = &guild;
  UIScriptLayer().invViewGroup = 2;
  script_.guildItemsAt[SItemPos(2, 3)].SetItemNo(600);
  script_.guildView = 0;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(100, 7)));
  EXPECT_TRUE(script_.sent.empty()) << "without the guild inventory";
  script_.guildView = 22;
  struct Case {
    XUI::tagIconRecord carried;
    XUI::tagIconRecord target;
    std::vector<RequestBytes> sent;
  };
  const Case cases[] = {
      {Record(2, 5), Record(100, 7), {GuildMove(3, 2, 5, 2, 7)}},
      {Record(100, 3), Record(200, 4), {GuildMove(4, 2, 3, 2, 4)}},
      {Record(100, 3), Record(100, 8), {GuildMove(5, 2, 3, 2, 8)}},
      {Record(100, 3), Record(100, 3), {}},
      {Record(100, 9), Record(100, 8), {}},
  };
  for (const Case& c : cases) {
    script_.sent.clear();
    EXPECT_TRUE(DropOnSlot(c.carried, c.target)) << c.carried.group << "/" << c.carried.key;
    EXPECT_EQ(script_.sent, c.sent) << c.carried.group << "/" << c.carried.key << " onto " << c.target.key;
  }
}

// Shift held: no split into the guild inventory; a stack dropped on a held
// slot waits for the quantity calculator; anything else moves.
TEST_F(IconDropTest, ShiftSplitsStacksOnHeldSlots) {
  icontest::GuildOnly guild;
  FeaturePorts().chatGuild = &guild;
  script_.guildView = 21;
  script_.hasInput = true;
  script_.keys[42] = {true, false};
  UIScriptLayer().invViewGroup = 2;
  EXPECT_FALSE(DropOnSlot(Record(2, 5), Record(100, 7)));
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(200, 7)));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{Move(2, 5, 2, 7)}) << "an empty slot";
  script_.sent.clear();
  script_.itemsAt[SItemPos(2, 7)] = {600, 1};
  potion_.SetAbil(5014, 1);
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(200, 7)));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{Move(2, 5, 2, 7)}) << "no stack: a swap";
  script_.sent.clear();
  potion_.SetAbil(5014, 100000000);
  icontest::RecordingShopPort shops;
  FeaturePorts().shops = &shops;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(200, 7)));
  EXPECT_TRUE(script_.sent.empty());
  ASSERT_EQ(shops.calculators.size(), 1u) << "the calculator asks how many";
  EXPECT_EQ(shops.calculators[0].mode, 4);
  EXPECT_EQ(shops.calculators[0].itemNo, 600);
  EXPECT_EQ(shops.calculators[0].position, SItemPos(2, 5));
}

// Shift held over the open auction puts the carried item's name into the
// search box instead of moving it; the auto-place does not.
TEST_F(IconDropTest, ShiftOverTheAuctionSearchesForTheCarriedItem) {
  DefTables tables;
  tagTblDefStrings name;
  name.textNo = 3600;
  name.text = L"Red Potion";
  tabletest::At<tablepos::kDefStrings>(tables).emplace(tagTBL_KEY<int>(3600), name);
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));
  potion_.SetNameNo(3600);
  LoadLayout(R"(<XUI><FORM ID="FRM_AUCTION_MAIN" W="10" H="10"><FORM ID="FRM_SEARCH" W="10" H="10">
      <EDIT ID="EDT_SEARCH_VALUE" W="10" H="10"/></FORM></FORM></XUI>)");
  XUI::CXUI_Wnd* auction = Open(L"FRM_AUCTION_MAIN");
  script_.hasInput = true;
  script_.keys[42] = {true, false};
  const bool searched = DropOnSlot(Record(2, 5), Record(200, 7));
  script_.keys.clear();
  const bool moved = DropOnSlot(Record(2, 5), Record(200, 7));
  ASSERT_TRUE(tabletest::Fill(manager, DefTables()));
  EXPECT_TRUE(searched);
  EXPECT_TRUE(moved);
  ASSERT_NE(auction, nullptr);
  auto* edit = dynamic_cast<XUI::CXUI_Edit*>(auction->GetControl(L"FRM_SEARCH")->GetControl(L"EDT_SEARCH_VALUE"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->EditText(), L"Red Potion");
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T403082|1|0"}) << "without shift: no move under the auction";
}

// A running trade, an item of no wearing, an open auction and a missing
// player stop the move.
TEST_F(IconDropTest, WhatStopsAMove) {
  script_.tradeGuid = Kt::GUID::Create();
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(200, 9)));
  script_.tradeGuid = Kt::GUID();
  potion_.SetTypeMask(32);
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(7, 2)));
  potion_.SetTypeMask(0);
  Open(L"FRM_AUCTION_MAIN");
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(200, 9)));
  EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"T400732|1|0", L"T1279|1|0", L"T403082|1|0"}));
  script_.player = nullptr;
  EXPECT_FALSE(DropOnSlot(Record(2, 5), Record(200, 9)));
  EXPECT_TRUE(Is("not plain:CursorToIcon(false)"));
  EXPECT_TRUE(script_.sent.empty());
}

// Placing by itself: into the open safe's first usable page with room, a
// safe's item back to its bag, anything else as a drop on the slot.
TEST_F(IconDropTest, AutoPlaceFillsTheOpenSafeAndEmptiesSafePages) {
  EXPECT_TRUE(Is("slot:CursorToIcon(true)")) << "nothing carried";
  Open(L"SFRM_INV_SAFE");
  script_.emptySlots = {{12, SItemPos(12, 3)}, {13, SItemPos(13, 8)}, {14, SItemPos(14, 0)}};
  script_.usablePages = {13, 14};
  cursor_->SetCarriedIcon(Record(2, 5));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{Move(2, 5, 13, 8)}) << "5 is full, 12 unusable";
  script_.sent.clear();
  script_.emptySlots = {{5, SItemPos(5, 1)}, {12, SItemPos(12, 3)}};
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{Move(2, 5, 5, 1)});
  script_.sent.clear();
  script_.emptySlots.clear();
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T20022|1|0"});
  XUI::CXUI_Manager::Instance().Close(L"SFRM_INV_SAFE");

  // A safe's item goes to the first empty slot of its own bag kind.
  potion_.SetAbil(5015, 2);
  script_.itemsAt[SItemPos(13, 4)] = {600, 1};
  script_.emptySlots = {{2, SItemPos(2, 9)}};
  cursor_->SetCarriedIcon(Record(13, 4));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{Move(13, 4, 2, 9)});
  script_.emptySlots.clear();
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.warnings.back(), L"T3074|1|0");

  // A worn item skips every window: the drop on the slot.
  script_.sent.clear();
  slot_->SetIconInfo(Record(200, 2));
  UIScriptLayer().invViewGroup = 2;
  cursor_->SetCarriedIcon(Record(7, 26));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{Move(7, 26, 2, 2)});
  cursor_->SetCarriedIcon(Record(2, 6));
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)")) << "nothing lies there";
}

// With the trade open a bag item goes onto the player's half when it may be
// traded, and so does one dropped on an own trade slot; worn equipment is
// refused, and nothing moves once the half is ready.
TEST_F(IconDropTest, TheTradeTakesWhatMayBeTraded) {
  using Calls = std::vector<std::string>;
  using Lines = std::vector<std::wstring>;
  script_.tradable = {SItemPos(2, 5)};
  Open(L"SFRM_TRADE");
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(2, 5));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)")) << "the weapon may not be traded";
  EXPECT_EQ(script_.calls, (Calls{"PutTradeItem 2/5", "PutTradeItem 1/4"}));
  EXPECT_EQ(script_.warnings, Lines{L"T400719|1|0"});
  script_.calls.clear();
  script_.warnings.clear();

  const XUI::tagIconRecord tradeSlot = Record(108, 3);
  EXPECT_TRUE(DropOnSlot(Record(2, 5), tradeSlot));
  EXPECT_TRUE(DropOnSlot(Record(108, 1), tradeSlot)) << "a slot of the trade itself is told nothing";
  EXPECT_TRUE(DropOnSlot(Record(7, 26), tradeSlot));
  EXPECT_EQ(script_.calls, (Calls{"PutTradeItem 2/5", "PutTradeItem 108/1"}));
  EXPECT_EQ(script_.warnings, Lines{L"T400723|1|0"});
  script_.calls.clear();

  script_.tradeLocked = true;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), tradeSlot));
  cursor_->SetCarriedIcon(Record(2, 5));
  slot_->SetIconInfo(Record(0, 0));
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)")) << "the ready half takes nothing";
  EXPECT_TRUE(script_.calls.empty());
}

// Two bar slots swap with two 12356 in order: the cursor's slot takes the
// target's old entry, then the target the cursor's (only when not empty).
TEST_F(IconDropTest, BarSlotsSwapWithTwoRequests) {
  script_.quickBar.SetPage(1);
  script_.quickBar.SetSlot(9, {102, 1000});
  script_.quickBar.SetSlot(10, {245, 7});
  EXPECT_TRUE(DropOnSlot(Record(101, 1), Record(101, 2)));
  EXPECT_EQ(script_.sent, (std::vector<RequestBytes>{{0x44, 0x30, 0x09, 0x00, 0x00, 0x00, 0xF5, 0x07, 0x00, 0x00, 0x00},
                                                     {0x44, 0x30, 0x0A, 0x00, 0x00, 0x00, 0x66, 0xE8, 0x03, 0x00, 0x00}}));
  script_.sent.clear();
  EXPECT_TRUE(DropOnSlot(Record(101, 3), Record(101, 9)));
  EXPECT_EQ(script_.sent, (std::vector<RequestBytes>{{0x44, 0x30, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}))
      << "an empty cursor slot takes the target's nothing, and nothing goes back";
  script_.sent.clear();
  EXPECT_FALSE(DropOnSlot(Record(101, 0xFFFFFFFF), Record(101, 2))) << "an unreadable bar slot";
  EXPECT_TRUE(script_.sent.empty());
}

// Deleting a bar position empties its slot on the server; an empty one, or
// an icon of another group, sends nothing.
TEST_F(IconDropTest, DeletingABarPositionEmptiesItsSlot) {
  script_.quickBar.SetPage(2);
  script_.quickBar.SetSlot(20, {2, 600});
  for (const uint32_t position : {4u, 5u}) {
    slot_->SetIconInfo(Record(101, position));
    RunScript("slot:DeleteIcon()");
  }
  slot_->SetIconInfo(Record(102, 4));
  RunScript("slot:DeleteIcon() plain:DeleteIcon()");
  EXPECT_EQ(script_.sent, (std::vector<RequestBytes>{{0x44, 0x30, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}));
  slot_->SetIconInfo(Record(1, 4));
  RunScript("slot:DeleteIcon()");
  EXPECT_TRUE(script_.warnings.empty());
  script_.tradeGuid = Kt::GUID::Create();
  RunScript("slot:DeleteIcon()");
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T400732|1|0"});
}

// What the bar takes from the other cursor groups.
TEST_F(IconDropTest, TheBarRegistersConsumablesAndSkills) {
  potion_.SetTypeMask(4);
  CAbilObject skill;
  script_.skillDefs = {{1000, &skill}};
  struct Case {
    const char* what;
    XUI::tagIconRecord carried;
    bool result;
    std::vector<RequestBytes> sent;
  };
  const Case cases[] = {
      {"a potion of the bag", Record(2, 5), true, {{0x44, 0x30, 0x02, 0, 0, 0, 0x02, 0x58, 0x02, 0, 0}}},
      {"a weapon is no consumable", Record(1, 4), true, {}},
      {"a known skill", Record(102, 1000), true, {{0x44, 0x30, 0x02, 0, 0, 0, 0x66, 0xE8, 0x03, 0, 0}}},
      {"an unknown skill", Record(102, 1001), false, {}},
      {"the additional bag", Record(25, 1), true, {}},
      {"a guild page", Record(22, 1), true, {}},
      {"a trade slot", Record(108, 1), false, {}},
  };
  for (const Case& c : cases) {
    script_.sent.clear();
    EXPECT_EQ(DropOnSlot(c.carried, Record(101, 2)), c.result) << c.what;
    EXPECT_EQ(script_.sent, c.sent) << c.what;
  }
  EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"T700018|0|0", L"T270|1|0"}));
  script_.tradeGuid = Kt::GUID::Create();
  script_.sent.clear();
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(101, 2)));
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(script_.warnings.back(), L"T400732|1|0");
}

// The picked record as the cursor carries it.
TEST_F(IconDropTest, PickingUpFillsTheCursor) {
  UIScriptLayer().invViewGroup = 2;
  struct Case {
    XUI::tagIconRecord picked;
    XUI::tagIconRecord carried;
  };
  const Case cases[] = {
      {Record(200, 4, 77), Record(2, 4)},
      {Record(25, 4, 77), Record(25, 4)},
      {Record(7, 13, 77), Record(0, 0)},
      {Record(7, 12, 77), Record(7, 12, 77)},
      {Record(101, 3, 9), Record(101, 3, 9)},
  };
  for (const Case& c : cases) {
    cursor_->SetCarriedIcon(Record(5, 5, 5));
    slot_->SetIconInfo(c.picked);
    RunScript("slot:IconToCursor()");
    const XUI::tagIconRecord& carried = cursor_->CarriedIcon();
    EXPECT_EQ(std::memcmp(&carried, &c.carried, sizeof carried), 0) << c.picked.group << "/" << c.picked.key;
  }
  cursor_->SetCursorState(3);
  RunScript("plain:IconToCursor()");
  EXPECT_EQ(cursor_->CursorState(), 0) << "a window that is no icon releases the cursor";
}

// Alt held links a bag or worn item into the focused edit instead of
// carrying it; Shift held outside a trade hands a bag item to the open
// auction (and ends there) or asks how many of a huge stack to split off.
TEST_F(IconDropTest, AltLinksAndShiftSplitsWhatIsPickedUp) {
  UIScriptLayer().invViewGroup = 2;
  script_.hasInput = true;
  XUI::CXUI_Edit edit;
  edit.SetLimit(50);
  XUI::CXUI_Edit::SetEditingEdit(&edit);
  script_.keys[0x38] = {true, false};
  cursor_->SetCarriedIcon(Record(5, 5, 5));
  slot_->SetIconInfo(Record(200, 5, 77));
  RunScript("slot:IconToCursor()");
  const XUI::tagIconRecord linked = cursor_->CarriedIcon();
  slot_->SetIconInfo(Record(200, 9, 77));
  RunScript("slot:IconToCursor()");
  const XUI::tagIconRecord nothingThere = cursor_->CarriedIcon();
  XUI::CXUI_Edit::SetEditingEdit(nullptr);
  EXPECT_EQ(edit.EditText(), L"[Named600]");
  EXPECT_EQ(linked.group, 0) << "a linked item is not carried";
  EXPECT_EQ(nothingThere.group, 2) << "no item to link: carried";
  EXPECT_EQ(nothingThere.key, 9u);

  script_.keys = {{42, {true, false}}};
  potion_.SetAbil(5014, 100000000);
  weapon_.SetAbil(5014, 1);
  script_.itemsAt[SItemPos(2, 8)] = {500, 1};
  icontest::RecordingShopPort shops;
  FeaturePorts().shops = &shops;
  struct Case {
    const char* what;
    XUI::tagIconRecord picked;
    bool trade;
    int32_t carriedGroup;
    size_t calculators;
  };
  const Case cases[] = {
      {"a huge stack", Record(200, 5, 77), false, 0, 1},
      {"a single item", Record(200, 8, 77), false, 2, 0},
      {"a slot of no bag", Record(1, 4, 77), false, 1, 0},
      {"during a trade", Record(200, 5, 77), true, 2, 0},
      {"a worn item", Record(7, 26, 77), false, 7, 0},
  };
  for (const Case& c : cases) {
    const size_t before = shops.calculators.size();
    script_.tradeGuid = c.trade ? Kt::GUID::Create() : Kt::GUID();
    cursor_->SetCarriedIcon(Record(5, 5, 5));
    slot_->SetIconInfo(c.picked);
    RunScript("slot:IconToCursor()");
    EXPECT_EQ(cursor_->CarriedIcon().group, c.carriedGroup) << c.what;
    EXPECT_EQ(shops.calculators.size() - before, c.calculators) << c.what;
  }
  ASSERT_EQ(shops.calculators.size(), 1u);
  EXPECT_EQ(shops.calculators[0].mode, 4);
  EXPECT_EQ(shops.calculators[0].amount, 0);
  EXPECT_EQ(shops.calculators[0].itemNo, 600);
  EXPECT_EQ(shops.calculators[0].position, SItemPos(2, 5));

  script_.tradeGuid = Kt::GUID();
  RunScript("renewed = '' function OnCallStaticCashItemRenew(g, k) renewed = g .. '/' .. k end");
  Open(L"FRM_AUCTION_MAIN");
  shops.calculators.clear();
  cursor_->SetCursorState(2);
  slot_->SetIconInfo(Record(200, 5, 77));
  RunScript("slot:IconToCursor()");
  const XUI::tagIconRecord forAuction = Record(2, 5);
  EXPECT_EQ(std::memcmp(&cursor_->CarriedIcon(), &forAuction, sizeof forAuction), 0);
  EXPECT_TRUE(shops.calculators.empty());
  EXPECT_TRUE(Is("renewed == ''")) << "the auction's pick-up ends the method";
  EXPECT_EQ(cursor_->CursorState(), 2);
}

// Skills are carried only when they can be used: a pet skill the player's
// pet has, a job skill the player can use, a job skill worked with a tool
// while the player wears one, the pause skill with its icon; the quick-slot
// bar takes the same job skills. A
// refused skill of the tree or the pet clears the cursor; the others leave it
// as it was.
TEST_F(IconDropTest, SkillsArePickedUpOnlyWhenUsable) {
  CSkillDef petSkill, passive, jobSkill, pause;
  petSkill.SkillNo = 5001;
  petSkill.Type = 2;
  passive.SkillNo = 5002;
  passive.Type = 3;
  jobSkill.SkillNo = 101;
  jobSkill.Type = 2;
  script_.skillDefs = {{5001, &petSkill}, {5002, &passive}, {101, &jobSkill}};
  // The pet's skills are learned from the definition hub's rows.
  CSkillDefMgr::CONT_ROW rows;
  for (const int32_t number : {5001, 5002}) {
    rows[tagTBL_KEY<int>(number)].m0 = number;
    rows[tagTBL_KEY<int>(number)].m77 = 1;  // the skill group
  }
  CSkillDefMgr& hubSkills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  hubSkills.Build(rows, CSkillDefMgr::CONT_ABIL_ROW());
  JobSkillPlayer pet;
  pet.GetMySkill().AddSkill(5001, 0);
  pet.GetMySkill().AddSkill(5002, 0);
  hubSkills.Build(CSkillDefMgr::CONT_ROW(), CSkillDefMgr::CONT_ABIL_ROW());
  script_.pet = &pet;
  JobSkillPlayer player;
  player.SetClass(5);
  player.record.expertness = {{100, 40}};
  script_.player = &player;
  DefTables tables;
  tabletest::At<188>(tables)[tagTBL_KEY<int>(101)].mainSkillNo = 100;
  tabletest::At<188>(tables)[tagTBL_KEY<int>(101)].mainExpertness = 30;
  tabletest::At<188>(tables)[tagTBL_KEY<int>(102)].mainSkillNo = 100;
  tabletest::At<188>(tables)[tagTBL_KEY<int>(102)].mainExpertness = 50;
  CSkillDef highJobSkill = jobSkill;
  highJobSkill.SkillNo = 102;
  script_.skillDefs[102] = &highJobSkill;
  // The player wears tool 900 of job skill 101; 102 has no tool worn.
  tabletest::At<190>(tables)[tagTBL_KEY<int>(900)].need[0] = {101, 0};
  QdBase_Item tool;
  tool.SetItemNo(900);
  tool.SetCount(1);
  ASSERT_EQ(player.GetInven()->AddItemDirect(tool, SItemPos(7, 4)), 0);
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));
  struct Case {
    const char* what;
    XUI::tagIconRecord picked;
    XUI::tagIconRecord carried;
    bool fixedIcon = false;
  };
  const Case cases[] = {
      {"the pet's skill", Record(198, 5001, 9), Record(198, 5001, 9)},
      {"the pet's skill on a fixed icon", Record(198, 5001, 9), Record(0, 0), true},
      {"a passive pet skill", Record(198, 5002, 9), Record(0, 0)},
      {"a skill the pet lacks", Record(198, 101, 9), Record(0, 0)},
      {"no skill", Record(198, 0, 9), Record(0, 0)},
      {"a usable job skill", Record(180, 101, 9), Record(180, 101, 9)},
      {"a job skill above the player", Record(180, 102, 9), Record(5, 5, 5)},
      {"a passive job skill", Record(180, 5002, 9), Record(5, 5, 5)},
      {"a job skill with its tool worn", Record(181, 101, 9), Record(181, 101, 9)},
      {"a job skill without its tool", Record(181, 102, 9), Record(5, 5, 5)},
      {"a tool skill without definition", Record(181, 103, 9), Record(5, 5, 5)},
      {"the pause skill without its row", Record(246, 0, 9), Record(5, 5, 5)},
  };
  for (const Case& c : cases) {
    cursor_->SetCarriedIcon(Record(5, 5, 5));
    slot_->SetIconInfo(c.picked);
    slot_->SetStaticIcon(c.fixedIcon);
    RunScript("slot:IconToCursor()");
    slot_->SetStaticIcon(false);
    const XUI::tagIconRecord& carried = cursor_->CarriedIcon();
    EXPECT_EQ(std::memcmp(&carried, &c.carried, sizeof carried), 0) << c.what << ": " << carried.group;
  }
  // The quick-slot bar takes the job skills the icons may carry.
  const struct {
    const char* what;
    XUI::tagIconRecord carried;
    std::vector<RequestBytes> sent;
  } bar[] = {
      {"a usable job skill", Record(180, 101), {{0x44, 0x30, 0x02, 0, 0, 0, 0xB4, 0x65, 0, 0, 0}}},
      {"a job skill above the player", Record(180, 102), {}},
      {"a passive job skill", Record(180, 5002), {}},
      {"a job skill with its tool worn", Record(181, 101), {{0x44, 0x30, 0x02, 0, 0, 0, 0xB5, 0x65, 0, 0, 0}}},
      {"a job skill without its tool", Record(181, 102), {}},
  };
  for (const auto& c : bar) {
    script_.sent.clear();
    EXPECT_TRUE(DropOnSlot(c.carried, Record(101, 2))) << c.what;
    EXPECT_EQ(script_.sent, c.sent) << c.what;
  }
  script_.pet = nullptr;
  cursor_->SetCarriedIcon(Record(5, 5, 5));
  slot_->SetIconInfo(Record(198, 5001, 9));
  RunScript("slot:IconToCursor()");
  EXPECT_EQ(cursor_->CarriedIcon().group, 0) << "no pet";
  ASSERT_TRUE(tabletest::Fill(manager, DefTables()));
}

// The soul ability mode asks about an item that carries one of the soul
// abilities, the box holding the item's slot; another item is told and the
// cursor lets go; a guild slot only warns.
TEST_F(IconDropTest, TheSoulAbilityModeAsksAboutTheItem) {
  LoadLayoutWithYesNoBox("");
  RunScript("boxes = '' function CommonMsgBoxByTextTable(n, p) boxes = boxes .. n .. ';' end");
  texts_.SetText(792008, L"T792008");
  weapon_.SetAbil(30140, 2);
  cursor_->SetCursorState(3);
  slot_->SetIconInfo(Record(1, 4));
  RunScript("slot:IconToCursor()");
  EXPECT_EQ(cursor_->CarriedIcon().group, 0);
  EXPECT_EQ(cursor_->CursorState(), 3) << "the box answers";
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_78");
  ASSERT_NE(box, nullptr);
  int32_t slot = 0;
  EXPECT_TRUE(box->CopyCustomDataTo(&slot, sizeof slot));
  EXPECT_EQ(slot, 4);
  EXPECT_TRUE(Is("boxes == ''"));

  slot_->SetIconInfo(Record(2, 5));
  RunScript("slot:IconToCursor()");
  EXPECT_TRUE(Is("boxes == '792009;'"));
  EXPECT_EQ(cursor_->CursorState(), 0);
  cursor_->SetCursorState(3);
  slot_->SetIconInfo(Record(100, 5));
  RunScript("slot:IconToCursor()");
  EXPECT_EQ(cursor_->CursorState(), 0);
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T403409|1|0"});
}

// A skill of the tree or the pause skill dropped on a set slot becomes the
// slot's record and the set is changed; a pet skill is refused; picking the
// slot up empties it and leaves the cursor as it was.
TEST_F(IconDropTest, SetSlotsTakeSkillsAndLetGoOfThem) {
  texts_.SetText(799414, L"T799414");
  icontest::RecordingSkillSetPort sets;
  FeaturePorts().skillSets = &sets;
  const XUI::tagIconRecord setSlot = Record(247, 3);
  struct Case {
    XUI::tagIconRecord carried;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {Record(102, 101001, 7), {"delay 101001", "changed"}},
      {Record(246, 100001001, 8), {"delay 100001001", "changed"}},
      {Record(198, 5001, 9), {}},
      {Record(15, 4, 1), {}},
  };
  for (const Case& c : cases) {
    slot_->ClearCustomData();
    sets.calls.clear();
    EXPECT_TRUE(DropOnSlot(c.carried, setSlot)) << c.carried.group;
    EXPECT_EQ(sets.calls, c.calls) << c.carried.group;
    XUI::tagIconRecord held;
    const bool filled = slot_->GetCustomDataSize() == sizeof held && slot_->CopyCustomDataTo(&held, sizeof held);
    EXPECT_EQ(filled, !c.calls.empty()) << c.carried.group;
    if (filled) EXPECT_EQ(std::memcmp(&held, &c.carried, sizeof held), 0) << c.carried.group;
  }
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T799414|1|0"});

  ASSERT_TRUE(DropOnSlot(Record(102, 101001, 7), setSlot));
  sets.calls.clear();
  cursor_->SetCarriedIcon(Record(5, 5, 5));
  RunScript("slot:IconToCursor()");
  EXPECT_EQ(slot_->GetCustomDataSize(), 0u);
  EXPECT_EQ(sets.calls, (std::vector<std::string>{"changed", "delay 0"}));
  const XUI::tagIconRecord& carried = cursor_->CarriedIcon();
  const XUI::tagIconRecord untouched = Record(5, 5, 5);
  EXPECT_EQ(std::memcmp(&carried, &untouched, sizeof carried), 0);
  sets.calls.clear();
  RunScript("slot:IconToCursor()");
  EXPECT_TRUE(sets.calls.empty()) << "an empty slot stays as it is";
}

// The renewal mode hands the picked item to the script and lets go; a guild
// slot is refused.
TEST_F(IconDropTest, TheRenewalModeActsOnThePickedItem) {
  RunScript("renewed = '' function OnCallStaticCashItemRenew(g, k) renewed = g .. '/' .. k end");
  cursor_->SetCursorState(2);
  slot_->SetIconInfo(Record(200, 6));
  UIScriptLayer().invViewGroup = 4;
  RunScript("slot:IconToCursor()");
  EXPECT_TRUE(Is("renewed == '4/6'"));
  EXPECT_EQ(cursor_->CarriedIcon().group, 0);
  EXPECT_EQ(cursor_->CursorState(), 0);
  cursor_->SetCursorState(2);
  slot_->SetIconInfo(Record(100, 6));
  RunScript("renewed = '' slot:IconToCursor()");
  EXPECT_TRUE(Is("renewed == ''"));
  EXPECT_EQ(cursor_->CursorState(), 0);
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T403409|1|0"});
}

QdBase_Item ItemOf(int32_t itemNo, uint32_t rarity, bool bound) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  item.EnchantInfo().Set(SEnchantInfo::kRarity, rarity);
  item.EnchantInfo().Set(SEnchantInfo::kBound, bound ? 1 : 0);
  return item;
}

// The disassembly mode: a bag item of the first three bags with a rarity
// opens the window for its position (a second pick while it is open keeps
// it open for the later item); the others are refused or released.
TEST_F(IconDropTest, TheDisassemblyModeOpensItsWindowForBagItems) {
  RunScript("boxes = '' function CommonMsgBoxByTextTable(n, p) boxes = boxes .. n .. ';' end");
  script_.itemRecordsAt = {{SItemPos(2, 7), ItemOf(600, 5, false)},
                           {SItemPos(2, 8), ItemOf(600, 0, false)},
                           {SItemPos(1, 9), ItemOf(500, 5, true)},
                           {SItemPos(4, 1), ItemOf(600, 5, false)},
                           {SItemPos(3, 4), ItemOf(600, 2, false)}};
  struct Case {
    XUI::tagIconRecord picked;
    int32_t modeAfter;
    const wchar_t* warning;
  };
  const Case cases[] = {
      {Record(100, 2), 0, L"T403409|1|0"},
      {Record(1, 9), 0, L"T790315|1|0"},
      {Record(4, 1), 0, L"T1450|1|0"},
      {Record(2, 8), 1, nullptr},
      {Record(3, 4), 1, nullptr},
      {Record(2, 7), 1, nullptr},
  };
  for (const Case& c : cases) {
    script_.warnings.clear();
    cursor_->SetCursorState(1);
    slot_->SetIconInfo(c.picked);
    RunScript("slot:IconToCursor()");
    EXPECT_EQ(cursor_->CarriedIcon().group, 0) << c.picked.group;
    EXPECT_EQ(cursor_->CursorState(), c.modeAfter) << c.picked.group;
    EXPECT_EQ(script_.warnings, c.warning != nullptr ? std::vector<std::wstring>{c.warning}
                                                     : std::vector<std::wstring>{})
        << c.picked.group;
  }
  EXPECT_TRUE(Is("boxes == '60082;'")) << "the item of no rarity";
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_DISASSEMBLE_ITEM");
  ASSERT_NE(window, nullptr);
  std::vector<uint8_t> held;
  window->GetCustomDataVector(held);
  EXPECT_EQ(held, (std::vector<uint8_t>{0x02, 0x07}));
  EXPECT_EQ(window->GetControl(L"SFRM_COLOR")->GetControl(L"SFR_SDW")->Text(), L"T60079");
  script_.tradeGuid = Kt::GUID::Create();
  slot_->SetIconInfo(Record(2, 7));
  RunScript("slot:IconToCursor()");
  EXPECT_EQ(script_.warnings.back(), L"T400732|1|0");
  EXPECT_EQ(cursor_->CarriedIcon().group, 0);
}

// The system inventory's takes, as "key>kind,slot".
class RecordingContentPort : public IUIContentPort {
 public:
  void SystemInventoryRequest(int32_t) override {}
  bool SystemInventoryItem(uint32_t, QdBase_Item&) override { return false; }
  void TakeSystemInventoryItem(uint32_t key, const SItemPos& target) override {
    takes.push_back(std::to_string(key) + ">" + std::to_string(target.x) + "," + std::to_string(target.y));
  }

  std::vector<std::string> takes;
};

// A system inventory icon (its key past one byte) dropped on a bag slot
// asks its manager for the item while the bag shows one of its four tabs;
// nothing moves inside the bag.
TEST_F(IconDropTest, ASystemInventoryIconGoesToTheBagSlotWhileATabIsShown) {
  RecordingContentPort content;
  FeaturePorts().content = &content;
  struct Case {
    int32_t view;
    XUI::tagIconRecord target;
    std::vector<std::string> takes;
  };
  for (const Case& c : {Case{3, Record(200, 7), {"1187>3,7"}}, Case{1, Record(200, 5), {"1187>1,5"}},
                        Case{0, Record(200, 7), {}}, Case{5, Record(5, 1), {}}}) {
    content.takes.clear();
    UIScriptLayer().invViewGroup = c.view;
    EXPECT_TRUE(DropOnSlot(Record(226, 98 * 12 + 11), c.target)) << c.view;
    EXPECT_EQ(content.takes, c.takes) << c.view;
  }
  EXPECT_TRUE(script_.sent.empty());
}

// A bag item dropped on a shop's list is sold, to the stock shop at its
// listed price; worn equipment is refused, a bar slot ignored.
TEST_F(IconDropTest, BagItemsDroppedOnAShopListAreSold) {
  for (const int32_t number : {9016, 400195}) texts_.SetText(number, L"T" + std::to_wstring(number));
  QdStore store(2);
  UIOpenStore::Get().store = [&store] { return &store; };
  potion_.SetRowValues(0, 7);
  potion_.SetAbil(5014, 1);
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(220, 0)));
  EXPECT_TRUE(DropOnSlot(Record(7, 26), Record(220, 0)));
  EXPECT_TRUE(DropOnSlot(Record(101, 0), Record(220, 0)));
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(221, 0)));
  tagTblDefStore goods;
  goods.m20[1] = 600;
  goods.m20[3] = 4;
  ASSERT_EQ(store.AddGoods(goods), 0);
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(221, 0)));
  EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"T9016|1|0", L"T400195|1|0"}));
  ASSERT_EQ(script_.sent.size(), 2u);
  // 14207 of one potion from (2, 5): the plain shop, then the stock shop.
  const RequestBytes tail = {0x02, 0x02, 0x05, 0x58, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  for (size_t i = 0; i < 2; ++i) {
    const RequestBytes& sent = script_.sent[i];
    ASSERT_EQ(sent.size(), 30u);
    EXPECT_EQ(RequestBytes(sent.begin() + 18, sent.end() - 1), tail);
    EXPECT_EQ(sent.back(), i) << "the stock flag";
  }
}

// A shop list's slot dropped on a bag slot buys that slot's goods, and
// nothing moves.
TEST_F(IconDropTest, AShopSlotDroppedOnTheBagBuysIt) {
  // The list shows one potion of the definition's maximum amount, 1.
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  tagTblDefItemAbil& abil = abils[tagTBL_KEY<int>(1)];
  abil.rowNo = 1;
  abil.abilType[0] = 5014;
  abil.abilValue[0] = 1;
  items[tagTBL_KEY<int>(600)].m0[0] = 600;
  items[tagTBL_KEY<int>(600)].abilRows[0] = 1;
  CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  defs.Build(items, abils);
  potion_.SetAbil(5014, 1);
  QdStore store(2);
  store.Reset(Kt::GUID::Create());
  tagTblDefStore goods;
  goods.m20[1] = 600;
  ASSERT_EQ(store.AddGoods(goods), 0);
  store.BuildAllItems();
  defs.Build(CItemDefMgr::CONT_ROW(), CItemDefMgr::CONT_ABIL_ROW());
  UIOpenStore::Get().store = [&store] { return &store; };
  const bool bought = DropOnSlot(Record(220, 0), Record(200, 6));
  const bool nothing = DropOnSlot(Record(220, 1), Record(200, 6));
  EXPECT_TRUE(bought);
  EXPECT_TRUE(nothing) << "past the list";
  ASSERT_EQ(script_.sent.size(), 1u);
  EXPECT_EQ(script_.sent[0][0], 0x7B) << "14203, no move";
  EXPECT_EQ(script_.sent[0][20], 0x58) << "item 600";
}

// A bag item dropped on the chat edit box is linked into the focused edit.
TEST_F(IconDropTest, ABagItemDroppedOnTheChatEditIsLinked) {
  XUI::CXUI_Edit edit;
  edit.SetLimit(50);
  XUI::CXUI_Edit::SetEditingEdit(&edit);
  const bool dropped = DropOnSlot(Record(2, 5), Record(255, 0));
  XUI::CXUI_Edit::SetEditingEdit(nullptr);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(edit.EditText(), L"[Named600]");
  script_.player = nullptr;
  EXPECT_FALSE(DropOnSlot(Record(2, 5), Record(255, 0)));
}

// Between the pet items (15) and the pet's inventory (192 its bag, 197 its
// worn items, kinds 2 and 7 on the wire) the move is 19108, the player's
// side first; a pet item dropped anywhere else is refused.
TEST_F(IconDropTest, PetItemsMoveBetweenThePlayerAndThePet) {
  QdBase_Item petItem;
  petItem.SetItemNo(600);
  petItem.SetCount(1);
  Kt::GUID petGuid = Kt::GUID::Create();
  petItem.Guid(petGuid);
  script_.itemRecordsAt[SItemPos(7, 26)] = petItem;
  // Out and ready.
  class ReadyPet : public QdPet {
   public:
    bool IsUsable() const override { return true; }
  } pet;
  script_.pilots[petGuid] = &pet;
  script_.itemsAt[SItemPos(15, 2)] = {600, 1};
  QdBase_Item carried;
  carried.SetItemNo(600);
  carried.SetCount(1);
  script_.petItemsAt[SItemPos(7, 1)] = carried;
  EXPECT_TRUE(DropOnSlot(Record(15, 2), Record(192, 3)));
  EXPECT_TRUE(DropOnSlot(Record(197, 1), Record(15, 4)));
  EXPECT_TRUE(DropOnSlot(Record(192, 9), Record(15, 4))) << "nothing in the pet's slot";
  EXPECT_FALSE(DropOnSlot(Record(15, 2), Record(5, 0)));
  const std::vector<RequestBytes> expected = {{0xA4, 0x4A, 0x0F, 0x02, 0x02, 0x03, 0x00, 0x10, 0x00, 0x00, 0x01},
                                              {0xA4, 0x4A, 0x0F, 0x04, 0x07, 0x01, 0x00, 0x10, 0x00, 0x00, 0x01}};
  EXPECT_EQ(script_.sent, expected);
}

}  // namespace

// A guild item placed by itself while the bag is open goes to the first
// empty slot of its own bag; a bag item placed by itself while the guild
// inventory is open goes to the first empty guild slot, pages in order.
// With no empty slot the player is told.
QdBase_Item Potions() {
  QdBase_Item item;
  item.SetItemNo(600);
  item.SetCount(1);
  return item;
}

TEST_F(IconDropTest, AutoPlaceMovesAcrossTheGuildInventory) {
  icontest::GuildOnly guild;
  FeaturePorts().chatGuild = &guild;
  potion_.SetAbil(5015, 2);
  texts_.SetText(3074, L"T3074");
  script_.guildView = 22;
  script_.guildItemsAt[SItemPos(2, 3)] = Potions();
  Open(L"Inv");
  script_.emptySlots[2] = SItemPos(2, 9);
  cursor_->SetCarriedIcon(Record(100, 3));
  slot_->SetIconInfo(Record(0, 0));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{GuildMove(4, 2, 3, 2, 9)});
  script_.sent.clear();
  script_.emptySlots.clear();
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)")) << "the bag is full";
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(script_.warnings.back(), L"T3074|1|0");
  XUI::CXUI_Manager::Instance().Close(L"Inv");

  Open(L"SFRM_GUILD_INVENTORY");
  script_.guildSlots = {{1, 2}, {2, 2}, {3, 0}, {4, 0}};
  script_.guildItemsAt[SItemPos(1, 0)] = Potions();
  script_.guildItemsAt[SItemPos(1, 1)] = Potions();
  cursor_->SetCarriedIcon(Record(2, 5));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{GuildMove(3, 2, 5, 2, 0)}) << "page 1 is full";
  script_.sent.clear();
  script_.guildItemsAt[SItemPos(2, 0)] = Potions();
  script_.guildItemsAt[SItemPos(2, 1)] = Potions();
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)"));
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(script_.warnings.back(), L"T3074|1|0");
  XUI::CXUI_Manager::Instance().Close(L"SFRM_GUILD_INVENTORY");
}

// The letter being written takes an item dropped on its slot (131), or
// placed by itself while its page shows; worn equipment never, and a
// refused item closes its tooltip.
TEST_F(IconDropTest, TheLetterBeingWrittenTakesTheCarriedItem) {
  icontest::RecordingShopPort post;
  FeaturePorts().shops = &post;
  texts_.SetText(954, L"T954");
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(131, 0)));
  EXPECT_EQ(post.attachments, std::vector<SItemPos>{SItemPos(2, 5)});
  EXPECT_TRUE(script_.calls.empty());
  post.postTakes = false;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(131, 0)));
  EXPECT_EQ(script_.calls, std::vector<std::string>{"CloseToolTips"});
  script_.calls.clear();
  EXPECT_TRUE(DropOnSlot(Record(7, 3), Record(131, 0)));
  EXPECT_EQ(post.attachments.size(), 2u) << "worn equipment";
  EXPECT_EQ(script_.warnings.back(), L"T954|1|0");
  EXPECT_TRUE(script_.calls.empty());

  Open(L"SFRM_POST");
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(1, 4));
  EXPECT_TRUE(Is("not slot:CursorToIcon(true)")) << "the post refuses";
  post.postTakes = true;
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(post.attachments, (std::vector<SItemPos>{SItemPos(2, 5), SItemPos(2, 5), SItemPos(1, 4), SItemPos(1, 4)}));
  XUI::CXUI_Manager::Instance().Close(L"SFRM_POST");
}

// The key set of the swap: numbers 63 and 64 have names; what is bound is
// recorded.
class SwapOptions : public icontest::NeutralOptions {
 public:
  void SetValue(const std::string& group, const std::string& key, int32_t value, const char*) override {
    bound.push_back(group + "/" + key + "=" + std::to_string(value));
  }
  bool KeySetName(int32_t number, std::string& name) override {
    if (number != 63 && number != 64) return false;
    name = number == 63 ? "ATTACK" : "JUMP";
    return true;
  }
  std::vector<std::string> bound;
};

// A key-binding icon dropped on another of its window: the two change
// records and each key number is bound to the key its icon now shows. A
// carried key 0, a carried icon not beside the target, an icon without
// its number or a number without a name swaps nothing.
TEST_F(IconDropTest, KeyBindingIconsSwapTheirKeys) {
  SwapOptions options;
  script_.options = &options;
  XUI::CXUI_Wnd* keys = Open(L"FRM_KEYSET");
  auto* attack = dynamic_cast<XUI::CXUI_Icon*>(keys->GetControl(L"ICON_KEY_MAP_63"));
  auto* jump = dynamic_cast<XUI::CXUI_Icon*>(keys->GetControl(L"ICON_KEY_MAP_64"));
  ASSERT_TRUE(attack != nullptr && jump != nullptr);
  Give("jump", jump);
  attack->SetIconInfo(Record(151, 30));
  jump->SetIconInfo(Record(151, 57));
  const auto drop = [&](const XUI::tagIconRecord& carried) {
    cursor_->SetCarriedIcon(carried);
    return Is("jump:CursorToIcon(false)");
  };
  EXPECT_TRUE(drop(Record(151, 30))) << "no numbers kept: nothing to bind";
  EXPECT_EQ(+jump->IconInfo().key, 57u);
  int32_t number = 63;
  attack->SetCustomData(&number, sizeof number);
  number = 65;
  jump->SetCustomData(&number, sizeof number);
  EXPECT_FALSE(drop(Record(151, 30))) << "65 has no name";
  number = 64;
  jump->SetCustomData(&number, sizeof number);
  EXPECT_FALSE(drop(Record(151, 0)));
  EXPECT_FALSE(drop(Record(151, 31))) << "no such icon beside it";
  EXPECT_TRUE(options.bound.empty());
  EXPECT_EQ(+jump->IconInfo().key, 57u);
  EXPECT_TRUE(drop(Record(151, 30)));
  EXPECT_EQ(+attack->IconInfo().key, 57u);
  EXPECT_EQ(+jump->IconInfo().key, 30u);
  EXPECT_EQ(options.bound, (std::vector<std::string>{"KEYSET/ATTACK=57", "KEYSET/JUMP=30"}));
  script_.options = nullptr;
}

class RecordingManufacturePort : public IUIManufacturePort {
 public:
  bool UseTool(int32_t itemNo, const SItemPos& position) override {
    tools.push_back(std::to_string(itemNo) + " at " + std::to_string(position.x) + "/" + std::to_string(position.y));
    return true;
  }
  std::vector<std::string> tools;
};

// The special unlock (125), pet upgrade (126), socket (160), pet feed (199)
// and soul option (250) slots take the bag item dropped on them; the
// custom-type slot (91) opens the bundle manufacture of a tool; the
// multi-purpose slot (253) keeps the position under any other key.
TEST_F(IconDropTest, BagItemsReachTheSlotsOfTheirWindows) {
  RecordingLuckyPort enhanceItems;
  icontest::RecordingShiftPort enhancement;
  RecordingSocketDropPort socket;
  icontest::RecordingPetPort pets;
  RecordingManufacturePort manufacture;
  FeaturePorts().enhanceItems = &enhanceItems;
  FeaturePorts().enhancement = &enhancement;
  FeaturePorts().socket = &socket;
  FeaturePorts().pets = &pets;
  FeaturePorts().manufacture = &manufacture;
  potion_.SetAbil(5019, 218);
  for (const int32_t group : {125, 126, 160, 199, 250, 91}) {
    EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(group, 0))) << group;
  }
  EXPECT_TRUE(DropOnSlot(Record(250, 1), Record(250, 0))) << "from another soul option slot";
  EXPECT_FALSE(DropOnSlot(Record(2, 6), Record(91, 0))) << "nothing lies there";
  EXPECT_TRUE(DropOnSlot(Record(1, 4), Record(91, 0))) << "no tool";
  EXPECT_EQ(enhanceItems.unlocked, std::vector<SItemPos>{SItemPos(2, 5)});
  EXPECT_EQ(enhancement.calls.back(), "pet upgrade item 2/5");
  EXPECT_EQ(socket.given, std::vector<SItemPos>{SItemPos(2, 5)});
  EXPECT_EQ(pets.calls, std::vector<std::string>{"pet 2/5 FRM_BAG"});
  slot_->SetBuildIndex(3);
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(190, 0))) << "the pet experience exchange's slot";
  slot_->SetBuildIndex(0);
  EXPECT_EQ(pets.calls.back(), "exp source 2/5 3");
  EXPECT_EQ(enhanceItems.soulOptions, std::vector<SItemPos>{SItemPos(2, 5)});
  EXPECT_EQ(manufacture.tools, std::vector<std::string>{"600 at 2/5"});
  std::vector<uint8_t> kept;
  EXPECT_TRUE(DropOnSlot(Record(2, 5), Record(253, 7)));
  ASSERT_TRUE(slot_->GetCustomDataVector(kept));
  EXPECT_EQ(kept, (std::vector<uint8_t>{2, 5}));
}

// Placed by itself, a bag item goes to the open special unlock, or to the
// monster card mixer, which is asked first.
TEST_F(IconDropTest, AutoPlaceReachesTheMixerAndTheSpecialUnlock) {
  RecordingCardMixer mixers;
  RecordingLuckyPort enhanceItems;
  FeaturePorts().itemMixing = &mixers;
  FeaturePorts().enhanceItems = &enhanceItems;
  slot_->SetIconInfo(Record(0, 0));
  cursor_->SetCarriedIcon(Record(2, 5));
  Open(L"SFRM_SPECIAL_UNLOCK");
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(enhanceItems.unlocked, std::vector<SItemPos>{SItemPos(2, 5)});
  Open(L"SFRM_MONSTERCARD_MIXER");
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(mixers.cards, std::vector<SItemPos>{SItemPos(2, 5)});
  EXPECT_EQ(enhanceItems.unlocked.size(), 1u);
  XUI::CXUI_Manager::Instance().Close(L"SFRM_MONSTERCARD_MIXER");
  XUI::CXUI_Manager::Instance().Close(L"SFRM_SPECIAL_UNLOCK");
}

// With the shared safe open an item goes to the first empty page that is
// usable or that the player's premium service holds open.
TEST_F(IconDropTest, AutoPlaceFillsTheShareSafePagesThePremiumHoldsOpen) {
  // Service 3 grants the extra share safes (kind 6).
  QdDefPremiumServiceMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetPremiumServiceMgr();
  CONT_DEF_PREMIUM_SERVICE services;
  CONT_DEF_PREMIUM_TYPE types;
  services[1] = PremiumServiceRowOf(3, 30, {11});
  types[11] = PremiumTypeRowOf(11, 6, {{4, 1}});
  ASSERT_TRUE(defs.Build(services, types));
  struct Forget {
    QdDefPremiumServiceMgr& defs;
    ~Forget() { defs.Clear(); }
  } forget{defs};
  Kt::Stream record;
  const vtest::Bytes bytes = vtest::HexBytes(
      "10 00 00 00 06 00 00 00 08 00 00 00 01 00 00 00 11 00 00 00 03 00 00 00"
      " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
      " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  record.Push(bytes.data(), bytes.size());
  QdPremiumService premium;
  ASSERT_TRUE(premium.ReadFromPacket(record));
  struct : FakeUnit {
    using FakeUnit::FakeUnit;
    const QdPremiumService* GetPremiumService() const override { return held; }
    const QdPremiumService* held = nullptr;
  } player{UT_PLAYER, L"Hero"};
  player.held = &premium;
  script_.player = &player;
  Open(L"SFRM_SHARE_SAFE");
  script_.emptySlots = {{16, SItemPos(16, 2)}, {17, SItemPos(17, 4)}, {18, SItemPos(18, 0)}};
  script_.usablePages = {18};
  cursor_->SetCarriedIcon(Record(2, 5));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{Move(2, 5, 17, 4)}) << "16 is neither usable nor held open";
  script_.sent.clear();
  premium = QdPremiumService();
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{Move(2, 5, 18, 0)}) << "without the premium";
  script_.player = &player_;
  XUI::CXUI_Manager::Instance().Close(L"SFRM_SHARE_SAFE");
}
