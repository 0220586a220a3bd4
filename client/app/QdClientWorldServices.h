#pragma once
// What the world asks of the application: new objects of the elements of
// its description (triggers) and of the files it names (puppets) from the
// XML loader, which the world then owns (a program-wide object is never
// handed out, since the world would delete it), placing the units the
// add-unit workers built, taking an object's pilot out of the registry when
// the object leaves the world, and freeing the pilots and units it never
// placed. The world's script gates and hooks run in the script state, the
// frame's steps run their owners (those above the application install
// theirs at start-up), triggers find the local player and its ride. The
// rest stays with the inert services until its part joins.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/world/QdWorldServices.h"

class QdClientWorldServices : public QdWorldServices {
 public:
  // The table's answers this implementation leaves to their neutral
  // default, by name (the neutral-seams list).
  static std::vector<std::string> NeutralEntries();

  QdIXmlObject* CreateXmlObject(const TiXmlElement& kElement) override;
  QdIXmlObject* CreateXmlObjectFromFile(const std::string& kPath) override;
  bool AddUnit(CUnit* pkUnit, QdPilot* pkPilot, float fReceiveTime) override;
  void DestroyPilotAndUnit(CUnit* pkUnit, QdPilot* pkPilot) override;
  // The configuration's add-unit switch (exactly 1).
  bool UseAddUnitThread() override;
  bool CallWorldAction(const std::string& kFunction, QdWorldActionObject& kAction, int32_t iArgument,
                       Kt::Stream* pkPacket) override;
  void RemovePilot(QdIWorldObject& kObject, bool bRemoveFromRegistry) override;
  // The NPCs of a map description go into the world being read, which is
  // the current one from its making.
  QdPilot* AddNpc(const tagNpcPlacement& kNpc) override;
  bool AddMapObject(const Kt::GUID& kGuid, int32_t iClassNo, uint32_t uiFlags, int32_t iSpeed,
                    const TiXmlElement* pkWayPoints) override;
  bool GetNpcEventVisibility(int32_t iMapNo, std::vector<std::pair<Kt::GUID, bool>>& kOut) override;
  // The client configuration file's integer; the default without a client.
  int32_t GetConfigInt(const std::string& kGroup, const std::string& kKey, int32_t iDefault) override;

  // Scripts. A gate is the global script function's answer; a missing one
  // counts as false, reported once.
  bool CallGate(const char* pcFunction) override;
  bool CallWorldHook(const std::string& kFunction, QdWorld& kWorld) override;
  void CallWithFlag(const std::string& kFunction, bool bFlag) override;
  void CallWorldUpdate(const std::string& kFunction, QdWorld& kWorld, float fTime) override;
  void RunScriptFile(const std::string& kFile) override;
  void RunScriptText(const char* pcText) override;
  void CallActorScript(const std::string& kFunction, QdIWorldObject& kActor) override;
  void CallInputScript(const std::string& kFunction, QdWorld& kWorld, bool bPressed, const void* pvData) override;
  bool CallTriggerScript(const std::string& kFunction, QdTrigger& kTrigger, QdIWorldObject* pkActor,
                         const STriggerCall& kCall) override;
  // The trigger's script class lives above the application: its start-up
  // installs the call. Null takes it out.
  using TriggerScriptCall =
      std::function<bool(const std::string& kFunction, QdTrigger& kTrigger, QdIWorldObject* pkActor,
                         const STriggerCall& kCall)>;
  static void InstallTriggerScriptCall(TriggerScriptCall fnCall);

  // The frame's steps. A step whose owner stands above the application is
  // installed by that owner's start-up; an empty function takes it out.
  void RunFrameStep(EFrameStep eStep, float fTime, float fFrameTime) override;
  void ReleaseWorldParts() override;
  void EnterWorldParts() override;
  void ReloadEffectTable() override;
  void ClearWorldCaches() override;
  // The world map's alpha release, as the maps part installs it; nothing
  // before (QdClientWorldServicesFrame.cpp).
  void ReleaseMapImageCaches() override;
  using MapImageCachesRelease = std::function<void()>;
  static void InstallMapImageCachesRelease(MapImageCachesRelease fnRelease);
  using FrameStep = std::function<void(float fTime, float fFrameTime)>;
  static void InstallFrameStep(EFrameStep eStep, FrameStep fnStep);
  // The steps still waiting for their owners: neither run here nor
  // installed.
  static std::vector<std::string> NeutralFrameSteps();
  uint32_t GetServerElapsedMs() override;
  void GetLocalTime(int32_t aiTime[5]) override;

