#pragma once
// What the window scripts ask of the program: "ExitApp" ends the main loop
// as the quit message does, web addresses go to the desktop's opener,
// script packets go out on the session, the keyboard and the options are
// the application's, and the clocks, channel, map, pilots, movie and screen
// cracks are those of the running client.
#include <functional>
#include <string>
#include <vector>

#include "client/app/QdOption.h"
#include "client/app/QdOptionScriptAccess.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdClassPetDef.h"

class IGemStoreScriptPort;
class IRouletteScriptPort;
class IGuildInventoryScriptPort;
class ITradeScriptPort;

class QdClientUIScriptServices : public QdUIScriptServices {
 public:
  // The table's answers this implementation leaves to their neutral
  // default, by name (the neutral-seams list).
  static std::vector<std::string> NeutralEntries();

  // The members of the local player's party, as the party's part counts
  // them (QdClientUIScriptServicesParty.cpp); 0 outside a party or before it
  // installs its count.
  int32_t PartyMemberCount() override;
  using PartyMemberCounter = std::function<int32_t()>;
  static void InstallPartyMemberCounter(PartyMemberCounter fnCounter);

  // The mission being chosen, as the mission windows hold it
  // (QdClientUIScriptServicesMission.cpp); 0 before they install it.
  int32_t MissionNo() override;
  static void InstallMissionNumber(std::function<int32_t()> fnMissionNo);
  // The mission stage's cash item, as the mission windows read it; 0
  // before they install it.
  using DefenceStageCashItemFn = std::function<int32_t(int32_t, int32_t, int32_t)>;
  int32_t DefenceStageCashItem(int32_t missionNo, int32_t partySize, int32_t stageNo) override;
  static void InstallDefenceStageCashItem(DefenceStageCashItemFn fnCashItem);
  // The constellation dungeon's party list item, through the function the
  // constellation part installs (QdClientUIScriptServicesConstellation.cpp);
  // without it nothing is added.
  void AddConstellationPartyItem(XUI::CXUI_List* pkList, uint16_t usChannel,
                                 const SDungeonPartyInfo& kRecord) override;
  using ConstellationPartyItem = void (*)(XUI::CXUI_List*, uint16_t, const SDungeonPartyInfo&);
  static void InstallConstellationPartyItem(ConstellationPartyItem fnAdd);
  // The floor-move item's check, as the grounds' part answers it
  // (QdClientUIScriptServicesSuperGround.cpp); allowed before it installs
  // its check.
  bool CanMoveSuperGroundFloor(int32_t iDelta) override;
  static void InstallSuperGroundFloorCheck(std::function<bool(int32_t)> fnCheck);
  // The couple partner's name, as the couple part answers it
  // (QdClientUIScriptServicesCouple.cpp); empty before it installs it.
  std::wstring CoupleName() override;
  static void InstallCoupleName(std::function<std::wstring()> fnName);
  // The character window's fill and panel refresh, through the functions
  // the character window installs (QdClientUIScriptServicesCharInfo.cpp);
  // without them nothing is filled.
  void SetCharInfoToUI(XUI::CXUI_Wnd* pkWindow, const Kt::GUID& kPlayer) override;
  void ResetActorView(const std::string& kView) override;
  void ShowUnitInActorView(const std::string& kView, const Kt::GUID& kUnit) override;
  void ShowPetInActorView(const std::string& kView, const Kt::GUID& kPet) override;
  void PlayActorViewAction(const std::string& kView, const std::string& kAction) override;
  void SetCharAbilInfo(XUI::CXUI_Wnd* pkCharInfo) override;
  using CharInfoFill = std::function<void(XUI::CXUI_Wnd* pkWindow, const Kt::GUID& kGuid)>;
  using CharPanelsRefresh = std::function<void(XUI::CXUI_Wnd* pkCharInfo)>;
  static void InstallCharInfo(CharInfoFill fnFill, CharPanelsRefresh fnRefresh);
  // The player's revival of the kind, through the revive action the trade
  // part installs (QdClientUIScriptServicesRevive.cpp); false without it.
  bool ReviveForMoney(int32_t iKind) override;
  using Reviver = std::function<bool(int32_t iKind)>;
  static void InstallReviver(Reviver fnReviver);
  static Reviver GetReviver();
  // The summoner menu's action, targets and place, through the summoner's
  // port (QdClientSummonerServices.cpp); neutral without it.
  QdAction* ReserveSummonerAction(const std::string& kName) override;
  void FillSummonerTargets(QdActionTargetList& kTargets) override;
  void PlaceSummonerMenu() override;

