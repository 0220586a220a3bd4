/*
 * Gives world tests fakes for the services a QdWorld calls, and two fixtures that build a world.
 * RecordingWorldServices installs itself as the global QdWorldServices, notes calls in public
 * vectors and answers from public fields that a test sets before it drives the world. WorldFixture
 * reads a world from description text and places objects in it; PhysicsWorldTest sets the PhysX
 * manager up first and then loads a physics scene. In both, the world is taken down before the
 * things it calls.
 */
#pragma once
// A world made for a test with recording services in place of the parts
// beside it, objects and units to place, and scene files written into a
// temporary folder.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdInput.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/tagNpcPlacement.h"
#include "client/app/QdMultiThreadSceneGraphUpdater.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSourceTexture.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "rules/units/CUnit.h"
#include "testing/TempDir.h"

class WorldTestObject : public QdIWorldObject {
 public:
  void Draw(NiRenderer*, NiCullingProcess*) override { ++draws; }
  bool ProcessAction(QdAction*) override { return false; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  bool Update(float fAccumTime, float fFrameTime) override {
    ++updates;
    return QdIWorldObject::Update(fAccumTime, fFrameTime);
  }
  int updates = 0;
  int draws = 0;
};

// An actor that records where it is put instead of moving a controller.
class PositionRecordingActor : public QdActor {
 public:
  // Does not call the base class, so the actor itself stays where it was and a test reads the
  // target from placedAt.
  bool SetPosition(const NiPoint3& kPosition) override {
    placedAt.push_back(kPosition);
    return true;
  }
  std::vector<NiPoint3> placedAt;
};

// An actor whose name plate calls are recorded.
class NameRecordingActor : public QdActor {
 public:
  bool UpdateName(const std::wstring& kName) override {
    names.push_back(kName);
    return true;
  }
  std::vector<std::wstring> names;
};

class WorldTestUnit : public CUnit {
 public:
  // A unit gets a new id unless the test passes one, so two units made without one do not clash in
  // the world.
  explicit WorldTestUnit(EUnitType eType, const Kt::GUID& kGuid = Kt::GUID::Create()) : m_eType(eType) {
    SetID(kGuid);
  }
  EUnitType UnitType() const override { return m_eType; }
  Kt::HRESULT Create(const void*) override { return 0; }
  bool CheckUpdateTime(uint32_t) override { return false; }

 private:
  EUnitType m_eType;
};

// Records what the world asks; answers as the test sets.
class RecordingWorldServices : public QdWorldServices {
 public:
  // The latest instance built is the one in force. Destroying it leaves none installed; an
  // instance built earlier does not come back.
  RecordingWorldServices() { QdWorldServices::Set(this); }
  ~RecordingWorldServices() override { QdWorldServices::Set(nullptr); }
  // The global pointer holds this object's address, so a copy would not be the installed one.
  RecordingWorldServices(const RecordingWorldServices&) = delete;
  RecordingWorldServices& operator=(const RecordingWorldServices&) = delete;