  // Triggers and the local player. A camera zone adjusts the loaded world's
  // follow camera: (width, zoom, up) and the target offset.
  QdIWorldObject* GetMyActor() override;
  bool SetFollowCameraAdjust(const NiPoint3& kWidthZoomUp, const NiPoint3& kTarget) override;
  // The server moved the local player: a follow camera catches up at once.
  void OnMyPositionChanged(const Kt::GUID& kGuid, uint8_t byKind) override;
  bool IsMyPlayer(const Kt::GUID& kGuid) override;
  bool IsPlayerUnit(QdIWorldObject& kActor) override;
  bool IsRidingPet(QdIWorldObject& kActor) override;
  bool HoldTriggerAction(QdIWorldObject& kActor, QdTrigger& kTrigger) override;
  // The local player when it rides the object; nobody else's ride acts in
  // triggers.
  QdIWorldObject* GetRidingLink(QdIWorldObject& kObject) override;
  bool IsSingleMode() override;
  // The trigger an actor stands in is the actor's own; other objects
  // stand in none.
  QdTrigger* GetCurrentTrigger(QdIWorldObject& kActor) override;
  void SetCurrentTrigger(QdIWorldObject& kActor, QdTrigger* pkTrigger) override;
  int32_t GetServiceRegion() override;
  // The level of the pilot of the character chosen at selection; the
  // highest while it is unknown.
  int32_t GetSelectedCharacterLevel() override;

  // The pilot registry's reservations of units still being built.
  bool IsReservedPilot(const Kt::GUID& kGuid) override;
  void FlushReservedPilotPacket(const Kt::GUID& kGuid) override;
  void BufferReservedPacket(const Kt::GUID& kGuid, const Kt::Stream& kPacket) override;
  bool RemoveReservedPilot(const Kt::GUID& kGuid) override;
  bool IsForcePosition(QdIWorldObject& kActor) override;

  // Picking and the keyboard.
  bool CanBePicked(QdIWorldObject& kObject) override;
  // The scripts' functions "GetPickupActorGuid" and "SetPickupActorGuid".
  Kt::GUID GetPickupActorGuid() override;
  void SetPickupActorGuid(const Kt::GUID& kGuid) override;
  void GetMousePos(uint32_t& uiX, uint32_t& uiY) override;
  bool GetScreenSize(uint32_t& uiWidth, uint32_t& uiHeight) override;
  bool IsKeyDown(int32_t iKey) override;
  bool IsKeyHeld(int32_t iKey) override;
  bool IsKeyPressed(int32_t iKey) override;
  bool IsDebugEnabled() override;
  bool IsPhysXDebug() override;

