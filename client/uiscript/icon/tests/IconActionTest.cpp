#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "client/uiscript/IUIDrawBoxPort.h"
#include "client/uiscript/IUIItemMixPort.h"
#include "client/uiscript/IUIJewelBoxPort.h"
#include "client/uiscript/IUIManufacturePort.h"
#include "client/uiscript/IUICommunityItemPort.h"
#include "client/uiscript/IUIMemTransCardPort.h"
#include "client/uiscript/IUISealPort.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/IUITreasureChestPort.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIQuestPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UIIconAction.h"
#include "client/uiscript/icon/UIIconDrop.h"
#include "client/uiscript/icon/UIIconFastMove.h"
#include "client/uiscript/icon/UIInvExtendItems.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "client/uiscript/icon/UIQuickInventory.h"
#include "client/uiscript/icon/tests/RecordingBindPort.h"
#include "client/uiscript/icon/tests/RecordingCookingPort.h"
#include "client/uiscript/icon/tests/RecordingPetPort.h"
#include "client/uiscript/icon/tests/RecordingShiftPort.h"
#include "client/uiscript/icon/tests/RecordingShopPort.h"
#include "client/uiscript/icon/tests/RecordingSkillSetPort.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/store/QdStore.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/tests/FakeUnit.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/tests/EffectDefRows.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;
using RequestBytes = std::vector<uint8_t>;
using Warnings = std::vector<std::wstring>;

XUI::tagIconRecord SlotRecord(int32_t group, uint32_t key, int32_t icon = 0) {
  XUI::tagIconRecord record;
  record.group = group;
  record.key = key;
  record.icon = icon;
  return record;
}

// 12422 with the time 0x12345.
RequestBytes UseBytes(uint8_t kind, uint8_t slot) { return {0x86, 0x30, kind, slot, 0x45, 0x23, 0x01, 0x00}; }

// 12347 with the time 0x12345 and no safe's NPC.
RequestBytes MoveBytes(uint8_t fromKind, uint8_t fromSlot, uint8_t toKind, uint8_t toSlot) {
  RequestBytes bytes = {0x3B, 0x30, fromKind, fromSlot, toKind, toSlot, 0x45, 0x23, 0x01, 0x00};
  bytes.resize(bytes.size() + 16);
  return bytes;
}

class IconActionTest : public UIScriptTest {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    UIIconAction::Install();
    UIIconDrop::Install();
    UIIconFastMove::Install();
    UIQuickInventory::Install();
    UIScriptTest::SetUp();
    LoadLayoutWithYesNoBox(R"(<CURSOR ID="Cursor" W="32" H="32"/><FORM ID="FRM_BAG" W="100" H="50">
        <ICON ID="ICN_SLOT" X="20" Y="30" W="40" H="40"/><IMG ID="IMG_ICON_SELECT" W="42" H="42"/>
        <FORM ID="FRM_PLAIN" W="10" H="10"/></FORM>
        <FORM ID="FRM_SHOP" W="100" H="50"><ICON ID="ICN_GOODS" W="40" H="40"/></FORM>
        <FORM ID="FRM_SHOP_STOCK" W="10" H="10"/><FORM ID="FRM_SHOP_JOB" W="10" H="10"/>
        <FORM ID="FRM_AUCTION_MAIN" W="10" H="10"/><FORM ID="SFRM_ITEM_PLUS_UPGRADE" W="10" H="10"/>
        <FORM ID="FRM_MISSION_SELECT_DIRECTION" W="10" H="10"/><FORM ID="SFRM_HCD_VOTE" W="10" H="10"/>
        <FORM ID="SFRM_REPAIR_USE_ITEM" W="100" H="60"><ICON ID="ICN_MATERIAL" W="40" H="40"/></FORM>
        <FORM ID="FRM_ACCEPT_RANDOM_QUEST" W="10" H="10"/><FORM ID="FRM_ACCEPT_TACTICS_RANDOM_QUEST" W="10" H="10"/>
        <FORM ID="SFRM_VENDOR_OPEN" W="10" H="10"/>)");
    for (const int32_t number : {400732, 750048, 22027, 20027, 10410, 400917, 400930, 3410, 358, 386, 450081, 22024, 790739, 41004,
                                 799527, 799423, 402203, 700019, 9016, 1208, 450080, 20026, 400195, 799103, 64003,
                                 799104, 799105, 799106}) {
      texts_.SetText(number, L"T" + std::to_wstring(number));
    }
    script_.serverTime32 = 0x12345;
    script_.hasInventory = true;
    UIScriptLayer().safeNpcGuid = Kt::GUID();
    player_.SetAbil(101, 100, false, false);
    player_.SetAbil(1, 20, false, false);
    // 500 a weapon of worn slot 3, 600 potions, 700 an item of a custom type.
    weapon_.SetTypeMask(2);
    weapon_.SetAbil(5002, 8);
    script_.itemDefs = {{500, &weapon_}, {600, &potion_}, {700, &custom_}};
    script_.itemsAt = {{SItemPos(2, 5), {600, 3}}, {SItemPos(1, 4), {500, 1}}, {SItemPos(2, 6), {700, 1}},
                       {SItemPos(7, 3), {500, 1}}};
    UIScriptLayer().invViewGroup = 2;
    script_.actorInAction = &actor_;
    cursor_ = &XUI::CXUI_Cursor::Instance();
    ASSERT_NE(Open(L"Cursor"), nullptr);
    bag_ = Open(L"FRM_BAG");
    ASSERT_NE(bag_, nullptr);
    slot_ = dynamic_cast<XUI::CXUI_Icon*>(bag_->GetControl(L"ICN_SLOT"));
    ASSERT_NE(slot_, nullptr);
    Give("slot", slot_);
    Give("plain", bag_->GetControl(L"FRM_PLAIN"));
  }
  void TearDown() override {
    FeaturePorts() = UIFeaturePorts();
    UIOpenStore::Get() = UIOpenStore();
    cursor_->SetCarriedIcon(XUI::tagIconRecord());
    cursor_->SetCursorState(0);
    XUI::CXUI_Wnd::UnregisterUniqueType(L"NO_DUPLICATE");
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // The slot's use as its script makes it; its answer.
  int ActOn(const XUI::tagIconRecord& record) {
    slot_->SetIconInfo(record);
    RunScript("answer = slot:IconDoAction()");
    return Is("answer == 2") ? 2 : (Is("answer == 1") ? 1 : (Is("answer == 0") ? 0 : -1));
  }
  void Clear() {
    script_.sent.clear();
    script_.warnings.clear();
  }

  CItemDef weapon_;
  CItemDef potion_;
  CItemDef custom_;
  FakeActionActor actor_;
  XUI::CXUI_Cursor* cursor_ = nullptr;
  XUI::CXUI_Wnd* bag_ = nullptr;
  XUI::CXUI_Icon* slot_ = nullptr;
};

// Using a bag slot: the use request, or why not.
TEST_F(IconActionTest, UsingABagItemSendsTheUseOrSaysWhyNot) {
  EXPECT_EQ(ActOn(SlotRecord(200, 5)), 0);
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{UseBytes(2, 5)}) << "the bag view names the viewed kind";
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int answer;
    Warnings warnings;
  };
  const Case cases[] = {
      {"an item of type 0x4000", [this] { potion_.SetTypeMask(0x4000); }, 0, {L"T750048|1|0"}},
      {"below its level", [this] { potion_.SetLevelLimit(21); }, 0, {L"T22027|1|0"}},
      {"above its level", [this] { potion_.SetAbil(563, 19); }, 0, {L"T22027|1|0"}},
      {"a ground it refuses", [this] { potion_.SetAbil(509, 4); script_.groundAttr = 6; }, 0, {L"T20027|1|0"}},
      {"a ground it does not need", [this] { potion_.SetAbil(609, 8); script_.groundAttr = 6; }, 0,
       {L"T20027|1|0"}},
      {"usable only while dead", [this] { potion_.SetAbil(5031, 1); }, 2, {L"T10410|1|0"}},
      {"a dead player", [this] { player_.SetAbil(101, 0, false, false); }, 2, {L"T10410|1|0"}},
      {"no world", [this] { script_.hasWorld = false; }, 0, {}},
      // The shops stay open from here on.
      {"a trade runs, a shop open beside", [this] { script_.tradeGuid = Kt::GUID::Create(); Open(L"FRM_SHOP"); }, 0,
       {L"T400732|1|0"}},
      {"an open shop buys it instead, for no price nothing", [] {}, 0, {L"T400195|1|0"}},
  };
  for (const Case& c : cases) {
    Clear();
    c.arrange();
    EXPECT_EQ(ActOn(SlotRecord(200, 5)), c.answer) << c.what;
    EXPECT_TRUE(script_.sent.empty()) << c.what;
    EXPECT_EQ(script_.warnings, c.warnings) << c.what;
    script_.tradeGuid = Kt::GUID();
    script_.groundAttr = 0;
    script_.hasWorld = true;
    potion_ = CItemDef();
    player_.SetAbil(101, 100, false, false);
  }
}