  // The gem store's script calls, through the port the gem store installs
  // (QdClientUIScriptServicesGemStore.cpp); without it there is no store.
  void SetGemStoreNpc(const Kt::GUID& kNpc, bool bClassFilter) override;
  int32_t GemStoreType() override;
  void SetGemStoreType(int32_t iType) override;
  void ClearGemStore() override;
  bool SendGemTrade(bool bTree) override;
  int32_t GemStoreTitleMenu() override;
  void SelectGemStoreEntry(int32_t iItemNo, int32_t iSlot) override;
  void DeselectGemStoreEntry() override;
  void DrawGemStoreIconImage(XUI::CXUI_Wnd* pkIcon) override;
  void DrawGemStoreIconTooltip(XUI::CXUI_Wnd* pkIcon) override;
  bool IsGemStoreItemTree(int32_t iItemNo, int32_t iOrderIndex) override;
  void ItemTreeClear() override;
  void SetGemStoreItemTree(int32_t iItemNo, int32_t iOrderIndex) override;
  void TurnGemStorePage(UIGemStorePage ePage, XUI::CXUI_Wnd* pkButton) override;
  bool DefGemStoreHasMenu(const Kt::GUID& kNpc, int32_t iType) override;
  static void InstallGemStorePort(IGemStoreScriptPort* pkPort);

  // The trade manager's script calls, through the port the community
  // windows install (QdClientUIScriptServicesTrade.cpp); without it there
  // is no trade.
  void NewTradeStart(const Kt::GUID& kTrade, const Kt::GUID& kOther) override;
  void ConfirmTrade(bool bReady) override;
  Kt::GUID TradeGuid() override;
  bool IsTradeLocked() override;
  bool PutTradeItem(const SItemPos& position) override;
  void TakeBackTradeItem(uint32_t index) override;
  bool TradeItem(uint32_t index, bool mine, QdBase_Item& item) override;
  void SetTradeGuid(const Kt::GUID& kTrade) override;
  void ClearTradeInfo() override;
  static void InstallTradePort(ITradeScriptPort* pkPort);

  // The guild inventory, through the port the community windows install
  // (QdClientUIScriptServicesGuild.cpp); without it there is none.
  void SetGuildInventoryView(int32_t iKind) override;
  int32_t GuildInventoryView() override;
  bool GuildInventoryItemAt(const SItemPos& kPosition, QdBase_Item& kItem) override;
  bool GuildInventorySlots(int32_t iPage, int32_t& iSlots) override;
  int64_t GuildMoney() override;
  static void InstallGuildInventoryPort(IGuildInventoryScriptPort* pkPort);

  // The result screens as they registered (QdClientUIScriptServicesResults.cpp);
  // none shows before they do. Finishing a boss or expedition screen starts
  // it again.
  bool ResultScreenShowing() override;
  bool ResultScreenShown(UIResultScreen eScreen) override;
  int32_t ResultScreenState(UIResultScreen eScreen) override;
  void SetResultScreenState(UIResultScreen eScreen, int32_t iState) override;
  void SetResultScreenStateTime(UIResultScreen eScreen, float fSeconds) override;
  void FinishResultScreen(UIResultScreen eScreen) override;
  // The mission screen's skip and its bonuses shown at once.
  void StopMissionResult() override;
  void StopMissionRoulettes() override;