  // The name is noted before the answer, so a closed gate shows in gates as well. Gates are open
  // unless named in closedGates.
  bool CallGate(const char* pcFunction) override {
    gates.push_back(pcFunction);
    return closedGates.count(pcFunction) == 0;
  }
  bool CallWorldHook(const std::string& kFunction, QdWorld&) override {
    calls.push_back("hook:" + kFunction);
    return true;
  }
  void CallWorldUpdate(const std::string& kFunction, QdWorld&, float) override { calls.push_back("update:" + kFunction); }
  void RunScriptFile(const std::string& kFile) override { calls.push_back("script:" + kFile); }
  void RunScriptText(const char* pcText) override { calls.push_back(std::string("text:") + pcText); }
  QdMultiThreadSceneGraphUpdater* CreateSceneGraphUpdater() override {
    return updaterThreads > 0 ? new QdMultiThreadSceneGraphUpdater(updaterThreads, true) : nullptr;
  }
  // An option the test has not set answers 1, so a feature must be switched off by entering 0.
  int32_t GetGraphicOption(const std::string& kName) override {
    auto kFound = options.find(kName);
    return kFound == options.end() ? 1 : kFound->second;
  }
  void StopBgSound(bool) override { calls.push_back("stop-bg"); }
  bool IsSingleMode() override { return singleMode; }
  int32_t GetServiceRegion() override { return serviceRegion; }
  int32_t GetSelectedCharacterLevel() override { return selectedLevel; }
  void UnloadBgSound() override { calls.push_back("unload-bg"); }
  void PlayBgSound(const std::string& kName, float, bool) override { calls.push_back("play-bg:" + kName); }
  void ReloadEffectTable() override { calls.push_back("effects"); }
  int32_t CreateEnvironmentSet() override { return 7; }
  // The floats are cut to whole numbers for the record: an intensity of 0.7 is noted as 0. The
  // last argument is not noted.
  void SetEnvironmentLevel(int32_t iSetID, int32_t iLevel, float fIntensity, float fTransition, float) override {
    calls.push_back("env:" + std::to_string(iSetID) + "," + std::to_string(iLevel) + "," +
                    std::to_string(static_cast<int>(fIntensity)) + "," + std::to_string(static_cast<int>(fTransition)));
  }
  void DropEnvironmentSet(int32_t) override { calls.push_back("drop-env"); }
  void ResetProgressMap() override { calls.push_back("reset-progress"); }
  // The insert tells whether the number was new, so adding point 3 twice gives true and then
  // false, while both calls are noted.
  bool AddProgressPoint(int32_t iNo, int32_t, int32_t, int32_t, uint8_t byType) override {
    calls.push_back("point:" + std::to_string(iNo) + "," + std::to_string(byType));
    return points.insert(iNo).second;
  }
  // Refuses a way from a point to itself; whether the points were added before is not checked.
  bool AddProgressWay(int32_t iFrom, int32_t iTo, uint8_t byType) override {
    calls.push_back("way:" + std::to_string(iFrom) + "," + std::to_string(iTo) + "," + std::to_string(byType));
    return iFrom != iTo;
  }
  // TRIGGER elements give a real trigger that has read its XML, so a description's triggers can
  // work in a test, while other elements give null.
  QdIXmlObject* CreateXmlObject(const TiXmlElement& kElement) override {
    if (std::string(kElement.Value()) != "TRIGGER") return nullptr;
    auto* pkTrigger = new QdTrigger;
    pkTrigger->ParseXml(&kElement);
    return pkTrigger;
  }
  // Recorded; placed in the current world too when the test asks.
  QdPilot* AddNpc(const tagNpcPlacement& kNpc) override {
    // Noted in either case; without placeNpcs the caller gets null, as if no pilot had been made.
    npcs.push_back(kNpc);
    QdWorld* pkWorld = placeNpcs ? QdWorld::GetWorld() : nullptr;
    return pkWorld != nullptr ? pkWorld->addNpcToWorld(kNpc) : nullptr;
  }
  bool AddMapObject(const Kt::GUID& kGuid, int32_t iClassNo, uint32_t uiFlags, int32_t iSpeed,
                    const TiXmlElement*) override {
    calls.push_back("object:" + MB(kGuid.str()) + "," + std::to_string(iClassNo) + "," + std::to_string(uiFlags) +
                    "," + std::to_string(iSpeed));
    return true;
  }
  // A placed unit and its pilot belong to the scene: here they go at once.
  bool AddUnit(CUnit* pkUnit, QdPilot* pkPilot, float) override {
    // Noted before the refusal is looked up, so placed also holds the ids of refused units.
    placed.push_back(pkUnit->GetID());
    // Runs while the unit still exists; after the deletes below there would be nothing to hand to
    // it.
    if (onAddUnit) onAddUnit(*pkUnit);
    // A refused unit and its pilot are not freed here and stay with the caller.
    if (refusedUnits.count(pkUnit->GetID()) != 0) return false;
    // Once true is returned both pointers are dead for the caller, which must not touch them
    // again.
    delete pkUnit;
    delete pkPilot;
    return true;
  }
  void DestroyPilotAndUnit(CUnit* pkUnit, QdPilot* pkPilot) override {
    // With one of the two missing, nothing is noted and the other is not freed.
    if (pkUnit == nullptr || pkPilot == nullptr) return;
    destroyed.push_back(pkUnit->GetID());
    delete pkUnit;
    delete pkPilot;
  }
  bool IsReservedPilot(const Kt::GUID& kGuid) override { return reserved.count(kGuid) != 0; }
  void FlushReservedPilotPacket(const Kt::GUID& kGuid) override { flushed.push_back(kGuid); }
  // The erase gives the number removed, so this is true just for an id that was reserved, and
  // false when asked again.
  bool RemoveReservedPilot(const Kt::GUID& kGuid) override { return reserved.erase(kGuid) != 0; }
  bool UseAddUnitThread() override { return useAddUnitThread; }
  bool IsMyPlayer(const Kt::GUID& kGuid) override { return kGuid == myPlayer; }
  void RemovePilot(QdIWorldObject& kObject, bool) override { removedPilots.push_back(kObject.GetGuid()); }
  void ReleaseWorldParts() override { calls.push_back("release-parts"); }
  void ClearWorldCaches() override { calls.push_back("clear-caches"); }
  void ShowMapOnMiniMaps(const SMiniMapView& kView) override { miniMaps.push_back({"*", POINT2(), kView}); }
  void ShowMapOnMiniMap(const std::string& kName, const POINT2& kSize, const SMiniMapView& kView) override {
    miniMaps.push_back({kName, kSize, kView});
  }
  // The world objects handed to the workers to be freed, by GUID.
  void DeleteObjectLater(NiAVObject* pkObject) override {
    // Nothing is freed here. An object that is not a QdIWorldObject fails the cast and leaves no
    // entry.
    if (auto* pkWorldObject = NiDynamicCast<QdIWorldObject>(pkObject)) deferredDeletes.push_back(pkWorldObject->GetGuid());
  }
  // The search succeeds whatever the start: x and y are kept and z becomes floorZ, even when that
  // lies above the start.
  bool FindFloor(const NiPoint3& kFrom, NiPoint3& kFloor) override {
    kFloor = NiPoint3(kFrom.x, kFrom.y, floorZ);
    return true;
  }
  bool UpdateParticle(NiAVObject* pkObject, float, float) override { return finishedParticles.count(pkObject) != 0; }
  void RunFrameStep(EFrameStep eStep, float, float) override { steps.push_back(eStep); }
  // configReads counts a read whether or not the key is set, so a test can tell a kept value from
  // one read again. Keys are joined as group/key, such as GAME/Sound.
  int32_t GetConfigInt(const std::string& kGroup, const std::string& kKey, int32_t iDefault) override {
    ++configReads;
    auto kFound = config.find(kGroup + "/" + kKey);
    return kFound == config.end() ? iDefault : kFound->second;
  }
  void CallWithFlag(const std::string& kFunction, bool bFlag) override {
    calls.push_back(kFunction + (bFlag ? ":1" : ":0"));
  }
  float GetEngineSeconds() override { return seconds; }
  NiTexture* LoadTexture(const std::string& kName) override {
    if (missingTextures.count(kName) != 0) return nullptr;
    return NiSourceTexture::Create(NiFixedString(kName.c_str()), NiTexture::GetDefaultFormatPreferences());
  }
  // The size is written even without a renderer, so the return value is what says whether to use
  // it.
  bool GetScreenSize(uint32_t& uiWidth, uint32_t& uiHeight) override {
    uiWidth = screenWidth;
    uiHeight = screenHeight;
    return hasRenderer;
  }
  QdIWorldObject* GetMyActor() override { return myActor; }
  void CallActorScript(const std::string& kFunction, QdIWorldObject&) override { actorScripts.push_back(kFunction); }
  void CallInputScript(const std::string& kFunction, QdWorld&, bool bPressed, const void*) override {
    calls.push_back("input:" + kFunction + (bPressed ? ":1" : ":0"));
  }
  bool IsDebugEnabled() override { return debug; }
  void GetMousePos(uint32_t& uiX, uint32_t& uiY) override {
    uiX = mouseX;
    uiY = mouseY;
  }
  void AddWarning(const std::wstring& kText, int32_t iLevel) override {
    warnings.push_back(std::to_wstring(iLevel) + L" " + kText);
  }
  void SetPickupActorGuid(const Kt::GUID& kGuid) override { pickupGuid = kGuid; }
  // Down and held share keysDown, while a press comes from keysPressed. Nothing here clears the
  // sets, so a key left in keysPressed counts as a new press on the next frame too.
  bool IsKeyDown(int32_t iKey) override { return keysDown.count(iKey) != 0; }
  bool IsKeyHeld(int32_t iKey) override { return keysDown.count(iKey) != 0; }
  bool IsKeyPressed(int32_t iKey) override { return keysPressed.count(iKey) != 0; }
  void ReloadSoundDefinitions(const std::string& kFile) override { calls.push_back("reloadSounds:" + kFile); }
  void GetLocalTime(int32_t aiTime[5]) override {
    for (int32_t i = 0; i < 5; ++i) aiTime[i] = now[i];
  }
  void CopyChatList(CUnit&) override { calls.push_back("chatList"); }
  void PartyMemberLeftMap(const Kt::GUID& kParty, const Kt::GUID& kMember) override {
    calls.push_back("partyLeft:" + MB(kParty.str()) + "," + MB(kMember.str()));
  }
  void GuildMemberLeftMap(const Kt::GUID& kGuild, const Kt::GUID& kMember) override {
    calls.push_back("guildLeft:" + MB(kGuild.str()) + "," + MB(kMember.str()));
  }
  void RefreshMiniMaps() override { calls.push_back("miniMaps"); }
  void ResetSummonerState(QdIWorldObject* pkRecord) override {
    calls.push_back(pkRecord != nullptr ? "summoner:record" : "summoner:reset");
  }
  void ShowSummonList() override { calls.push_back("summonList"); }
  bool IsKnownToBattleSquare(const Kt::GUID& kGuid) override { return battleSquare.count(kGuid) != 0; }
  int32_t GetCommunityEventSpeed() override { return eventSpeed; }
  // The master is written first, so without a party the caller's id is overwritten with null and
  // the answer is false.
  bool GetPartyMaster(Kt::GUID& kMaster) override {
    kMaster = partyMaster;
    return kMaster.IsNotNull();
  }
  int32_t GetProgressMapValue() override { return progressMapValue; }
  void RefreshProgressMap(int32_t iValue) override { calls.push_back("progressMap:" + std::to_string(iValue)); }
  void OnMyPetArrived(QdIWorldObject&) override { calls.push_back("myPet"); }
  bool DressHouse(QdIWorldObject&, CUnit&) override {
    calls.push_back("dressHouse");
    return houses;
  }
  void RefreshHouseUI() override { calls.push_back("houseUI"); }
  void DrawDebugLine(int32_t iLine, int32_t iX, int32_t iY, const std::string& kText) override {
    debugLines.push_back(std::to_string(iLine) + "@" + std::to_string(iX) + "," + std::to_string(iY) + ":" + kText);
  }
  bool IsInterfaceHidden() override { return interfaceHidden; }
  void UpdateHouse(QdIWorldObject& kObject, float, float) override {
    updatedHouses.push_back(kObject.GetGuid());
  }
  void OfferInputToHome(QdHome&, QdInput& kInput) override {
    calls.push_back("homeInput:" + std::to_string(kInput.GetUKey()));
  }
  void OfferInputToHouse(QdIWorldObject& kObject, QdInput&) override { inputHouses.push_back(kObject.GetGuid()); }