class RecordingItemMixPort : public IUIItemMixPort {
 public:
  void OpenCommonMixer(const SItemPos& position) override { opened.push_back(position); }
  void OpenMixCreator(const SItemPos& position) override { creator.push_back(position); }
  void DropMixCreatorRecipe(const SItemPos&) override {}
  void OpenCardMixer(const SItemPos&) override {}
  void ChooseMixCreatorRateUp(const SItemPos&) override {}
  std::vector<SItemPos> opened;
  std::vector<SItemPos> creator;
};

// A processing item of bit 0x40 goes to the equipment mix creator, a
// cooking recipe (1 or 1025) to the cooking window, any other to the
// common-type mixer; the use request follows.
TEST_F(IconActionTest, MixingRecipesReachTheCommonMixer) {
  RecordingItemMixPort mixers;
  FeaturePorts().itemMixing = &mixers;
  icontest::RecordingCookingPort cooking;
  FeaturePorts().cooking = &cooking;
  const struct {
    int32_t flags;
    bool toMixer;
    bool toCreator;
    bool toCooking;
  } cases[] = {{0x81, true, false, false}, {0x101, true, false, false}, {0x1, false, false, true},
               {0x401, false, false, true}, {0x41, false, true, false}, {0x40, false, false, false},
               {0x80, false, false, false}};
  const std::vector<SItemPos> here{SItemPos(2, 5)};
  for (const auto& c : cases) {
    Clear();
    mixers.opened.clear();
    mixers.creator.clear();
    cooking.given.clear();
    potion_.SetAbil(5018, c.flags);
    EXPECT_EQ(ActOn(SlotRecord(200, 5)), 0) << c.flags;
    EXPECT_EQ(mixers.opened, c.toMixer ? here : std::vector<SItemPos>{}) << c.flags;
    EXPECT_EQ(mixers.creator, c.toCreator ? here : std::vector<SItemPos>{}) << c.flags;
    EXPECT_EQ(cooking.given, c.toCooking ? here : std::vector<SItemPos>{}) << c.flags;
    EXPECT_EQ(script_.sent, std::vector<RequestBytes>{UseBytes(2, 5)}) << c.flags;
  }
}

// Where the plain use goes through, and what never uses.
TEST_F(IconActionTest, TheGroundAnItemNeedsLetsItBeUsed) {
  potion_.SetAbil(609, 8);
  script_.groundAttr = 9;
  EXPECT_EQ(ActOn(SlotRecord(200, 5)), 0);
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{UseBytes(2, 5)});
  script_.itemsAt[SItemPos(2, 8)] = {500, 1};
  EXPECT_EQ(ActOn(SlotRecord(200, 8)), 0);
  EXPECT_EQ(ActOn(SlotRecord(200, 9)), 0);
  EXPECT_EQ(script_.sent.size(), 1u) << "equipment and an empty slot use nothing";
  EXPECT_TRUE(script_.warnings.empty());
}

std::vector<uint8_t> HeldRequest(const wchar_t* box) {
  std::vector<uint8_t> data;
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(box);
  if (window != nullptr) window->GetCustomDataVector(data);
  return data;
}

std::wstring BoxText(const wchar_t* box) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(box);
  return window != nullptr ? window->GetControl(L"FRM_MESSAGE")->Text() : L"<no box>";
}

// A definition that names a question holds the use in a yes/no box, its
// custom values written in; so does the extension item's question.
TEST_F(IconActionTest, QuestionsHoldTheUseUntilYes) {
  TiXmlDocument strings;
  strings.Parse(R"(<TEXT ID="9100" Text="Drink $AT_USE_ITEM_CUSTOM_VALUE_1$ of $AT_USE_ITEM_CUSTOM_VALUE_3$, )"
                R"($AT_USE_ITEM_CUSTOM_VALUE_2$?"/>)");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  potion_.SetAbil(5032, 9100);
  potion_.SetAbil(5020, 8);
  potion_.SetAbil(5024, 3);
  EXPECT_EQ(ActOn(SlotRecord(200, 5)), 0);
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(BoxText(L"OK_CANCEL_BOX_27"), L"Drink 8 of 3, 0?");
  EXPECT_EQ(HeldRequest(L"OK_CANCEL_BOX_27"), UseBytes(2, 5));
  XUI::CXUI_Manager::Instance().ReleaseAllControl();

  texts_.SetText(400126, L"Bag 3. ");
  texts_.SetText(406103, L"+%d slots (%d)");
  custom_.SetAbil(5019, 29);
  custom_.SetAbil(5020, 3);
  custom_.SetAbil(5023, 4);
  Give("slot", slot_ = dynamic_cast<XUI::CXUI_Icon*>(Open(L"FRM_BAG")->GetControl(L"ICN_SLOT")));
  RunScript("boxes = '' function CommonMsgBoxByTextTable(n, p) boxes = boxes .. n .. ';' end");
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  EXPECT_TRUE(Is("boxes == '406109;'")) << "bag 3 never extended";
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27"), nullptr);
  script_.extensions = {{3, {0, 1}}};
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(BoxText(L"OK_CANCEL_BOX_27"), L"Bag 3. +4 slots (18)");
  EXPECT_EQ(HeldRequest(L"OK_CANCEL_BOX_27"), UseBytes(2, 6));
}

// Items that need a free player: the actor on the floor, following nobody,
// not on a pet for type 20.
TEST_F(IconActionTest, SomeItemsNeedThePlayerStandingFree) {
  struct Case {
    const char* what;
    int32_t type;
    std::function<void()> arrange;
    size_t sent;
    Warnings warnings;
  };
  const Case cases[] = {
      {"free", 24, [] {}, 1, {}},
      {"no actor", 24, [this] { script_.actorInAction = nullptr; }, 0, {}},
      {"in the air", 24, [this] { actor_.onFloor = false; }, 0, {}},
      {"following someone", 24, [this] { actor_.following = true; }, 0, {L"T10410|1|0"}},
      {"type 20 on a pet", 20, [this] { actor_.ridingPet = true; }, 0, {}},
      {"type 24 on a pet", 24, [this] { actor_.ridingPet = true; }, 1, {}},
      {"ability 535 in the air", 0, [this] { custom_.SetAbil(535, 1); actor_.onFloor = false; }, 0, {}},
      {"ability 535 on a ground that refuses it", 0, [this] { custom_.SetAbil(535, 1); script_.groundAttr = 0x20000; },
       0, {L"T20027|1|0"}},
  };
  for (const Case& c : cases) {
    Clear();
    custom_ = CItemDef();
    custom_.SetAbil(5019, c.type);
    c.arrange();
    ActOn(SlotRecord(200, 6));
    EXPECT_EQ(script_.sent.size(), c.sent) << c.what;
    EXPECT_EQ(script_.warnings, c.warnings) << c.what;
    script_.actorInAction = &actor_;
    actor_.onFloor = true;
    actor_.following = false;
    actor_.ridingPet = false;
    script_.groundAttr = 0;
  }
}

// A job-skill tool of a kind is worn only over a held tool of that kind.
TEST_F(IconActionTest, AToolOfAKindIsWornOnlyOverAHeldToolOfItsKind) {
  texts_.SetText(791122, L"T791122");
  CItemDef heldTool;
  script_.itemDefs[900] = &heldTool;
  weapon_.SetAbil(12000, 12);
  const struct {
    const char* what;
    int32_t heldNo;
    int32_t heldKind;
    size_t sent;
    Warnings warnings;
  } cases[] = {
      {"no tool held", 0, 0, 1, {}},
      {"a held tool of its kind", 900, 2, 1, {}},
      {"a held tool of another kind", 900, 1, 0, {L"T791122|1|0"}},
  };
  for (const auto& c : cases) {
    Clear();
    script_.heldToolNo = c.heldNo;
    heldTool.SetAbil(12000, c.heldKind);
    EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0) << c.what;
    EXPECT_EQ(script_.sent.size(), c.sent) << c.what;
    EXPECT_EQ(script_.warnings, c.warnings) << c.what;
  }
  script_.heldToolNo = 0;
  script_.itemDefs.erase(900);
}

// Changing worn equipment waits while the player rides a pet for the items
// that forbid it.
TEST_F(IconActionTest, WornChangesWaitWhileRidingForItemsThatForbidIt) {
  weapon_.SetAbil5005(4);
  actor_.ridingPet = true;
  EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0);
  UIScriptLayer().invViewGroup = 1;
  slot_->SetIconInfo(SlotRecord(200, 4));
  RunScript("slot:CursorToIconFast(true)");
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(script_.warnings, (Warnings{L"T20026|1|0", L"T20026|1|0"}));
  weapon_.SetAbil5005(0);
  EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0);
  EXPECT_EQ(script_.sent.size(), 1u);
}

