#pragma once
// What the world asks of the parts of the client that stand beside it: the
// script layer (gates, hooks, the world's script file), the sound manager,
// the environment manager, the progress map, the mirror of world events, the
// XML loader, the NPC adder and unit placement, the floor search and the
// deferred deletion of what leaves the scene. The application installs its
// implementation with Set; until then every call does nothing and finds
// nothing, and a gate counts as false.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class CUnit;
class NiAVObject;
class NiCamera;
class NiTexture;
class QdHome;
class QdInput;
class QdIWorldObject;
class QdIXmlObject;
class QdPilot;
class QdRenderer;
class NiTransform;
class QdPuppet;
class QdMultiThreadSceneGraphUpdater;
class QdShineStone;
class QdTrigger;
class QdWorld;
class QdWorldActionObject;
struct stWorldText;
class TiXmlElement;
struct tagNpcPlacement;
namespace Kt {
class Stream;
}

class QdWorldServices {
 public:
  virtual ~QdWorldServices() = default;

  // The installed services, or the inert ones.
  static QdWorldServices& Get();
  // Null puts the inert ones back.
  static void Set(QdWorldServices* pkServices);

  // A global script function without arguments; false when it is missing
  // or fails.
  virtual bool CallGate(const char* /*pcFunction*/) { return false; }
  // A world hook: the function with the world's script wrapper; true when
  // it answers true.
  virtual bool CallWorldHook(const std::string& /*kFunction*/, QdWorld& /*kWorld*/) { return false; }
  // A global script function with one flag ("SetDrawBG", "SetDrawWorldText").
  virtual void CallWithFlag(const std::string& /*kFunction*/, bool /*bFlag*/) {}
  virtual void CallWorldUpdate(const std::string& /*kFunction*/, QdWorld& /*kWorld*/, float /*fTime*/) {}
  virtual void RunScriptFile(const std::string& /*kFile*/) {}
  // A script chunk given as text, run on the main thread.
  virtual void RunScriptText(const char* /*pcText*/) {}

  // A graphics option of the player's ("WORLD_QUALITY", "VIEW_DISTANCE"...);
  // 1 is the highest setting.
  virtual int32_t GetGraphicOption(const std::string& /*kName*/) { return 1; }
  // A new world's updater of its object groups on worker threads, when the
  // configuration asks for one; null updates them on the caller.
  virtual QdMultiThreadSceneGraphUpdater* CreateSceneGraphUpdater() { return nullptr; }

  virtual void StopBgSound(bool /*bImmediately*/) {}
  virtual void UnloadBgSound() {}
  virtual void PlayBgSound(const std::string& /*kName*/, float /*fVolume*/, bool /*bLoop*/) {}

  // A new environment set of the four element kinds, all at intensity 0;
  // -1 when none could be made. A level is an element kind, 0 all of them.
  virtual int32_t CreateEnvironmentSet() { return -1; }
  virtual void UpdateEnvironment(int32_t /*iSetID*/, NiCamera* /*pkCamera*/, float /*fTime*/, float /*fFrameTime*/) {}
  virtual void SetEnvironmentLevel(int32_t /*iSetID*/, int32_t /*iLevel*/, float /*fIntensity*/,
                                   float /*fTransition*/, float /*fTime*/) {}
  virtual void DropEnvironmentSet(int32_t /*iSetID*/) {}

  virtual void ResetProgressMap() {}
  // False when the point's number is taken.
  virtual bool AddProgressPoint(int32_t /*iNo*/, int32_t /*iX*/, int32_t /*iY*/, int32_t /*iDirection*/,
                                uint8_t /*byType*/) {
    return true;
  }
  // False when the route is refused.
  virtual bool AddProgressWay(int32_t /*iFrom*/, int32_t /*iTo*/, uint8_t /*byType*/) { return false; }

  // The loader's object for an element by its name, or for the file of a
  // path; null when none could be made. The caller owns it.
  virtual QdIXmlObject* CreateXmlObject(const TiXmlElement& /*kElement*/) { return nullptr; }
  virtual QdIXmlObject* CreateXmlObjectFromFile(const std::string& /*kPath*/) { return nullptr; }