  // The chat manager's typing recall and the word filter's match types
  // (QdClientUIScriptServicesChat.cpp).
  std::wstring NextTypingHistory(bool bOlder) override;
  bool NativeChatWindowExists() override;
  // The chat follows the quick slots unless the native chat window holds
  // it, with the current station's preset.
  bool ChatLayoutHeld() override;
  // The preset is the chat's station; the outputs' places are the chat
  // manager's saved ones, put back in the field.
  int32_t ChatPreset() override;
  void SaveChatPositions(const POINT3INT& kChat, const POINT3INT& kSystem) override;
  void ReadChatOutSize() override;
  void PlaceSysChat(const POINT2& kPoint) override;
  void SetChatFilter(int32_t iFilter) override;
  UIRect DefaultChatRect() override;
  void LayOutChat(const POINT2& kPoint, int32_t iWidth, int32_t iHeight, bool bKeep) override;
  // The system emoticon texts of the font switch table, by name and by key.
  std::wstring SystemEmoticon(const std::string& kName) override;
  std::wstring SystemEmoticonFont(int32_t iIndex) override;
  void ResetTypingHistory() override;
  int32_t BadWordFilterType() override;
  void SetBadWordFilterType(int32_t iType) override;
  int32_t BlockNickFilterType() override;
  void SetBlockNickFilterType(int32_t iType) override;
  bool AppTime(float& fSeconds) override;
  bool WorldTime(float& fSeconds) override;
  void PostQuit() override;
  void ConfirmQuit() override;
  bool OpenWebAddress(const std::wstring& kAddress) override;
  std::wstring PassportAddress() override;
  bool IsAutoLogin() override;
  bool SendPacket(const Kt::Stream& kPacket) override;
  // The map definitions and the world map's data
  // (QdClientUIScriptServicesMaps.cpp).
  bool MapInfo(int32_t iMapNo, UIMapInfo& kInfo) override;
  std::wstring MiniMapPath(const std::wstring& kKeyName) override;
  int32_t MapNoFromNpcName(const std::wstring& kName) override;
  float WorldMapImageAlpha(const std::string& kPath, const POINT2& kPoint) override;
  void SetInfoMapNo(int32_t iMapNo) override;
  void SetWorldMapWindowMapNo(int32_t iMapNo) override;
  void MarkBigMapOpened(XUI::CXUI_Wnd& kBigMap) override;
  void ReleaseMapWindows() override;
  void ShowWorldNpcList(XUI::CXUI_Wnd* pkWindow) override;
  std::vector<std::vector<int32_t>> MapMonsterSets(int32_t iMapNo) override;
  // Switches and setters (QdClientUIScriptServicesSwitches.cpp).
  bool TestPacketsAllowed() override;
  void AddReceivedPacket(const Kt::Stream& kPacket) override;
  void SetBgmVolume(float fVolume) override;
  void SetEffectVolume(float fVolume) override;
  bool SetPlayerMacroCheckFlag(uint8_t byFlag) override;
  bool PlayerMacroCheckFlag(uint8_t& byFlag) override;
  bool CanPlayEmotion(int32_t iEmotion, NiPoint3& kActorPos) override;
  void ConfirmHeldTrigger() override;
  bool CurrentHome(bool& bOwn) override;
  std::unique_ptr<UIDungeonTrigger> DungeonTrigger(const lwTrigger& kTrigger) override;
  uint32_t ServerElapsedTime32() override;
  uint32_t ServerTimeStamp32() override;
  uint16_t ConnectedChannel() override;
  int32_t WorldMapNo() override;
  // The running content's kind mask; 0 without one.
  int32_t ContentGameType() override;
  // The PvP type of the player's room, from the PvP feature; 0 outside PvP.
  int32_t PvPGameMode() override;
  static void InstallPvPGameMode(std::function<int32_t()> fnMode);
  bool KeyboardState(int32_t iKey, bool& bDown, bool& bWasDown) override;
  int32_t BoundKey(int32_t iAction) override;
  UIOptionAccess* Options() override { return &m_kOptions; }
  void ReleaseAllKeys() override;