// The worn-change checks ask only that the player has an actor: between
// two actions its held tool and its ride still hold the change back.
TEST_F(IconActionTest, WornChangeChecksHoldForTheActorBetweenActions) {
  texts_.SetText(791122, L"T791122");
  CItemDef heldTool;
  heldTool.SetAbil(12000, 1);
  script_.itemDefs[900] = &heldTool;
  script_.heldToolNo = 900;
  script_.actorInAction = nullptr;
  script_.playerActor = &actor_;
  ASSERT_EQ(actor_.GetAction(), nullptr);
  const struct {
    const char* what;
    int32_t toolAbil;
    int32_t abil5005;
    bool riding;
    Warnings warnings;
  } cases[] = {
      {"a tool over a held tool of another kind", 12, 0, false, {L"T791122|1|0"}},
      {"an item that forbids riding, on a pet", 0, 4, true, {L"T20026|1|0"}},
  };
  for (const auto& c : cases) {
    Clear();
    weapon_.SetAbil(12000, c.toolAbil);
    weapon_.SetAbil5005(c.abil5005);
    actor_.ridingPet = c.riding;
    EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0) << c.what;
    EXPECT_TRUE(script_.sent.empty()) << c.what;
    EXPECT_EQ(script_.warnings, c.warnings) << c.what;
  }
  script_.itemDefs.erase(900);
}

// A housing item is no plain use: outside the houses' grounds a box says
// so; in a town the player's house takes it.
TEST_F(IconActionTest, HousingItemsAreNoPlainUse) {
  RunScript("boxes = '' function CommonMsgBoxByTextTable(n, p) boxes = boxes .. n .. ';' end");
  potion_.SetAbil(5040, 1);
  EXPECT_EQ(ActOn(SlotRecord(200, 5)), 0);
  script_.groundAttr = 0x800;
  EXPECT_EQ(ActOn(SlotRecord(200, 5)), 0);
  EXPECT_TRUE(Is("boxes == '201809;'"));
  EXPECT_TRUE(script_.sent.empty());
}

// An inventory expansion item (type 63) names its kind in custom value 1:
// regions that count slots refuse one adding more than the kind has room
// for, the others one whose kind was extended already; each refusal is
// its box and no request, a pass the plain use.
TEST_F(IconActionTest, AnExpansionItemIsUsedOnlyWhileItsContainerHasRoom) {
  RunScript("boxes = '' function CommonMsgBoxByTextTable(n, p) boxes = boxes .. n .. ';' end");
  const int region = Kt::TextServiceRegion();
  struct Restore {
    int region;
    ~Restore() { Kt::SetTextServiceRegion(region); }
  } restore{region};
  const struct {
    int region;
    int32_t room, mark;
    int answer;
    const char* boxes;
  } cases[] = {
      {1, 8, 0, 0, ""},          // room for the 8 slots it adds
      {1, 4, 0, 2, "406109;"},   // 8 slots, room for 4
      {25, 4, 1, 2, "406109;"},  // counted, the mark not looked at
      {5, 4, 0, 0, ""},          // one expansion, none yet
      {5, 8, 1, 2, "2919;"},     // extended already, whatever the room
  };
  custom_.SetAbil(5019, 63);
  custom_.SetAbil(5020, 2);
  custom_.SetAbil(5023, 8);
  for (const auto& c : cases) {
    Clear();
    RunScript("boxes = ''");
    Kt::SetTextServiceRegion(c.region);
    // Kind 2 as the item names it; kind 3's room would let any item in.
    script_.extensions = {{2, {c.room, c.mark}}, {3, {99, 0}}};
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), c.answer) << c.region << " room " << c.room;
    EXPECT_EQ(script_.sent, c.answer == 0 ? std::vector<RequestBytes>{UseBytes(2, 6)} : std::vector<RequestBytes>{})
        << c.region << " room " << c.room;
    EXPECT_TRUE(Is(std::string("boxes == '") + c.boxes + "'")) << c.region << " room " << c.room;
  }
  script_.extensions.clear();
}

// The expansion items of a list that fit a kind: of type 63 those whose
// custom value 1 names it and those without a definition; of another type
// the list as it was.
TEST_F(IconActionTest, ExpansionItemsAreFilteredByTheKindTheyExtend) {
  CItemDef forKind2, forKind4;
  forKind2.SetAbil(5020, 2);
  forKind4.SetAbil(5020, 4);
  script_.itemDefs = {{801, &forKind2}, {802, &forKind4}};
  std::map<int32_t, int32_t> items = {{801, 1}, {802, 3}, {803, 2}};
  std::map<int32_t, int32_t> unchanged = items;
  EXPECT_TRUE(UIInvExtendItems::FilterInvExtendItems(unchanged, 2, 64));
  EXPECT_EQ(unchanged.size(), 3u);
  EXPECT_TRUE(UIInvExtendItems::FilterInvExtendItems(items, 2, 63));
  EXPECT_EQ(items, (std::map<int32_t, int32_t>{{801, 1}, {803, 2}}));
  std::map<int32_t, int32_t> none = {{802, 1}};
  EXPECT_FALSE(UIInvExtendItems::FilterInvExtendItems(none, 2, 63));
}

// What the icon's use answers.
TEST_F(IconActionTest, TheAnswerTellsAMissingPlayerAndAHandledCustomType) {
  EXPECT_TRUE(Is("plain:IconDoAction() == 1")) << "no icon";
  custom_.SetAbil(5019, 64);
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  EXPECT_TRUE(script_.sent.empty()) << "type 64 is handled and sends nothing";
  EXPECT_EQ(ActOn(SlotRecord(2, 6)), 0) << "a bag's own group is no use";
  script_.player = nullptr;
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 1);
}

