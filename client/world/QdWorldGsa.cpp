// A map's scene from an entity scene of the packs: the skeleton, every
// model entity placed with its levels of detail, alpha group and transform
// relative to its group node, rooms and portals, sounds and puppets,
// cameras and lights, then the map's physics.
#include <cstdlib>
#include <deque>

#include "client/world/QdEventCameraMan.h"
#include "client/world/QdPuppet.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/MeshShapeInstance.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/scene/QdPSRoomGroup.h"
#include "client/world/scene/QdSceneEntityConverter.h"
#include "client/world/scene/QdSceneNames.h"
#include "client/world/scene/QdSceneServices.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiExternalAssetDispatcher.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityStreaming.h"
#include "engine/entity/NiScene.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/physics/NiPhysXRigidBodySrc.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiLight.h"
#include "engine/portal/NiRoom.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/system/NiLogger.h"

namespace {

bool IsGsaType(NiEntityInterface& kEntity, const char* pcType) { return kEntity.GetObjectType() == NiFixedString(pcType); }

// An unset string becomes empty, since building a std::string from a null pointer is undefined.
std::string GsaText(const NiFixedString& kText) { return kText.Exists() ? static_cast<const char*>(kText) : ""; }

void GsaAssert(int iLine, const char* pcExpression) { client::AssertLine("QdWorld::LoadGsa", iLine, pcExpression); }

// With a base model every light of the scene moves below the light root
// where it stands, breadth first.
void CollectBaseLights(NiNode* pkRoot, NiNode* pkLights) {
  // Works through the nodes with a queue instead of recursion. The root must not be null, as its
  // children are read at once.
  std::deque<NiNode*> kQueue{pkRoot};
  while (!kQueue.empty()) {
    NiNode* pkNode = kQueue.front();
    kQueue.pop_front();
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
      NiAVObject* pkChild = pkNode->GetAt(i);
      if (NiNode* pkChildNode = NiDynamicCast<NiNode>(pkChild)) {
        kQueue.push_back(pkChildNode);
      } else if (NiLight* pkLight = NiDynamicCast<NiLight>(pkChild)) {
        // The world transform becomes the local one because the new parent is a fresh node without
        // a transform of its own. It must be current, which is why BuildGsaScene updates the scene
        // root before calling this.
        const NiTransform kWorld = pkLight->GetWorldTransform();
        pkLight->SetTranslate(kWorld.m_Translate);
        pkLight->SetRotate(kWorld.m_Rotate);
        pkLight->SetScale(kWorld.m_fScale);
        pkLights->AttachChild(pkLight);
      }
    }
  }
}

// The entity errors of the load, once before the physics and again after.
void LogEntityErrors(NiEntityErrorCollector& kErrors, bool bAfterPhysX) {
  // Only reads the collector, so errors logged before the physics show up again in the second pass
  // along with any new ones.
  for (uint32_t i = 0; i < kErrors.GetErrorCount(); ++i) {
    const std::string kEntity = GsaText(kErrors.GetEntityName(i));
    const std::string kProperty = GsaText(kErrors.GetPropertyName(i));
    const std::string kMessage = GsaText(kErrors.GetErrorMessage(i));
    const std::string kDescription = GsaText(kErrors.GetErrorDescription(i));
    if (bAfterPhysX) {
      NiLogger(17, "QdWorld:LoadGsa Error %u, %s,%s,%s,%s", i, kEntity.c_str(), kProperty.c_str(), kMessage.c_str(),
               kDescription.c_str());
    } else {
      NiLogger(9, "[QdWorld] LoadGsa %u error, %s,%s,%s,%s\n", i, kEntity.c_str(), kProperty.c_str(), kMessage.c_str(),
               kDescription.c_str());
    }
  }
}