  // Updates an attached object when it is a particle; true when the
  // particle has finished.
  virtual bool UpdateParticle(NiAVObject* /*pkObject*/, float /*fTime*/, float /*fFrameTime*/) { return false; }

  // Places an NPC of the placement record; its pilot, or null.
  virtual QdPilot* AddNpc(const tagNpcPlacement& /*kNpc*/) { return nullptr; }
  // A map object unit with its pilot placed through AddUnit; false when no
  // pilot or unit could be made.
  virtual bool AddMapObject(const Kt::GUID& /*kGuid*/, int32_t /*iClassNo*/, uint32_t /*uiFlags*/,
                            int32_t /*iSpeed*/, const TiXmlElement* /*pkWayPoints*/) {
    return false;
  }
  // Places a unit built by a worker; false when it could not be placed.
  virtual bool AddUnit(CUnit* /*pkUnit*/, QdPilot* /*pkPilot*/, float /*fReceiveTime*/) { return false; }
  // Frees a pilot and unit that were never placed.
  virtual void DestroyPilotAndUnit(CUnit* /*pkUnit*/, QdPilot* /*pkPilot*/) {}
  // Whether the add-unit workers build new units (the queue is drained only
  // then).
  virtual bool UseAddUnitThread() { return true; }
  // Whether the GUID is still reserved in the pilot registry, its buffered
  // packets dispatched, and ending the reservation (false when there was
  // none).
  virtual bool IsReservedPilot(const Kt::GUID& /*kGuid*/) { return false; }
  virtual void FlushReservedPilotPacket(const Kt::GUID& /*kGuid*/) {}
  // A packet for a reserved unit kept for when it is placed.
  virtual void BufferReservedPacket(const Kt::GUID& /*kGuid*/, const Kt::Stream& /*kPacket*/) {}
  // Whether the server may put the actor in place (true for a new actor;
  // its script switches it).
  virtual bool IsForcePosition(QdIWorldObject& /*kActor*/) { return true; }
  // The server moved the local player: the follow camera follows, and the
  // couple state of the move's kind is recorded for the player and played.
  virtual void OnMyPositionChanged(const Kt::GUID& /*kGuid*/, uint8_t /*byKind*/) {}
  virtual bool RemoveReservedPilot(const Kt::GUID& /*kGuid*/) { return false; }
  virtual bool IsMyPlayer(const Kt::GUID& /*kGuid*/) { return false; }
  // The object leaves the scene and its pilot goes.
  virtual void RemovePilot(QdIWorldObject& /*kObject*/, bool /*bRemoveFromRegistry*/) {}
  // The floor point under a position; false without a hit.
  virtual bool FindFloor(const NiPoint3& /*kFrom*/, NiPoint3& /*kFloor*/) { return false; }
  // An integer of the client configuration file, or the default.
  virtual int32_t GetConfigInt(const std::string& /*kGroup*/, const std::string& /*kKey*/, int32_t iDefault) {
    return iDefault;
  }
  // The physics character controllers move, inside the physics step.
  virtual void UpdateControllers() {}