// Custom types: their own requests, refusals that count as handled, and
// the types the plain use follows.
TEST_F(IconActionTest, CustomTypesHandleTheirUseOrLeaveItToThePlainRequest) {
  RunScript("renames = 0 function CallPetRenameChk(n) renames = renames + n end");
  RunScript("boxes = '' function CommonMsgBoxByTextTable(n) boxes = boxes .. n .. ';' end");
  RunScript("centred, dyed = 0, 0 function OnCallCenterMiniMap(g, n) centred = centred + 1 end "
            "function OnClickDyeingBtn() dyed = dyed + 1 end");
  struct Case {
    const char* what;
    int32_t type;
    std::function<void()> arrange;
    int answer;
    std::vector<RequestBytes> sent;
    Warnings warnings;
  };
  const RequestBytes plain = UseBytes(2, 6);
  // The player's pet, ready or not.
  class PetOfState : public FakeUnit {
   public:
    PetOfState() : FakeUnit(UT_PET, L"Pet") {}
    bool IsUsable() const override { return ready; }
    bool ready = false;
  } pet;
  const Kt::GUID partnerGuid = Kt::GUID::Create();
  const auto petReady = [this, &pet](bool ready) {
    pet.ready = ready;
    script_.pet = &pet;
  };
  const Case cases[] = {
      {"13 for a pet not ready", 13, [&] { custom_.SetTypeMask(0x200); petReady(false); }, 2, {}, {L"T358|1|0"}},
      {"13 for a ready pet", 13, [&] { custom_.SetTypeMask(0x200); petReady(true); }, 0, {plain}, {}},
      {"58 value 2 for a pet not ready", 58, [&] { custom_.SetAbil(5023, 2); petReady(false); }, 2, {},
       {L"T358|1|0"}},
      {"58 value 3 for a ready pet", 58, [&] { custom_.SetAbil(5023, 3); petReady(true); }, 0, {plain}, {}},
      {"58 value 6 for a pet fed otherwise", 58,
       [&] { custom_.SetAbil(5023, 6); custom_.SetAbil(5024, 7); petReady(false); pet.SetAbil(4103, 8, false, false); },
       2, {}, {L"T386|1|0"}},
      {"24 sends 153 with the number", 24, [] {}, 2, {{0x99, 0x00, 0xBC, 0x02, 0x00, 0x00, 0x02, 0x06}}, {}},
      {"103 sends 159", 103, [] {}, 2, {{0x9F, 0x00, 0x02, 0x06}}, {}},
      {"128 sends 13499 without removal", 128, [] {}, 2,
       {{0xBB, 0x34, 0xBC, 0x02, 0x00, 0x00, 0x02, 0x06, 0x00, 0x00, 0x00, 0x00}}, {}},
      {"117 on a mission ground sends 13484", 117, [this] { script_.groundAttr = 5; }, 2, {{0xAC, 0x34, 0x02, 0x06}},
       {}},
      {"117 elsewhere", 117, [] {}, 2, {}, {L"T400917|1|0"}},
      {"122 elsewhere", 122, [] {}, 2, {}, {L"T400917|1|0"}},
      {"122 on its ground", 122, [this] { script_.groundAttr = 5; }, 0, {plain}, {}},
      {"126 sends the use at once", 126, [] {}, 2, {plain}, {}},
      {"114 is the plain use", 114, [] {}, 0, {plain}, {}},
      {"13 of no pet food", 13, [] {}, 0, {plain}, {}},
      {"13 without a pet", 13, [this] { custom_.SetTypeMask(0x200); }, 2, {}, {L"T3410|1|0"}},
      {"22 on a living player", 22, [] {}, 2, {}, {L"T10410|1|0"}},
      {"22 allowed", 22, [this] { custom_.SetAbil(2200, 1); }, 0, {plain}, {}},
      {"28 for a class of 0", 28, [] {}, 2, {}, {L"T22024|1|0"}},
      {"28 of another gender", 28,
       [this] { player_.SetAbil(2, 3, false, false); custom_.SetLimitMask(8); custom_.SetAbil5005(2); }, 2, {},
       {L"T790739|1|0"}},
      {"33 on a refusing ground is handled", 33, [this] { script_.groundAttr = 35; }, 2, {}, {L"T20027|1|0"}},
      {"55 with no other window", 55, [] {}, 0, {plain}, {}},
      {"55 beside another", 55, [] { XUI::CXUI_Wnd::RegisterUniqueType(L"NO_DUPLICATE"); }, 2, {},
       {L"T10410|1|0"}},
      {"58 value 4 falls through", 58, [this] { custom_.SetAbil(5023, 4); }, 0, {plain}, {}},
      {"58 value 2 without a pet", 58, [this] { custom_.SetAbil(5023, 2); }, 2, {}, {L"T3410|1|0"}},
      {"87 without the ability", 87, [] {}, 2, {}, {L"T41004|1|0"}},
      {"87 with it", 87, [this] { player_.SetAbil(3500, 1, false, false); }, 0, {plain}, {}},
      {"207", 207, [] {}, 2, {}, {L"T799527|1|0"}},
      {"215 names a title the client does not know", 215, [this] { custom_.SetAbil(5020, 3); }, 2, {},
       {L"T64003|1|0"}},
      {"120 outside a home", 120, [] {}, 0, {plain}, {}},
      {"120 in the player's own home", 120, [this] { script_.home = script_.kOwnHome; }, 0, {plain}, {}},
      {"120 in another's home", 120, [this] { script_.home = script_.kOthersHome; }, 2, {}, {}},
      {"121 to a floor that exists", 121, [this] { custom_.SetAbil(5020, 2); }, 0, {plain}, {}},
      {"121 to a floor that does not", 121, [this] { script_.floorMoveAllowed = false; }, 2, {}, {}},
      {"79 centres the minimap on the item", 79, [] {}, 2, {}, {}},
      {"93 dyes", 93, [] {}, 2, {}, {}},
      {"66 without a partner", 66, [] {}, 2, {}, {L"T450080|1|0"}},
      {"66 without the player's actor", 66, [&] { player_.couple = partnerGuid; }, 2, {}, {}},
      {"66 with the partner out of sight", 66,
       [&] {
         player_.couple = partnerGuid;
         script_.actorPositions = {{player_.GetID(), NiPoint3(0.0f, 0.0f, 0.0f)}};
       },
       2, {}, {L"T450081|1|0"}},
      {"66 with the partner too far", 66,
       [&] {
         player_.couple = partnerGuid;
         custom_.SetAbil(5020, 50);
         script_.actorPositions = {{player_.GetID(), NiPoint3(0.0f, 0.0f, 0.0f)}, {partnerGuid, NiPoint3(30.0f, 40.0f, 0.5f)}};
       },
       2, {}, {L"T450081|1|0"}},
      {"66 with the partner at hand", 66,
       [&] {
         player_.couple = partnerGuid;
         custom_.SetAbil(5020, 50);
         script_.actorPositions = {{player_.GetID(), NiPoint3(0.0f, 0.0f, 0.0f)}, {partnerGuid, NiPoint3(30.0f, 40.0f, 0.0f)}};
       },
       0, {plain}, {}},
      {"92 renames the pet", 92, [this] { script_.pet = &player_; }, 2, {}, {}},
      {"212 outside an expedition", 212, [] {}, 2, {}, {L"T799423|1|0"}},
      {"23 outside its levels", 23, [this] { custom_.SetLevelLimit(30); }, 2, {}, {L"T22027|1|0"}},
      {"117 while the direction is chosen", 117,
       [this] { script_.groundAttr = 5; Open(L"FRM_MISSION_SELECT_DIRECTION"); }, 2, {}, {L"T400930|1|0"}},
      // The windows stay open from here on.
      {"the hard-core vote running", 24, [] { UIItemUseRules::SetHardCoreVotingCheck([] { return true; }); }, 2, {},
       {L"T402203|1|0"}},
  };
  for (const Case& c : cases) {
    Clear();
    custom_ = CItemDef();
    custom_.SetAbil(5019, c.type);
    c.arrange();
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), c.answer) << c.what;
    EXPECT_EQ(script_.sent, c.sent) << c.what;
    EXPECT_EQ(script_.warnings, c.warnings) << c.what;
    script_.groundAttr = 0;
    script_.pet = nullptr;
    script_.home = script_.kNoHome;
    script_.floorMoveAllowed = true;
    script_.actorPositions.clear();
    player_.couple = Kt::GUID();
    player_.SetAbil(2, 0, false, false);
    player_.SetAbil(3500, 0, false, false);
    XUI::CXUI_Wnd::UnregisterUniqueType(L"NO_DUPLICATE");
  }
  UIItemUseRules::SetHardCoreVotingCheck(nullptr);
  EXPECT_TRUE(Is("renames == 1"));
  EXPECT_TRUE(Is("centred == 1 and dyed == 1"));
  EXPECT_EQ(script_.floorMoves, (std::vector<int32_t>{2, 0})) << "the floor each 121 asks for";
  EXPECT_TRUE(Is("boxes == '201774;'"));
}

class RecordingLetterPort : public IUIQuestPort {
 public:
  void AnswerQuestShare(const Kt::GUID&, int32_t, int32_t) override {}
  bool StartsUnfinishedQuest(int32_t) override { return false; }
  bool IsNeededByRunningQuest(int32_t) override { return false; }
  bool CallNewLetter(int32_t letterNo) override {
    letters.push_back(letterNo);
    return true;
  }
  const QdQuestInfo* GetQuest(int32_t questNo) override {
    const auto found = quests.find(questNo);
    return found != quests.end() ? &found->second : nullptr;
  }
  std::vector<int32_t> letters;
  std::map<int32_t, QdQuestInfo> quests;
};

// Message items open their form with the item and the kinds their
// definition gives, letters open in the quest letter, the couple warp and
// the stat reset items go to their own functions.
TEST_F(IconActionTest, MessageLetterWarpAndStatItemsReachTheirOwners) {
  icontest::RecordingShopPort shops;
  RecordingLetterPort quests;
  FeaturePorts().shops = &shops;
  FeaturePorts().quests = &quests;
  RunScript("warps = 0 function ReqWarpCouple() warps = warps + 1 end");
  custom_.SetAbil(5020, 3);
  custom_.SetAbil(5023, 2);
  for (const int32_t type : {2, 3, 5}) {
    custom_.SetAbil(5019, type);
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << type;
  }
  EXPECT_EQ(shops.messageForms, std::vector<std::string>{"700 at 2/6 kinds 3/2"});
  EXPECT_EQ(quests.letters, std::vector<int32_t>{3});
  EXPECT_TRUE(Is("warps == 1"));
  EXPECT_TRUE(script_.sent.empty());

  // The stat reset item of kind 3 asks before its use goes out.
  script_.itemDefs[98004370] = &custom_;
  script_.itemsAt[SItemPos(2, 7)] = {98004370, 1};
  script_.inventoryItems[98004370] = SItemPos(2, 7);
  custom_.SetAbil(5019, 83);
  EXPECT_EQ(ActOn(SlotRecord(200, 7)), 2);
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27");
  ASSERT_NE(box, nullptr);
  std::vector<uint8_t> held;
  box->GetCustomDataVector(held);
  EXPECT_EQ(held, UseBytes(2, 7));
  EXPECT_TRUE(script_.sent.empty());
}

// A player whose quest state and guild (the fake's own) the test sets.
class QuestingPlayer : public FakeUnit {
 public:
  QuestingPlayer() : FakeUnit(UT_PLAYER, L"Hero") {}
  const QdMyQuest* GetMyQuest() const override { return &quests; }
  QdMyQuest quests;
};