// Names the copy only, so the cached model keeps its own name for later entities. Null when the
// copy is not a node.
NiNode* CloneOfModel(NiNode* pkModel, const std::string& kName) {
  NiNode* pkClone = NiDynamicCast<NiNode>(pkModel->Clone());
  if (pkClone != nullptr) pkClone->SetName(kName.c_str());
  return pkClone;
}

}  // namespace

// Null when there is no source or neither variant exists; LoadModelEntity then places a plain
// clone instead.
NiNode* QdWorld::MakeLODObject(const std::string& kName, NiNode* pkSource, NiNode* pkMid, NiNode* pkLow) {
  if (pkSource == nullptr || (pkMid == nullptr && pkLow == nullptr)) return nullptr;
  // The cached models stay as they are: the clones carry the names.
  NiLODNode* pkLOD = new NiLODNode;
  NiRangeLODData* pkRanges = new NiRangeLODData;
  // One range per child: the source plus each variant present. Child and range share an index, so
  // slots and ranges must be filled together.
  pkRanges->SetRangeCount((pkMid != nullptr ? 1 : 0) + (pkLow != nullptr ? 1 : 0) + 1);
  pkLOD->SetAt(0, CloneOfModel(pkSource, kName + "_Def"));
  uint32_t uiNext = 1;
  if (pkMid != nullptr) {
    pkLOD->SetAt(1, CloneOfModel(pkMid, kName + "_mid"));
    // With both variants the source shows from 0 to 600, the middle model to 1000 and the low one
    // to 20000. Without a low model the middle one covers 600 to 20000.
    pkRanges->SetRange(0, 0.0f, 600.0f);
    pkRanges->SetRange(1, 600.0f, pkLow != nullptr ? 1000.0f : 20000.0f);
    uiNext = 2;
  } else {
    // With only a low model the source reaches to 1000, where the low one takes over in slot 1, so
    // no slot is left empty.
    pkRanges->SetRange(0, 0.0f, 1000.0f);
  }
  if (pkLow != nullptr) {
    pkLOD->SetAt(uiNext, CloneOfModel(pkLow, kName + "_low"));
    pkRanges->SetRange(uiNext, 1000.0f, 20000.0f);
  }
  pkLOD->SetLODData(pkRanges);
  return pkLOD;
}

// Returns whether a group was set. "3" and "-5" are applied, "7" is refused and leaves the object
// as it was, and "abc" sets group 0.
bool QdWorld::ApplyAlphaGroup(NiAVObject* pkObject, const std::string& kText) {
  if (pkObject == nullptr || kText.empty()) return false;
  // As atoi reads it: a text without a leading number is 0.
  const long lGroup = std::strtol(kText.c_str(), nullptr, 10);
  // Checked while still a long, so a huge number can't shrink into the allowed range in the cast
  // below.
  if (lGroup < -5 || lGroup > 5) return false;
  QdIWorldObject::SetAlphaGroup(pkObject, static_cast<int32_t>(lGroup));
  return true;
}

// Gives the placement to set on a child of the group node; without a group it is returned
// unchanged. A group scale of 2 and an entity scale of 3 give 1.5, so that 2 times 1.5 is 3 again.
// The group's scale must not be zero.
QdWorld::SEntityPlacement QdWorld::RelativeToGroup(const NiNode* pkGroup, const SEntityPlacement& kPlacement) {
  if (pkGroup == nullptr) return kPlacement;
  SEntityPlacement kRelative;
  kRelative.kTranslate = kPlacement.kTranslate - pkGroup->GetTranslate();
  kRelative.fScale = (1.0f / pkGroup->GetScale()) * kPlacement.fScale;
  kRelative.kRotate = pkGroup->GetRotate().Inverse() * kPlacement.kRotate;
  return kRelative;
}

