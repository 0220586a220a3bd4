#pragma once
// The one loaded map: a scene of the render manager made from the map's
// description, which owns the map's scene roots, everything placed on it
// (units and objects by GUID under sixteen object-group nodes, triggers,
// ropes, puppets), its settings, its add-unit and equipment queues and its
// frame update. While it lives it is the current world of the objects,
// actors and pilots (IWorld), of the frame drawers (QdDrawWorld) and of the
// render manager (QdRenderWorld). Main thread only, except the two queues
// and the current-world pointer, which have locks of their own.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/QdWorldDescription.h"
#include "client/world/QdPhysXContactReporter.h"
#include "client/world/QdPhysXTriggerReporter.h"
#include "client/world/QdWEClientObjectClientMgr.h"
#include "client/world/QdWorldActionMan.h"
#include "client/world/QdWorldFileSettings.h"
#include "client/world/QdShineStone.h"
#include "client/world/QdWater.h"
#include "client/world/QdWorldServices.h"
#include "client/world/QdWorldSmallArea.h"
#include "client/world/STriggerRemoteObject.h"
#include "client/world/stWorldText.h"
#include "client/world/tagMiniMapEntry.h"
#include "client/world/camera/ICameraWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/objects/IWorld.h"
#include "client/world/projectile/IProjectileWorld.h"
#include "client/world/render/QdDrawWorld.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdRenderWorld.h"
#include "client/world/scene/QdNifCache.h"
#include "client/world/scene/QdPhysicsSceneHolder.h"
#include "client/world/QdBuildingObject.h"
#include "client/world/QdWorldEffectLink.h"
#include "client/world/effects/QdTrailNodeMan.h"
#include "client/world/QdWorldHelperLink.h"
#include "client/world/QdWorldSceneLink.h"
#include "engine/physics/NiPhysXScene.h"
#include "platform/physics/NxGeometry.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPointer.h"

class CUnit;
namespace Kt {
class Stream;
}
class NiDX9Renderer;
class NiGeometry;
class NiFogProperty;
class NiExternalAssetDispatcher;
class NiEntityInterface;
class NiTimeController;
class NiNIFStream;
class QdSceneEntityConverter;
class NiScene;
class NxActor;
class NxShape;
class QdIWorldObject;
class NiQuaternion;
class QdPickObjectNullChecker;
class QdPuppet;
class QdActor;
class IActorItemModel;
class QdPilot;
class QdRope;
class QdTrigger;
class NiComponentInterface;
class QdWorldElementFog;
class QdDamageNumMan;
class QdHome;
class QdAVObjectAlphaProcessManager;
class QdMultiThreadSceneGraphUpdater;
class QdSpotLight;
struct tagNpcPlacement;
struct tagTblDefMap;