  std::vector<std::string> gates;
  std::set<std::string> closedGates;
  std::vector<std::string> calls;
  std::vector<std::string> actorScripts;
  std::map<std::string, int32_t> options;
  std::set<int32_t> points;
  std::vector<tagNpcPlacement> npcs;
  bool placeNpcs = false;
  bool singleMode = false;
  int32_t serviceRegion = 0;
  int32_t selectedLevel = 0;
  std::vector<Kt::GUID> placed;
  std::set<Kt::GUID> refusedUnits;
  std::function<void(CUnit&)> onAddUnit;
  std::vector<Kt::GUID> destroyed;
  std::set<Kt::GUID> reserved;
  std::vector<Kt::GUID> flushed;
  bool useAddUnitThread = true;
  Kt::GUID myPlayer;
  std::vector<Kt::GUID> removedPilots;
  std::vector<Kt::GUID> deferredDeletes;
  struct SMiniMapShown {
    std::string kName;  // "*": every always-shown minimap
    POINT2 kSize;
    SMiniMapView kView;
  };
  std::vector<SMiniMapShown> miniMaps;
  float floorZ = 0.0f;
  std::set<NiAVObject*> finishedParticles;
  int32_t now[5] = {2026, 6, 1, 12, 30};
  std::vector<EFrameStep> steps;
  bool IsPhysXDebug() override { return physXDebug; }
  int configReads = 0;
  bool physXDebug = false;
  std::map<std::string, int32_t> config;
  float seconds = 100.0f;
  std::set<std::string> missingTextures;
  bool debug = false;
  uint32_t mouseX = 0;
  uint32_t mouseY = 0;
  // Warning lines as "level text".
  std::vector<std::wstring> warnings;
  Kt::GUID pickupGuid;
  uint32_t screenWidth = 1024;
  uint32_t screenHeight = 768;
  bool hasRenderer = true;
  QdIWorldObject* myActor = nullptr;
  std::set<int32_t> keysDown;
  std::set<int32_t> keysPressed;
  // Threads of the object-group updater a new world gets; 0: none.
  unsigned int updaterThreads = 0;
  std::set<Kt::GUID> battleSquare;
  int32_t eventSpeed = 0;
  Kt::GUID partyMaster;
  int32_t progressMapValue = 0;
  bool houses = false;
  std::vector<Kt::GUID> updatedHouses;
  std::vector<Kt::GUID> inputHouses;
  std::vector<std::string> debugLines;
  bool interfaceHidden = false;
};

class WorldFixture : public ::testing::Test {
 protected:
  // Writes the objects as a scene file of the folder; its path.
  std::string WriteScene(const std::string& kName, const std::vector<NiObject*>& kObjects) {
    NiNIFStream kStream;
    for (NiObject* pkObject : kObjects) kStream.InsertObject(pkObject);
    const std::string kPath = temp / kName;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string.
    EXPECT_TRUE(kStream.Save(kPath.c_str()));
    return kPath;
  }