  // The parts beside the world: options, music, texts, warnings, dialogs
  // and the actors' own parameters and shadows.
  int32_t GetGraphicOption(const std::string& kName) override;
  void StopBgSound(bool bImmediately) override;
  void UnloadBgSound() override;
  void PlayBgSound(const std::string& kName, float fVolume, bool bLoop) override;
  // The weather of the map: the environment manager's set of the world.
  int32_t CreateEnvironmentSet() override;
  void UpdateEnvironment(int32_t iSetID, NiCamera* pkCamera, float fTime, float fFrameTime) override;
  void SetEnvironmentLevel(int32_t iSetID, int32_t iLevel, float fIntensity, float fTransition, float fTime) override;
  void DropEnvironmentSet(int32_t iSetID) override;
  std::wstring GetText(int32_t iTextNo) override;
  void AddWarning(const std::wstring& kText, int32_t iLevel) override;
  bool OfferClickToBalloons() override;
  // The registered boss result screen's cube pick and state.
  void ClickBossResult() override;
  bool IsBossResultState(int32_t iState) override;
  void DrawBalloons(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) override;
  bool IsInQuestDialog() override;
  std::string GetActorParam(QdIWorldObject& kActor, const std::string& kName) override;
  void SetActorParam(QdIWorldObject& kActor, const std::string& kName, const std::string& kValue) override;
  void SetHideShadow(QdIWorldObject& kActor, bool bHide) override;
  void UpdateColorShadow(QdIWorldObject& kActor) override;
  // Effects runtime particles and the texture cache.
  bool UpdateParticle(NiAVObject* pkObject, float fTime, float fFrameTime) override;
  void SetParticleScale(NiAVObject* pkObject, float fScale) override;
  void SetParticleGeneration(NiAVObject* pkNode, bool bOn) override;
  NiTexture* LoadTexture(const std::string& kName) override;
  // Whether the renderer's post effects have the bloom.
  bool HasBloom() override;
  // A named float parameter of the bloom, when there is one.
  void SetBloomParameter(const std::string& kName, float fValue) override;
  // The guild emblem sheet the name plates cut their emblems from.
  void GetGuildMarkAtlas(float& fCellSize, int32_t& iPerRow) override;
  // The guild's name on a gate's name plate, in the font "Font_GuildName":
  // never grouped with other geometry, corners given to a quad without
  // texture coordinates, drawn outside the render target in use.
  EGateName DrawGuildNameTag(NiAVObject* pkNameTag, const std::wstring& kName) override;
  // The effect-time list's entry of an effect: its skill's name, its
  // duration and warnings.
  bool FindEffectTimeDef(int32_t iEffectNo, bool bGivenEffect, SEffectTimeDef& kDef) override;
  // The window "LST_EFFECT_TIME" and its items (QdClientWorldServicesEffectTimes.cpp).
  bool CallEffectTimeList() override;
  void ClearEffectTimeList() override;
  int32_t AddEffectTimeItem(const std::wstring& kName) override;
  std::vector<int32_t> GetEffectTimeItems() override;
  void PairEffectTimeItem(int32_t iItem, const std::wstring& kName, int32_t iDuration, const Kt::GUID& kOwner) override;
  void ShowEffectTimeItem(int32_t iItem, const std::wstring& kText, int32_t iDuration, int64_t iRemaining) override;
  void RemoveEffectTimeItem(int32_t iItem) override;
  std::vector<int32_t> RemoveEffectTimeItemsOf(const Kt::GUID& kOwner) override;
  void FitEffectTimeList() override;
  void CloseEffectTimeList() override;
  int32_t GetEffectTimeFlashes() override;
  void SetEffectTimeFlashes(int32_t iFlashes) override;
  // The memory worker lets the object go.
  void DeleteObjectLater(NiAVObject* pkObject) override;

  // Map sounds go to the sound manager by id; the scene object of one
  // played is a node at its point, which the world takes out of the scene
  // when the id is detached.
  NiPointer<NiAVObject> PlayWorldSound(const std::string& kSoundID, const NiPoint3& kPosition, float fVolume,
                                       float fMinDistance, float fMaxDistance) override;
  void StopWorldSound(const std::string& kSoundID) override;
  // The sound table file is always "sound.xml".
  void ReloadSoundDefinitions(const std::string& kFile) override;
  // A sound by its id at an actor, with the table's values.
  void PlaySoundAt(const std::string& kSoundID, QdIWorldObject* pkActor) override;
  void NotifyHelp(const std::string& kCondition, const std::string& kValue) override;
  // The physics: the world's floor search (every collision group), the
  // actors' character controllers moved inside the physics step.
  bool FindFloor(const NiPoint3& kFrom, NiPoint3& kFloor) override;
  void UpdateControllers() override;
  // Shine stones: the particle manager's effects and the item resource
  // table's icon.
  NiPointer<NiAVObject> MakeParticle(const std::string& kName, float fScale) override;
  bool GetItemIcon(int32_t iItemNo, int32_t& iIcon) override;
  bool BuildShineStone(QdShineStone& kStone) override;