// The sounds, minimap cameras, hidden-object alpha and event cameras are cleared before the file
// is opened, so they are gone even when loading fails. The scene root is replaced only in
// BuildGsaScene.
bool QdWorld::LoadGsa(const std::string& kPath) {
  NiLogger(17, "QdWorld:LoadGsa Start\n");
  // What the previous map left.
  if (QdSceneSoundMan* pkSounds = QdSceneSoundMan::GetCurrent()) pkSounds->RemoveAllEnvSound();
  ClearMinimapCameras();
  ClearHideObjectAlpha();
  QdEventCameraMan::Instance().Clear();
  // Each load reports its own errors only.
  NiEntityErrorCollector* pkErrors = QdGetEntityErrors();
  pkErrors->ClearErrors();
  NiEntityStreaming* pkStreaming = FindStreamingFormat("PACK_GSA");
  if (pkStreaming == nullptr) {
    GsaAssert(__LINE__, "pkEntityStreaming");
    return false;
  }
  // Set before Load so that streaming errors land in the same collector BuildGsaScene logs from.
  pkStreaming->SetErrorHandler(pkErrors);
  if (!pkStreaming->Load(kPath.c_str())) {
    GsaAssert(__LINE__, "!\"gsa loading failed\"");
    return false;
  }
  // Only the first scene of the file is used.
  return BuildGsaScene(pkStreaming->GetSceneAt(0));
}

// Order matters throughout: root, group nodes and physics scene come before the entities, lights
// after them, the physics load next and the static marking last. False can also come late, from
// LoadPhysX, when the new scene is already in place.
bool QdWorld::BuildGsaScene(NiScene* pkScene) {
  NiEntityErrorCollector* pkErrors = QdGetEntityErrors();
  // The old scene and its physics are released before the null check, so a missing scene leaves
  // the world without a root.
  m_spSceneRoot = nullptr;
  m_kPhysics.ReleaseScene();
  if (pkScene == nullptr) {
    GsaAssert(__LINE__, "!\"gsa loading failed <pkScene is NULL>\"");
    return false;
  }
  // A base object supplies the scene root itself; otherwise an empty one is made. The code below
  // uses m_spSceneRoot without checking it.
  const bool bBase = LoadBaseObject(pkScene);
  if (!bBase) {
    m_spSceneRoot = new NiNode;
    m_spSceneRoot->SetName("Scene Root");
  }
  std::map<std::string, NiNode*> kGroups;
  CreateDefaultNode(kGroups, bBase);
  // Has to exist before the entities are loaded, because AttachEntityPhysX returns at once without
  // a physics scene.
  CreatePhysXScene();

  QdSceneEntityConverter kConverter(nullptr);
  NiPointer<NiExternalAssetDispatcher> spStore = new NiExternalAssetDispatcher(NiAssetHandlerFactory::Get());
  // Holds plain pointers to entities of pkScene, so the scene must outlive the light pass.
  std::map<std::string, NiEntityInterface*> kLights;
  const uint32_t uiCount = pkScene->GetEntityCount();
  NiLogger(17, "QdWorld:Iterating Entity %u total\n", uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) {
    NiEntityInterface* pkEntity = pkScene->GetEntityAt(i);
    if (pkEntity == nullptr) {
      GsaAssert(__LINE__, "!\"entity is null\"");
      NiLogger(17, "QdWorld:Iterating Entity %u entity is null\n", i);
      continue;
    }
    LoadGsaEntity(*pkEntity, kGroups, kConverter, spStore, kLights);
  }
  // The entities have only queued their physics sources by now; this applies them together once
  // the loop is done.
  if (GetPhysXScene() != nullptr) GetPhysXScene()->ApplySources(0.0f, false);
  m_spSceneRoot->UpdateProperties();
  m_spSceneRoot->UpdateEffects();
  // Brings the world transforms up to date, which CollectBaseLights copies below.
  m_spSceneRoot->Update(0.0f, true);

  NiPointer<NiNode> spLights = new NiNode;
  spLights->SetName("lights");
  if (bBase) CollectBaseLights(m_spSceneRoot, spLights);
  // The light pass walks the light table in the byte order of the names.
  for (const auto& kLight : kLights) kConverter.AddLightEntity(kLight.second);
  // The converter gets its light entities and the root before ResolveLights is called.
  kConverter.SetLightRoot(spLights);
  kConverter.ResolveLights();
  m_spSceneRoot->AttachChild(spLights);
  SetNamedRoot("lights", spLights);
  LogEntityErrors(*pkErrors, false);
  if (!LoadPhysX(true)) {
    GsaAssert(__LINE__, "!\"failed to loading physX\"");
    return false;
  }
  LogEntityErrors(*pkErrors, true);
  // Runs after the entity loop, as marking reaches only the geometry already attached.
  FinishStaticAndSelectiveRoots();
  CheckNiNode(m_spSceneRoot);
  // A second pass, because the light root was attached after the first one.
  m_spSceneRoot->UpdateProperties();
  m_spSceneRoot->UpdateEffects();
  m_spSceneRoot->Update(0.0f, true);
  return true;
}