  CUnit* PlayerUnit() override;
  bool IsInputLocked() override;
  bool FindPilot(const Kt::GUID& kGuid, CUnit*& pkUnit) override;
  bool PilotName(const Kt::GUID& kGuid, std::wstring& kName) override;

  bool IsPlayingMovie() override;
  bool PlayMovie(const std::string& kID) override;
  void RaiseHelpCondition(const std::string& kName, int32_t iValue) override;
  void AddScreenBreak(float x, float y) override;
  void SetUpSafeView(XUI::CXUI_Wnd* pkWindow, int32_t iKind) override;
  void SetUpAdditionalBag(XUI::CXUI_Wnd* pkWindow) override;
  void CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& kItems, int32_t iValue,
                                  const std::map<std::string, int32_t>& kNumbers,
                                  const std::map<std::string, std::wstring>& kTexts) override;
  bool KeySetting(int32_t iUKey, std::wstring& kText) override;
  POINT2 BackBufferSize() override;
  void ApplyDisplayConfig() override;
  bool TextureSize(const std::string& kPath, POINT2& kSize) override;
  // A new instance of the effect takes the texture at its object's child.
  bool ChangeParticleTexture(const std::string& kParticle, float fScale, const std::string& kObject, int32_t iChild,
                             const std::string& kTexture) override;

  // Definitions (QdClientUIScriptServicesDefinitions.cpp).
  int32_t MapAbil(int32_t iMapNo, int32_t iAbil) override;
  int32_t ClassDefAbil(int32_t iClassNo, int32_t iLevel, uint16_t usAbil) override;
  int64_t ClassExperience(int32_t iClassNo, int32_t iLevel) override;
  int32_t ClassLevelCap() override;
  const QdClassPetDef* PetClassDef(int32_t iClassNo, int32_t iLevel) override;
  int32_t PetClassMaxLevel(int32_t iClassNo) override;
  const CAbilObject* MonsterDef(int32_t iMonsterNo) override;
  // The monster definition's icon ability; 0 without a definition.
  int32_t MonsterIconResource(int32_t iMonsterNo) override;
  std::wstring ItemName(int32_t iItemNo) override;
  bool MakeItemName(int32_t iItemNo, const SEnchantInfo& kEnchant, std::wstring& kName) override;
  bool CanPlusUpgrade(const QdBase_Item& kItem) override;
  int32_t CanUseEnchantItem(int32_t iItemNo, const QdBase_Item& kTarget) override;

  // Job skills (QdClientUIScriptServicesJobSkills.cpp).
  bool IsJobSkill(int32_t iSkillNo) override;
  bool JobSkillType(int32_t iSkillNo, int32_t& iType) override;
  int32_t JobSkillSourceKind(int32_t iSourceNo) override;
  int32_t JobSkillExperience(int32_t iSkillNo) override;
  // The unlock entries and their notice, through the functions the job-skill
  // windows install; without them none.
  std::vector<UIJobSkillUnlock> JobSkillUnlocks(int32_t iSkillNo) override;
  bool ShowJobSkillUnlockNotice(const std::vector<UIJobSkillUnlock>& kUnlocks) override;
  using JobSkillUnlockList = std::function<std::vector<UIJobSkillUnlock>(int32_t iSkillNo)>;
  using JobSkillUnlockNotice = std::function<bool(const std::vector<UIJobSkillUnlock>& kUnlocks)>;
  static void InstallJobSkillUnlocks(JobSkillUnlockList fnList, JobSkillUnlockNotice fnNotice);

  // Item tooltips (QdClientUIScriptServicesToolTips.cpp).
  bool ShowItemToolTip(const SItemPos& kPosition, const POINT2& kAt) override;
  void ShowItemNoToolTip(int32_t iItemNo, const POINT2& kAt) override;
  void ShowTimedItemNoToolTip(int32_t iItemNo, const POINT2& kAt, int32_t iTimeUnit, int32_t iPeriod) override;
  void ShowItemRecordToolTip(const QdBase_Item& kItem, const POINT2& kAt, bool bAsText) override;
  void ShowComparedItemToolTip(const QdBase_Item& kItem, const POINT2& kAt, bool bViewed, bool bCompare) override;
  void ShowShopItemToolTip(const QdBase_Item& kItem, const ToolTipSource& kSource, const POINT2& kAt) override;
  // The simple tooltip is the number's item tooltip.
  void ShowSimpleItemToolTip(int32_t iItemNo, const POINT2& kAt) override;
  void ShowSkillIconToolTip(int32_t iSkillNo, bool bQuickSlot, const POINT2& kAt) override;
  void ShowEffectSkillToolTip(int32_t iEffectNo, const POINT2& kAt) override;
  void ShowSkillNoToolTip(int32_t iSkillNo, const POINT2& kAt) override;
  void ShowPetSkillToolTip(int32_t iSkillNo, bool bByKeyNode, const POINT2& kAt) override;
  void ShowJobSkillToolTip(int32_t iSkillNo, const POINT2& kAt) override;
  void ShowSkillNodeToolTip(int32_t iSkillNo, const POINT2& kAt) override;
  void CloseToolTips() override;

  // The player's records (QdClientUIScriptServicesPlayer.cpp).
  bool PlayerMemberGuid(Kt::GUID& kGuid) override;
  int32_t PlayerBaseClass() override;
  bool HasInventory() override;
  bool InventorySlotCount(int32_t iKind, int32_t& iSlots) override;
  bool FirstEmptySlot(int32_t iKind, SItemPos& kPosition) override;
  bool InventoryPageUsable(int32_t iKind) override;
  bool InventoryExtension(int32_t iKind, int32_t& iExtendable, int32_t& iMark) override;
  bool InventoryRemainingSeconds(int32_t iKind, int64_t& iSeconds) override;
  bool ItemsNeedingRepair(std::vector<int32_t>& kPositions) override;
  bool FindInventoryItem(int32_t iItemNo, SItemPos& kPosition) override;
  bool FindInventoryItemOutsideSafes(int32_t iItemNo, SItemPos& kPosition) override;
  bool FindInventoryItemInKind(int32_t iKind, int32_t iItemNo, SItemPos& kPosition) override;
  bool InventoryItemAt(const SItemPos& kPosition, QdBase_Item& kItem) override;
  bool InventoryItemByGuid(const Kt::GUID& kGuid, QdBase_Item& kItem, SItemPos& kPosition) override;
  bool PetInventoryItemAt(const SItemPos& kPosition, QdBase_Item& kItem) override;
  const QdInventory* MyPetInventory() override;
  std::vector<int32_t> BagItemNumbers() override;
  std::map<int32_t, int32_t> ItemsOfCustomType(int32_t iCustomType) override;
  int32_t QuestState(int32_t iQuestNo) override;
  bool QuickSlotPage(int32_t& iPage) override;
  bool TurnQuickSlotPage(bool bUp, int32_t& iPage) override;
  bool QuickSlotNumber(int32_t iPosition, int32_t& iNumber) override;
  bool QuickSlotEntry(int32_t iPosition, uint32_t& uiSlot, QdQuickInventory::SlotInfo& kEntry) override;
  bool IsOpenGround(int32_t iMapNo) override;
  bool IsPlayerPlayTime() override;
  CUnit* PetUnit() override;
  bool PetHasMana() override;
  CUnit* PetPilotUnit() override;
  void ReloadBasicCombo() override;

  // The loaded world (QdClientUIScriptServicesWorld.cpp).
  int32_t GroundAttr() override;
  int32_t ShineStoneCount() override;
  int32_t InventoryTotalCount(int32_t iItemNo) override;
  bool ItemCoolTime(int32_t iItemNo, uint32_t& uiEndTime, uint32_t& uiDuration) override;
  bool WorldHasMiniMapImage() override;
  bool CurrentMiniMapHeight(int32_t& iHeight) override;
  bool DropBagItemInHouse(const SItemPos& kPosition) override;
  bool HomeHouseItem(int32_t& iItemNo) override;
  bool PlayerActorPosition(IActionActor* pkActor, NiPoint3& kPosition) override;
  bool PlayerActorPos(NiPoint3& kPosition) override;
  bool WorldActorPos(const Kt::GUID& kGuid, NiPoint3& kPosition) override;
  IActionActor* PlayerActorInAction() override;
  IActionActor* PlayerActionActor() override;
  IActionActor* PlayerPetActor() override;
  QdTrigger* PlayerTrigger() override;
  int32_t PlayerHeldToolNo() override;
  bool StartPlayerSkill(int32_t iSkillNo) override;
  bool HasMap() override;
  bool ShowProgressMap() override;
  bool EventScriptBlocking() override;
  void PopSavedQuestInfoAll() override;
  // (QdClientUIScriptServicesActors.cpp)
  void ShowActorUnitType(int32_t iBits, bool bShow, bool bSetAbility) override;
  // The pilot's actor through the UI scene's view named by its XML ID, at
  // the window's place.
  bool DrawPilotActor(const Kt::GUID& kPilot, XUI::CXUI_Wnd* pkWindow) override;
  // The post window's attachment slot, as the post window installs it
  // (QdClientUIScriptServicesPost.cpp); nothing before it does.
  void DrawPostAttachmentIcon(XUI::CXUI_Wnd* pkIcon) override;
  static void InstallPostAttachmentIcon(std::function<void(XUI::CXUI_Wnd*)> fnDraw);
  void PlayAwakeFullEffect() override;
  bool IsClassPromotionAction() override;
  UIScreenPoint MapNodeScreenPoint(const std::string& kNode, float& x, float& y) override;
  UIScreenPoint OwnerScreenPoint(const Kt::GUID& kOwner, float& x, float& y) override;
  UIScreenPoint MyActorNodeScreenPoint(const std::string& kNode, float& x, float& y) override;

  // Chat lines, warnings, money texts and party member names
  // (QdClientUIScriptServicesChat.cpp).
  void AddChatLog(const std::wstring& kText, int32_t iMode) override;
  void AddWarnData(const std::wstring& kText, int32_t iLevel, int32_t iFlag) override;
  std::wstring CoinMoneyText(int64_t iMoney) override;
  bool PartyMemberName(const Kt::GUID& kMember, std::wstring& kName) override;

  // The game's own window kinds (QdClientUIScriptServicesWindows.cpp).
  bool MoveState(XUI::CXUI_Wnd* pkWindow, UIMoveState& kState) override;
  bool SetMoveState(XUI::CXUI_Wnd* pkWindow, const UIMoveState& kState) override;
  bool RelocateSnappedChildren(XUI::CXUI_Wnd* pkWindow) override;
  void RecordSnapGroup(int32_t iGroup) override;
  // The item roulette window, through the port the game windows install
  // (QdClientUIScriptServicesRoulette.cpp); no window is one without it.
  bool IsRoulette(XUI::CXUI_Wnd* pkWindow, bool& bStarted) override;
  void ClearRoulette(XUI::CXUI_Wnd* pkWindow) override;
  void SetRouletteSpinTime(XUI::CXUI_Wnd* pkWindow, float fSeconds) override;
  static void InstallRoulettePort(IRouletteScriptPort* pkPort);
  // The icon drop of the slot scripts, without placing the icon elsewhere.
  bool DropCursorIcon(XUI::CXUI_Wnd* pkIcon) override;

 private:
  QdOptionScriptAccess m_kOptions{QdOption::Instance()};
  // The pet class definitions PetClassDef found, by class and level: the
  // bars hold two at once.
  std::map<std::pair<int32_t, int32_t>, QdClassPetDef> m_kPetClassDefs;
};