// A random quest scroll offers its list while none is built for the day;
// the tactics scroll needs a guild; an expired scroll says so.
TEST_F(IconActionTest, RandomQuestScrollsOfferTheirListWhileNoneIsBuilt) {
  QuestingPlayer player;
  player.SetAbil(101, 100, false, false);
  script_.player = &player;
  const struct {
    const char* what;
    int32_t type;
    int32_t list;
    bool built;
    bool inGuild;
    bool expired;
    const wchar_t* window;
    std::vector<std::wstring> lines;
  } cases[] = {
      {"a random list to take", 109, 10, false, false, false, L"FRM_ACCEPT_RANDOM_QUEST", {}},
      {"the random list taken", 109, 10, true, false, false, nullptr, {L"T799105|12"}},
      {"tactics without a guild", 110, 11, false, false, false, nullptr, {L"T799104|12"}},
      {"a tactics list to take", 110, 11, false, true, false, L"FRM_ACCEPT_TACTICS_RANDOM_QUEST", {}},
      {"the tactics list taken", 110, 11, true, true, false, nullptr, {L"T799106|12"}},
      {"an expired scroll", 109, 10, false, false, true, nullptr, {L"T799103|12"}},
  };
  for (const auto& c : cases) {
    script_.chatLog.clear();
    custom_.SetAbil(5019, c.type);
    custom_.SetAbil(5020, c.list);
    player.quests.SetRandomQuestBuilt(c.built);
    player.quests.SetTacticsRandomQuestBuilt(c.built);
    player.guild = c.inGuild ? Kt::GUID::Create() : Kt::GUID();
    QdBase_Item scroll;
    scroll.SetItemNo(700);
    scroll.SetCount(1);
    scroll.EnchantInfo().Set(SEnchantInfo::kExpired, c.expired ? 1 : 0);
    script_.itemRecordsAt[SItemPos(2, 6)] = scroll;
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << c.what;
    EXPECT_EQ(script_.chatLog, c.lines) << c.what;
    for (const wchar_t* window : {L"FRM_ACCEPT_RANDOM_QUEST", L"FRM_ACCEPT_TACTICS_RANDOM_QUEST"}) {
      const bool open = XUI::CXUI_Manager::Instance().FindActive(window) != nullptr;
      EXPECT_EQ(open, c.window != nullptr && std::wstring(c.window) == window) << c.what;
      XUI::CXUI_Manager::Instance().Close(window);
    }
    XUI::CXUI_Manager::Instance().VDisplay();
    EXPECT_TRUE(script_.sent.empty()) << c.what;
  }
  script_.player = nullptr;
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 1);
}

// A quest scroll sends the quest's number, its first giver's record (GUID,
// event number, mark) and the time; a quest without a giver or unknown to
// the quests sends nothing.
TEST_F(IconActionTest, AQuestScrollSendsItsQuestsFirstGiver) {
  RecordingLetterPort quests;
  FeaturePorts().quests = &quests;
  const Kt::GUID giver(L"01020304-0506-0708-090A-0B0C0D0E0F10");
  quests.quests[301].m_kNpcClient.push_back(tagQuestNpc());
  quests.quests[301].m_kNpcClient.back().kNpcGuid = giver;
  quests.quests[301].m_kNpcClient.back().iEventNo = 5;
  quests.quests[301].m_kNpcClient.back().iMark = 1;
  quests.quests[302];
  custom_.SetAbil(5019, 140);
  for (const int32_t questNo : {301, 302, 303}) {
    custom_.SetAbil(5020, questNo);
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << questNo;
  }
  RequestBytes expected = {0x70, 0x37, 0x2D, 0x01, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07,
                           0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00,
                           0x00, 0x00, 0x45, 0x23, 0x01, 0x00};
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
}

// A vendor licence opens the vendor window on a vendor ground, outside a
// party, while the vendor time lasts; the refusals show their boxes and end
// the use; with the auction open the plain use follows.
TEST_F(IconActionTest, AVendorLicenceOpensTheVendorWindowWhereVendorsMayStand) {
  RunScript("boxes = '' function CommonMsgBoxByTextTable(n, p) boxes = boxes .. n .. ';' end "
            "ground, remaining = true, true function CheckVendorGround() return ground end "
            "function CheckVendorRemainTime() return remaining end");
  custom_.SetAbil(5019, 204);
  const struct {
    const char* arrange;
    bool inParty;
    int answer;
    const char* boxes;
    bool opened;
  } cases[] = {
      {"ground, remaining = true, true", false, 2, "", true},
      {"ground, remaining = false, true", false, 2, "799456;", false},
      {"ground, remaining = true, false", false, 2, "1973;", false},
      {"ground, remaining = true, true", true, 2, "799444;", false},
      {"ground, remaining = false, true", true, 2, "799456;", false},
  };
  for (const auto& c : cases) {
    RunScript(std::string("boxes = '' ") + c.arrange);
    SCOPED_TRACE(c.inParty ? "in a party" : "alone");
    player_.party = c.inParty ? Kt::GUID(L"01020304-0506-0708-090A-0B0C0D0E0F10") : Kt::GUID();
    Clear();
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), c.answer) << c.arrange;
    EXPECT_TRUE(Is(std::string("boxes == '") + c.boxes + "'")) << c.arrange;
    EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_VENDOR_OPEN") != nullptr, c.opened) << c.arrange;
    EXPECT_TRUE(script_.sent.empty()) << c.arrange;
    XUI::CXUI_Manager::Instance().Close(L"SFRM_VENDOR_OPEN");
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  player_.party = Kt::GUID();
  Open(L"FRM_AUCTION_MAIN");
  Clear();
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 0);
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{UseBytes(2, 6)});
}

// A style item that fits the character opens the style window on its kind,
// one that does not fit opens nothing; a redice item calls its window.
TEST_F(IconActionTest, StyleAndRediceItemsCallTheirWindows) {
  icontest::RecordingShiftPort recorder;
  IUIEnhancementPort* const saved = FeaturePorts().enhancement;
  FeaturePorts().enhancement = &recorder;
  custom_.SetAbil(5019, 28);
  custom_.SetAbil(5020, 2);
  custom_.SetLimitMask(8);
  custom_.SetAbil5005(3);
  player_.SetAbil(2, 3, false, false);
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  custom_.SetAbil5005(2);
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  custom_.SetAbil(5019, 105);
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  // The kinds whose windows are still missing end their use, opening none.
  for (const int32_t kind : {2, 79}) {
    custom_.SetAbil(5019, kind);
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << kind;
  }
  player_.SetAbil(2, 0, false, false);
  FeaturePorts().enhancement = saved;
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"style 2", "redice"}));
  EXPECT_TRUE(script_.sent.empty());
}

// A repair item opens the repair window with itself as the material; the
// window keeps the two values of what it repairs.
TEST_F(IconActionTest, ARepairItemOpensTheRepairWindowWithItselfAsMaterial) {
  custom_.SetAbil(5019, 77);
  custom_.SetAbil(5020, 3);
  custom_.SetAbil(5023, 250);
  QdBase_Item repair;
  repair.SetItemNo(700);
  repair.SetCount(1);
  const Kt::GUID guid(L"00112233-4455-6677-8899-AABBCCDDEEFF");
  repair.Guid(guid);
  script_.itemRecordsAt[SItemPos(2, 6)] = repair;
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  EXPECT_TRUE(script_.sent.empty());
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_REPAIR_USE_ITEM");
  ASSERT_NE(window, nullptr);
  std::vector<uint8_t> held;
  window->GetCustomDataVector(held);
  // 3 and 250 as two little-endian 32-bit values.
  EXPECT_EQ(held, (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00, 0xFA, 0x00, 0x00, 0x00}));
  XUI::CXUI_Wnd* material = window->GetControl(L"ICN_MATERIAL");
  material->GetCustomDataVector(held);
  EXPECT_EQ(held, (std::vector<uint8_t>{0xBC, 0x02, 0x00, 0x00}));
  EXPECT_EQ(material->OwnerGuid(), guid);
}

// Care items of care kinds 0 and 1 go to the pet care window with their
// kind; the other kinds look at the pet instead.
TEST_F(IconActionTest, CareItemsOfTheFirstKindsGoToTheCareWindow) {
  icontest::RecordingPetPort care;
  FeaturePorts().pets = &care;
  custom_.SetAbil(5019, 58);
  for (const int32_t kind : {0, 1}) {
    custom_.SetAbil(5023, kind);
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << kind;
  }
  custom_.SetAbil(5023, 2);
  ActOn(SlotRecord(200, 6));
  EXPECT_EQ(care.calls, (std::vector<std::string>{"care 2/6 0", "care 2/6 1"}));
  EXPECT_TRUE(script_.sent.empty());
}

// The binding and unbinding items open their windows, the unbinding with
// its custom value 1; beside a window of no duplicates nothing opens.
TEST_F(IconActionTest, BindingItemsOpenTheirWindows) {
  icontest::RecordingBindPort binding;
  FeaturePorts().itemBinding = &binding;
  custom_.SetAbil(5019, 26);
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  custom_.SetAbil(5019, 27);
  custom_.SetAbil(5020, 3);
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  EXPECT_EQ(binding.calls, (std::vector<std::string>{"use 2/6", "unbind 2/6 3"}));
  XUI::CXUI_Wnd::RegisterUniqueType(L"NO_DUPLICATE");
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  EXPECT_EQ(binding.calls.size(), 2u);
  EXPECT_EQ(script_.warnings, Warnings{L"T10410|1|0"});
  EXPECT_TRUE(script_.sent.empty());
}

// The memory card asks its manager with its position; without a place to
// go back to, the plain use follows.
TEST_F(IconActionTest, TheMemoryCardAsksItsManagerWithItsPosition) {
  struct RecordingCardPort : IUIMemTransCardPort {
    bool AskUse(const SItemPos& card) override {
      asked.push_back(card);
      return answer;
    }
    void UseCard() override {}
    std::vector<SItemPos> asked;
    bool answer = true;
  } cards;
  FeaturePorts().memTransCard = &cards;
  custom_.SetAbil(5019, 33);
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2);
  EXPECT_TRUE(script_.sent.empty());
  cards.answer = false;
  EXPECT_EQ(ActOn(SlotRecord(200, 6)), 0);
  EXPECT_EQ(cards.asked, (std::vector<SItemPos>{SItemPos(2, 6), SItemPos(2, 6)}));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{UseBytes(2, 6)});
}