// The selective root learns once which of its objects move; the static
// root's geometry and the rooms' are marked as never moving.
void QdWorld::FinishStaticAndSelectiveRoots() {
  if (m_pkSelectiveNodeRoot != nullptr) {
    bool bSelective = true;
    bool bRigid = true;
    m_pkSelectiveNodeRoot->ComputeSelectiveFlags(bSelective, true, bRigid);
  }
  SetGeometryMarkersInSubtree(m_pkStaticNodeRoot, 1, 1);
  auto* pkRooms = NiDynamicCast<NiNode>(m_pkRoomGroup);
  // Also ends here when there is no room group. Children that are not rooms are passed over.
  if (pkRooms == nullptr) return;
  for (uint32_t i = 0; i < pkRooms->GetArrayCount(); ++i) {
    if (auto* pkRoom = NiDynamicCast<NiRoom>(pkRooms->GetAt(i))) SetGeometryMarkersInSubtree(pkRoom, 1, 1);
  }
}

// Tries one rule after another, and the first that takes the entity ends the search: base object,
// sound, model file, room or portal, puppet, and last whatever object its components provide.
// Moving a rule changes who gets an entity; one with a model path, for example, never reaches the
// room group.
void QdWorld::LoadGsaEntity(NiEntityInterface& kEntity, const std::map<std::string, NiNode*>& kGroups,
                            QdSceneEntityConverter& kConverter, NiExternalAssetDispatcher* pkStore,
                            std::map<std::string, NiEntityInterface*>& kLights) {
  // Already handled by LoadBaseObject before the loop.
  if (IsGsaType(kEntity, "BaseObject")) return;
  if (kConverter.ConvertSoundObject(&kEntity)) return;
  NiFixedString kNifPath;
  kEntity.GetString("NIF File Path", kNifPath, 0);
  if (kNifPath.Exists()) {
    LoadModelEntity(kEntity, static_cast<const char*>(kNifPath), kGroups, kConverter);
    return;
  }
  QdPSRoomGroup* pkRooms = NiDynamicCast<QdPSRoomGroup>(m_pkRoomGroup);
  if (pkRooms != nullptr && pkRooms->AddEntity(&kEntity)) return;
  if (LoadActorEntity(kEntity, kConverter)) return;
  // The update comes first because components create their scene objects during it; the scene root
  // pointer is read afterwards.
  kEntity.UpdateFrame(kEntity.GetMaster(), 0.0f, QdGetEntityErrors(), pkStore);
  NiObject* pkObject = nullptr;
  if (!kEntity.GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, pkObject, 0) || pkObject == nullptr) return;
  if (NiCamera* pkCamera = NiDynamicCast<NiCamera>(pkObject)) {
    const std::string kName = GsaText(kEntity.GetName());
    if (IsGsaType(kEntity, "MainCamera")) {
      kConverter.SetupMainCamera(&kEntity, pkCamera);
    } else if (IsGsaType(kEntity, "MinimapCamera")) {
      kConverter.SetupMinimapCamera(&kEntity, pkCamera);
      m_spMiniMapCamera = pkCamera;
      // emplace keeps the first camera of a name, while "default" and the current camera go to the
      // last one loaded. After A and then B, both names can be found, and "default" is B.
      m_kContCamera.emplace(kName, pkCamera);
      m_kContCamera["default"] = pkCamera;
    }
    m_spSceneRoot->AttachChild(pkCamera, true);
  } else if (NiIsKindOf(&NiLight::ms_kTypeRecord, pkObject)) {
    const char* pcName = kEntity.GetName();
    // Lights are only collected here and attached through the light root later. A nameless light
    // is filed under an empty name, and a later light of the same name replaces the earlier one.
    kLights[pcName != nullptr ? pcName : ""] = &kEntity;
  } else if (NiAVObject* pkAVObject = NiDynamicCast<NiAVObject>(pkObject)) {
    m_spSceneRoot->AttachChild(pkAVObject, true);
  }
}

