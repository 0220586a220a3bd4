/*
 * Answers the window script layer from plain fields and records what it asks for, so scripts can
 * run without a game behind them. A test sets fields of script_, runs script text, and then checks
 * the recorded calls, the sent packets or the windows. UIScriptTest owns the double, the text
 * table and the player unit; its SetUp hands out their addresses and its TearDown takes them back.
 * A derived test class that overrides either one must call the base version. Templates must be
 * loaded with LoadLayout before Open can activate them.
 */
#pragma once
// The UI scene with the script system running and the window script layer
// joined to it; the rest of the client stands as a recording double, the
// interface texts as "T<number>", and the log channels of the layer are
// captured.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace uiscripttest {

// The fields are the answers, and tests set them directly. An answer kept in a map is false, 0 or
// null while its key is missing, so a test fills in just what it needs. Actions are written to
// calls as short texts in one common order, or to a list of their own where the exact values
// matter. Pointers put into the fields are not owned and must outlive their use by the layer.
class RecordingUIScriptServices : public QdUIScriptServices {
 public:
  UIOptionAccess* Options() override { return options; }
  void ApplyDisplayConfig() override { calls.push_back("ApplyDisplayConfig"); }
  // The volumes keep their exact float values, unlike the times and scales that are cut to whole
  // numbers in calls.
  void SetBgmVolume(float volume) override { bgmVolumes.push_back(volume); }
  void SetEffectVolume(float volume) override { effectVolumes.push_back(volume); }
  void PopSavedQuestInfoAll() override { calls.push_back("PopSavedQuestInfoAll"); }
  // Lookup leaves value alone when the pair is missing, so an ability that was not set reads as 0.
  int32_t MapAbil(int32_t mapNo, int32_t abil) override {
    int32_t value = 0;
    Lookup(mapAbils, std::make_pair(mapNo, abil), value);
    return value;
  }
  int32_t GroundAttr() override { return groundAttr; }
  int32_t ShineStoneCount() override { return shineStones; }
  // Item 790 reports carriedStones; any other number counts as 0, whatever the test has put into
  // the item maps.
  int32_t InventoryTotalCount(int32_t itemNo) override { return itemNo == 790 ? carriedStones : 0; }
  // When no cool time runs, both output values keep what the caller had in them.
  bool ItemCoolTime(int32_t itemNo, uint32_t& endTime, uint32_t& duration) override {
    std::pair<uint32_t, uint32_t> running;
    if (!Lookup(itemCoolTimes, itemNo, running)) return false;
    endTime = running.first;
    duration = running.second;
    return true;
  }
  bool ResultScreenShowing() override { return resultShowing; }
  // A screen shows by being in the map, whatever its state. State 0 therefore does not tell a
  // hidden screen from one showing with state 0.
  bool ResultScreenShown(UIResultScreen screen) override { return resultScreens.count(screen) != 0; }
  int32_t ResultScreenState(UIResultScreen screen) override {
    const auto found = resultScreens.find(screen);
    return found != resultScreens.end() ? found->second : 0;
  }
  // Also makes the screen count as shown, because the assignment adds a missing entry.
  void SetResultScreenState(UIResultScreen screen, int32_t state) override { resultScreens[screen] = state; }
  // The seconds are cut to a whole number in the record: 2.9 is written as 2.
  void SetResultScreenStateTime(UIResultScreen screen, float seconds) override {
    calls.push_back("StateTime " + std::to_string(static_cast<int>(screen)) + " " +
                    std::to_string(static_cast<int>(seconds)));
  }
  // Records the call and leaves the screen in resultScreens, so it still counts as shown
  // afterwards.
  void FinishResultScreen(UIResultScreen screen) override {
    calls.push_back("Finish " + std::to_string(static_cast<int>(screen)));
  }
  void PlayAwakeFullEffect() override { calls.push_back("PlayAwakeFullEffect"); }
  // The positions are handed over even when the answer is false for a missing inventory.
  bool ItemsNeedingRepair(std::vector<int32_t>& positions) override {
    positions = repairPositions;
    return hasInventory;
  }
  int32_t PlayerBaseClass() override { return baseClass; }
  void RaiseHelpCondition(const std::string& name, int32_t value) override {
    calls.push_back("Help " + name + " " + std::to_string(value));
  }
  // Each flag adds a word: bits 4 with both flags set gives "ShowActorUnitType 4 show set".
  void ShowActorUnitType(int32_t bits, bool show, bool setAbility) override {
    calls.push_back("ShowActorUnitType " + std::to_string(bits) + (show ? " show" : " hide") +
                    (setAbility ? " set" : ""));
  }
  // The first GUID becomes the answer of TradeGuid from here on. The second is not recorded.
  void NewTradeStart(const Kt::GUID& trade, const Kt::GUID&) override {
    calls.push_back("NewTradeStart");
    tradeGuid = trade;
  }
  Kt::GUID TradeGuid() override { return tradeGuid; }
  bool IsTradeLocked() override { return tradeLocked; }
  // The attempt is recorded before it is judged, so a refused position appears in calls too.
  bool PutTradeItem(const SItemPos& position) override {
    calls.push_back("PutTradeItem " + std::to_string(position.x) + "/" + std::to_string(position.y));
    return tradable.count(position) != 0;
  }
  void TakeBackTradeItem(uint32_t index) override { calls.push_back("TakeBackTradeItem " + std::to_string(index)); }
  // The same index can hold different items on the two sides, as each side has its own map.
  bool TradeItem(uint32_t index, bool mine, QdBase_Item& item) override {
    return Lookup(mine ? myTradeItems : otherTradeItems, index, item);
  }
  std::wstring CoupleName() override { return coupleName; }
  // Any class or level other than 3 and 10 gives 0. For that pair, operator[] adds a zero entry
  // for an ability that was not set.
  int32_t ClassDefAbil(int32_t classNo, int32_t level, uint16_t abil) override {
    return classNo == 3 && level == 10 ? classAbils[abil] : 0;
  }
  bool FindInventoryItemInKind(int32_t kind, int32_t itemNo, SItemPos& position) override {
    // Goes through the positions in map order, so among several stacks of the item in that kind
    // the first by position is found. The kind is the position's x.
    for (const auto& [at, held] : itemsAt) {
      if (at.x != kind || held.first != itemNo) continue;
      position = at;
      return true;
    }
    return false;
  }
  bool FindInventoryItem(int32_t itemNo, SItemPos& position) override {
    return Lookup(inventoryItems, itemNo, position);
  }
  // Reads its own map, so an item meant to be found both ways has to be entered in inventoryItems
  // as well.
  bool FindInventoryItemOutsideSafes(int32_t itemNo, SItemPos& position) override {
    return Lookup(itemsOutsideSafes, itemNo, position);
  }
  bool HasInventory() override { return hasInventory; }
  bool DropCursorIcon(XUI::CXUI_Wnd*) override { return dropAccepted; }
  int32_t GuildInventoryView() override { return guildView; }
  bool GuildInventoryItemAt(const SItemPos& position, QdBase_Item& item) override {
    return Lookup(guildItemsAt, position, item);
  }
  bool FirstEmptySlot(int32_t kind, SItemPos& position) override { return Lookup(emptySlots, kind, position); }
  bool InventoryItemAt(const SItemPos& position, QdBase_Item& item) override {
    // A whole record wins over the short entry at the same position.
    if (Lookup(itemRecordsAt, position, item)) return true;
    const auto found = itemsAt.find(position);
    if (found == itemsAt.end()) return false;
    // The short entry sets the number and the count and leaves the caller's other item fields as
    // they were.
    item.SetItemNo(found->second.first);
    item.SetCount(found->second.second);
    return true;
  }
  // The held records whose GUID is the one asked for.
  bool InventoryItemByGuid(const Kt::GUID& guid, QdBase_Item& item, SItemPos& position) override {
    for (const auto& [at, held] : itemRecordsAt) {
      // A null GUID matches nothing, so asking for one does not return a record that has no GUID
      // either.
      if (held.Guid() != guid || guid.IsNull()) continue;
      item = held;
      position = at;
      return true;
    }
    return false;
  }
  bool PetInventoryItemAt(const SItemPos& position, QdBase_Item& item) override {
    return Lookup(petItemsAt, position, item);
  }
  bool CanPlusUpgrade(const QdBase_Item&) override { return plusUpgradable; }
  // Writes down the enchant item and the target's number, then gives the answer the test chose, 0
  // by default.
  int32_t CanUseEnchantItem(int32_t itemNo, const QdBase_Item& target) override {
    calls.push_back("CanUseEnchantItem " + std::to_string(itemNo) + " " + std::to_string(target.ItemNo()));
    return enchantRefusal;
  }
  bool ShowItemToolTip(const SItemPos& position, const POINT2& at) override {
    // A default position shows nothing and leaves no record; any other is recorded without
    // checking that an item lies there.
    if (position == SItemPos()) return false;
    calls.push_back("ItemToolTip " + std::to_string(position.x) + "/" + std::to_string(position.y) + " at " +
                    std::to_string(at.x) + "," + std::to_string(at.y));
    return true;
  }
  void ShowItemNoToolTip(int32_t itemNo, const POINT2& at) override {
    calls.push_back("ItemNoToolTip " + std::to_string(itemNo) + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y));
  }
  IActionActor* PlayerActorInAction() override { return actorInAction; }
  // Falls back to the actor in action, so a test that needs one actor for both questions sets
  // actorInAction alone.
  IActionActor* PlayerActionActor() override { return playerActor != nullptr ? playerActor : actorInAction; }
  IActionActor* PlayerPetActor() override { return petActor; }
  QdTrigger* PlayerTrigger() override { return playerTrigger; }
  int32_t PlayerHeldToolNo() override { return heldToolNo; }
  // The player's position is looked up under the unit's GUID. Without a player the null GUID is
  // used, which finds nothing unless a test has stored it.
  bool PlayerActorPos(NiPoint3& position) override { return Lookup(actorPositions, player != nullptr ? player->GetID() : Kt::GUID(), position); }
  bool WorldActorPos(const Kt::GUID& guid, NiPoint3& position) override { return Lookup(actorPositions, guid, position); }
  bool StartPlayerSkill(int32_t skillNo) override {
    calls.push_back("StartPlayerSkill " + std::to_string(skillNo));
    return true;
  }
  std::vector<int32_t> BagItemNumbers() override { return bagItems; }
  int32_t MissionNo() override { return missionNo; }
  int32_t PartyMemberCount() override { return partyMembers; }
  // The fixed answer 777 lets a test recognise the value further on; the three arguments are
  // checked through calls.
  int32_t DefenceStageCashItem(int32_t missionNo, int32_t partySize, int32_t stageNo) override {
    calls.push_back("DefenceStageCashItem " + std::to_string(missionNo) + " " + std::to_string(partySize) + " " +
                    std::to_string(stageNo));
    return 777;
  }
  // The prefix tells the two forms apart: item 700 at 4,6 gives "ItemTextToolTip 700 at 4,6" as
  // text and "ItemRecordToolTip 700 at 4,6" otherwise.
  void ShowItemRecordToolTip(const QdBase_Item& item, const POINT2& at, bool asText) override {
    calls.push_back(std::string(asText ? "ItemTextToolTip " : "ItemRecordToolTip ") + std::to_string(item.ItemNo()) +
                    " at " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  // The flag words stand between the item number and the place, "viewed" before "compare", and a
  // flag that is false leaves no gap.
  void ShowComparedItemToolTip(const QdBase_Item& item, const POINT2& at, bool viewed, bool compare) override {
    calls.push_back("ComparedItemToolTip " + std::to_string(item.ItemNo()) + (viewed ? " viewed" : "") +
                    (compare ? " compare" : "") + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  void ShowShopItemToolTip(const QdBase_Item& item, const ToolTipSource& source, const POINT2& at) override {
    // The use time comes from the item's enchant record while the prices come from the source, so
    // one line shows whether both were filled in correctly.
    const SEnchantInfo& enchant = item.EnchantInfo();
    calls.push_back("ShopItemToolTip " + std::to_string(item.ItemNo()) + " time " +
                    std::to_string(enchant.GetUseTimeUnit()) + "/" + std::to_string(enchant.GetUseTimePeriod()) +
                    " source " + std::to_string(source.kind) + "/" + std::to_string(source.itemNo) + "/" +
                    std::to_string(source.moneyPrice) + "/" + std::to_string(source.stockPrice) + "/" +
                    std::to_string(source.secondPrice) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  void ShowSkillIconToolTip(int32_t skillNo, bool quickSlot, const POINT2& at) override {
    calls.push_back("SkillIconToolTip " + std::to_string(skillNo) + (quickSlot ? " quick" : "") + " at " +
                    std::to_string(at.x) + "," + std::to_string(at.y));
  }
  void ShowEffectSkillToolTip(int32_t effectNo, const POINT2& at) override {
    calls.push_back("EffectSkillToolTip " + std::to_string(effectNo) + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y));
  }
  void ShowSkillNoToolTip(int32_t skillNo, const POINT2& at) override {
    calls.push_back("SkillNoToolTip " + std::to_string(skillNo) + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y));
  }
  // The two ways to name a pet skill get different prefixes, so a call with the wrong flag does
  // not pass as the other.
  void ShowPetSkillToolTip(int32_t skillNo, bool byKeyNode, const POINT2& at) override {
    calls.push_back(std::string(byKeyNode ? "PetSkillNodeToolTip " : "PetSkillToolTip ") + std::to_string(skillNo) +
                    " at " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  void ShowJobSkillToolTip(int32_t skillNo, const POINT2& at) override {
    calls.push_back("JobSkillToolTip " + std::to_string(skillNo) + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y));
  }
  void ShowSkillNodeToolTip(int32_t skillNo, const POINT2& at) override {
    calls.push_back("SkillNodeToolTip " + std::to_string(skillNo) + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y));
  }
  std::unique_ptr<UIDungeonTrigger> DungeonTrigger(const lwTrigger&) override {
    // The factory runs for each request, and the caller owns the portal it gets. The trigger
    // itself is not looked at, and an empty factory gives null.
    return dungeonTrigger != nullptr ? dungeonTrigger() : nullptr;
  }
  // One more than the monster's number, so a test notices when the number is used in place of the
  // resource: monster 41 gives 42.
  int32_t MonsterIconResource(int32_t monsterNo) override { return monsterNo + 1; }
  // The channel is recorded; the list gets no row from this double.
  void AddConstellationPartyItem(XUI::CXUI_List*, uint16_t channel, const SDungeonPartyInfo&) override {
    calls.push_back("AddConstellationPartyItem " + std::to_string(channel));
  }
  int32_t QuestState(int32_t questNo) override {
    int32_t state = 0;
    Lookup(questStates, questNo, state);
    return state;
  }
  bool PlayerActorPosition(IActionActor*, NiPoint3& position) override {
    // The position is written even when the answer is false. CanPlayEmotion hands out the same
    // field.
    position = actorPosition;
    return actorIsPlayer;
  }
  bool ResourcePath(int32_t resNo, std::wstring& path) override { return Lookup(resourcePaths, resNo, path); }
  bool ResourceRow(int32_t resNo, tagTblDefRes& row) override { return Lookup(resourceRows, resNo, row); }
  std::wstring ItemName(int32_t itemNo) override { return L"Item" + std::to_wstring(itemNo); }
  // The prefix differs from that of ItemName: item 700 is "Named700" here and "Item700" there, so
  // a test sees which of the two was asked. An unnamed item leaves name unchanged.
  bool MakeItemName(int32_t itemNo, const SEnchantInfo&, std::wstring& name) override {
    if (unnamedItems.count(itemNo) != 0) return false;
    name = L"Named" + std::to_wstring(itemNo);
    return true;
  }
  uint32_t ServerElapsedTime32() override { return serverTime32; }
  void AddChatLog(const std::wstring& text, int32_t mode) override {
    // Text and mode share one entry, so "hi" in mode 3 is stored as "hi|3".
    chatLog.push_back(text + L"|" + std::to_wstring(mode));
  }
  bool MapInfo(int32_t mapNo, UIMapInfo& info) override { return Lookup(mapInfos, mapNo, info); }
  int32_t WorldMapNo() override { return worldMapNo; }
  bool WorldHasMiniMapImage() override { return worldMiniMapImage; }
  bool CurrentMiniMapHeight(int32_t& height) override {
    // The height is given even without a world; the answer tells whether it counts.
    height = miniMapHeight;
    return hasWorld;
  }
  int32_t PvPGameMode() override { return pvpMode; }
  void SetInfoMapNo(int32_t mapNo) override { calls.push_back("SetInfoMapNo " + std::to_string(mapNo)); }
  // The wide ID is copied character by character into a narrow string, which is fit for the plain
  // ASCII IDs of the layouts.
  void MarkBigMapOpened(XUI::CXUI_Wnd& bigMap) override { calls.push_back("MarkBigMapOpened " + std::string(bigMap.ID().begin(), bigMap.ID().end())); }
  std::wstring MiniMapPath(const std::wstring& keyName) override { return L"minimap/" + keyName + L".dds"; }
  // One name is known, and the others give 0.
  int32_t MapNoFromNpcName(const std::wstring& name) override { return name == L"Rolf" ? 9010100 : 0; }
  bool IsOpenGround(int32_t mapNo) override { return mapNo == 100; }
  bool EventScriptBlocking() override { return eventBlocking; }
  void SetGemStoreNpc(const Kt::GUID&, bool defence) override {
    calls.push_back(std::string("SetGemStoreNpc") + (defence ? " defence" : ""));
  }
  int32_t GemStoreType() override { return gemStoreType; }
  // Both the NPC and the menu must match. As defGemNpc starts as a default GUID, a test that wants
  // a definite NPC sets it first.
  bool DefGemStoreHasMenu(const Kt::GUID& npc, int32_t menu) override { return npc == defGemNpc && menu == 4; }
  void ClearGemStore() override { calls.push_back("ClearGemStore"); }
  void DrawGemStoreIconImage(XUI::CXUI_Wnd* icon) override {
    calls.push_back(std::string("DrawGemStoreIconImage") + (icon != nullptr ? " icon" : ""));
  }
  void DrawGemStoreIconTooltip(XUI::CXUI_Wnd* icon) override {
    calls.push_back(std::string("DrawGemStoreIconTooltip") + (icon != nullptr ? " icon" : ""));
  }
  bool SendGemTrade(bool tree) override {
    calls.push_back(tree ? "SendGemTrade tree" : "SendGemTrade");
    // The flag doubles as the answer, so a trade from the tree succeeds and a plain one is
    // refused; both are recorded.
    return tree;
  }
  int32_t GemStoreTitleMenu() override { return 12; }
  void SelectGemStoreEntry(int32_t index, int32_t slot) override {
    calls.push_back("SelectGemStoreEntry " + std::to_string(index) + " " + std::to_string(slot));
  }
  void DeselectGemStoreEntry() override { calls.push_back("DeselectGemStoreEntry"); }
  // Leaves no entry in calls; a test sees the change through gemStoreType.
  void SetGemStoreType(int32_t type) override { gemStoreType = type; }
  bool QuickSlotPage(int32_t& page) override {
    page = quickSlotPage;
    return hasQuickSlots;
  }
  bool TurnQuickSlotPage(bool up, int32_t& page) override {
    if (!hasQuickSlots) return false;
    // The test sets the page in quickSlotPage, so the bar is brought to that page before it turns.
    // The new page then goes back into the field and to the caller, which keeps the two in step.
    quickBar.SetPage(quickSlotPage);
    quickSlotPage = page = up ? quickBar.NextPage() : quickBar.PrevPage();
    return true;
  }
  bool QuickSlotNumber(int32_t position, int32_t& number) override { return Lookup(quickSlots, position, number); }
  bool QuickSlotEntry(int32_t position, uint32_t& slot, QdQuickInventory::SlotInfo& entry) override {
    // The slot depends on the bar's current page, which TurnQuickSlotPage sets.
    slot = quickBar.GetSlotIndex(static_cast<uint32_t>(position));
    // A negative position fails here before GetSlot is asked.
    return position >= 0 && quickBar.GetSlot(slot, entry) == Kt::S_OK;
  }
  bool InventorySlotCount(int32_t kind, int32_t& slots) override { return Lookup(slotCounts, kind, slots); }
  bool InventoryPageUsable(int32_t kind) override { return usablePages.count(kind) != 0; }
  // extendable takes the pair's first number and mark its second; neither is touched for a kind
  // without an entry.
  bool InventoryExtension(int32_t kind, int32_t& extendable, int32_t& mark) override {
    std::pair<int32_t, int32_t> found;
    if (!Lookup(extensions, kind, found)) return false;
    extendable = found.first;
    mark = found.second;
    return true;
  }
  bool InventoryRemainingSeconds(int32_t kind, int64_t& seconds) override {
    return Lookup(rentalSeconds, kind, seconds);
  }
  void SetGuildInventoryView(int32_t kind) override { calls.push_back("GuildInventoryView " + std::to_string(kind)); }
  bool GuildInventorySlots(int32_t page, int32_t& slots) override { return Lookup(guildSlots, page, slots); }
  // An unknown type gives an empty map, and the caller gets a copy it may change.
  std::map<int32_t, int32_t> ItemsOfCustomType(int32_t customType) override {
    std::map<int32_t, int32_t> items;
    Lookup(customTypeItems, customType, items);
    return items;
  }
  void CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& items, int32_t value,
                                  const std::map<std::string, int32_t>& numbers,
                                  const std::map<std::string, std::wstring>&) override {
    std::string call = "Selector " + std::to_string(value);
    // Items and numbers come out in key order whatever order they were added in: value 5 with two
    // of item 700 and count 1 gives "Selector 5 700x2 count=1". The wide texts are left out.
    for (const auto& item : items) call += " " + std::to_string(item.first) + "x" + std::to_string(item.second);
    for (const auto& number : numbers) call += " " + number.first + "=" + std::to_string(number.second);
    calls.push_back(call);
  }
  void SetUpAdditionalBag(XUI::CXUI_Wnd*) override { calls.push_back("SetUpAdditionalBag"); }
  bool IsPlayingMovie() override { return moviePlaying; }
  bool PlayMovie(const std::string& id) override {
    calls.push_back("PlayMovie " + id);
    // One movie can be played. Other names are refused, though the attempt stays in calls.
    return id == "intro";
  }
  bool TextureSize(const std::string& path, POINT2& size) override {
    // The size is written for any path, so a caller has to look at the answer to tell a missing
    // texture.
    size = POINT2(64, 32);
    return path == "ui/a.dds";
  }
  void AddScreenBreak(float x, float y) override {
    // The fractions are written as whole hundredths, cut off after scaling: 0.25 becomes 25.
    calls.push_back("AddScreenBreak " + std::to_string(static_cast<int>(x * 100)) + " " +
                    std::to_string(static_cast<int>(y * 100)));
  }
  std::wstring SystemEmoticonFont(int32_t index) override { return L"{F=" + std::to_wstring(index) + L"/}"; }
  void ReloadBasicCombo() override { calls.push_back("ReloadBasicCombo"); }
  bool ReviveForMoney(int32_t kind) override {
    calls.push_back("ReviveForMoney " + std::to_string(kind));
    // Kind 3 succeeds and the others are refused, so both paths can be tested without a field to
    // set.
    return kind == 3;
  }
  bool IsClassPromotionAction() override { return promotion; }
  bool IsPlayerPlayTime() override { return playTime; }
  void CloseToolTips() override { calls.push_back("CloseToolTips"); }
  bool HomeHouseItem(int32_t& itemNo) override {
    // House item 0 means there is none, and the answer is then false.
    itemNo = houseItem;
    return houseItem != 0;
  }
  bool CurrentHome(bool& own) override {
    // Another's home answers true with own false; no home answers false, also with own false.
    own = home == kOwnHome;
    return home != kNoHome;
  }
  bool CanMoveSuperGroundFloor(int32_t delta) override {
    // The step is recorded whether or not the move is then allowed.
    floorMoves.push_back(delta);
    return floorMoveAllowed;
  }
  bool AppTime(float& seconds) override {
    seconds = appTime;
    return hasApplication;
  }
  bool WorldTime(float& seconds) override {
    seconds = worldTime;
    return hasWorld;
  }
  void PostQuit() override { ++quits; }
  bool OpenWebAddress(const std::wstring& address) override {
    // The address is kept even when the opener refuses it.
    opened.push_back(address);
    return openerTakes;
  }
  std::wstring PassportAddress() override { return passport; }
  bool IsAutoLogin() override { return autoLogin; }
  bool TestPacketsAllowed() override { return testPackets; }
  void AddReceivedPacket(const Kt::Stream& packet) override { received.push_back(packet.Data()); }
  bool SendPacket(const Kt::Stream& packet) override {
    // A refused packet is not added to sent, so sent holds just the packets the network took.
    if (refuseSends) return false;
    sent.push_back(packet.Data());
    return true;
  }
  void ConfirmHeldTrigger() override { ++heldTriggerConfirms; }
  int64_t GameSeconds() override { return gameSeconds; }
  uint16_t ConnectedChannel() override { return channel; }
  bool KeySetting(int32_t uKey, std::wstring& text) override {
    const auto found = keySettings.find(uKey);
    if (found == keySettings.end()) return false;
    text = found->second;
    return true;
  }
  bool VisibleClassNo() override { return visibleClassNo; }
  POINT2 BackBufferSize() override { return backBuffer; }

  CUnit* PlayerUnit() override { return player; }
  bool IsInputLocked() override { return inputLocked; }
  bool PlayerMemberGuid(Kt::GUID& guid) override {
    guid = memberGuid;
    return hasMemberRecord;
  }
  CUnit* PetUnit() override { return pet; }
  bool PetHasMana() override { return petHasMana; }
  CUnit* PetPilotUnit() override { return petPilot; }
  // A pilot may be entered with a null unit. The answer is then true with no unit, unlike a pilot
  // that is unknown.
  bool FindPilot(const Kt::GUID& guid, CUnit*& unit) override {
    const auto found = pilots.find(guid);
    unit = found != pilots.end() ? found->second : nullptr;
    return found != pilots.end();
  }
  bool PilotName(const Kt::GUID& guid, std::wstring& name) override { return Lookup(pilotNames, guid, name); }
  bool PartyMemberName(const Kt::GUID& guid, std::wstring& name) override { return Lookup(partyNames, guid, name); }
  // Without a player the flag is neither stored nor read, and the caller's value stays.
  bool SetPlayerMacroCheckFlag(uint8_t flag) override {
    if (player == nullptr) return false;
    macroCheckFlag = flag;
    return true;
  }
  bool PlayerMacroCheckFlag(uint8_t& flag) override {
    if (player == nullptr) return false;
    flag = macroCheckFlag;
    return true;
  }
  bool CanPlayEmotion(int32_t emotion, NiPoint3& position) override {
    position = actorPosition;
    return emotions.count(emotion) != 0;
  }
  // The GUID is not looked at: the test's owner projection answers for any unit.
  UIScreenPoint OwnerScreenPoint(const Kt::GUID&, float& x, float& y) override { return Project(owner, x, y); }
  bool HasMap() override { return hasMap; }
  UIScreenPoint MapNodeScreenPoint(const std::string& node, float& x, float& y) override {
    // The name is recorded before the fixed projection answers. Map and actor nodes share this
    // list, so their order to each other can be checked.
    nodes.push_back(node);
    return Project(mapNode, x, y);
  }
  UIScreenPoint MyActorNodeScreenPoint(const std::string& node, float& x, float& y) override {
    nodes.push_back(node);
    return Project(actorNode, x, y);
  }
  void ShowWorldNpcList(XUI::CXUI_Wnd* window) override { npcLists.push_back(window); }

  int64_t ClassExperience(int32_t classNo, int32_t level) override {
    const auto found = classExperience.find({classNo, level});
    return found != classExperience.end() ? found->second : 0;
  }
  int32_t ClassLevelCap() override { return levelCap; }
  // Gives out the test's own pointer, so the definition has to live as long as the layer may use
  // it.
  const QdClassPetDef* PetClassDef(int32_t classNo, int32_t level) override {
    const auto found = petClassDefs.find({classNo, level});
    return found != petClassDefs.end() ? found->second : nullptr;
  }
  int32_t PetClassMaxLevel(int32_t) override { return petMaxLevel; }
  bool MapNameNo(int32_t mapNo, int32_t& nameNo) override { return Lookup(mapNames, mapNo, nameNo); }
  const CAbilObject* ItemDef(int32_t itemNo) override {
    const auto found = itemDefs.find(itemNo);
    return found != itemDefs.end() ? found->second : nullptr;
  }
  const CAbilObject* SkillDef(int32_t skillNo) override {
    const auto found = skillDefs.find(skillNo);
    return found != skillDefs.end() ? found->second : nullptr;
  }
  bool JobSkillType(int32_t skillNo, int32_t& type) override { return Lookup(jobSkillTypes, skillNo, type); }
  int32_t JobSkillSourceKind(int32_t sourceNo) override {
    int32_t kind = 0;
    Lookup(sourceKinds, sourceNo, kind);
    return kind;
  }
  // The map number is ignored, so the same sets answer for every map.
  std::vector<std::vector<int32_t>> MapMonsterSets(int32_t) override { return monsterSets; }
  const CAbilObject* MonsterDef(int32_t monsterNo) override {
    const auto found = monsterDefs.find(monsterNo);
    return found != monsterDefs.end() ? found->second : nullptr;
  }
  void ShowSimpleItemToolTip(int32_t itemNo, const POINT2& at) override {
    calls.push_back("SimpleItemToolTip " + std::to_string(itemNo) + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y));
  }

  bool IsJobSkill(int32_t skillNo) override { return jobSkills.count(skillNo) != 0; }
  int32_t JobSkillExperience(int32_t skillNo) override {
    const auto found = jobSkills.find(skillNo);
    return found != jobSkills.end() ? found->second : 0;
  }
  std::vector<UIJobSkillUnlock> JobSkillUnlocks(int32_t) override { return unlocks; }
  bool ShowJobSkillUnlockNotice(const std::vector<UIJobSkillUnlock>& shown) override {
    unlockNotices.push_back(shown);
    // An empty list is recorded too, but counts as no notice shown.
    return !shown.empty();
  }

  std::wstring NextTypingHistory(bool older) override {
    historySteps.push_back(older);
    // The same line answers each step in either direction; the direction is seen in historySteps.
    return history;
  }
  void ResetTypingHistory() override { ++historyResets; }
  bool ChatLayoutHeld() override { return chatHeld; }
  bool NativeChatWindowExists() override { return nativeChat; }
  int32_t ChatPreset() override { return chatPreset; }
  void SaveChatPositions(const POINT3INT& chat, const POINT3INT& system) override {
    calls.push_back("SaveChatPositions " + std::to_string(chat.x) + "," + std::to_string(chat.y) + " " +
                    std::to_string(system.x) + "," + std::to_string(system.y));
  }
  void ReadChatOutSize() override { calls.push_back("ReadChatOutSize"); }
  void PlaceSysChat(const POINT2& point) override {
    calls.push_back("PlaceSysChat " + std::to_string(point.x) + "," + std::to_string(point.y));
  }
  void SetChatFilter(int32_t filter) override { calls.push_back("SetChatFilter " + std::to_string(filter)); }
  UIRect DefaultChatRect() override { return chatRect; }
  void LayOutChat(const POINT2& point, int32_t width, int32_t height, bool keep) override {
    calls.push_back("LayOutChat " + std::to_string(point.x) + " " + std::to_string(point.y) + " " +
                    std::to_string(width) + " " + std::to_string(height) + (keep ? " keep" : ""));
  }
  int32_t BadWordFilterType() override { return badWordType; }
  void SetBadWordFilterType(int32_t type) override { badWordType = type; }
  int32_t BlockNickFilterType() override { return blockNickType; }
  void SetBlockNickFilterType(int32_t type) override { blockNickType = type; }
  void AddWarnData(const std::wstring& text, int32_t level, int32_t flag) override {
    warnings.push_back(text + L"|" + std::to_wstring(level) + L"|" + std::to_wstring(flag));
  }
  int64_t GuildMoney() override { return guildMoney; }
  std::wstring CoinMoneyText(int64_t money) override { return L"coins " + std::to_wstring(money); }

  // A single pair, 1 and 2 in that order, counts as an item tree.
  bool IsGemStoreItemTree(int32_t first, int32_t second) override { return first == 1 && second == 2; }
  void ItemTreeClear() override { calls.push_back("ItemTreeClear"); }
  void SetGemStoreItemTree(int32_t first, int32_t second) override {
    calls.push_back("SetGemStoreItemTree " + std::to_string(first) + " " + std::to_string(second));
  }
  void TurnGemStorePage(UIGemStorePage page, XUI::CXUI_Wnd* button) override {
    // The page is written as its enum number, and "button" is added when a window came along.
    calls.push_back("GemStorePage " + std::to_string(static_cast<int>(page)) + (button != nullptr ? " button" : ""));
  }
  void StopMissionResult() override { calls.push_back("StopMissionResult"); }
  void StopMissionRoulettes() override { calls.push_back("StopMissionRoulettes"); }
  void SetCharInfoToUI(XUI::CXUI_Wnd* window, const Kt::GUID&) override {
    // A null window leaves the trailing space: the entry is then "SetCharInfoToUI " and must be
    // compared that way.
    calls.push_back("SetCharInfoToUI " +
                    (window != nullptr ? std::string(window->ID().begin(), window->ID().end()) : ""));
  }
  void SetCharAbilInfo(XUI::CXUI_Wnd*) override { calls.push_back("SetCharAbilInfo"); }
  void ResetActorView(const std::string& view) override { calls.push_back("ResetActorView " + view); }
  void ShowUnitInActorView(const std::string& view, const Kt::GUID& unit) override {
    calls.push_back("ShowUnitInActorView " + view);
    // Pet views write the same field, so it holds the GUID of the latest call of either sort.
    viewedGuid = unit;
  }
  void ShowPetInActorView(const std::string& view, const Kt::GUID& pet) override {
    calls.push_back("ShowPetInActorView " + view);
    viewedGuid = pet;
  }
  const QdInventory* MyPetInventory() override { return petInventory; }
  void SetUpSafeView(XUI::CXUI_Wnd*, int32_t kind) override {
    calls.push_back("SetUpSafeView " + std::to_string(kind));
  }

  bool MoveState(XUI::CXUI_Wnd* window, UIMoveState& state) override { return Lookup(moveStates, window, state); }
  bool SetMoveState(XUI::CXUI_Wnd* window, const UIMoveState& state) override {
    // Any window is taken, and MoveState finds it from then on.
    moveStates[window] = state;
    return true;
  }
  // The answer says whether the window types at all, while finished says whether it is done.
  // finished stays untouched for other windows.
  bool IsTypist(XUI::CXUI_Wnd* window, bool& finished) override { return Lookup(typists, window, finished); }
  bool SkipTyping(XUI::CXUI_Wnd* window) override {
    if (typists.count(window) == 0) return false;
    // Skipping marks the typist finished, so a following IsTypist shows the effect without any
    // time passing.
    typists[window] = true;
    return true;
  }
  bool IsRoulette(XUI::CXUI_Wnd* window, bool& hasResult) override { return Lookup(roulettes, window, hasResult); }
  void ClearRoulette(XUI::CXUI_Wnd*) override { calls.push_back("ClearRoulette"); }
  void SetRouletteSpinTime(XUI::CXUI_Wnd*, float seconds) override {
    // Tenths of a second, cut to a whole number: 2.5 becomes 25.
    calls.push_back("SetRouletteSpinTime " + std::to_string(static_cast<int>(seconds * 10)));
  }
  bool RelocateSnappedChildren(XUI::CXUI_Wnd*) override {
    calls.push_back("RelocateSnappedChildren");
    return true;
  }
  bool ItemIconImage(int32_t itemNo, XUI::ResourceHandle& image, XUI::SUVInfo& cells) override {
    const auto found = icons.find(itemNo);
    if (found == icons.end()) return false;
    image = found->second.first;
    cells = found->second.second;
    return true;
  }
  bool KeyboardState(int32_t key, bool& down, bool& wasDown) override {
    // Without an input device both outputs stay as they were. With one, a key that was not set
    // reads as up both now and before.
    if (!hasInput) return false;
    const auto found = keys.find(key);
    down = found != keys.end() && found->second.first;
    wasDown = found != keys.end() && found->second.second;
    return true;
  }
  int32_t BoundKey(int32_t action) override {
    // An action without a binding gives key 0.
    int32_t key = 0;
    Lookup(boundKeys, action, key);
    return key;
  }
  void ReleaseAllKeys() override { calls.push_back("ReleaseAllKeys"); }
  void RecordSnapGroup(int32_t group) override { calls.push_back("RecordSnapGroup " + std::to_string(group)); }
  void ReleaseMapWindows() override { calls.push_back("ReleaseMapWindows"); }
  bool DrawPilotActor(const Kt::GUID& pilot, XUI::CXUI_Wnd* window) override {
    // The pilot is named by the last byte of its GUID, so test GUIDs should differ there: one
    // ending in 0F is written as 15. The window's ID follows, with its space, when there is a
    // window.
    calls.push_back("DrawPilotActor " + std::to_string(pilot.Data4[7]) +
                    (window != nullptr ? " " + std::string(window->ID().begin(), window->ID().end()) : ""));
    return true;
  }
  void DrawPostAttachmentIcon(XUI::CXUI_Wnd* icon) override {
    calls.push_back("DrawPostAttachmentIcon" +
                    (icon != nullptr ? " " + std::string(icon->ID().begin(), icon->ID().end()) : ""));
  }
  float WorldMapImageAlpha(const std::string& path, const POINT2& point) override {
    calls.push_back("WorldMapImageAlpha " + path + " " + std::to_string(point.x) + "," + std::to_string(point.y));
    // The same alpha answers for any picture and point, while the point asked for is checked
    // through calls.
    return 0.5f;
  }
  bool ChangeParticleTexture(const std::string& particle, float scale, const std::string& object, int32_t child,
                             const std::string& texture) override {
    // The scale is written in tenths, so 1.5 appears as 15.
    calls.push_back("ChangeParticleTexture " + particle + " " + std::to_string(static_cast<int>(scale * 10)) + " " +
                    object + " " + std::to_string(child) + " " + texture);
    return true;
  }
  QdAction* ReserveSummonerAction(const std::string& name) override {
    calls.push_back("ReserveSummonerAction " + name);
    // Null unless the test provides an action, so the layer also meets the case of no action
    // reserved.
    return summonerAction;
  }
  void FillSummonerTargets(QdActionTargetList&) override { calls.push_back("FillSummonerTargets"); }
  void PlaceSummonerMenu() override { calls.push_back("PlaceSummonerMenu"); }
  UIModelView* FindUIModel(const std::string& name) override {
    const auto found = views.find(name);
    return found != views.end() ? found->second : nullptr;
  }

  UIOptionAccess* options = nullptr;
  // The key is the map number and then the ability number.
  std::map<std::pair<int32_t, int32_t>, int32_t> mapAbils;
  int32_t groundAttr = 0;
  int32_t shineStones = -1;
  // The count reported for item 790, apart from shineStones and from any item map.
  int32_t carriedStones = 0;
  bool resultShowing = false;
  // The result screens showing, with their states.
  std::map<UIResultScreen, int32_t> resultScreens;
  std::map<int32_t, int32_t> questStates;
  bool actorIsPlayer = false;
  bool dropAccepted = true;
  // Inventory position -> item number and count.
  std::map<SItemPos, std::pair<int32_t, uint16_t>> itemsAt;
  // Whole item records, looked up before itemsAt.
  std::map<SItemPos, QdBase_Item> itemRecordsAt;
  std::map<SItemPos, QdBase_Item> petItemsAt;
  bool plusUpgradable = true;
  int32_t enchantRefusal = 0;
  QdAction* summonerAction = nullptr;
  // Makes the portal behind every script trigger; none when empty.
  std::function<std::unique_ptr<UIDungeonTrigger>()> dungeonTrigger;
  IActionActor* actorInAction = nullptr;
  // The player's actor without an action; unset, the actor in action is it.
  IActionActor* playerActor = nullptr;
  QdTrigger* playerTrigger = nullptr;
  int32_t heldToolNo = 0;
  // The positions of the world's actors by GUID, the player's under its
  // unit's GUID.
  std::map<Kt::GUID, NiPoint3> actorPositions;
  IActionActor* petActor = nullptr;
  std::vector<int32_t> bagItems;
  int32_t missionNo = 0;
  int32_t partyMembers = 0;
  std::map<int32_t, std::wstring> resourcePaths;
  std::map<int32_t, tagTblDefRes> resourceRows;
  std::vector<int32_t> repairPositions;
  // Starts false, so a test about items has to turn it on. It does not affect the item maps, which
  // answer without it.
  bool hasInventory = false;
  bool inputLocked = false;
  std::map<int32_t, int32_t> slotCounts;
  std::set<int32_t> usablePages;
  // Inventory kind -> (room left to extend by, extension mark).
  std::map<int32_t, std::pair<int32_t, int32_t>> extensions;
  int32_t baseClass = 0;
  Kt::GUID tradeGuid;
  bool tradeLocked = false;
  std::set<SItemPos> tradable;
  // Keyed by the index of the trade slot.
  std::map<uint32_t, QdBase_Item> myTradeItems;
  std::map<uint32_t, QdBase_Item> otherTradeItems;
  std::map<int32_t, UIMapInfo> mapInfos;
  int32_t worldMapNo = 0;
  int32_t miniMapHeight = 0;
  bool worldMiniMapImage = false;
  int32_t pvpMode = 0;
  bool eventBlocking = false;
  int32_t gemStoreType = -1;
  Kt::GUID defGemNpc;
  bool hasQuickSlots = true;
  int32_t quickSlotPage = 0;
  std::map<int32_t, int32_t> quickSlots;
  // Holds the entries QuickSlotEntry reads. The numbers in quickSlots are separate, and setting
  // one does not fill the other.
  QdQuickInventory quickBar;
  // The first empty slot of each kind.
  std::map<int32_t, SItemPos> emptySlots;
  int32_t guildView = 0;
  std::map<SItemPos, QdBase_Item> guildItemsAt;
  std::map<int32_t, int64_t> rentalSeconds;
  std::map<int32_t, int32_t> guildSlots;
  // Custom type -> item number -> count.
  std::map<int32_t, std::map<int32_t, int32_t>> customTypeItems;
  bool moviePlaying = false;
  bool promotion = false;
  bool playTime = false;
  int32_t houseItem = 0;
  // Starts with no home, for which CurrentHome answers false.
  enum { kNoHome, kOwnHome, kOthersHome } home = kNoHome;
  std::vector<int32_t> floorMoves;
  bool floorMoveAllowed = true;
  // Class 3 at level 10.
  std::map<uint16_t, int32_t> classAbils;
  // Items MakeItemName gives no name.
  std::set<int32_t> unnamedItems;
  std::map<int32_t, SItemPos> inventoryItems;
  // The same, leaving the safes out.
  std::map<int32_t, SItemPos> itemsOutsideSafes;
  // End and length of the item's running cool time.
  std::map<int32_t, std::pair<uint32_t, uint32_t>> itemCoolTimes;
  uint32_t serverTime32 = 0;
  std::vector<std::wstring> chatLog;
  std::wstring coupleName;
  std::vector<float> bgmVolumes;
  std::vector<float> effectVolumes;
  bool hasApplication = true;
  float appTime = 0.0f;
  // Turning this off makes both WorldTime and CurrentMiniMapHeight answer false.
  bool hasWorld = true;
  float worldTime = 0.0f;
  int quits = 0;
  std::vector<std::wstring> opened;
  bool openerTakes = true;
  std::wstring passport;
  bool autoLogin = false;
  bool testPackets = false;
  std::vector<std::vector<uint8_t>> received;
  // The raw bytes of each accepted packet, in sending order, so a test can compare a packet field
  // by field.
  std::vector<std::vector<uint8_t>> sent;
  // The network takes no packet (a lost connection, a channel change).
  bool refuseSends = false;
  int32_t heldTriggerConfirms = 0;
  int64_t gameSeconds = 0;
  uint16_t channel = 0;
  std::map<int32_t, std::wstring> keySettings;
  bool visibleClassNo = false;
  POINT2 backBuffer{800, 600};
  // Null in a bare double; UIScriptTest::SetUp points it at its own unit. Setting it back to null
  // tests the layer without a player.
  CUnit* player = nullptr;
  Kt::GUID memberGuid;
  bool hasMemberRecord = false;
  CUnit* pet = nullptr;
  bool petHasMana = false;
  CUnit* petPilot = nullptr;
  std::map<Kt::GUID, CUnit*> pilots;
  const QdInventory* petInventory = nullptr;
  // The unit or pet an actor view was last asked to show.
  Kt::GUID viewedGuid;
  std::map<Kt::GUID, std::wstring> pilotNames;
  std::map<Kt::GUID, std::wstring> partyNames;
  uint8_t macroCheckFlag = 0;
  std::set<int32_t> emotions;
  NiPoint3 actorPosition;
  // Where a projection lands: the answer and the viewport fractions.
  struct Projection {
    UIScreenPoint where = UIScreenPoint::Missing;
    float x = 0.0f;
    float y = 0.0f;
  };
  // All three start as Missing, so a test sets where before it expects a position to be used.
  Projection owner, mapNode, actorNode;
  bool hasMap = false;
  std::vector<std::string> nodes;
  std::vector<XUI::CXUI_Wnd*> npcLists;
  std::map<std::pair<int32_t, int32_t>, int64_t> classExperience;
  int32_t levelCap = 0;
  std::map<std::pair<int32_t, int32_t>, const QdClassPetDef*> petClassDefs;
  int32_t petMaxLevel = 0;
  std::map<int32_t, int32_t> mapNames;
  // The definitions are borrowed. A number without an entry gives null.
  std::map<int32_t, const CAbilObject*> itemDefs;
  std::map<int32_t, const CAbilObject*> skillDefs;
  std::map<int32_t, int32_t> jobSkillTypes;
  std::map<int32_t, int32_t> sourceKinds;
  std::vector<std::vector<int32_t>> monsterSets;
  std::map<int32_t, const CAbilObject*> monsterDefs;
  std::map<int32_t, int32_t> jobSkills;
  std::vector<UIJobSkillUnlock> unlocks;
  std::vector<std::vector<UIJobSkillUnlock>> unlockNotices;
  std::wstring history;
  std::vector<bool> historySteps;
  int historyResets = 0;
  bool chatHeld = false;
  bool nativeChat = false;
  int32_t chatPreset = 0;
  UIRect chatRect;
  int32_t badWordType = 0;
  int32_t blockNickType = 0;
  std::vector<std::wstring> warnings;
  int64_t guildMoney = 0;
  // One list for many methods, so comparing it whole also checks their order. Entries left by
  // earlier steps stay in it until the test clears them.
  std::vector<std::string> calls;
  std::map<XUI::CXUI_Wnd*, UIMoveState> moveStates;
  // The value tells whether the typing is finished; having an entry at all is what makes a window
  // a typist.
  std::map<XUI::CXUI_Wnd*, bool> typists;
  std::map<XUI::CXUI_Wnd*, bool> roulettes;
  std::map<int32_t, std::pair<XUI::ResourceHandle, XUI::SUVInfo>> icons;
  std::map<std::string, UIModelView*> views;
  // Off by default, so key tests turn it on before their entries in keys have any effect.
  bool hasInput = false;
  // Key code -> (down now, down before).
  std::map<int32_t, std::pair<bool, bool>> keys;
  std::map<int32_t, int32_t> boundKeys;

 private:
  template <typename Key, typename Value>
  static bool Lookup(const std::map<Key, Value>& table, const Key& key, Value& out) {
    // find is used and not operator[], so asking adds no entry and out is unchanged on a miss.
    // Callers that need a default set it beforehand. Table and key must give the same Key type, or
    // the template does not match.
    const auto found = table.find(key);
    if (found == table.end()) return false;
    out = found->second;
    return true;
  }
  static UIScreenPoint Project(const Projection& projection, float& x, float& y) {
    // The fractions are written whatever where says.
    x = projection.x;
    y = projection.y;
    return projection.where;
  }
};

// Base of the window script tests. The double, the texts and the player are members, so each test
// starts with fresh ones, and they stay alive until TearDown has cleared the global pointers to
// them.
class UIScriptTest : public uitest::UISceneTest {
 protected:
  using uitest::UISceneTest::UISceneTest;
  void SetUp() override;
  void TearDown() override;

  // Window templates of the window library, from a layout text.
  void LoadLayout(const std::string& xml);
  // A layout of the yes/no box template "OK_CANCEL_BOX" (its message and
  // its two buttons) and the windows given.
  void LoadLayoutWithYesNoBox(const std::string& windows) {
    // The caller's windows are pasted in before the closing tag, so they are given without an XUI
    // element of their own. This differs from LoadLayout, which expects the whole document.
    LoadLayout(R"(<XUI><MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108"><FORM ID="FRM_MESSAGE" W="200" H="80"/>
      <BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/></MSG_BOX>)" +
               windows + "</XUI>");
  }
  // Activates a loaded template by its ID. Tests that depend on the result check it for null
  // first.
  XUI::CXUI_Wnd* Open(const wchar_t* id);
  // Runs "return <expression>" and gives its truth.
  bool Is(const std::string& expression);
  // A global script variable holding the window.
  void Give(const std::string& name, XUI::CXUI_Wnd* window);
  // The log lines written since the last call.
  std::string TakeLog();
  // The script error of running the text; empty when it runs.
  std::string ErrorOf(const std::string& text);

  // SetUp gives the layer its address, so changes a test makes to its fields take effect at the
  // next script call.
  RecordingUIScriptServices script_;
  QdTextLookup texts_;
  // Shared by the bag helpers and script_.player, so items put into its bag are what the layer
  // finds.
  FakeUnit player_{UT_PLAYER, L"Hero"};
  std::string logPath_;
  // As in the program, windows open with the sound manager started.
  std::optional<SoundTableStage> sound_;
  // How many bytes of the log file TakeLog has handed out so far.
  size_t logRead_ = 0;
};

}  // namespace uiscripttest