  // Triggers: the actor that rides the object (a mount or the pet ridden),
  // the trigger an actor stands in (setting it clears its fired flag).
  virtual QdIWorldObject* GetRidingLink(QdIWorldObject& /*kObject*/) { return nullptr; }
  virtual QdTrigger* GetCurrentTrigger(QdIWorldObject& /*kActor*/) { return nullptr; }
  virtual void SetCurrentTrigger(QdIWorldObject& /*kActor*/, QdTrigger* /*pkTrigger*/) {}
  // The local player's actor, or null; whether an actor's unit is a player.
  virtual QdIWorldObject* GetMyActor() { return nullptr; }
  virtual bool IsPlayerUnit(QdIWorldObject& /*kActor*/) { return false; }
  // Whether the actor rides its pet or a mount; whether the actor holds a
  // trigger's action back until the player confirms it (it then stands in
  // the trigger and the question is asked).
  virtual bool IsRidingPet(QdIWorldObject& /*kActor*/) { return false; }
  virtual bool HoldTriggerAction(QdIWorldObject& /*kActor*/, QdTrigger& /*kTrigger*/) { return false; }
  // A trigger's script function with the trigger and the actor; with the
  // next trigger (null: the empty wrapper) when bWithNext, with the second
  // parameter when bWithParam2. False when it is missing or fails.
  struct STriggerCall {
    bool bWithNext = false;
    QdTrigger* pkNext = nullptr;
    bool bWithParam2 = false;
  };
  virtual bool CallTriggerScript(const std::string& /*kFunction*/, QdTrigger& /*kTrigger*/, QdIWorldObject* /*pkActor*/,
                                 const STriggerCall& /*kCall*/) {
    return false;
  }
  // A global script function with the actor alone.
  virtual void CallActorScript(const std::string& /*kFunction*/, QdIWorldObject& /*kActor*/) {}
  // A sound of its id played at the actor with the sound's own values.
  virtual void PlaySoundAt(const std::string& /*kSoundID*/, QdIWorldObject* /*pkActor*/) {}
  // The help system's condition ("Trigger") with its value.
  virtual void NotifyHelp(const std::string& /*kCondition*/, const std::string& /*kValue*/) {}
  virtual void UpdateColorShadow(QdIWorldObject& /*kActor*/) {}
  // A world particle takes its own scale.
  virtual void SetParticleScale(NiAVObject* /*pkObject*/, float /*fScale*/) {}
  // A map sound played at a point, its scene object (null when none was
  // made); stopped by id (the world takes the objects off itself).
  virtual NiPointer<NiAVObject> PlayWorldSound(const std::string& kSoundID, const NiPoint3& kPosition, float fVolume,
                                               float fMinDistance, float fMaxDistance);
  virtual void StopWorldSound(const std::string& /*kSoundID*/) {}
  // Particle emitters below the node on or off.
  virtual void SetParticleGeneration(NiAVObject* /*pkNode*/, bool /*bOn*/) {}
  // Emporium gate tags: the guild-mark atlas's cell size (in texture
  // coordinates) and cells per row, and the guild's name drawn into a
  // gate's name plate (its render texture made on the first frame, drawn
  // into on the next).
  virtual void GetGuildMarkAtlas(float& fCellSize, int32_t& iPerRow) {
    fCellSize = 0.0f;
    iPerRow = 0;
  }
  // NotNow: nothing could be drawn this frame (no font, no frame to draw
  // in); the gates wait for the next.
  enum class EGateName { Drawn, TextureMade, NotNow };
  virtual EGateName DrawGuildNameTag(NiAVObject* /*pkNameTag*/, const std::wstring& /*kName*/) {
    return EGateName::Drawn;
  }
  // The client runs without servers (configuration switch SingleMode).
  virtual bool IsSingleMode() { return false; }
  // The service region code of the locale settings, and the level of the
  // character chosen at character selection (unknown: the highest, so that
  // no portal stays hidden by its level).
  virtual int32_t GetServiceRegion() { return 0; }
  virtual int32_t GetSelectedCharacterLevel() { return INT32_MAX; }
  // A text of the text table, empty when it has none.
  virtual std::wstring GetText(int32_t /*iTextNo*/) { return std::wstring(); }

  // World texts: whether the window library has the font, and drawing one
  // at its place, facing the camera (laid out at its first drawing).
  virtual bool HasFont(const std::wstring& /*kFontName*/) { return false; }
  virtual void DrawWorldText(QdRenderer* /*pkRenderer*/, stWorldText& /*kText*/, NiCamera* /*pkCamera*/) {}
  // The balloons placed in the world (building signboards), drawn before
  // the world texts.
  virtual void DrawBalloons(QdRenderer* /*pkRenderer*/, NiCamera* /*pkCamera*/, float /*fFrameTime*/) {}
  // The actor's text parameters, empty when unset.
  virtual std::string GetActorParam(QdIWorldObject& /*kActor*/, const std::string& /*kName*/) { return ""; }
  virtual void SetActorParam(QdIWorldObject& /*kActor*/, const std::string& /*kName*/, const std::string& /*kValue*/) {}
  // The follow camera's adjustment; false when the camera does not follow.
  virtual bool SetFollowCameraAdjust(const NiPoint3& /*kWidthZoomUp*/, const NiPoint3& /*kTarget*/) { return false; }