// The card items open the own card to fill in on the item's background; a
// change asks for a card the player owns. The emblem item opens the
// guild's emblem choice with the item and its place.
TEST_F(IconActionTest, TheCardAndEmblemItemsGoToTheCommunityWindows) {
  struct RecordingCommunityPort : IUICommunityItemPort {
    bool PlayerHasCharacterCard() override { return hasCard; }
    void ShowCharacterCardEntry(int32_t useType, int32_t backgroundNo) override {
      calls.push_back("card " + std::to_string(useType) + "/" + std::to_string(backgroundNo));
    }
    void OpenGuildEmblemSelect(int32_t itemNo, const SItemPos& position) override {
      calls.push_back("emblem " + std::to_string(itemNo) + " at " + std::to_string(position.x) + "/" +
                      std::to_string(position.y));
    }
    bool hasCard = false;
    std::vector<std::string> calls;
  } community;
  FeaturePorts().communityItems = &community;
  RunScript("boxes = '' function CommonMsgBoxByTextTable(n, p) boxes = boxes .. n .. ';' end");
  custom_.SetAbil(5020, 4);
  const struct {
    int32_t type;
    bool hasCard;
    const char* call;
    const char* boxes;
  } cases[] = {
      {31, false, "card 31/4", ""},
      {32, false, nullptr, "51061;"},
      {32, true, "card 32/4", ""},
      {25, false, "emblem 700 at 2/6", ""},
  };
  for (const auto& c : cases) {
    community.calls.clear();
    community.hasCard = c.hasCard;
    RunScript("boxes = ''");
    custom_.SetAbil(5019, c.type);
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << c.type;
    EXPECT_EQ(community.calls, c.call != nullptr ? std::vector<std::string>{c.call} : std::vector<std::string>())
        << c.type;
    EXPECT_TRUE(Is(std::string("boxes == '") + c.boxes + "'")) << c.type;
    EXPECT_TRUE(script_.sent.empty()) << c.type;
  }
  // Without a player a change is asked of nobody.
  script_.player = nullptr;
  community.calls.clear();
  custom_.SetAbil(5019, 32);
  ActOn(SlotRecord(200, 6));
  EXPECT_TRUE(community.calls.empty());
}

class RecordingSealPort : public IUISealPort {
 public:
  void OpenSealWindow(int32_t useType, int32_t scrollNo) override {
    opened.push_back(std::to_string(useType) + "/" + std::to_string(scrollNo));
  }
  std::vector<std::string> opened;
};

class RecordingDrawBoxPort : public IUIDrawBoxPort {
 public:
  void UseBox(int32_t useType, int32_t itemNo, const SItemPos& position) override {
    used.push_back(std::to_string(useType) + "/" + std::to_string(itemNo) + " at " + std::to_string(position.x) + "/" +
                   std::to_string(position.y));
  }
  std::vector<std::string> used;
};

class RecordingChestPort : public IUITreasureChestPort {
 public:
  void OpenChest(int32_t itemNo, const SItemPos&) override { calls.push_back("chest " + std::to_string(itemNo)); }
  void SetKey(int32_t itemNo, const SItemPos&) override { calls.push_back("key " + std::to_string(itemNo)); }
  std::vector<std::string> calls;
};

class RecordingToolPort : public IUIManufacturePort {
 public:
  bool UseTool(int32_t itemNo, const SItemPos&) override {
    tools.push_back(itemNo);
    return true;
  }
  std::vector<int32_t> tools;
};

class RecordingJewelBoxPort : public IUIJewelBoxPort {
 public:
  void UseJewelBox(int32_t itemNo, const SItemPos& position) override {
    used.push_back(std::to_string(itemNo) + " at " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }
  std::vector<std::string> used;
};

// Seal and unseal scrolls open the seal window with their type and number;
// event, gamble and jewel boxes offer themselves at their place; chests
// open their window and keys go into it; tools start the manufacture.
TEST_F(IconActionTest, SealScrollsAndBoxesOpenTheirWindows) {
  RecordingSealPort seal;
  RecordingDrawBoxPort boxes;
  RecordingJewelBoxPort jewels;
  RecordingChestPort chests;
  RecordingToolPort tools;
  FeaturePorts().seal = &seal;
  FeaturePorts().manufacture = &tools;
  FeaturePorts().drawBoxes = &boxes;
  FeaturePorts().jewelBox = &jewels;
  FeaturePorts().treasureChest = &chests;
  for (const int32_t type : {6, 36, 98, 47, 42, 208, 209, 218}) {
    custom_.SetAbil(5019, type);
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << type;
  }
  EXPECT_EQ(seal.opened, (std::vector<std::string>{"6/700", "36/700"}));
  EXPECT_EQ(boxes.used, (std::vector<std::string>{"98/700 at 2/6", "47/700 at 2/6"}));
  EXPECT_EQ(jewels.used, (std::vector<std::string>{"700 at 2/6"}));
  EXPECT_EQ(chests.calls, (std::vector<std::string>{"chest 700", "key 700"}));
  EXPECT_EQ(tools.tools, std::vector<int32_t>{700});
  EXPECT_TRUE(script_.sent.empty());
}

class RecordingSocketPort : public IUISocketPort {
 public:
  bool GiveSocketItem(const SItemPos&) override { return false; }
  SItemPos SocketItemPos() const override { return SItemPos(); }
  void SetMaterialFromUse(int32_t line, const SItemPos& position) override {
    used.push_back(std::to_string(line) + " at " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }
  std::vector<std::string> used;
};

// A monster card (custom types 18 and 37) opens its window through its
// script with its number and place (bag kind, slot << 8); a probability
// item goes to line 1 of the socket window.
TEST_F(IconActionTest, MonsterCardsAndProbabilityItemsGoToTheSocketWindows) {
  RecordingSocketPort socket;
  FeaturePorts().socket = &socket;
  RunScript("card = '' function MonsterCardListUpdate(n, p, u) card = card .. n .. '/' .. p .. ';' end");
  for (const int32_t type : {18, 37, 41}) {
    custom_.SetAbil(5019, type);
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << type;
  }
  EXPECT_TRUE(Is("card == '700/1538;700/1538;'"));
  EXPECT_EQ(socket.used, std::vector<std::string>{"1 at 2/6"});
  EXPECT_TRUE(script_.sent.empty());
}

// The enhancement windows' items, each call a line.
class RecordingEnhanceItems : public IUIEnhanceItemPort {
 public:
  void UseAccumulateExpCard(const SItemPos& position) override { Use("card", position); }
  void UpdateExpCardIconForm(XUI::CXUI_Wnd&, const QdBase_Item&, bool, bool) override {}
  void UseSpecialUnlockItem(const SItemPos& position) override { Use("unlock", position); }
  void RegSpecialUnlockTarget(const SItemPos&) override {}
  void CallLuckyChangerUI() override { used.push_back("lucky"); }
  bool CheckLuckyChangerItem(const SItemPos&) override { return false; }
  void RegLuckyChangerItem(XUI::CXUI_Wnd&) override {}
  void UseMonsterCard(const SItemPos& position) override { Use("skill card", position); }
  void RegSoulOptionItem(const SItemPos& position) override { Use("soul option", position); }

  void Use(const std::string& what, const SItemPos& position) {
    used.push_back(what + " at " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }
  std::vector<std::string> used;
};

// Lucky items (40), soul items (104, the changer opens empty), monster
// cards of skills (118), experience cards (59) and unlock items (200)
// open their windows; the lucky changer not beside a window of no
// duplicates.
TEST_F(IconActionTest, EnhancementItemsOpenTheirWindows) {
  RecordingEnhanceItems windows;
  FeaturePorts().enhanceItems = &windows;
  for (const int32_t type : {40, 104, 118, 59, 200}) {
    custom_.SetAbil(5019, type);
    EXPECT_EQ(ActOn(SlotRecord(200, 6)), 2) << type;
  }
  XUI::CXUI_Wnd::RegisterUniqueType(L"NO_DUPLICATE");
  custom_.SetAbil(5019, 40);
  ActOn(SlotRecord(200, 6));
  XUI::CXUI_Wnd::UnregisterUniqueType(L"NO_DUPLICATE");
  EXPECT_EQ(windows.used, (std::vector<std::string>{"lucky", "soul option at 0/0", "skill card at 2/6",
                                                    "card at 2/6", "unlock at 2/6"}));
  EXPECT_EQ(script_.warnings, (Warnings{L"T10410|1|0"}));
  EXPECT_TRUE(script_.sent.empty());
}

// The soul option changer's icon (250) opens the changer without an item.
TEST_F(IconActionTest, TheSoulOptionIconOpensTheChangerEmpty) {
  RecordingEnhanceItems windows;
  FeaturePorts().enhanceItems = &windows;
  EXPECT_EQ(ActOn(SlotRecord(250, 3)), 0);
  EXPECT_EQ(windows.used, std::vector<std::string>{"soul option at 0/0"});
}

// A worn item comes off with 13004; one that still counts asks first.
TEST_F(IconActionTest, AWornItemComesOffOrAsksFirst) {
  EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0);
  EXPECT_EQ(script_.sent, (std::vector<RequestBytes>{{0xCC, 0x32, 0x07, 0x03}}));
  Clear();
  weapon_.SetAbil(12110, 1);
  EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0);
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27"), nullptr);
  EXPECT_EQ(ActOn(SlotRecord(7, 4)), 0);
  script_.tradeGuid = Kt::GUID::Create();
  EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0);
  EXPECT_TRUE(script_.sent.empty()) << "nothing there, then a running trade";
}