  // The scene the demo-like descriptions load: ground, "trg_gate" (a
  // portal, hidden or not), "hidden_gate" carrying "Hidden_Portal", rope
  // ends "rope_a", "rope_b", and lamps.
  std::string WriteMapScene();

  // A world read from the description text.
  void Load(const std::string& kXml) {
    TiXmlDocument kDocument;
    ASSERT_TRUE(Kt::ParseXmlText(kXml, kDocument));
    // On a second Load the new world is built before the old one is destroyed, since the
    // assignment comes last.
    world = std::make_unique<QdWorld>();
    world->ParseXml(kDocument.RootElement());
  }

  // Puts an object at (1, 2, 3) and gives it back, or null if the world refuses it.
  WorldTestObject* Place(const Kt::GUID& kGuid, int32_t iGroup, int32_t iKind = 0) {
    // Holds the object through the call: if it is refused, letting go of this reference at the
    // return frees it. The pointer given back is good while the world keeps the object.
    NiPointer<WorldTestObject> spObject = new WorldTestObject;
    spObject->SetObjectKind(iKind);
    NiPoint3 kPosition(1.0f, 2.0f, 3.0f);
    // The position is passed as the address of a local, so kInfo is of use just for this call.
    QdWorld::SAddObjectInfo kInfo{kGuid, spObject, &kPosition, iGroup};
    return world->AddObject(kInfo) ? spObject.operator WorldTestObject*() : nullptr;
  }