  // A world action's script function with the action and a number (or a
  // packet); its answer, false when it is missing or fails.
  virtual bool CallWorldAction(const std::string& /*kFunction*/, QdWorldActionObject& /*kAction*/,
                               int32_t /*iArgument*/, Kt::Stream* /*pkPacket*/) {
    return false;
  }

  // The frame's steps that belong to the parts beside the world, each run
  // where the frame reaches it: the game clock's sample of the server time,
  // the event scripts, damage numbers, the linked planes with the head icons
  // and the effects runtime, the player's last position, projectiles, the
  // result screens with the spectator mode, the content mode, the skill
  // targets.
  enum class EFrameStep {
    SampleServerTime,
    EventScripts,
    DamageNumbers,
    PlanesIconsEffects,
    PlayerPosition,
    Projectiles,
    ResultScreens,
    ContentMode,
    SkillTargets,
  };
  virtual void RunFrameStep(EFrameStep /*eStep*/, float /*fTime*/, float /*fFrameTime*/) {}

  // The focus filter's pictures: a texture of the cache, null when it
  // cannot be loaded; the screen size it covers (the back buffer's), false
  // (and zeros) without an engine renderer.
  virtual NiTexture* LoadTexture(const std::string& /*kName*/) { return nullptr; }
  virtual bool GetScreenSize(uint32_t& uiWidth, uint32_t& uiHeight) {
    uiWidth = 0;
    uiHeight = 0;
    return false;
  }
  // Engine clock seconds.
  virtual float GetEngineSeconds();

  // The effect-time list: an effect's skill and its name when the definition
  // strings have one, its duration and warning flags (ability 3142); false
  // without effect or skill (a given effect object needs ability 3141).
  struct SEffectTimeDef {
    std::wstring kName;
    bool bNamed = false;
    int32_t iDuration = 0;
    int32_t iWarnFlags = 0;
  };
  virtual bool FindEffectTimeDef(int32_t /*iEffectNo*/, bool /*bGivenEffect*/, SEffectTimeDef& /*kDef*/) {
    return false;
  }
  // The list window "LST_EFFECT_TIME" and its items, known by their numbers:
  // calling it up answers false when it is not a list; a new item answers -1
  // when it has no window; the items in list order; an item paired with an
  // entry takes its name, its duration on the "BAR_TIME" bar and the owner
  // in its custom data; a shown item's bar gets the text, duration and time
  // left; an owner's items go from the active list (the numbers gone are
  // answered); the list's height fits its items. The window's custom data
  // holds the count of red flashes still to show.
  virtual bool CallEffectTimeList() { return false; }
  virtual void ClearEffectTimeList() {}
  virtual int32_t AddEffectTimeItem(const std::wstring& /*kName*/) { return -1; }
  virtual std::vector<int32_t> GetEffectTimeItems() { return {}; }
  virtual void PairEffectTimeItem(int32_t /*iItem*/, const std::wstring& /*kName*/, int32_t /*iDuration*/,
                                  const Kt::GUID& /*kOwner*/) {}
  virtual void ShowEffectTimeItem(int32_t /*iItem*/, const std::wstring& /*kText*/, int32_t /*iDuration*/,
                                  int64_t /*iRemaining*/) {}
  virtual void RemoveEffectTimeItem(int32_t /*iItem*/) {}
  virtual std::vector<int32_t> RemoveEffectTimeItemsOf(const Kt::GUID& /*kOwner*/) { return {}; }
  virtual void FitEffectTimeList() {}
  virtual void CloseEffectTimeList() {}
  virtual int32_t GetEffectTimeFlashes() { return 0; }
  virtual void SetEffectTimeFlashes(int32_t /*iFlashes*/) {}
  // The game clock's server elapsed milliseconds.
  virtual uint32_t GetServerElapsedMs() { return 0; }