// A puppet the world failed to make leaves the entity to the later rules.
bool QdWorld::LoadActorEntity(NiEntityInterface& kEntity, QdSceneEntityConverter& kConverter) {
  // True means the entity is used up, even when the puppet has no model node as its first child;
  // then only the naming and postfix texture are skipped.
  QdPuppet* pkPuppet = kConverter.LoadPuppet(&kEntity);
  if (pkPuppet == nullptr) return false;
  NiNode* pkModel = pkPuppet->GetArrayCount() != 0 ? NiDynamicCast<NiNode>(pkPuppet->GetAt(0)) : nullptr;
  if (pkModel == nullptr) return true;
  kConverter.AddNamedNode(static_cast<const char*>(kEntity.GetName()), pkModel);
  const std::string kPostfix = GsaText(kEntity.GetPostfixTexture());
  if (!kPostfix.empty()) ApplyPostfixTexture(kPostfix, pkModel);
  return true;
}

// Picks between a private copy read into kStream and the shared model from the cache. Triggers,
// traps and entities that refuse sharing get the private one. Null means the entity is dropped by
// the caller.
NiNode* QdWorld::LoadModelSource(NiEntityInterface& kEntity, const std::string& kPath, NiNIFStream& kStream) {
  const bool bUsePhysX = kEntity.GetUsePhysX();
  const bool bTrigger = IsGsaType(kEntity, "Trigger") || IsGsaType(kEntity, "Trap");
  // Starts as true, so an entity without the "Shared Stream" component shares its model.
  bool bShared = true;
  if (NiComponentInterface* pkShared = FindComponentByName(&kEntity, "Shared Stream")) {
    pkShared->GetBool("Use Shared Stream", bShared, 0);
  }
  NiNode* pkStreamRoot = nullptr;
  if (bUsePhysX || bTrigger || !bShared) {
    pkStreamRoot = LoadNifRootNode(kStream, kPath.c_str());
    if (pkStreamRoot == nullptr) {
      client::Error("QdWorld::LoadGsa", "[QdWorld] Load %s nif file faild(UsePhysX:%d, Trigger:%d)\n", kPath.c_str(),
                    bUsePhysX ? 1 : 0, bTrigger ? 1 : 0);
      return nullptr;
    }
  }
  // A sharing entity with physics gets past this line although its file was just read: its visible
  // model comes from the cache, while kStream keeps the physics objects for AttachEntityPhysX.
  if (bTrigger || !bShared) return pkStreamRoot;
  NiNode* pkCached = m_kNifCache.Get(kPath.c_str());
  if (pkCached == nullptr) NiLogger(8, "[QdWorld] Load %s file faild\n", kPath.c_str());
  return pkCached;
}