// A worn pet whose class still opens rows asks before it comes off, as an
// item whose definition does; an expired one comes off at once.
TEST_F(IconActionTest, AWornPetOfAnOpeningClassAsksFirst) {
  auto level = std::make_shared<SClassPetLevelDef>();
  level->kAbil[12110] = 2;
  const QdClassPetDef opening(tagTblDefClassPet(), level);
  script_.petClassDefs[{31, 1}] = &opening;
  QdBase_Item pet;
  pet.SetItemNo(500);
  pet.SetCount(1);
  pet.State(QdBase_Item::kStatePet);
  QdItem_PetInfo* info = nullptr;
  ASSERT_TRUE(pet.GetExtInfo(info));
  info->SetClassKey(SClassKey{32, 1});
  script_.itemRecordsAt[SItemPos(7, 3)] = pet;
  EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0);
  EXPECT_EQ(script_.sent, (std::vector<RequestBytes>{{0xCC, 0x32, 0x07, 0x03}})) << "a class without rows";
  Clear();
  info->SetClassKey(SClassKey{31, 1});
  script_.itemRecordsAt[SItemPos(7, 3)] = pet;
  EXPECT_EQ(ActOn(SlotRecord(7, 3)), 0);
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27"), nullptr);
}

// The selection icon moves the mark and hands its data to the parent; the
// value icon sends its value; the job-skill item goes to its script.
TEST_F(IconActionTest, SelectionValueAndMakingIcons) {
  const int32_t value = 1000;
  slot_->SetCustomData(&value, sizeof value);
  EXPECT_EQ(ActOn(SlotRecord(222, 1, 0)), 0);
  XUI::CXUI_Wnd* mark = bag_->GetControl(L"IMG_ICON_SELECT");
  EXPECT_FALSE(bag_->GetCustomDataSize() != 0) << "a data word of 0 selects nothing";
  EXPECT_EQ(ActOn(SlotRecord(222, 1, 5)), 0);
  EXPECT_EQ(mark->Location().x, 19);
  EXPECT_EQ(mark->Location().y, 29);
  EXPECT_TRUE(mark->VIsVisible());
  std::vector<uint8_t> held;
  bag_->GetCustomDataVector(held);
  EXPECT_EQ(held, (std::vector<uint8_t>{0xE8, 0x03, 0x00, 0x00}));

  EXPECT_EQ(ActOn(SlotRecord(230, 1)), 0);
  EXPECT_EQ(script_.sent, (std::vector<RequestBytes>{{0xBB, 0x34, 0xE8, 0x03, 0, 0, 0, 0, 0, 0, 0, 0}}));
  RunScript("made = 0 function JobSkillItem3_SelectMakeItem(n) made = n end");
  EXPECT_EQ(ActOn(SlotRecord(182, 1)), 0);
  EXPECT_TRUE(Is("made == 1000"));
  Clear();
  slot_->ClearCustomData();
  EXPECT_EQ(ActOn(SlotRecord(230, 1)), 0);
  EXPECT_TRUE(script_.sent.empty()) << "a value of 0";
}

// The quick bar uses an item wherever it lies; an empty entry and a running
// trade are told; a skill entry is no item.
TEST_F(IconActionTest, TheQuickBarUsesItsItemWhereverItLies) {
  script_.inventoryItems = {{600, SItemPos(2, 5)}};
  script_.quickBar.SetSlot(0, {2, 600});
  script_.quickBar.SetSlot(1, {2, 0});
  script_.quickBar.SetSlot(2, {102, 1000});
  script_.quickBar.SetSlot(3, {2, 601});
  EXPECT_EQ(ActOn(SlotRecord(101, 0)), 0);
  RunScript("QuickInvDoAction(1) QuickInvDoAction(2) QuickInvDoAction(3)");
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{UseBytes(2, 5)});
  EXPECT_EQ(script_.chatLog, std::vector<std::wstring>{L"T700019|0"});
  EXPECT_TRUE(Is("DoQuickUseItem(600) == true and DoQuickUseItem(601) == false"));
  script_.tradeGuid = Kt::GUID::Create();
  RunScript("QuickInvDoAction(0)");
  EXPECT_EQ(script_.warnings, Warnings{L"T400732|1|0"});
  EXPECT_EQ(script_.sent.size(), 2u);
}

// A set icon and a set quick slot use the set their key's low byte names
// once every skill of the set is learned; a locked input holds the quick
// slot only.
TEST_F(IconActionTest, SetIconsAndSetQuickSlotsUseTheirSet) {
  icontest::RecordingSkillSetPort sets;
  sets.usableUpTo = 0x1FF;
  FeaturePorts().skillSets = &sets;
  EXPECT_EQ(ActOn(SlotRecord(248, 31)), 0);
  EXPECT_EQ(ActOn(SlotRecord(245, 0x121)), 0);
  EXPECT_EQ(ActOn(SlotRecord(248, 0x200)), 0);
  EXPECT_EQ(sets.calls, (std::vector<std::string>{"check 31 all", "use 31", "check 289 all", "use 33",
                                                  "check 512 all"}));
  sets.calls.clear();
  script_.quickBar.SetSlot(0, {248, 32});
  script_.quickBar.SetSlot(1, {245, 0x122});
  RunScript("QuickInvDoAction(0) QuickInvDoAction(1)");
  EXPECT_EQ(sets.calls, (std::vector<std::string>{"check 32 all", "use 32", "check 290 all", "use 34"}));
  sets.calls.clear();
  script_.inputLocked = true;
  RunScript("QuickInvDoAction(0)");
  EXPECT_TRUE(sets.calls.empty()) << "the input is locked";
  EXPECT_EQ(ActOn(SlotRecord(248, 31)), 0);
  EXPECT_EQ(sets.calls, (std::vector<std::string>{"check 31 all", "use 31"})) << "the icon takes no lock";
  EXPECT_TRUE(script_.chatLog.empty() && script_.sent.empty()) << "a set entry is no item";
}

// The right click on an own bag slot equips its item; with the cursor's
// item onto another slot it is equipped or refused for a shop.
TEST_F(IconActionTest, FastMovesEquipAndChooseTheValueSlots) {
  CItemDef ring;
  ring.SetTypeMask(2);
  ring.SetAbil(5002, 1024);
  script_.itemDefs[800] = &ring;
  script_.itemsAt[SItemPos(2, 7)] = {800, 1};
  script_.itemsAt[SItemPos(4, 7)] = {800, 1};
  struct Case {
    const char* what;
    XUI::tagIconRecord record;
    std::vector<SItemPos> worn;
    RequestBytes sent;
  };
  const Case cases[] = {
      {"slot 10 free", SlotRecord(200, 7), {}, MoveBytes(2, 7, 7, 10)},
      {"slot 10 taken", SlotRecord(200, 7), {SItemPos(7, 10)}, MoveBytes(2, 7, 7, 30)},
      {"both taken", SlotRecord(200, 7), {SItemPos(7, 10), SItemPos(7, 30)}, MoveBytes(2, 7, 7, 10)},
      {"from the cash bag", SlotRecord(200, 7), {SItemPos(7, 10)}, MoveBytes(4, 7, 11, 10)},
      {"the weapon", SlotRecord(200, 4), {}, MoveBytes(1, 4, 7, 3)},
  };
  for (const Case& c : cases) {
    script_.sent.clear();
    UIScriptLayer().invViewGroup = c.what == std::string("from the cash bag") ? 4 : (c.record.key == 4 ? 1 : 2);
    for (const SItemPos& worn : c.worn) script_.itemsAt[worn] = {800, 1};
    slot_->SetIconInfo(c.record);
    RunScript("slot:CursorToIconFast(true)");
    EXPECT_EQ(script_.sent, std::vector<RequestBytes>{c.sent}) << c.what;
    script_.itemsAt.erase(SItemPos(7, 10));
    script_.itemsAt.erase(SItemPos(7, 30));
  }
  script_.sent.clear();
  UIScriptLayer().invViewGroup = 2;
  cursor_->SetCursorState(1);
  RunScript("slot:CursorToIconFast(true)");
  EXPECT_TRUE(script_.sent.empty()) << "a cursor mode";
  cursor_->SetCursorState(0);
  weapon_.SetAbil(571, 1);
  UIScriptLayer().invViewGroup = 1;
  slot_->SetIconInfo(SlotRecord(200, 4));
  RunScript("slot:CursorToIconFast(true)");
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_29"), nullptr) << "the equip question";
  weapon_.SetAbil(571, 0);

  // The carried item: equipped in its slot, not when worn there already,
  // and worn equipment is no sale to a shop.
  cursor_->SetCarriedIcon(SlotRecord(1, 4));
  RunScript("plain:CursorToIconFast(false)");
  cursor_->SetCarriedIcon(SlotRecord(7, 3));
  RunScript("plain:CursorToIconFast(false)");
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{MoveBytes(1, 4, 7, 3)});
  XUI::CXUI_Wnd* shop = Open(L"FRM_SHOP");
  Give("goods", shop->GetControl(L"ICN_GOODS"));
  RunScript("goods:CursorToIconFast(false)");
  Open(L"SFRM_ITEM_PLUS_UPGRADE");
  cursor_->SetCarriedIcon(SlotRecord(1, 4));
  RunScript("plain:CursorToIconFast(false)");
  EXPECT_EQ(script_.warnings, (Warnings{L"T9016|1|0", L"T1208|1|0"}));
  EXPECT_EQ(script_.sent.size(), 1u);
}