  // Picking: whether an actor may be picked (a drop box: not hidden), the
  // cursor in window pixels, the script's last Control-picked GUID, and a
  // world input key's script function with the world and a flag or the
  // input's data.
  virtual bool CanBePicked(QdIWorldObject& /*kObject*/) { return true; }
  virtual void GetMousePos(uint32_t& uiX, uint32_t& uiY) {
    uiX = 0;
    uiY = 0;
  }
  virtual Kt::GUID GetPickupActorGuid() { return Kt::GUID(); }
  virtual void SetPickupActorGuid(const Kt::GUID& /*kGuid*/) {}
  virtual void CallInputScript(const std::string& /*kFunction*/, QdWorld& /*kWorld*/, bool /*bPressed*/,
                               const void* /*pvData*/) {}
  // Clicks the balloons and the boss result screen take first; true when
  // taken. The reward choice of the boss result screen after a click.
  virtual bool OfferClickToBalloons() { return false; }
  virtual void ClickBossResult() {}
  virtual bool IsBossResultState(int32_t /*iState*/) { return false; }
  virtual bool IsInQuestDialog() { return false; }
  // A warning line of the chat log; the level picks its notice's colours.
  virtual void AddWarning(const std::wstring& /*kText*/, int32_t /*iLevel*/) {}

  // The bloom post effect of the renderer: whether it exists, and one of
  // its named parameters.
  virtual bool HasBloom() { return false; }
  virtual void SetBloomParameter(const std::string& /*kName*/, float /*fValue*/) {}

  // The NPCs the NPC event conditions show (false) or hide (true) for the
  // map and the local player; false without a local player.
  virtual bool GetNpcEventVisibility(int32_t /*iMapNo*/, std::vector<std::pair<Kt::GUID, bool>>& /*kOut*/) {
    return false;
  }
  // An actor's circle shadow hidden with it.
  virtual void SetHideShadow(QdIWorldObject& /*kActor*/, bool /*bHide*/) {}

  // A puppet made from an animation-state file; null when it cannot be.
  virtual QdPuppet* CreatePuppetFromKfm(const std::string& /*kID*/, const std::string& /*kPath*/,
                                        uint32_t /*uiSequence*/, const NiTransform& /*kTransform*/,
                                        bool /*bUsePhysX*/, bool /*bFixedGroup*/) {
    return nullptr;
  }

  // Shine stones: a particle of the manager at a scale (null when it has
  // none), an object handed to the worker for deletion, the icon of an
  // item (false without a resource entry), and the stone's model, glow and
  // trigger volume made for a placed stone (false without its physics).
  virtual NiPointer<NiAVObject> MakeParticle(const std::string& kName, float fScale);
  virtual void DeleteObjectLater(NiAVObject* /*pkObject*/) {}
  virtual bool GetItemIcon(int32_t /*iItemNo*/, int32_t& /*iIcon*/) { return false; }
  // A new stone's model, glow and physics scene from their files; false
  // when the model cannot be had.
  virtual bool BuildShineStone(QdShineStone& /*kStone*/) { return false; }

  // The program-wide interface-hidden switch the frame's drawing reads.
  virtual bool IsInterfaceHidden() { return false; }
  // A debug line of the world (0 to 3) drawn over the frame at the screen
  // point; each line keeps its own text.
  virtual void DrawDebugLine(int32_t /*iLine*/, int32_t /*iX*/, int32_t /*iY*/, const std::string& /*kText*/) {}
  // Developer keys: off unless the configuration's debug switch is on.
  virtual bool IsDebugEnabled() { return false; }
  // Whether the physics scenes draw their shapes (the debug switch).
  virtual bool IsPhysXDebug() { return false; }
  // A keyboard key (engine key code) down now; down now and not the frame
  // before.
  virtual bool IsKeyDown(int32_t /*iKey*/) { return false; }
  // The interface's key test (raw code): never while an edit box has the
  // keyboard, so typing does not change what the mouse picks.
  virtual bool IsKeyHeld(int32_t /*iKey*/) { return false; }
  virtual bool IsKeyPressed(int32_t /*iKey*/) { return false; }
  // The sound manager reads its definitions again from the file.
  virtual void ReloadSoundDefinitions(const std::string& /*kFile*/) {}