  // The map description's progress map goes to the program's one
  // (QdClientWorldServicesProgressMap.cpp); its header arrives through the
  // world's seam, which the installer sets.
  static void InstallProgressMapSeam();
  // The house interior's window, message-box and sound hooks
  // (QdClientWorldServicesHome.cpp).
  static void InstallHomeSeam();
  // The local player's party master, as the party's part answers it
  // (QdClientWorldServicesParty.cpp); false outside a party or before it
  // installs its answer.
  bool GetPartyMaster(Kt::GUID& kMaster) override;
  using PartyMasterQuery = std::function<bool(Kt::GUID& kMaster)>;
  static void InstallPartyMasterQuery(PartyMasterQuery fnQuery);
  // A player leaving the map reaches the party's and the guild's records of
  // who is here, as their parts install it; nothing before.
  void PartyMemberLeftMap(const Kt::GUID& kParty, const Kt::GUID& kMember) override;
  void GuildMemberLeftMap(const Kt::GUID& kGuild, const Kt::GUID& kMember) override;
  using MemberLeftMap = std::function<void(const Kt::GUID& kGroup, const Kt::GUID& kMember)>;
  static void InstallPartyMemberLeftMap(MemberLeftMap fnLeft);
  static void InstallGuildMemberLeftMap(MemberLeftMap fnLeft);
  // The local player's actor as the summoner menu's owner, through the
  // summoner's port (QdClientSummonerServices.cpp).
  void ResetSummonerState(QdIWorldObject* pkRecord) override;
  void ShowSummonList() override;
  // Whether the battle square has the player in a team, as the battle
  // square's part answers it (QdClientWorldServicesBattleSquare.cpp); false
  // before it installs its answer.
  bool IsKnownToBattleSquare(const Kt::GUID& kPlayer) override;
  using BattleSquareQuery = std::function<bool(const Kt::GUID& kPlayer)>;
  static void InstallBattleSquareQuery(BattleSquareQuery fnQuery);
  // The server's moves of the local player also reach the couple part,
  // once it installs its hook (QdClientWorldServicesTriggers.cpp).
  using CoupleMove = std::function<void(const Kt::GUID& kGuid, uint8_t byKind)>;
  static void InstallCoupleMove(CoupleMove fnMove);
  // The running community event's speed, as the events' part answers it
  // (QdClientWorldServicesCommunityEvent.cpp); 0 before it installs its
  // answer.
  int32_t GetCommunityEventSpeed() override;
  using CommunityEventSpeedQuery = std::function<int32_t()>;
  static void InstallCommunityEventSpeedQuery(CommunityEventSpeedQuery fnQuery);
  // Keys the world left go to the interior's edit mode.
  void OfferInputToHome(QdHome& kHome, QdInput& kInput) override;
  bool DressHouse(QdIWorldObject& kObject, CUnit& kUnit) override;
  // The house interface once the interior holds its unit, as housing
  // installs it (QdClientWorldServicesHome.cpp); nothing before.
  void RefreshHouseUI() override;
  using HouseUIRefresh = std::function<void()>;
  static void InstallHouseUIRefresh(HouseUIRefresh fnRefresh);
  void UpdateHouse(QdIWorldObject& kObject, float fTime, float fFrameTime) override;
  void OfferInputToHouse(QdIWorldObject& kObject, QdInput& kInput) override;
  void ResetProgressMap() override;
  // The progress map's current node, and the node the party master's
  // map stands at; the local player's pet taking back the inventory kept for
  // it.
  int32_t GetProgressMapValue() override;
  void RefreshProgressMap(int32_t iValue) override;
  void OnMyPetArrived(QdIWorldObject& kPet) override;
  bool AddProgressPoint(int32_t iNo, int32_t iX, int32_t iY, int32_t iDirection, uint8_t byType) override;
  bool AddProgressWay(int32_t iFrom, int32_t iTo, uint8_t byType) override;

  // With "UseMTSGU" on, one updater thread per processor.
  QdMultiThreadSceneGraphUpdater* CreateSceneGraphUpdater() override;

  // Puppets of the map's scene entities stand in their animation files.
  QdPuppet* CreatePuppetFromKfm(const std::string& kID, const std::string& kPath, uint32_t uiSequence,
                                const NiTransform& kTransform, bool bUsePhysX, bool bFixedGroup) override;

  // The UI scene's minimaps take the map; on an arrival they ask the world
  // for it again (QdClientWorldServicesMiniMaps.cpp).
  void ShowMapOnMiniMaps(const SMiniMapView& kView) override;
  void ShowMapOnMiniMap(const std::string& kName, const POINT2& kSize, const SMiniMapView& kView) override;
  void RefreshMiniMaps() override;

  // The program-wide interface-hidden switch (developer key 1061 toggles
  // it) as the world's drawing reads it; the world's debug lines drawn in
  // the UI layer (QdClientWorldServicesDrawing.cpp).
  static bool& InterfaceHidden();
  bool IsInterfaceHidden() override { return InterfaceHidden(); }
  // Whether the window library has the font a world text names; the text
  // laid out in it and drawn centred at its point, writing no depth.
  bool HasFont(const std::wstring& kFontName) override;
  void DrawWorldText(QdRenderer* pkRenderer, stWorldText& kText, NiCamera* pkCamera) override;
  void DrawDebugLine(int32_t iLine, int32_t iX, int32_t iY, const std::string& kText) override;

 private:
  std::array<std::unique_ptr<Qd2DString>, 4> m_aspDebugLines;
};