// Placing by itself goes on as the icon's use: a custom type that takes the
// item ends the drop.
TEST_F(IconActionTest, AutoPlaceEndsWhenTheIconsUseTookTheItem) {
  custom_.SetAbil(5019, 64);
  slot_->SetIconInfo(SlotRecord(200, 6));
  cursor_->SetCarriedIcon(SlotRecord(7, 3));
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_TRUE(script_.sent.empty());
  custom_.SetAbil(5019, 0);
  EXPECT_TRUE(Is("slot:CursorToIcon(true)"));
  EXPECT_EQ(script_.sent, (std::vector<RequestBytes>{UseBytes(2, 6), MoveBytes(7, 3, 2, 6)}));
}

// A bag item used while a shop window is open is sold, "FRM_SHOP" before
// the stock shop, which pays its goods' stock price; an item carried onto
// the shop is sold too.
TEST_F(IconActionTest, OpenShopsBuyTheBagItemsUsedOrCarriedToThem) {
  QdStore store(2);
  tagTblDefStore goods;
  goods.m20[1] = 600;
  goods.m20[3] = 4;
  ASSERT_EQ(store.AddGoods(goods), 0);
  UIOpenStore::Get().store = [&store] { return &store; };
  potion_.SetRowValues(0, 7);
  potion_.SetAbil(5014, 1);
  Open(L"FRM_SHOP_STOCK");
  EXPECT_EQ(ActOn(SlotRecord(200, 5)), 0);
  XUI::CXUI_Wnd* shop = Open(L"FRM_SHOP");
  EXPECT_EQ(ActOn(SlotRecord(200, 5)), 0);
  cursor_->SetCarriedIcon(SlotRecord(2, 5));
  Give("goods", shop->GetControl(L"ICN_GOODS"));
  RunScript("goods:CursorToIconFast(false)");
  // 14207 of one potion from (2, 5), the stock flag last.
  const RequestBytes tail = {0x02, 0x02, 0x05, 0x58, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  ASSERT_EQ(script_.sent.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const RequestBytes& sent = script_.sent[i];
    ASSERT_EQ(sent.size(), 30u);
    EXPECT_EQ(sent[0], 0x7F);
    EXPECT_EQ(RequestBytes(sent.begin() + 18, sent.end() - 1), tail);
    EXPECT_EQ(sent.back(), i == 0 ? 1 : 0) << i;
  }
}

}  // namespace

namespace {

// A pet's icon (groups 192 and 197 for its kinds 2 and 7) takes the item
// back into the first free slot of the bag kind the item names (19108);
// nothing without room, an item or its definition.
TEST_F(IconActionTest, APetsItemIconTakesTheItemBackIntoTheBag) {
  QdBase_Item pet;
  pet.SetItemNo(900);
  pet.SetCount(1);
  pet.Guid(Kt::GUID::Create());
  script_.itemRecordsAt[SItemPos(7, 26)] = pet;
  QdBase_Item food;
  food.SetItemNo(600);
  food.SetCount(2);
  QdBase_Item collar;
  collar.SetItemNo(500);
  collar.SetCount(1);
  script_.petItemsAt = {{SItemPos(2, 4), food}, {SItemPos(7, 1), collar}};
  potion_.SetAbil(5015, 2);
  weapon_.SetAbil(5015, 1);
  script_.emptySlots = {{2, SItemPos(2, 9)}};
  EXPECT_EQ(ActOn(SlotRecord(192, 4)), 0);
  const RequestBytes back = {0xA4, 0x4A, 0x02, 0x09, 0x02, 0x04, 0x45, 0x23, 0x01, 0x00, 0x01};
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{back});
  Clear();
  EXPECT_EQ(ActOn(SlotRecord(197, 1)), 0);
  EXPECT_TRUE(script_.sent.empty()) << "no room in the equipment bag";
  script_.emptySlots[1] = SItemPos(1, 0);
  EXPECT_EQ(ActOn(SlotRecord(197, 1)), 0);
  EXPECT_EQ(script_.sent, (std::vector<RequestBytes>{{0xA4, 0x4A, 0x01, 0x00, 0x07, 0x01, 0x45, 0x23, 0x01, 0x00, 0x01}}));
  Clear();
  EXPECT_EQ(ActOn(SlotRecord(192, 5)), 0);
  EXPECT_TRUE(script_.sent.empty()) << "no item there";
}

}  // namespace

namespace {

// Using an own trade slot takes its item back, unless the half is ready.
// The sale slots (4, 6) with Shift held ask how many of a stack counted in
// huge amounts; nothing without Shift, a huge stack or an item.
TEST_F(IconActionTest, SaleSlotsSplitHugeStacksWithShiftHeld) {
  icontest::RecordingShopPort shops;
  FeaturePorts().shops = &shops;
  potion_.SetAbil(5014, 100000000);
  weapon_.SetAbil(5014, 1);
  script_.itemsAt[SItemPos(4, 2)] = {600, 7};
  script_.itemsAt[SItemPos(6, 3)] = {500, 1};
  EXPECT_EQ(ActOn(SlotRecord(4, 2)), 0);
  EXPECT_TRUE(shops.calculators.empty()) << "no Shift";
  script_.hasInput = true;
  script_.keys[42] = {true, false};
  EXPECT_EQ(ActOn(SlotRecord(6, 3)), 0);
  EXPECT_EQ(ActOn(SlotRecord(6, 9)), 0);
  EXPECT_TRUE(shops.calculators.empty()) << "a single item, no item";
  EXPECT_EQ(ActOn(SlotRecord(4, 2)), 0);
  ASSERT_EQ(shops.calculators.size(), 1u);
  EXPECT_EQ(shops.calculators[0].mode, 4);
  EXPECT_EQ(shops.calculators[0].amount, 0);
  EXPECT_EQ(shops.calculators[0].itemNo, 600);
  EXPECT_EQ(shops.calculators[0].position, SItemPos(4, 2));
  EXPECT_TRUE(script_.sent.empty());
}

// An effect icon (104) buys the effect its custom data names at the base
// price plus the level price times the player's level (20), up to the
// player's money: 13103 with the number. Free effects, effects kept from
// sale and unknown ones buy nothing.
TEST_F(IconActionTest, EffectIconsBuyTheirEffectUpToThePlayersMoney) {
  UnitEffectDefRows effects;
  effects.Add(801, 1, {{40001, 100}, {40002, 10}});
  effects.Add(802, 1, {{40001, 100}, {40003, 1}});
  effects.Add(803, 1, {});
  effects.Add(804, 1, {{40001, -500}, {40002, 10}});
  CEffectDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr();
  ASSERT_TRUE(defs.Build(effects.rows, effects.abilRows));
  struct Case {
    int32_t effectNo;
    int64_t money;
    bool bought;
  };
  const Case cases[] = {{801, 300, true}, {801, 299, false}, {802, 1000, false}, {803, 1000, false},
                        {804, 1000, false}, {805, 1000, false}, {0, 1000, false}};
  for (const Case& c : cases) {
    Clear();
    player_.SetAbil64(513, c.money, false, false);
    slot_->SetCustomData(&c.effectNo, sizeof c.effectNo);
    EXPECT_EQ(ActOn(SlotRecord(104, 1)), 0);
    const std::vector<RequestBytes> expected =
        c.bought ? std::vector<RequestBytes>{{0x2F, 0x33, 0x21, 0x03, 0x00, 0x00}} : std::vector<RequestBytes>{};
    EXPECT_EQ(script_.sent, expected) << c.effectNo << " with " << c.money;
  }
  defs.Clear();
}

TEST_F(IconActionTest, AnOwnTradeSlotTakesItsItemBack) {
  EXPECT_EQ(ActOn(SlotRecord(108, 3)), 0);
  script_.tradeLocked = true;
  EXPECT_EQ(ActOn(SlotRecord(108, 4)), 0);
  EXPECT_EQ(script_.calls, std::vector<std::string>{"TakeBackTradeItem 3"});
}

}  // namespace