  // What a unit's arrival asks of the parts beside the world: the chat
  // manager takes a copy of the local player's chat list; the UI scene's
  // minimaps are handed the map again (none let go first); the summoner
  // window's state is reset (and records the actor with its pilot and unit
  // when one is given).
  virtual void CopyChatList(CUnit& /*kPlayer*/) {}
  virtual void RefreshMiniMaps() {}
  virtual void ResetSummonerState(QdIWorldObject* /*pkRecord*/) {}
  // A summon of the local player has been set up: the summon list shows it.
  virtual void ShowSummonList() {}
  // Whether the battle square knows the player; the running community
  // event's speed value (0 when none runs).
  virtual bool IsKnownToBattleSquare(const Kt::GUID& /*kPlayer*/) { return false; }
  virtual int32_t GetCommunityEventSpeed() { return 0; }
  // The local player's party master; false outside a party.
  virtual bool GetPartyMaster(Kt::GUID& /*kMaster*/) { return false; }
  // A player left the map: its party's and its guild's records of who is
  // here let it go.
  virtual void PartyMemberLeftMap(const Kt::GUID& /*kParty*/, const Kt::GUID& /*kMember*/) {}
  virtual void GuildMemberLeftMap(const Kt::GUID& /*kGuild*/, const Kt::GUID& /*kMember*/) {}
  // The progress map's current value, and the map refreshed with a new one.
  virtual int32_t GetProgressMapValue() { return 0; }
  virtual void RefreshProgressMap(int32_t /*iValue*/) {}
  // The local player's pet is back: the inventory kept for it while away
  // goes to its unit (when it is this pet's) and is dropped with the kept
  // abilities; an open character window refreshes its pet page.
  virtual void OnMyPetArrived(QdIWorldObject& /*kPet*/) {}
  // A town house puts on the look parts of its house unit; false when the
  // object is no house. The house interface refreshed.
  virtual bool DressHouse(QdIWorldObject& /*kObject*/, CUnit& /*kUnit*/) { return false; }
  virtual void RefreshHouseUI() {}
  // A town house object takes the frame; nothing for another object.
  virtual void UpdateHouse(QdIWorldObject& /*kObject*/, float /*fTime*/, float /*fFrameTime*/) {}
  // A key the world did not take goes on to the house interior, and to a
  // town house object (nothing for another object).
  virtual void OfferInputToHome(QdHome& /*kHome*/, QdInput& /*kInput*/) {}
  virtual void OfferInputToHouse(QdIWorldObject& /*kObject*/, QdInput& /*kInput*/) {}

  // A world that ends: the parts beside it let go of what they hold of it
  // (the event scripts stop, the projectiles go, the chain-attack display
  // starts over); last, the model, texture and effect caches empty.
  virtual void ReleaseWorldParts() {}
  // A world that begins: the event scripts no longer count as updating.
  virtual void EnterWorldParts() {}
  // The particle table read again for a map from a NIF file.
  virtual void ReloadEffectTable() {}
  virtual void ClearWorldCaches() {}
  // Every world's end, current or not: the world map's per-image alpha
  // cache lets its pixels go (the next map asks for them again).
  virtual void ReleaseMapImageCaches() {}

  // What the map shows on the UI scene's minimaps: its camera, image and
  // the top and height of its bounds.
  struct SMiniMapView {
    NiCamera* pkCamera = nullptr;
    std::string kImage;
    int32_t iTop = 0;
    int32_t iHeight = 0;
  };
  // Every always-shown minimap takes the view at its own size; the named
  // one at the size given.
  virtual void ShowMapOnMiniMaps(const SMiniMapView& /*kView*/) {}
  virtual void ShowMapOnMiniMap(const std::string& /*kName*/, const POINT2& /*kSize*/, const SMiniMapView& /*kView*/) {}

  // The time the map's clock windows read: year, month, day, hour, minute of
  // the game clock's local time; alone (single mode) the computer's UTC time.
  virtual void GetLocalTime(int32_t aiTime[5]) {
    for (int32_t i = 0; i < 5; ++i) aiTime[i] = 0;
  }
};