  ClientServicesRecorder clientServices;
  RecordingWorldServices services;
  vtest::TempDir temp;
  // Declared last and so destroyed first, while the services and recorders it may call still
  // exist.
  std::unique_ptr<QdWorld> world;
};

// A world on the physics stand-in with its physics scene loaded; the world
// goes before the stand-in is shut down.
class PhysicsWorldTest : public ::testing::Test {
 protected:
  // The steps build on each other: SDK, world, scene roots, physics scene, load. A failed ASSERT
  // leaves just this method, with scene still null, and the test that called it goes on.
  void StartWorld(NiNode* pkRoot) {
    // Drops what an earlier test left in PhysicsStandIn, whose state is shared by the whole
    // process.
    PhysicsStandIn::Reset();
    ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
    world = std::make_unique<QdWorld>();
    world->SetSceneRoots(pkRoot, nullptr, nullptr, nullptr);
    world->CreatePhysXScene();
    ASSERT_TRUE(world->LoadPhysX(true));
    // Borrowed from the world: the pointer is dead once TearDown has reset world.
    scene = world->GetPhysXScene()->GetPhysXScene();
    ASSERT_NE(scene, nullptr);
  }
  // A floating ball standing for an object's character.
  NxActor* AddBall(float fX, void* pvOwner) {
    // The shape and body descriptions are locals whose addresses go into kDesc; they need to live
    // until createActor has read them.
    NxSphereShapeDesc kBall;
    NxBodyDesc kBody;
    kBody.mass = 1.0f;
    // Without gravity the ball keeps its height of 0 while the scene is stepped.
    kBody.flags |= NX_BF_DISABLE_GRAVITY;
    NxActorDesc kDesc;
    kDesc.shapes.push_back(&kBall);
    // An actor with a body is dynamic; without one PhysX makes it static.
    kDesc.body = &kBody;
    kDesc.globalPose.t = NxVec3(fX, 0, 0);
    NxActor* pkActor = scene->createActor(kDesc);
    // PhysX does not use userData itself; it is the link from an actor back to its owner.
    pkActor->userData = pvOwner;
    return pkActor;
  }
  void TearDown() override {
    // Also reached when StartWorld stopped early; resetting an empty pointer does nothing.
    world.reset();
    NiPhysXManager::GetPhysXManager()->Shutdown();
    PhysicsStandIn::Reset();
  }

  std::unique_ptr<QdWorld> world;
  NxScene* scene = nullptr;
};