void QdWorld::LoadModelEntity(NiEntityInterface& kEntity, const std::string& kPath,
                              const std::map<std::string, NiNode*>& kGroups, QdSceneEntityConverter& kConverter) {
  // Lives for the whole method because AttachEntityPhysX walks its objects after the model has
  // been placed.
  NiNIFStream kStream;
  NiPointer<NiNode> spSource = LoadModelSource(kEntity, kPath, kStream);
  if (spSource == nullptr) return;
  const std::string kName = GsaText(kEntity.GetName());
  const bool bTrigger = IsGsaType(kEntity, "Trigger") || IsGsaType(kEntity, "Trap");
  NiPointer<NiNode> spObject = spSource;
  bool bLOD = false;
  // Entities with physics never get levels of detail; the others do when a "_mid" or "_low"
  // variant of the file is found.
  if (!kEntity.GetUsePhysX()) {
    NiNode* pkLOD = MakeLODObject(kName, spSource, m_kNifCache.GetVariant(kPath.c_str(), "_mid"),
                                  m_kNifCache.GetVariant(kPath.c_str(), "_low"));
    if (pkLOD != nullptr) {
      spObject = pkLOD;
      bLOD = true;
    }
  }
  SEntityPlacement kPlacement;
  kEntity.GetPoint3(NiTransformationComponent::TRANSLATION, kPlacement.kTranslate, 0);
  kEntity.GetMatrix3(NiTransformationComponent::ROTATION, kPlacement.kRotate, 0);
  kEntity.GetFloat(NiTransformationComponent::SCALE, kPlacement.fScale, 0);
  auto kGroup = kGroups.find(GsaText(kEntity.GetObjectType()));
  // An entity type without a group node goes below the scene root. RelativeToGroup then gets null
  // and keeps the placement as given.
  NiNode* pkParent = kGroup != kGroups.end() ? kGroup->second : static_cast<NiNode*>(m_spSceneRoot);
  const SEntityPlacement kLocal =
      RelativeToGroup(kGroup != kGroups.end() ? kGroup->second : nullptr, kPlacement);
  // Set before the clone: on a shared model it stays for the model's later
  // entities that give no group of their own.
  ApplyAlphaGroup(spObject, GsaText(kEntity.GetAlphaGroup()));
  // A trigger or a level-of-detail node is placed as it is; a model is a
  // clone of the shared one.
  NiPointer<NiNode> spPlaced =
      (bTrigger || bLOD) ? static_cast<NiNode*>(spObject) : NiDynamicCast<NiNode>(spObject->Clone());
  if (spPlaced == nullptr) return;
  kConverter.AddNamedNode(kName.c_str(), spPlaced);
  spPlaced->SetScale(kLocal.fScale);
  spPlaced->SetRotate(kLocal.kRotate);
  spPlaced->SetTranslate(kLocal.kTranslate);
  spPlaced->SetName(kName.c_str());
  spPlaced->Update(0.0f, true);
  // A hidden entity is still built, named and attached; it is only culled.
  if (kEntity.IsHidden()) spPlaced->SetAppCulled(true);
  const std::string kPostfix = GsaText(kEntity.GetPostfixTexture());
  if (!kPostfix.empty()) ApplyPostfixTexture(kPostfix, spPlaced);
  std::vector<NiPointer<NiPhysXScene>> kPhysXScenes;
  // Takes the entity's own placement, not kLocal, since the physics scene does not hang below the
  // group node.
  if (kEntity.GetUsePhysX()) AttachEntityPhysX(kEntity, kStream, kName, kPath, kPlacement, kPhysXScenes);
  ApplyEntityComponents(&kEntity, m_spSceneRoot, spPlaced);
  bool bIgnorePortal = true;
  kEntity.GetBool("IgnorePortalSystem", bIgnorePortal, 0);
  const bool bWorldObject =
      AddEntityWorldObject(GsaText(kEntity.GetObjectType()), kName, bIgnorePortal, spPlaced, kPhysXScenes);
  // Attached here only when AddEntityWorldObject did not take the node, so it doesn't end up with
  // two owners.
  if (!bWorldObject && pkParent != nullptr) pkParent->AttachChild(spPlaced);
  if (bLOD) AddLODNode(kName, spPlaced);
  const std::string kOptimization = GsaText(kEntity.GetOptimization());
  // Only the exact texts "1" and "2" register the node for culling; an empty or other text adds
  // nothing.
  if (kOptimization == "1") AddCullObject(1, spPlaced);
  if (kOptimization == "2") AddCullObject(2, spPlaced);
}