class QdWorld : public QdIScene,
                public IActionWorld,
                public QdDrawWorld,
                public QdRenderWorld,
                public QdWorldDescription::IWorldElements,
                public ICameraWorld,
                public IProjectileWorld {
 public:
  static constexpr int32_t OBJECT_GROUP_COUNT = 16;  // groups 0..15; 0 places nothing
  // A new fog's start, end and density.
  static constexpr float kDefaultFogStart = 500.0f;
  static constexpr float kDefaultFogEnd = 40000.0f;
  static constexpr float kDefaultFogDensity = 0.05f;
  enum EObjectGroup : int32_t {
    OGT_NONE = 0,
    OGT_PLAYER = 1,
    OGT_MONSTER = 2,
    OGT_DROPBOX = 3,
    OGT_PET = 5,
    OGT_NPC = 6,
    OGT_PUPPET = 7,
    OGT_ENTITY = 9,
    OGT_SHINESTONE = 10,
    OGT_OBJECT = 11,
    OGT_PARTICLE = 12,
    OGT_HOME = 13,
    OGT_MYHOME = 14,
    OGT_SUMMONED = 15,
    OGT_MAX = 16,
  };
  // Fade states of scene objects culled by distance.
  enum EAlphaState : int32_t { ALPHA_NONE = 0, ALPHA_FADING_IN = 1, ALPHA_FADING_OUT = 2, ALPHA_HIDDEN = 3 };

  struct SAddObjectInfo {
    Kt::GUID kGuid;
    QdIWorldObject* pkObject = nullptr;
    NiPoint3* pkPosition = nullptr;  // moved to the floor in place
    int32_t iGroup = OGT_NONE;
  };
  struct SAddUnitEntry {
    CUnit* pkUnit = nullptr;
    QdPilot* pkPilot = nullptr;
    float fReceiveTime = 0.0f;
  };
  // A model an equipment worker built for an actor (null when it could
  // not): the item model manager's, handed to the actor or given back to
  // the manager, never owned here.
  struct SEquipEntry {
    Kt::GUID kGuid;
    int32_t iItemNo = 0;
    bool bSetToDefault = false;
    IActorItemModel* pkModel = nullptr;
  };
  struct SWaveEffect {
    std::string kEntityID;
    std::string kStopEffectID;
    std::string kMoveEffectID;
    NiAVObject* pkObject = nullptr;
  };
  struct SSlowMotion {
    float fScale = 0.0f;
    float fRate = 0.0f;
    float fRemaining = 0.0f;
  };
  // A puppet animation a trigger asked for, waiting to start or to end.
  struct SPuppetAniRequest {
    STriggerRemoteObject kRemote;
    uint32_t uiQueuedTick = 0;
    uint32_t uiLastRandomTick = 0;
    bool bStarted = false;
  };
  using ObjectMap = std::map<Kt::GUID, NiPointer<QdIWorldObject>>;
  using TriggerMap = std::map<std::string, QdTrigger*>;
  using EGateName = QdWorldServices::EGateName;

  QdWorld();
  ~QdWorld() override;
  QdWorld(const QdWorld&) = delete;
  QdWorld& operator=(const QdWorld&) = delete;

  // Guards the current world: written while a world becomes or stops being
  // current, read by workers while they use it.
  static std::shared_mutex& WorldLock();
  // The current world, or null.
  static QdWorld* GetWorld();

  // The scene.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  bool Update(float fAccumTime, float fFrameTime) override;
  void Draw(QdRenderer* pkRenderer, float fFrameTime) override;
  void OnAddScene() override;
  void OnReserveRemoveScene() override;
  void OnRemoveScene() override;
  bool ProcessInput(QdInput* pkInput) override;
  // The map's ADD_SCENE and TERMINATE hooks; true without a hook.
  bool CallAddSceneHook();
  bool OnTerminate();

  // The description's elements.
  QdWorldDescription::EHandled HandleElement(const std::string& kName, const TiXmlElement& kElement) override;
  void EnterWorld(const std::string& kID) override;
  void RunPostLoadSteps() override;
  bool ParseXmlForTrigger(const TiXmlElement& kElement, QdTrigger*& pkTrigger);
  // When the script asks for it, the static and selective roots' children
  // are regrouped by bounding sphere.
  void GroupStaticRootsBySphere();
  // A registered, enabled trigger with a title number shows its title over
  // its scene object (in single mode only when the script allows it).
  void ShowTriggerTitle(const QdTrigger& kTrigger, const NiAVObject& kNode);
  bool ParseXmlForProgress(const TiXmlElement& kElement);
  bool ParseXmlForProgressWay(const TiXmlElement& kElement);
  bool ParseXmlForCompleteBG(const TiXmlNode* pkNode);
  bool ParseXmlForShineStone(const TiXmlNode* pkNode);
  // A path chosen among CONDITION elements; true when a time window or the
  // time-event id chose it (a DEFAULT sets it without ending the search).
  bool GetGsaPath(const TiXmlNode* pkNode, std::string& kPath);
  bool LoadNif(const char* pcPath);
  // Null for an empty name, no static root, a name taken, equal ends or a
  // radius of 0 or less (each reported).
  QdRope* AddRope(const char* pcName, const NiPoint3& kStart, const NiPoint3& kEnd, float fRadius);
  void AddWaveEffect(const std::string& kEntityID, const std::string& kStopID, const std::string& kMoveID);
  bool FindDisableRandomAni(const NiAVObject* pkObject) const;

  // Placing a model entity of an entity scene. An entity's transform; a
  // part the entity lacks stays zero, identity or 1.
  struct SEntityPlacement {
    NiPoint3 kTranslate{0.0f, 0.0f, 0.0f};
    NiMatrix3 kRotate = NiMatrix3::IDENTITY;
    float fScale = 1.0f;
  };
  // A level-of-detail node over clones of the model and its "_mid" and
  // "_low" variants (600 and 1000 units, the last to 20000); null without a
  // variant.
  static NiNode* MakeLODObject(const std::string& kName, NiNode* pkSource, NiNode* pkMid, NiNode* pkLow);
  // The decimal group (-5..5) on every alpha property below the placed
  // object; false for an empty text or a group out of range.
  static bool ApplyAlphaGroup(NiAVObject* pkObject, const std::string& kText);
  // The transform in the coordinates of the group node it goes under.
  static SEntityPlacement RelativeToGroup(const NiNode* pkGroup, const SEntityPlacement& kPlacement);

  // Every controller of the subtree goes forward by the milliseconds round
  // its cycle; a negative phase, a zero cycle and the subtrees of the
  // names the map keeps from random starts stay.
  static void AddTimeToAnimations(NiAVObject* pkObject, uint64_t uiMilliseconds);
  // The first animation controller of the subtree: the object's own, then
  // its properties', then its children's, depth first; null without one.
  static NiTimeController* FindTimeController(const NiAVObject* pkObject);
  // A model entity of type "Object" or "Trap" (under the selective root when
  // animated or projecting a texture, else the static root) or "Ladder"
  // (its "ladder_obj" geometry moved under "ladders" where it stands, the
  // rest under the static root), recorded by name; false for any other
  // entity, which the caller places itself.
  struct SObjectEntry {
    NiPointer<NiNode> spNode;
    std::vector<NiPointer<NiPhysXScene>> kPhysXScenes;
    bool bSelective = false;
    bool bIgnorePortal = true;
  };
  bool AddEntityWorldObject(const std::string& kType, const std::string& kName, bool bIgnorePortal, NiNode* pkNode,
                            const std::vector<NiPointer<NiPhysXScene>>& kPhysXScenes);
  const std::map<std::string, SObjectEntry>& GetObjectEntries() const { return m_kContObjectEntry; }

  // The scene skeleton. The base model of an entity scene becomes the scene
  // root; false without one (or when its file holds no node first).
  bool LoadBaseObject(NiScene* pkScene);
  // The missing group nodes (the table gets the ones made, by entity type),
  // the static, selective and dynamic roots and the room group.
  void CreateDefaultNode(std::map<std::string, NiNode*>& kTable, bool bBaseLoaded);
  // Binds the named groups found below the root and makes the sixteen
  // object groups under the dynamic root.
  bool InitNodeGroups(NiNode* pkRoot);
  void AttachSoundListener();
  // Reports missing, empty or doubled "paths", "char_spawns" and "physx"
  // nodes to the map's author; never fails.
  bool CheckNiNode(NiNode* pkRoot);
  static uint32_t CountChildrenByName(NiNode* pkNode, const char* pcName, bool bRecursive);
  // An entity scene of the packs turned into the map's scene.
  bool LoadGsa(const std::string& kPath);
  // The first scene of the file; false without one or when the physics
  // cannot be loaded.
  bool BuildGsaScene(NiScene* pkScene);

  // Environment.
  void EnableFog(bool bOn, bool bFogAdjust);
  // Every billboard and particle system below keeps out of the fog: a fog
  // property of its own, switched off.
  static void DisableBillboardFog(NiAVObject* pkObject);
  // The glow-map pass: unless the map keeps glow maps, geometry below an
  // object marked "DETACH_GLOWMAP" has its glow maps switched off and is
  // grouped again.
  void RecursiveDetachGlowMapByGndAttr(NiAVObject* pkObject);
  static void DetachGlowMaps(NiAVObject* pkObject);
  // Appends every geometry of the subtree, the node itself included.
  static void CollectGeometry(NiAVObject* pkNode, std::vector<NiPointer<NiGeometry>>& kList);
  void ApplyFogElement(const QdWorldElementFog& kFog);
  // Each applies one graphics option of the player to the loaded map.
  void ApplyViewDistanceOption();
  void ApplyTextureResOption();
  void ApplyTextureFilteringOption();
  void ApplyWorldQualityOption();
  void ApplyObjectLod(float fHigh, float fMid, float fLow);
  void ApplyEnvironmentLevel(int32_t iMask, bool bImmediately);
  // The map's spot light, a light projected over the whole scene from far
  // above: made once (switched off, its texture 512 texels a side), switched,
  // coloured from 0..255 values; the objects it draws are added to it.
  void CreateSpotLight();
  void SetSpotLightOn(bool bOn);
  void SetSpotLightColor(int32_t iRed, int32_t iGreen, int32_t iBlue);
  bool IsSpotLightOn() const override;
  void SetSpotLight(bool bOn) override { SetSpotLightOn(bOn); }
  // Dark sight, which status effects give the local player, is the map's
  // spot light.
  void SetDarkSight(bool bOn) { SetSpotLightOn(bOn); }
  QdSpotLight* GetSpotLight() const { return m_spSpotLight.get(); }
  void AddSpotLightObject(NiAVObject* pkObject) override;
  // While set the status effects leave the spot light alone.
  bool IsForceSpot() const { return m_bForceSpot; }
  // Every level-of-detail node the scene set-up found.
  void AddLODNode(const std::string& kName, NiNode* pkNode);

  // Units and objects.
  bool AddObject(const SAddObjectInfo& kInfo);
  QdIWorldObject* FindObject(const Kt::GUID& kGuid) const;
  QdIWorldObject* FindObjectByName(const char* pcName) const;
  bool ContainsObject(const QdIWorldObject* pkObject) const;
  bool IsTrigger(const QdTrigger* pkTrigger) const;
  // One of the map's shine stones.
  bool IsShineStone(const QdIWorldObject* pkObject) const;
  bool GetObjectsByKind(int32_t iKind, ObjectMap& kOut) const;
  bool RemoveObject(const Kt::GUID& kGuid, bool bUnlinkOnly);
  void RemoveObjectOnNextUpdate(const Kt::GUID& kGuid) override;
  void RemoveAllMonster();
  void RemoveAllGradeMonster(int32_t iGrade);
  void RemoveAllObject(bool bKeepMapObjects);
  void RemoveAllObjectExceptMe();
  void FreezeObject(const Kt::GUID& kGuid);
  void UnfreezeObject(const Kt::GUID& kGuid);
  void EnqueueAddUnit(CUnit* pkUnit, QdPilot* pkPilot, float fReceiveTime);
  bool RemoveUnitFromAddUnitQueue(const Kt::GUID& kGuid) override;
  // The equipment workers' hand-off (see HandOverEquipModel).
  void EnqueueEquipItem(const Kt::GUID& kGuid, int32_t iItemNo, bool bSetToDefault, IActorItemModel* pkModel);
  // The frame's queue steps; a count of 0 takes everything.
  void processRemoveObjectList(uint32_t uiCount);
  void processUnfreezeObject(uint32_t uiCount);
  void processAddUnitQueue(uint32_t uiCount);
  // Light kinds: 1 ambient, 2 directional, 4 point lights; 5 all three.
  static constexpr int32_t kAllLightKinds = 5;
  // The lights of the kinds below the node light the object (or any
  // subtree), a point light only while its attenuation at it is at least 0
  // and below 100; detaching takes the object off them however far they are.
  static void AttachLightsToObject(NiNode* pkLightRoot, NiNode* pkObject, int32_t iKinds);
  static void DetachLightsFromObject(NiNode* pkLightRoot, QdIWorldObject* pkObject, int32_t iKinds);
  bool AttachToObjectGroup(int32_t iGroup, NiAVObject* pkObject, bool bFirstFreeSlot);
  bool DetachFromObjectGroup(int32_t iGroup, NiAVObject* pkObject);
  // The first direct child of the group's node named so; false for a group
  // outside 0..15, a group without node or no name.
  bool FindRootChild(int32_t iGroup, const char* pcName, NiAVObject*& rpkFound);
  NiAVObject* FindInPuppetGroup(const char* pcName);
  void SaveHideActorClassNo(int32_t iClassNo, bool bAdd);
  void SaveHideActorType(int32_t iType, bool bAdd);
  void ClearSaveHideActor() { m_kContHideActorClassNo.clear(); }
  // Hidden when placed: a pilot's class number or its unit's type in the
  // saved lists; an actor without pilot never is.
  bool IsHiddenActor(const QdActor* pkActor) const;
  // A new unit's pilot of the kind its unit type asks for (null when none
  // came back); bCreated tells whether one did. Workers call it too: it
  // touches no world member.
  static QdPilot* CreatePilot(CUnit* pkUnit, bool& bCreated);
  // Places an NPC of the map description: its unit, pilot and actor,
  // turned to its direction point and hidden while below 1 HP. Null, and
  // nothing left behind, when the GUID is null, its name has no text, or
  // no unit, pilot or actor comes of it.
  QdPilot* addNpcToWorld(const tagNpcPlacement& kNpc);
  // A map object of the description: an object unit under an "OBJECT"
  // pilot, its way points read, placed, and set going on its way; false,
  // and nothing left behind, without its pilot, unit or object.
  bool AddMapObject(const Kt::GUID& kGuid, int32_t iClassNo, uint32_t uiFlags, int32_t iSpeed,
                    const TiXmlElement* pkWayPoints);
  // Frees a pilot and a unit that were never placed: the pilot's object
  // loses its pilot, cleans up and goes to the deferred delete; a unit that
  // is not the pilot's own goes back to the unit factory. Nothing unless
  // both are given.
  static void DestroyPilotAndUnit(CUnit* pkUnit, QdPilot* pkPilot);
  // The named action queued on every living actor whose unit type has every
  // bit of the mask, unless it is dying.
  void ReserveTransitActionToActors(const std::string& kName, uint32_t uiMask);
  // Name plates rebuilt (and, for players, every item equipped again) on
  // the placed actors of a group, after what the plates show has changed.
  void RefreshPlayers();
  // The placed NPCs the progress map lists, but those kept off the minimap.
  void GetNpcList(std::vector<tagMiniMapEntry>& kOut) const;
  // Nothing without a local player.
  void RefreshNpcEventVisibility() override;
  // The map's small-area grid from the server: the zone drawing shows it and
  // the local player's area is unknown again.
  void InitSmallAreaInfo(Kt::Stream& kPacket);
  // The local player's position in its update: entering another area tells
  // the server while the configuration's SendSmallArea is on.
  void UpdateSmallArea(const NiPoint3& kPosition);
  void SetPlayerPosition(const NiPoint3& kPosition) override { UpdateSmallArea(kPosition); }
  const QdWorldSmallArea& GetSmallArea() const { return m_kSmallArea; }
  void RefreshMonsterNames();
  // Every placed NPC shows the quest marks saved for it.
  void RefreshNpcQuestInfo();
  // Opens (with the emporium state) or closes a building of the
  // description; false for an id the map has not.
  bool SetBuildingActive(uint16_t usId, const QdBuildingObject::BuildingState* pkState, bool bActive);
  // The house interior of a house map (QdWorldHome.cpp): made when the
  // map's script asks for it; null until then.
  QdHome* GetHome() const { return m_pkHome.get(); }
  QdHome* CreateHome();
  void ReleaseHome();
  // A placed model entity's components applied to its node (markers, the
  // hide-object alpha, animation phases, event names); false when an
  // argument is missing.
  bool ApplyEntityComponents(NiEntityInterface* pkEntity, NiNode* pkSceneRoot, NiAVObject* pkNode);
  // The fade of a node that hides the player; false (and 0) when it has none.
  bool GetHideObjectAlpha(const NiAVObject* pkNode, float& fAlpha) const;
  void ClearHideObjectAlpha() { m_kHideObjectAlpha.clear(); }
  // Every base and glow map below the node takes the map folder's variant
  // of its file with the postfix before the extension, when there is one.
  void ApplyPostfixTexture(const std::string& kPostfix, NiAVObject* pkNode);
  // Places a unit of the game rules: its pilot made (or the one given, or
  // the one it already has), its object placed or moved, then set up by its
  // unit type; the placed object, or null (a pilot made here stays with the
  // pilot registry, the rest is the caller's to free).
  QdIWorldObject* AddUnit(CUnit* pkUnit, QdPilot* pkPilot, float fReceiveTime);
  // The world position of a node below the spawn (or trigger) root; false,
  // logged, when there is none.
  bool FindSpawnLoc(const char* pcName, NiPoint3& kOut) const;
  bool FindTriggerLoc(const char* pcName, NiPoint3& kOut) const;
  void AddDrawActorFilter(const Kt::GUID& kGuid) { m_kContDrawActorFilter.insert(kGuid); }
  void ClearDrawActorFilter() { m_kContDrawActorFilter.clear(); }
  void AddTalkObject(const Kt::GUID& kGuid) override { m_kContTalkObject.insert(kGuid); }
  const std::set<Kt::GUID>& GetTalkObjects() const { return m_kContTalkObject; }

  // The frame.
  bool UpdateWorld(float fAccumTime, float fFrameTime);
  // Children of the selective root near enough (or marked "USE_UPDATE_LOD")
  // and in view are updated and marked "UPDATED"; those leaving lose it.
  // Far children count only at high world quality, as the frame last read it.
  void UpdateSelectiveRoot(float fTime, NiCamera* pkCamera, NiNode* pkRoot);
  float GetObjectUpdateTime() const { return m_fObjectUpdateTime; }
  // Developer keys of the frame (run mode, distance tuning); nothing unless
  // the debug switch is on.
  void UpdateDebugInput();
  // The fog tuning keys (fog adjusting on, distance adjusting off): end or,
  // with shift, start; colour, density, function and the sky box's fog.
  void UpdateFogInput(bool bShift);
  // The distance triples tuned on the keypad (distance adjusting on, fog
  // adjusting off).
  void UpdateDistanceInput(bool bShift);
  // F5 reloads the sound definitions and the weapon sounds (with sound
  // on); F4 logs the local player's item models. Both on their press.
  void UpdateDeveloperKeys();
  // The follow camera's adjustment tuned on the keypad (camera adjusting
  // on, a follow camera active).
  void UpdateCameraAdjustInput();
  // A held key's step: the first on the press frame; once held over 200 ms
  // the rate, times the whole seconds held (at most one) when asked; 0
  // otherwise.
  float HeldKeyStep(int32_t iSlot, int32_t iKey, float fFirst, float fRate, bool bBySeconds);
  void SetUpdateSpeed(float fScale);
  float GetUpdateSpeed() const override { return m_fUpdateSpeed; }
  void SetSlowMotion(int32_t iIgnored, float fStart, float fEnd, float fDuration);
  bool UpdateSlowMotion(float fFrameTime);
  // Each queued model, in its order, goes to its actor's EquipItemProc;
  // one whose actor is gone or refuses it goes back to the item models.
  void UpdateEquipQueue();
  // The interior, and on a house map the local player's house, take the
  // frame.
  void UpdateHouses(float fTime, float fFrameTime);
  // Hiding fades the object out over the time, showing a hidden one fades
  // it in; a fade under way shows the object until it ends.
  void SetObjectFade(NiAVObject* pkObject, float fTime, bool bHide);
  // A player's arrival: dressed from its look record, its sub-player and pet
  // linked; the local player's also takes over the registry, camera, chat,
  // skills and interface.
  void ArrivePlayer(CUnit& kUnit, QdPilot& kPilot, QdActor& kActor);
  // A player added to the world links the pet its inventory records: the
  // pet's owner becomes the given player (null when the player leaves).
  static void LinkPlayerPet(CUnit& kPlayer, CUnit* pkOwner);
  // The party's progress-map value handed between the local player and the
  // party master when either of them arrives; nothing outside a party.
  void SyncPartyProgressMap(QdPilot* pkPilot);
  // A placed pet: its owner linked, its class's look parts put on, its
  // first action; the local player's pet gets back what was kept for it.
  void ArrivePet(CUnit& kUnit, QdActor& kActor, const Kt::GUID& kCaller);
  // A dropped box starts its fall from its dropper, or is held back by it.
  void ArriveDropBox(CUnit& kUnit, QdIWorldObject& kObject);
  // A placed monster starts the action the server named (idle without
  // one); a walk announced a while ago starts as far along as the monster
  // came since, or not at all when it has arrived.
  void StartMonsterAction(CUnit& kUnit, QdActor& kActor, float fReceiveTime);
  // Actors call it as they stand (every second) or move (every 0.3 s): the
  // wave object within 33 units below gets its effect.
  void UpdateWaveEffect(QdIWorldObject* pkObject, bool bMoving);
  void SetRunMode(int32_t iMode) { m_iRunMode = iMode; }
  int32_t GetRunMode() const { return m_iRunMode; }
  void SetUpdateWorld(bool bUpdate) { m_bUpdateWorld = bUpdate; }
  void UseLODAdjust(bool bUse) { m_bUseLODAdjust = bUse; }
  void UseFogAdjust(bool bUse) { m_bUseFogAdjust = bUse; }
  // Particles and sounds below group 12 by slot number; finished ones go
  // at the next update.
  int32_t AttachParticle(NiAVObject* pkObject, const NiPoint3& kPosition, float fScale);
  bool DetachParticle(int32_t iSlot);
  void DetachAllParticle();
  // A sound of the map at the point, hung under group 12; false when the
  // sound manager made none or it could not be hung (then it is stopped).
  // Detaching stops the id and takes its nodes off the group.
  bool AttachSound(const std::string& kSoundID, const NiPoint3& kPosition, float fVolume, float fMinDistance,
                   float fMaxDistance);
  void DetachSound(const std::string& kSoundID);
  // Off the random-animation exclusion list, and the scene node of the name
  // off its parent; false without such a node or parent.
  bool DetachObjectByName(const std::string& kName);

  // Physics. The scene of a map is made (entity scenes) or taken from its
  // scene file, then set up once; the lock is the one physics lock of the
  // program; queries answer the world's thread only.
  void CreatePhysXScene();
  // False without a scene.
  bool LoadPhysX(bool bSceneExists);
  void LockPhysX(bool bEnter) override;
  NxShape* Raycast(const NxRay& kRay, NxShapesType eKinds, NxRaycastHit& kHit, uint32_t uiGroups, float fMaxDistance,
                   uint32_t uiHints, const NxGroupsMask* pkMask = nullptr, NxShape** ppkCache = nullptr) const;
  uint32_t RaycastAllShapes(const NxRay& kRay, NxUserRaycastReport& kReport, NxShapesType eKinds, uint32_t uiGroups,
                            float fMaxDistance, uint32_t uiHints, const NxGroupsMask* pkMask = nullptr) const;
  uint32_t OverlapSphereShapes(const NxSphere& kSphere, NxShapesType eKinds, uint32_t uiCapacity, NxShape** ppkShapes,
                               NxUserEntityReport<NxShape*>* pkReport, uint32_t uiGroups,
                               const NxGroupsMask* pkMask = nullptr, bool bAccurate = false) const;
  uint32_t OverlapOBBShapes(const NxBox& kBox, NxShapesType eKinds, uint32_t uiCapacity, NxShape** ppkShapes,
                            NxUserEntityReport<NxShape*>* pkReport, uint32_t uiGroups,
                            const NxGroupsMask* pkMask = nullptr, bool bAccurate = false) const;
  uint32_t OverlapCapsuleShapes(const NxCapsule& kCapsule, NxShapesType eKinds, uint32_t uiCapacity,
                                NxShape** ppkShapes, NxUserEntityReport<NxShape*>* pkReport, uint32_t uiGroups,
                                const NxGroupsMask* pkMask = nullptr, bool bAccurate = false) const;
  // The node and actor of a physics destination, its first shape given the
  // group when it has none and made a trigger; false for something else or
  // a shape of groups 8 and 12.
  static bool GetPhysXActor(NiObject* pkObject, NiAVObject*& pkNode, NxActor*& pkActor, int32_t iGroup);
  // The same for an actor found otherwise; true without an actor or shape.
  static bool MakeTriggerVolume(NxActor* pkActor, int32_t iGroup);
  // Trigger volumes carry the map's trigger of their node's name.
  bool LoadPhysXTrigger();
  void BindTriggerVolumes(NiPhysXScene& kScene);
  // Single mode only: stones of the table without a trigger volume get
  // theirs at their position.
  bool LoadPhysXShineStone();
  static void SetPhysXSceneGroup(NiPhysXScene* pkScene, uint32_t uiGroup);
  // The physics report of the world to the statistics channel: step times,
  // the SDK scene's counters and the character controllers'.
  void LogPhysXStatistics() const;
  // Only an "OUT" trigger of the recorded group ends a camera adjustment.
  bool ExecuteCameraTrigger(QdTrigger* pkTrigger, QdIWorldObject* pkActor);

  // Shine stones announced on map entry: placed in group 10 at their home
  // and given their trigger volume; false (logged) without one, the stone
  // staying placed. The server's answer (14301) collects one; a reset makes
  // every stone touchable at home again.
  bool AddShineStone(const Kt::GUID& kGuid, const NiPoint3& kHome);
  bool OnShineStoneMessage(const Kt::GUID& kGuid, int32_t iItemNo);
  void ResetShineStone();
  QdShineStone* FindShineStone(const Kt::GUID& kGuid) const;

  // The direction arrow over the local player: found under its GUID, or
  // made at the local player's position and added. No destination, or the
  // one it points at, hides it (the second switches it off); another shows
  // it pointing there.
  void SetDirectionArrow(QdIWorldObject* pkDestination);
  size_t GetShineStoneCount() const { return m_kContShineStone.size(); }

  // Picking among the placed units (object units never): the filter's
  // nearest candidate; under the cursor of one group (0 any); the box, NPC
  // or entity within 70 of the player.
  QdIWorldObject* PickObject(QdPickObjectNullChecker& kFilter);
  QdIWorldObject* PickActor(int32_t iGroup);
  QdIWorldObject* PickObjectNearPlayer();
  // The nearest wall of the paths around the point at its height (rays to
  // -y, +y, +x, -x); false without one.
  bool GetSurroundingHit(const NiPoint3& kPoint, NiPoint3& kHit);
  // ICameraWorld: the map's "camera_walls", the objects that fade while they
  // hide the player, and the normal of the nearest wall of the paths along
  // the four level diagonals from the point (false without one).
  NiAVObject* GetCameraWallRoot() const override;
  const CONT_CAMERA_ALPHA_FADE& GetAlphaFadeTable() const override { return m_kHideObjectAlpha; }
  bool FindNearestWallNormal(const NiPoint3& kPoint, NiPoint3& kNormal) const override;
  // The frustum's width fitted to the screen's aspect about its centre.
  static void AdjustCameraAspectRatio(NiCamera* pkCamera);
  // The same for a target of that size (nothing for a size of 0); the
  // camera is updated.
  static void FitCameraAspect(NiCamera* pkCamera, uint32_t uiWidth, uint32_t uiHeight);

  // The server moved a unit (packet 63: kind, GUID, x, y, z): its actor is
  // placed 25 above the point when it may be; a reserved unit's packet is
  // kept for its placing; a short packet is dropped.
  int32_t Recv_PT_M_C_UNIT_POS_CHANGE(Kt::Stream& kPacket);

  // The effect-time list: a timed effect of the local player by its end
  // (server elapsed ms), one list item per named effect; counted down and
  // shown every frame.
  void AddEffectTime(const Kt::GUID& kOwner, int32_t iEffectNo, uint32_t uiEndTime, bool bGivenEffect);
  void RemoveEffectTimeItems(const Kt::GUID& kOwner);
  void UpdateEffectTimeList();
  size_t GetEffectTimeCount() const { return m_kContEffectTime.size(); }
  // "name {C=...}mm:ss:cc", red for the last ten seconds.
  static std::wstring EffectTimeText(const std::wstring& kName, int64_t iRemaining);

  // A clone of the named puppet of the description placed in group 7 at the
  // point; null for a name it lacks or a template that is no puppet.
  QdPuppet* AddPuppet(const std::string& kName, const NiPoint3& kPosition, const NiQuaternion& kRotation);

  // Puppets of an entity scene's actor entities: a puppet file (the path
  // after its last "XML\\") or an animation-state file (after its last
  // "DATA\\", below "../Data/"), placed in group 7 with the transform.
  QdPuppet* AddPuppetByXml(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                           const NiTransform& kTransform, bool bUsePhysX, bool bFixedGroup);
  QdPuppet* AddPuppetByKfm(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                           const NiTransform& kTransform, bool bUsePhysX, bool bFixedGroup);
  static std::string PuppetXmlPath(const std::string& kPath);
  static std::string PuppetKfmPath(const std::string& kPath);

  // Puppet animations started by triggers. A puppet that is missing or is
  // no puppet is logged and skipped; a name already queued is left alone.
  void StartRemoteObject(STriggerRemoteObject kRemote);
  bool IsRemoteObjectQueued(const std::string& kTargetName) const;
  static bool IsPuppetAniPlaying(std::string kName);
  static void PlayPuppetAni(std::string kName, std::string kAnimationID);
  void UpdatePuppetAniQueue();
  const std::list<SPuppetAniRequest>& GetPuppetAniQueue() const { return m_kContPuppetAniQueue; }

  // World texts, in the order added; removal takes the first equal one.
  void AddWorldText(const NiPoint3& kPosition, const std::wstring& kText, float fScale, const NiColorA& kColor,
                    const std::wstring& kFontName);
  void RemoveWorldText(const NiPoint3& kPosition, const std::wstring& kText, float fScale, const NiColorA& kColor,
                       const std::wstring& kFontName);
  void ClearWorldText() { m_kContWorldText.clear(); }
  void DrawWorldText(QdRenderer* pkRenderer, NiCamera* pkCamera);
  const std::list<stWorldText>& GetWorldTexts() const { return m_kContWorldText; }

  // The focus filter: a full-screen picture over the world. Every form
  // resets first; times are engine seconds.
  struct SFocusFilterInfo {
    float fStartAlpha = 0.0f;
    float fEndAlpha = 0.0f;
    float fStartTime = 0.0f;  // 0: not running
    float fDuration = 0.0f;   // 0: static
    float fSwitchPeriod = 0.0f;
    bool bResetAtEnd = true;
    bool bBehindObjects = true;
    bool bKeepWorld = true;
  };
  struct SMapMoveFade {
    uint32_t uiColor = 0;
    float fTime = 0.0f;
    bool bFadeIn = false;
  };
  void ResetWorldFocusFilter();
  void SetShowWorldFocusFilter(bool bOn, const std::string& kTexture, float fAlpha);
  // Fades: a colour (0xRRGGBB) over the white picture, or a texture.
  void SetShowWorldFocusFilter(uint32_t uiColor, float fStartAlpha, float fEndAlpha, float fDuration, bool bResetAtEnd,
                               bool bBehindObjects, bool bKeepWorld);
  void SetShowWorldFocusFilter(const std::string& kTexture, float fStartAlpha, float fEndAlpha, float fDuration,
                               bool bResetAtEnd, bool bBehindObjects, bool bKeepWorld);
  // Switches between two pictures every period for the duration.
  void SetShowWorldFocusFilter(uint32_t uiColorA, uint32_t uiColorB, float fAlphaA, float fAlphaB, float fDuration,
                               float fPeriod);
  void SetShowWorldFocusFilter(const std::string& kTextureA, const std::string& kTextureB, float fAlphaA,
                               float fAlphaB, float fDuration, float fPeriod);
  float GetWorldFocusFilterAlpha() const;
  bool IsEndShowWorldFocusFilter() const;
  void SetMapMoveCompleteFade(const SMapMoveFade& kFade) { m_kMapMoveCompleteFade = kFade; }
  void MapMoveCompleteFade();
  bool IsMapMoveCompleteFade() const { return m_kMapMoveCompleteFade.fTime > 0.0f; }
  bool HasFocusFilter() const { return m_spFocusFilter != nullptr; }
  NiScreenTexture* GetFocusFilter() const { return m_spFocusFilter; }
  const SFocusFilterInfo& GetFocusFilterInfo() const { return m_kFocusFilterInfo; }
  void UpdateFocusFilter();
  // The script's drawing switches.
  void SetDrawBG(bool bDraw);
  void SetDrawWorldText(bool bDraw);

  // Drawing. A guild's tag shown on an emporium gate.
  struct SEmporiaGateInfo {
    Kt::GUID kGuild;
    std::wstring kGuildName;
    uint8_t byMarkIndex = 0;
  };
  void SetBGColor(float fRed, float fGreen, float fBlue);
  // Switches the drawing workflow, saving the mode it had; Restore asks for
  // the saved one (-1, ignored, when none was saved).
  void SetDrawMode(int32_t iMode);
  bool RestoreDrawMode();
  // 0 shows "optimize_0".."optimize_2", 1 hides the last, 2 the last two;
  // other levels change nothing.
  void SetOptimizationLevel(int32_t iLevel);
  // The tag for the gate named by the trigger's OBJECT parameter; false
  // without such a trigger or parameter.
  bool RaisePortalUpdate(const std::string& kTriggerID, const SEmporiaGateInfo& kInfo);
  const std::map<std::string, SEmporiaGateInfo>& GetEmporiaGateInfo() const { return m_kContEmporiaGateInfo; }
  // Who the map belongs to: the kind (1 a character, 2 a party, 3 a guild)
  // and that owner's GUID.
  void SetOwnerInfo(uint8_t byKind, const Kt::GUID& kOwner) {
    m_byOwnerKind = byKind;
    m_kOwnerGuid = kOwner;
  }
  uint8_t GetOwnerKind() const { return m_byOwnerKind; }
  const Kt::GUID& GetOwnerGuid() const { return m_kOwnerGuid; }
  // Each queued gate tag: a gate missing from the scene is reported and
  // dropped; a tag leaves the queue once its name is drawn.
  void DrawEmporiaGates();
  // The atlas cell of the index on a logo plate's four corners.
  static void SetGuildMarkCell(NiAVObject* pkLogo, int32_t iIndex);
  // While the filter holds actors, only they among the actors draw.
  bool PassesDrawFilter(const QdIWorldObject& kObject) const;

  // Triggers.
  QdTrigger* GetTrigger(const std::string& kID) const;
  QdTrigger* GetTriggerByID(const char* pcID) const;
  QdTrigger* GetTriggerByIndex(int32_t iIndex) const;
  void GetMissionTrigIDOnThisMap(int32_t iMission, std::vector<QdTrigger*>& kOut) const;
  static bool SetTriggerEnable(QdWorld* pkWorld, const std::string& kID, bool bEnable);
  bool GetCompletePath(std::map<int32_t, std::string>& kOut) const;
  // The map-definition row of the map number in the game tables; null for a
  // number the tables lack.
  static const tagTblDefMap* GetMapDef(int32_t iMapNo);
  // A ground of its own for the player or a party (map attributes 0x10001,
  // 0x20000 or 0x80000): leaving it goes back to the recent map's channel.
  static bool IsInstancedGround(const tagTblDefMap& kMap);

  // Accessors.
  int32_t GetMapNo() const { return m_iMapNo; }
  void SetMapNo(int32_t iMapNo) { m_iMapNo = iMapNo; }
  void SetAttr(int32_t iAttr) { m_iAttr = iAttr; }
  // Mask 0 asks whether bit 0 is clear (see IActionWorld).
  const NiColor& GetBGColor() const { return m_kBGColor; }
  NiFogProperty* GetFogProperty() const { return m_spFogProperty; }
  const float* GetLODDistances() const { return m_afLODDistance; }
  const float* GetQualityDistances() const { return m_afQualityDistance; }
  bool IsUseLOD() const { return m_bUseLOD; }
  bool IsDungeonExitUI() const { return m_bDungeonExitUI; }
  int32_t GetSavedDrawMode() const { return m_iSavedDrawMode; }
  const QdWorldFileSettings& GetFileSettings() const { return m_kSettings; }
  QdWorldFileSettings& GetFileSettings() { return m_kSettings; }
  QdWEClientObjectClientMgr& GetWEClientObjects() { return m_kWEClientObjects; }
  QdCameraMan& GetCameraMan() { return m_kCameraMan; }
  // The map's minimap camera (its last "MinimapCamera" entity) and the
  // table of them by entity name, "default" the last one; a camera of the
  // table becomes the minimap camera by name (false for another name).
  NiCamera* GetMiniMapCamera() const { return m_spMiniMapCamera; }
  // The UI scene's minimaps take the map: all the always-shown ones, or
  // the one of the name at the size; the scene's draw flags are reset.
  bool RefreshMiniMaps();
  bool InitMiniMap(const std::string& kName, const POINT2& kSize);
  // The scene's minimap camera, else the description's.
  QdWorldServices::SMiniMapView GetMiniMapView() const;
  NiCamera* FindMiniMapCamera(const std::string& kName) const;
  bool SetMiniMapCamera(const char* pcName);
  void ClearMinimapCameras() { m_kContCamera.clear(); }
  NiNode* GetObjectGroup(int32_t iGroup) const;
  NiNode* GetLightRoot() const override { return m_spLightRoot; }
  NiNode* GetPathRoot() const override { return m_spPathRoot; }
  NiNode* GetLadderRoot() const override { return m_spLadderRoot; }
  NiPhysXScene* GetPhysXScene() const { return m_kPhysics.GetScene(); }
  QdWorldActionMan* GetWorldActionMan() const { return m_pkWorldActionMan.get(); }
  // The map's water: its WATER_SETTING goes to it and its surfaces draw in
  // the water pass. The world deletes it; maps make none of their own.
  void SetWater(std::unique_ptr<QdWater> spWater) { m_spWater = std::move(spWater); }
  QdWater* GetWater() const { return m_spWater.get(); }
  // The numbers floating over characters: one per world, made once its
  // loading is done and drawn with the world's damage-number content.
  QdDamageNumMan* GetDamageNumMan() const { return m_spDamageNumMan.get(); }
  QdDamageNumMan& MakeDamageNumMan();
  // The debug lines the scripts switch on.
  void SetShowWorldInfo(bool bShow) { m_bShowWorldInfo = bShow; }
  bool IsShowWorldInfo() const { return m_bShowWorldInfo; }
  void SetShowActorInfo(bool bShow) { m_bShowActorInfo = bShow; }
  bool IsShowActorInfo() const { return m_bShowActorInfo; }
  // Up to four debug lines, each behind its switch: fog (with fog tuning),
  // actors by group, the map's levels, and the tuned distances.
  void DrawDebugInfo();
  std::string FogDebugLine() const;
  std::string ActorDebugLine() const;
  // Every level-of-detail node of the map takes the low-polygon flag; each
  // is logged with or without its level data (QdWorldLowPolygon.cpp).
  void SetActiveLowPolygon(bool bOn);
  bool IsLowPolygon(const std::string& kNode) const { return m_kLowPolygonLODNode.count(kNode) != 0; }
  const ObjectMap& GetObjects(int32_t iIndex) const { return m_akContObject[iIndex != 0 ? 1 : 0]; }
  const ObjectMap& GetFrozenObjects() const { return m_kContFreezeObject; }
  const std::set<Kt::GUID>& GetRemoveOnNextUpdate() const { return m_kContRemoveObjectOnNextUpdate; }
  const TriggerMap& GetTriggers() const { return m_kContTrigger; }
  const std::map<std::string, NiPointer<QdIWorldObject>>& GetPuppets() const { return m_kContPuppet; }
  const std::vector<SWaveEffect>& GetWaveEffects() const { return m_kContWaveEffect; }
  const std::map<int32_t, NiAVObject*>& GetPvPHills() const { return m_kContPvPHill; }
  const std::map<int32_t, NiPointer<NiAVObject>>& GetParticles() const { return m_kContParticle; }
  size_t GetAddUnitQueueSize();
  size_t GetEquipQueueSize();
  const std::set<Kt::GUID>& GetDrawActorFilter() const { return m_kContDrawActorFilter; }
  bool IsHiddenClassNo(int32_t iClassNo) const { return m_kContHideActorClassNo.count(iClassNo) != 0; }
  bool IsHiddenType(int32_t iType) const { return m_kContHideActorType.count(iType) != 0; }
  float GetFrameTime() const { return m_fFrameTime; }
  int32_t GetAlphaState(NiAVObject* pkObject) const;
  QdAVObjectAlphaProcessManager* GetAlphaProcessManager() const { return m_pkAlphaProcessManager.get(); }
  QdMultiThreadSceneGraphUpdater* GetSceneGraphUpdater() const;
  // Far objects faded out by distance: list 1 at the quality's middle
  // distance (high setting), list 2 at its high distance.
  void AddCullObject(int32_t iList, NiAVObject* pkObject);

  // IWorld.
  float GetAccumTime() const override { return m_fAccumTime; }
  NiNode* GetSceneRoot() const override { return m_spSceneRoot; }
  EStateTarget SetPuppetWorldEventState(const std::string& kName, int32_t iState, int64_t iStartTime) override;
  EStateTarget SetRidableWorldEventState(const Kt::GUID& kGuid, int32_t iState, int64_t iStartTime) override;
  bool SetActorHidden(const Kt::GUID& kGuid, bool bHidden) override;
  NiCamera* GetCamera() const override { return m_kCameraMan.GetCamera(); }
  bool GetFogDistance(float& fDistance) const override;
  int32_t GetAttr() const override { return m_iAttr; }

  // IActionWorld: target searches (candidates in sight, by distance, with
  // their hit point written), rays, sounds and actors.
  bool IsGroundAttr(int32_t iMask) const override;
  // The ground attribute of the map-entry notification.
  int32_t GetDynamicAttr() const override { return m_iDynamicAttr; }
  void SetDynamicAttr(int32_t iValue) { m_iDynamicAttr = iValue; }
  // The map-entry notification starts the world's counts per number over.
  void ClearNumberCounts() { m_kNumberCounts.clear(); }
  int32_t GetDifficultyLevel() const override { return m_iDifficultyLevel; }
  void SetDifficultyLevel(int32_t iLevel) { m_iDifficultyLevel = iLevel; }
  void RayCheckObjectWidely(QdSortedObjectList& kList, int32_t iActionNo, const NiPoint3& kOrigin,
                            const NiPoint3& kDirection, uint32_t uiGroups, float fRadius, float fMaxAngle,
                            int32_t iStateMask, bool bUnique, IActionActor* pkCaster) override;
  void RayCheckObjectFloorSphere(QdSortedObjectList& kList, int32_t iActionNo, const NiPoint3& kOrigin,
                                 const NiPoint3& kDirection, uint32_t uiGroups, float fRadius, int32_t iStateMask,
                                 bool bUnique, IActionActor* pkCaster) override;
  void RayCheckObjectRange(QdSortedObjectList& kList, int32_t iActionNo, const NiPoint3& kOrigin,
                           uint32_t uiGroups, float fRadius, int32_t iStateMask, bool bUnique,
                           IActionActor* pkCaster) override;
  void RayCheckObjectBar(QdSortedObjectList& kList, int32_t iActionNo, const NiPoint3& kOrigin,
                         const NiPoint3& kDirection, uint32_t uiGroups, float fWidth, float fLength, int32_t iStateMask,
                         bool bUnique, IActionActor* pkCaster) override;
  // The closest hit's point; (-1, -1, -1) without a hit or a scene. Shape
  // type 2 dynamic, 3 all, any other static.
  NiPoint3 ThrowRay(const NiPoint3& kOrigin, const NiPoint3& kDirection, float fDistance, int32_t iShapeType,
                    int32_t iGroups) override;
  // 25 above the first floor found by rays down from 10..140 above the
  // point (150 long, then 250); the point itself without one.
  NiPoint3 FindActorFloorPos(const NiPoint3& kPosition, uint32_t uiGroups) const;
  // The same search; false, the floor left alone, when no ray hits.
  bool FindActorFloor(const NiPoint3& kPosition, uint32_t uiGroups, NiPoint3& kFloor) const;
  void PlaySoundAt(const std::string& kSoundID, const NiPoint3& kPosition, float fVolume, float fMinDistance,
                   float fMaxDistance) override;
  IActionActor* FindActor(const Kt::GUID& kGuid) const override;
  void AttachToObjectGroup(NiAVObject* pkObject, int32_t iGroup) override;

  // IProjectileWorld: a root is an object group; the mission level is the
  // map's difficulty. The world keeps no extra shader map of its own, so a
  // new projectile scene is left as loaded.
  void AttachToRoot(int32_t iRootIndex, NiAVObject* pkObject, bool bFirstFreeSlot) override {
    AttachToObjectGroup(iRootIndex, pkObject, bFirstFreeSlot);
  }
  int32_t GetMissionLevel() const override { return GetDifficultyLevel(); }
  void ApplyExtraShaderMap(NiAVObject* /*pkScene*/) override {}

  // QdDrawWorld.
  void DrawContent(Content eContent, QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) override;
  void PrepareProjectionShadow() override;
  void RenderSpotLight(float fTime) override;
  void SetupCamera(NiCamera* pkCamera) override;
  void DrawFadingObjects(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime,
                         NiVisibleArray& kVisible) override;
  NiNode* GetSkyBoxes() override { return m_spSkyBoxRoot; }
  NiAVObject* GetRoomGroup() override { return m_pkRoomGroup; }
  NiNode* GetStaticNodeRoot() override { return m_pkStaticNodeRoot; }
  NiNode* GetSelectiveNodeRoot() override { return m_pkSelectiveNodeRoot; }
  NiNode* GetDynamicNodeRoot() override { return m_pkDynamicNodeRoot; }
  NiNode* GetSceneRoot() override { return m_spSceneRoot; }
  NiNode* GetTrailRoot() override;
  bool GetFogFarDistance(float& fDistance) const override;
  bool UsesViewDistances() const override { return m_bUseViewDistance; }
  float GetViewDistance(int32_t iLevel) const override;
  bool IsFarView() const override { return false; }
  bool IsDrawBG() override;
  bool IsDrawWorldText() override;
  // The physics debug drawing the configuration or a script switched on.
  bool IsPhysXDebug() const override { return QdWorldServices::Get().IsPhysXDebug(); }
  bool IsTriangleDisplayOn() const override;
  void SetTriangleTotal(uint32_t uiTotal) override { m_uiTriangleTotal = uiTotal; }
  uint32_t GetTriangleTotal() const override { return m_uiTriangleTotal; }
  bool ShowsFocusFilter() const override { return m_spFocusFilter != nullptr; }
  void DrawFocusFilter(QdRenderer* pkRenderer) override;
  void DrawOverlay(QdRenderer* /*pkRenderer*/, float /*fFrameTime*/) override { DrawDebugInfo(); }

  // QdRenderWorld.
  QdIScene& GetScene() override { return *this; }
  bool IsReady() const override { return m_spSceneRoot != nullptr; }
  // The scripts show the full-screen world map in place of the map.
  bool IsWorldMapShown() const override { return m_kScriptMarks.bWorldMapActive; }
  void ApplyGraphicOption(GraphicOption eOption) override;

  // What the scripts and the map entry keep on the map: its optional owner,
  // the boss, a monster's target, whether the world map is shown, the
  // animation that drives a movie camera and the camera-adjust switch.
  struct SScriptMarks {
    bool bHasOwner = false;
    Kt::GUID kOwner;
    Kt::GUID kBoss;
    Kt::GUID kMonster;
    Kt::GUID kMonsterTarget;
    bool bWorldMapActive = false;
    NiActorManager* pkCameraAM = nullptr;
    bool bUseCameraAdjust = false;
  };
  void SetMapOwner(bool bHasOwner, const Kt::GUID& kOwner) {
    m_kScriptMarks.bHasOwner = bHasOwner;
    m_kScriptMarks.kOwner = kOwner;
  }
  SScriptMarks& GetScriptMarks() { return m_kScriptMarks; }
  const Kt::GUID& GetBossGUID() const { return m_kScriptMarks.kBoss; }
  void SetBossGUID(const Kt::GUID& kBoss) { m_kScriptMarks.kBoss = kBoss; }
  void GetMonsterTarget(Kt::GUID& kMonster, Kt::GUID& kTarget) const {
    kMonster = m_kScriptMarks.kMonster;
    kTarget = m_kScriptMarks.kMonsterTarget;
  }
  void SetMonsterTarget(const Kt::GUID& kMonster, const Kt::GUID& kTarget) {
    m_kScriptMarks.kMonster = kMonster;
    m_kScriptMarks.kMonsterTarget = kTarget;
  }
  void SetActivaingWorldMap(bool bActive) { m_kScriptMarks.bWorldMapActive = bActive; }
  void UseCameraAdjust(bool bUse) { m_kScriptMarks.bUseCameraAdjust = bUse; }
  QdIWorldObject* GetOldMouseOverObject() const { return m_pkOldMouseOverObject; }

  // The scene set-up of an entity scene fills these.
  void SetSceneRoots(NiNode* pkSceneRoot, NiNode* pkStatic, NiNode* pkSelective, NiNode* pkDynamic);
  void SetNamedRoot(const std::string& kName, NiNode* pkNode);
  void SetRoomGroup(NiAVObject* pkRoomGroup) { m_pkRoomGroup = pkRoomGroup; }

 private:
  QdWorldDescription::EHandled HandleSceneElement(const std::string& kName, const TiXmlElement& kElement);
  QdWorldDescription::EHandled HandleEnvironmentElement(const std::string& kName, const TiXmlElement& kElement);
  QdWorldDescription::EHandled HandlePlacementElement(const std::string& kName, const TiXmlElement& kElement);
  void ParseBackgroundColor(const TiXmlElement& kElement);
  void ParseBloom(const TiXmlElement& kElement);
  void ParseSpotLight(const TiXmlElement& kElement);
  void ParseFog(const TiXmlElement& kElement);
  void ParseDistances(const TiXmlElement& kElement, float* afDistance, bool& bUse);
  void ParseRope(const TiXmlElement& kElement);
  void ParseObject(const TiXmlElement& kElement);
  void ParsePuppetSetting(const TiXmlElement& kElement);
  bool ParseXmlForNpc(const TiXmlElement& kElement, Kt::GUID& kGuid);
  void ParseDisableRandomAni(const TiXmlElement& kElement);
  void ApplyAnimationPhase(NiComponentInterface& kComponent, NiAVObject* pkNode);
  void FinishStaticAndSelectiveRoots();
  void ParseXmlForBuilding(const TiXmlElement& kElement);
  // A building's view of the named scene object; null when the scene has none.
  IBuildingWorldObject* BuildingSceneObject(const char* pcName);
  void AddHideObjectAlpha(NiComponentInterface& kComponent, NiAVObject* pkNode);
  void ApplyHiddenPortal(NiComponentInterface& kComponent, NiAVObject* pkNode);
  // Markers on the node: its glow map dropped unless enabled, its level of
  // detail left alone by the update, its occlusion group.
  void ApplyGlowMap(NiComponentInterface& kComponent, NiAVObject* pkNode);
  void ApplyUpdateLod(NiComponentInterface& kComponent, NiAVObject* pkNode);
  void ApplyOcclusionCullingGroup(NiComponentInterface& kComponent, NiAVObject* pkNode);
  // The node under its object name, for the event camera; a name taken stays.
  void RegisterEventObject(NiComponentInterface& kComponent, NiAVObject* pkNode);
  void ParsePvP(const TiXmlElement& kElement);
  void ParseStones(const TiXmlElement& kElement);
  void ParseCompletePath(const TiXmlElement& kElement);
  bool ParseGsaPath(const TiXmlElement& kElement);
  void ParseWorldActionSetting(const TiXmlElement& kElement, bool& bStop);
  bool IsTimeConditionNow(const TiXmlElement& kElement) const;
  void PlaceNpcsOfPlacementFile();
  // A pilot and unit that were never placed go, with the pilot's object.
  static void DiscardUnplaced(CUnit* pkUnit, QdPilot* pkPilot);
  // The portals of the room group linked to their rooms and the map's
  // objects handed to the rooms (those ignoring the portal system to none).
  void HandObjectsToRooms();
  void CollectNifObjects(const std::vector<NiPointer<NiObject>>& kObjects);
  NiAVObject* FindSceneObject(const char* pcName) const;
  // Finds the GUID in the object-unit container, then the other.
  ObjectMap::iterator FindEntry(const Kt::GUID& kGuid, ObjectMap*& pkMap);
  // Every placed actor of the object group, both containers.
  void ForEachActorOfGroup(int32_t iGroup, const std::function<void(QdActor&)>& kVisit) const;
  void RemoveFromContainers(bool bKeepMapObjects);
  // An unfrozen actor's movement set up again along its path; its unit's
  // type free to turn keeps it unlocked.
  void RestoreMovement(QdActor& kActor, const CUnit* pkUnit);
  // The listed objects of the map removed one by one.
  void RemoveListed(ObjectMap& kMap, const std::vector<Kt::GUID>& kGuids, bool bDirectDelete);
  // The last step of an object taken out of its container: what hangs on
  // its unit (a player's sub-player and pet, a summon in the local player's
  // list) let go, then the object out of the scene and its pilot gone.
  void removePilot(const Kt::GUID& kGuid, QdIWorldObject& kObject, bool bDirectDelete);
  // Grade 0: every monster.
  void QueueMonsterRemoval(int32_t iGrade);
  void UpdateAttachedParticle();
  void UpdateObjectGroups(float fTime, float fFrameTime);
  void UpdateWorldContent(float fTime, float fFrameTime);
  void UpdateWorldPeers(float fTime, float fFrameTime);
  void UpdateAlphaProcess(float fTime, float fFrameTime);
  // The fade manager is the world's from its construction to its end.
  void CreateAlphaProcessManager();
  void ReleaseAlphaProcessManager();
  // Ends every running fade; the world's next fades still reach its lists.
  void ClearAlphaFades();
  void CullByRange(std::vector<NiPointer<NiAVObject>>& kList, float fDistance);
  void ReleaseNamedRoots();
  // The map's lights light nothing more and leave out nothing more.
  void DetachMapLights();
  void ClickObject();
  void HoverObject();
  // A local key the world did not take: the interior, then on a house map
  // the local player's house object.
  void OfferInputToHouses(QdInput& kInput);
  // On a house map, the world object of the house the local player owns.
  QdIWorldObject* FindMyHouseObject() const;
  // What a target search hands its candidate filter and sight test.
  struct SRayCheck {
    int32_t iActionNo;
    NiPoint3 kOrigin;
    int32_t iStateMask;
    bool bUnique;
    IActionActor* pkCaster;
  };
  bool AcceptsCandidate(const SRayCheck& kCheck, QdIWorldObject* pkObject, bool bWidely,
                        const QdSortedObjectList& kList) const;
  bool InSightAndRecord(const SRayCheck& kCheck, NxShape& kShape, QdIWorldObject& kObject,
                        QdSortedObjectList& kList, bool bRayOnlyWhenApart) const;
  void CollectCandidates(const SRayCheck& kCheck, NxShape** ppkShapes, uint32_t uiCount, bool bRayOnlyWhenApart,
                         QdSortedObjectList& kList) const;
  void DrawObjects(bool bSorted, NiDX9Renderer* pkDevice, NiCamera* pkCamera);
  void DrawObjectsOverlay(NiDX9Renderer* pkDevice, NiCamera* pkCamera, float fFrameTime);
  void StartFocusFade(const std::string& kTexture, const NiColorA& kColor, float fStartAlpha, float fEndAlpha,
                      float fDuration, bool bResetAtEnd, bool bBehindObjects, bool bKeepWorld);
  void StartFocusSwitch(const std::string& kTextureA, const NiColorA& kColorA, const std::string& kTextureB,
                        const NiColorA& kColorB, float fDuration, float fPeriod);
  void ApplyPhysXTiming();
  void StepPhysX(float fTime);
  void DispatchTriggerEvents();
  void DispatchTriggerEvent(QdTrigger& kTrigger, QdIWorldObject& kObject, NxTriggerFlag eStatus);
  void DispatchShineStoneEvent(void* pvStone, NxActor* pkVolume, QdIWorldObject& kObject, NxTriggerFlag eStatus);
  // The stone's physics scene built into the world's at its position; its
  // sources and destinations join the world's scene, their nodes named
  // after the stone and their actors made the stone's trigger volume.
  void BuildShineStonePhysX(QdShineStone& kStone, const NiPoint3& kAt);
  void BindShineStoneVolumes(QdShineStone& kStone);
  // Who acts for an object in a trigger: the local player's actor or its
  // mount, or the rider of a ridden pet; null for anything else.
  QdIWorldObject* TriggerActorOf(QdIWorldObject& kObject) const;
  // A puppet of an entity with an actor part, named for the light pass and
  // given its texture postfix; false when none was made.
  bool LoadActorEntity(NiEntityInterface& kEntity, QdSceneEntityConverter& kConverter);
  // Light entities go into the light table, by name, for the light pass.
  void LoadGsaEntity(NiEntityInterface& kEntity, const std::map<std::string, NiNode*>& kGroups,
                     QdSceneEntityConverter& kConverter, NiExternalAssetDispatcher* pkStore,
                     std::map<std::string, NiEntityInterface*>& kLights);
  // The model of an entity: its own stream's (triggers, physics, unshared)
  // or the shared cache's; null (reported) when it cannot be had.
  NiNode* LoadModelSource(NiEntityInterface& kEntity, const std::string& kPath, NiNIFStream& kStream);
  void LoadModelEntity(NiEntityInterface& kEntity, const std::string& kPath,
                       const std::map<std::string, NiNode*>& kGroups, QdSceneEntityConverter& kConverter);
  // The entity's physics scenes slaved to the map's at the entity's own
  // pose (these are listed), their sources the world's.
  void AttachEntityPhysX(NiEntityInterface& kEntity, NiNIFStream& kStream, const std::string& kName,
                         const std::string& kPath, const SEntityPlacement& kPlacement,
                         std::vector<NiPointer<NiPhysXScene>>& kSlaved);
  // Saves the drawing mode and draws the world from now on.
  void SwitchToWorldDrawMode();

  QdWorldDescription m_kDescription;
  QdWorldSceneLink m_kSceneLink{*this};
  QdWorldHelperLink m_kHelperLink{*this};
  QdWorldEffectLink m_kEffectLink{*this};
  QdWorldFileSettings m_kSettings;
  QdCameraMan m_kCameraMan;
  QdWEClientObjectClientMgr m_kWEClientObjects;

  std::list<SEquipEntry> m_kContEquipQueue;
  std::mutex m_kEquipQueueLock;
  std::list<SAddUnitEntry> m_kContAddUnitQueue;
  std::mutex m_kAddUnitQueueLock;
  std::recursive_mutex m_kObjectGroupLock;

  NiPointer<NiNode> m_aspObjectGroup[OBJECT_GROUP_COUNT];
  // The node the trails hang under, the program's while this world holds it.
  NiPointer<QdTrailNodeMan> m_spTrailNodeMan;
  NiPointer<QdMultiThreadSceneGraphUpdater> m_spSceneGraphUpdater;
  ObjectMap m_akContObject[2];  // 0: object units (group 11), 1: everything else
  // Each map's objects in its order, rebuilt after a change: the frame walks
  // them several times, and a map's nodes lie far apart in memory. A change
  // lets go of the lists at once, so that a removed object goes when it did.
  std::vector<NiPointer<QdIWorldObject>> m_akObjectOrder[2];
  bool m_bObjectOrderStale = true;
  // Counts each change and rebuild of the lists: a lent list goes back only
  // when neither happened while it was out.
  uint32_t m_uiObjectOrderEpoch = 0;
  const std::vector<NiPointer<QdIWorldObject>>& ObjectsInOrder(size_t stMap);
  std::vector<NiPointer<QdIWorldObject>> LendObjectsInOrder(size_t stMap, uint32_t& uiEpoch);
  void GiveBackObjectsInOrder(size_t stMap, std::vector<NiPointer<QdIWorldObject>>&& kObjects, uint32_t uiEpoch);
  void ObjectsChanged();
  ObjectMap m_kContFreezeObject;
  std::set<Kt::GUID> m_kContRemoveObjectOnNextUpdate;
  std::list<Kt::GUID> m_kContUnfreezeObject;
  std::set<int32_t> m_kContHideActorClassNo;
  std::set<int32_t> m_kContHideActorType;
  std::set<Kt::GUID> m_kContDrawActorFilter;
  std::set<Kt::GUID> m_kContTalkObject;

  TriggerMap m_kContTrigger;
  QdWorldSmallArea m_kSmallArea;
  // Triggers of the description that were not registered (hidden, without
  // scene object, or a second of an id): a building may still hold one.
  std::vector<QdTrigger*> m_kContUnregisteredTrigger;
  int32_t m_iTriggerCount = 0;
  std::map<int32_t, std::string> m_kContCompletePath;
  std::map<std::string, NiPointer<QdIWorldObject>> m_kContPuppet;
  std::vector<std::string> m_kContDisableRandomAni;
  CONT_CAMERA_ALPHA_FADE m_kHideObjectAlpha;
  // Buildings go before the scene objects they show.
  std::vector<std::unique_ptr<IBuildingWorldObject>> m_kBuildingSceneObjects;
  std::map<uint16_t, std::unique_ptr<QdBuildingObject>> m_kContBuilding;
  struct HomeDeleter {
    void operator()(QdHome* pkHome) const;
  };
  std::unique_ptr<QdHome, HomeDeleter> m_pkHome;
  // The interior holds its house unit raw: it lets go before the unit goes.
  void LetGoOfHouseUnit(const QdIWorldObject& kObject);
  std::vector<SWaveEffect> m_kContWaveEffect;
  std::map<int32_t, NiAVObject*> m_kContPvPHill;

  std::list<SPuppetAniRequest> m_kContPuppetAniQueue;
  std::map<Kt::GUID, NiPointer<QdShineStone>> m_kContShineStone;
  std::list<stWorldText> m_kContWorldText;
  struct SEffectTimeEntry {
    std::wstring kName;
    int32_t iItem = -1;  // the list item's number; -1 once it is removed
    int32_t iDuration = 0;
    int32_t iWarnFlags = 0;
  };
  void PairEffectTimeItems(const Kt::GUID& kOwner);
  std::map<uint32_t, SEffectTimeEntry> m_kContEffectTime;
  uint32_t m_uiEffectTimeFlashTime = 0;
  std::map<std::string, SEmporiaGateInfo> m_kContEmporiaGateInfo;
  uint8_t m_byOwnerKind = 0;
  Kt::GUID m_kOwnerGuid;
  std::map<int32_t, NiPointer<NiAVObject>> m_kContParticle;
  std::set<int32_t> m_kContFreeParticleSlot;
  int32_t m_iNextParticleSlot = 0;

  std::map<std::string, NiPointer<NiNode>> m_kNamedRoots;
  NiPointer<NiNode> m_spPathRoot;
  NiPointer<NiNode> m_spLadderRoot;
  NiPointer<NiNode> m_spSkyBoxRoot;
  NiPointer<NiNode> m_spLightRoot;
  NiNode* m_pkDynamicNodeRoot = nullptr;
  NiNode* m_pkStaticNodeRoot = nullptr;
  NiNode* m_pkSelectiveNodeRoot = nullptr;
  NiAVObject* m_pkRoomGroup = nullptr;
  std::map<std::string, NiPointer<NiCamera>> m_kContCamera;
  NiPointer<NiCamera> m_spMiniMapCamera;
  QdNifCache m_kNifCache;
  std::map<std::string, NiPointer<NiNode>> m_kContLODNode;
  std::map<std::string, SObjectEntry> m_kContObjectEntry;
  std::vector<NiPointer<NiAVObject>> m_kContCullGroup1;
  std::vector<NiPointer<NiAVObject>> m_kContCullGroup2;
  std::map<NiAVObject*, int32_t> m_kContAlphaState;
  std::unique_ptr<QdAVObjectAlphaProcessManager> m_pkAlphaProcessManager;
  std::vector<NiPointer<NiAVObject>> m_kContFadeOut;
  std::vector<NiPointer<NiAVObject>> m_kContFadeIn;

  NiPointer<NiFogProperty> m_spFogProperty;
  std::unique_ptr<QdSpotLight> m_spSpotLight;
  bool m_bForceSpot = false;
  NiColor m_kFogColor{0.0f, 0.0f, 0.0f};
  float m_fFogAlpha = 1.0f;
  bool m_bFogSkyBox = true;
  bool m_bFogEnd = true;
  // The map's own fog, which the full view distance puts back: until the
  // map gives a value, the one a new fog starts with.
  float m_fFogStart = kDefaultFogStart;
  float m_fFogEnd = kDefaultFogEnd;
  float m_fFogDensity = kDefaultFogDensity;
  bool m_bUseFogAdjust = false;
  bool m_bUseLODAdjust = false;
  bool m_bShowWorldInfo = false;
  bool m_bShowActorInfo = false;
  std::set<std::string> m_kLowPolygonLODNode;
  float m_afLODDistance[3] = {1000.0f, 2000.0f, 10000.0f};
  float m_afViewDistance[3] = {1000.0f, 2000.0f, 10000.0f};
  float m_afQualityDistance[3] = {2000.0f, 4000.0f, 10000.0f};
  bool m_bUseLOD = true;
  bool m_bUseViewDistance = true;
  bool m_bUseQuality = true;
  NiColor m_kBGColor{0.0f, 0.0f, 0.0f};
  int32_t m_iSavedDrawMode = -1;

  float m_fAccumTime = 0.0f;
  float m_fFrameTime = 0.0f;
  float m_fObjectUpdateTime = 0.0f;
  NiPointer<NiExtraData> m_spUpdatedMark;
  // The world-quality option, read once at the start of each frame.
  bool m_bHighWorldQuality = true;
  // The projection-shadow setting, read when the world loads.
  bool m_bProjectionShadow = false;
  NiPointer<NiScreenTexture> m_spFocusFilter;
  NiPointer<NiScreenTexture> m_spFocusFilterFrom;
  NiPointer<NiScreenTexture> m_spFocusFilterTo;
  SFocusFilterInfo m_kFocusFilterInfo;
  SMapMoveFade m_kMapMoveCompleteFade;
  uint32_t m_auiKeyHoldStart[9] = {};
  uint32_t m_auiFogKeyHoldStart[6] = {};
  bool m_bPickUpKeyDown = false;
  float m_fUpdateSpeed = 1.0f;
  SSlowMotion m_kSlowMotion;
  struct SPhysXTiming {
    int32_t iStepsPerSecond = 60;
    int32_t iMaxIter = 1;
    bool bFixed = false;
    bool bRead = false;
  } m_kPhysXTiming;
  bool m_bUpdateWorld = true;
  int32_t m_iRunMode = 3;
  bool m_bDungeonExitUI = false;
  int32_t m_iAttr = 0;
  int32_t m_iDynamicAttr = 0;
  std::map<int32_t, int32_t> m_kNumberCounts;
  int32_t m_iDifficultyLevel = -1;  // none set
  int32_t m_iMapNo = 0;
  int32_t m_iEnvironmentSetID = -1;
  uint32_t m_uiTriangleTotal = 0;
  QdIWorldObject* m_pkOldMouseOverObject = nullptr;
  SScriptMarks m_kScriptMarks;
  std::unique_ptr<QdWorldActionMan> m_pkWorldActionMan;
  std::unique_ptr<QdWater> m_spWater;
  QdPhysicsSceneHolder m_kPhysics{std::this_thread::get_id()};
  QdPhysXTriggerReporter m_kTriggerReporter;
  QdPhysXContactReporter m_kContactReporter;
  static void DeleteDamageNumMan(QdDamageNumMan* pkMan);
  std::unique_ptr<QdDamageNumMan, void (*)(QdDamageNumMan*)> m_spDamageNumMan{nullptr, &QdWorld::DeleteDamageNumMan};
};