// Goes through the objects read from the entity's file and joins each physics scene to the
// world's. Scenes with a snapshot are built at once and returned in kSlaved; the source objects of
// every scene are added to the world scene as well.
void QdWorld::AttachEntityPhysX(NiEntityInterface& kEntity, NiNIFStream& kStream, const std::string& kName,
                                const std::string& kPath, const SEntityPlacement& kPlacement,
                                std::vector<NiPointer<NiPhysXScene>>& kSlaved) {
  NiPhysXScene* pkWorldScene = GetPhysXScene();
  if (pkWorldScene == nullptr) return;
  bool bPlayerOnly = false;
  kEntity.GetBool("PhysX_PlayerOnly", bPlayerOnly, 0);
  for (uint32_t i = 0; i < kStream.GetObjectCount(); ++i) {
    NiPhysXScene* pkScene = NiDynamicCast<NiPhysXScene>(kStream.GetObjectAt(i));
    if (pkScene == nullptr) continue;
    if (pkScene->GetSnapshot() != nullptr) {
      // Meshes of this instance get names of their own, scaled by the
      // entity's own scale; the pose is its own, not the group-relative one.
      MakeUniqueMeshNames(pkScene, kPath, kName, kPlacement.fScale);
      // Names and scale are settled before the snapshot is built, so the build works with this
      // instance's meshes.
      ScaleMeshShapes(pkScene, kPlacement.fScale);
      NxMat34 kPose;
      // Rows and columns are copied one to one, without transposing.
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) kPose.M.m[r][c] = kPlacement.kRotate.GetEntry(r, c);
      }
      kPose.t = NxVec3(kPlacement.kTranslate.x, kPlacement.kTranslate.y, kPlacement.kTranslate.z);
      pkScene->AttachToParent(pkWorldScene, kPose);
      pkScene->BuildFromSnapshot(0);
      kSlaved.push_back(pkScene);
    }
    for (uint32_t s = 0; s < pkScene->GetSourceCount(); ++s) {
      NiPhysXSrc* pkSource = pkScene->GetSourceAt(s);
      if (pkSource == nullptr) continue;
      if (NiPhysXRigidBodySrc* pkBody = NiDynamicCast<NiPhysXRigidBodySrc>(pkSource)) {
        // Bodies carry the entity's name, so they can be traced back to it.
        if (pkBody->GetSource() != nullptr) pkBody->GetSource()->SetName(kName.c_str());
      }
      // Only queued here; BuildGsaScene applies the sources after the last entity.
      pkWorldScene->AddSource(pkSource);
    }
    if (bPlayerOnly) SetPhysXSceneGroup(pkScene, 9);
  }
}

// Looks among the cameras registered by LoadGsaEntity, including the "default" entry; null for an
// unknown name.
NiCamera* QdWorld::FindMiniMapCamera(const std::string& kName) const {
  auto kFound = m_kContCamera.find(kName);
  return kFound != m_kContCamera.end() ? static_cast<NiCamera*>(kFound->second) : nullptr;
}

// A null or unknown name returns false and leaves the current minimap camera in place.
bool QdWorld::SetMiniMapCamera(const char* pcName) {
  NiCamera* pkCamera = pcName != nullptr ? FindMiniMapCamera(pcName) : nullptr;
  if (pkCamera == nullptr) return false;
  m_spMiniMapCamera = pkCamera;
  return true;
}
