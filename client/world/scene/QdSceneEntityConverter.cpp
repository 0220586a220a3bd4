/*
 * Converts an entity scene by offering each entity to takers in a fixed order and stopping at the
 * first that claims it: sound object, NIF path, room group, puppet, and last the scene graph the
 * entity itself yields. Cameras and plain graphs are hung below the scene root at once, while
 * lights are only remembered. Their targets are found by name, so the caller runs Convert first,
 * then sets the light root and the named nodes, then calls ResolveLights. Convert starts with
 * Clear, which would wipe anything set earlier. The world and the sound manager are looked up at
 * the moment of use and may be absent.
 */
#include "client/world/scene/QdSceneEntityConverter.h"

#include <cstring>

#include "client/world/camera/CameraSeams.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/scene/QdSceneNames.h"
#include "client/world/scene/QdSceneRoots.h"
#include "client/world/scene/QdSceneServices.h"
#include "engine/entity/NiActorComponent.h"
#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiExternalAssetDispatcher.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityStreaming.h"
#include "engine/entity/NiLightComponent.h"
#include "engine/entity/NiScene.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiLight.h"
#include "engine/scene/NiRenderer.h"

namespace {

// Above this the device runs shader model 3.
constexpr uint32_t VERTEX_SHADER_2_X = 0xFFFE02FF;

// The comparison is exact and case-sensitive, and an entity without an object type is no trigger.
bool IsTriggerType(NiEntityInterface& kEntity) {
  const char* pcType = kEntity.GetObjectType();
  return pcType && (!std::strcmp(pcType, "Trigger") || !std::strcmp(pcType, "Trap"));
}

bool HasObjectType(NiEntityInterface& kEntity, const char* pcType) {
  const char* pcOwn = kEntity.GetObjectType();
  return pcOwn && !std::strcmp(pcOwn, pcType);
}

// The media path from its last "\Sound\" on, behind "..".
std::string SoundPathFromMedia(const char* pcMedia) {
  const std::string kMedia = pcMedia ? pcMedia : "";
  // The last match counts, so "E:\Sound\old\Sound\wind.wav" becomes "..\Sound\wind.wav". The
  // search is case-sensitive; a path without the folder, or a null one, yields just "..".
  const size_t stSound = kMedia.rfind("\\Sound\\");
  return ".." + (stSound == std::string::npos ? std::string() : kMedia.substr(stSound));
}

}  // namespace

QdSceneEntityConverter::QdSceneEntityConverter(QdSceneRoots* pkRoots) : m_pkRoots(pkRoots) {}

QdSceneEntityConverter::~QdSceneEntityConverter() { Clear(); }

// The light list holds plain pointers, so clearing it frees no entity, while the nodes and the
// camera give up the references held here. The borrowed scene roots are left alone, and objects
// already attached to them stay there.
void QdSceneEntityConverter::Clear() {
  m_spLightRoot = nullptr;
  m_spMinimapCamera = nullptr;
  m_kNamedNodes.clear();
  m_kLightEntities.clear();
  m_kNifCache.Clear();
}

bool QdSceneEntityConverter::Convert(NiEntityStreaming* pkStreaming) {
  NiScene* pkScene = pkStreaming ? pkStreaming->GetSceneAt(0) : nullptr;
  if (!pkScene) return false;
  // This comes after the scene check, so a call that returns false keeps the results of the
  // previous conversion.
  Clear();
  // One dispatcher serves all entities of the scene and is let go when the conversion returns.
  NiPointer<NiExternalAssetDispatcher> spStore = new NiExternalAssetDispatcher(NiAssetHandlerFactory::Get());
  for (uint32_t i = 0; i < pkScene->GetEntityCount(); ++i)
    if (NiEntityInterface* pkEntity = pkScene->GetEntityAt(i)) ConvertEntity(pkEntity, spStore);
  return true;
}

void QdSceneEntityConverter::ConvertEntity(NiEntityInterface* pkEntity, NiExternalAssetDispatcher* pkStore) {
  // Sounds are tested first because a claimed entity must not also reach the NIF or scene graph
  // branches.
  if (ConvertSoundObject(pkEntity)) return;
  QdSceneEntityInfo kInfo;
  ReadEntityInfo(pkEntity, kInfo);
  // A NIF path ends the matter here: ConvertNifEntity has an empty body, so such an entity is
  // neither offered to the room group nor made a puppet, even if it has an actor component.
  if (kInfo.m_kNifFilePath.Exists())
    ConvertNifEntity(kInfo);
  else
    ConvertSceneObject(kInfo, pkEntity, pkStore);
}

void QdSceneEntityConverter::ReadEntityInfo(NiEntityInterface* pkEntity, QdSceneEntityInfo& kInfo) {
  kInfo.m_kName = pkEntity->GetName();
  kInfo.m_bUsePhysX = pkEntity->GetUsePhysX();
  kInfo.m_bIsTrigger = IsTriggerType(*pkEntity);
  // A failed read puts the flag back to false, whatever the structure held before.
  if (!pkEntity->GetBool("PhysX_PlayerOnly", kInfo.m_bPhysXPlayerOnly, 0)) kInfo.m_bPhysXPlayerOnly = false;
  if (NiComponentInterface* pkShared = FindComponentByName(pkEntity, "Shared Stream")) {
    // The value goes through a local and is copied only after a successful read, so an entity
    // without the component or the property keeps the structure's default of true.
    bool bUse = true;
    if (pkShared->GetBool("Use Shared Stream", bUse, 0)) kInfo.m_bUseSharedStream = bUse;
  }
  NiFixedString kPath;
  if (pkEntity->GetString("NIF File Path", kPath, kInfo.m_uiPathElement)) kInfo.m_kNifFilePath = kPath;
}

// True means the entity carries a sound component, not that a sound was added; the caller then
// does nothing more with it.
bool QdSceneEntityConverter::ConvertSoundObject(NiEntityInterface* pkEntity) {
  NiComponentInterface* pkSound = FindComponentByName(pkEntity, "Sound Object");
  if (!pkSound) return false;
  // The reads below are not checked, so these starting values are what a property that is not
  // written contributes: no volume, no range, the origin as position.
  NiPoint3 kTranslation = NiPoint3::ZERO;
  NiFixedString kMedia;
  float fVolume = 0.0f, fRange = 0.0f, fAttenuation = 0.0f, fProbability = 0.0f;
  bool bRandomPlay = false, bMixBackground = false;
  // Position comes from the entity itself, while the sound settings come from its component.
  pkEntity->GetPoint3(NiTransformationComponent::TRANSLATION, kTranslation, 0);
  pkEntity->SetHidden(true);
  pkSound->GetString("Media Path", kMedia, 0);
  pkSound->GetFloat("Volume", fVolume, 0);
  pkSound->GetFloat("Affect Range", fRange, 0);
  pkSound->GetFloat("Affect Attenuation", fAttenuation, 0);
  pkSound->GetBool("Random Play", bRandomPlay, 0);
  pkSound->GetFloat("Random Probability", fProbability, 0);
  pkSound->GetBool("Mix BGSound", bMixBackground, 0);
  // Without a sound manager the sound is dropped, yet the entity still counts as converted.
  if (QdSceneSoundMan* pkSounds = QdSceneSoundMan::GetCurrent()) {
    // Attenuation goes in before range, the reverse of the order in which they are read above;
    // both are floats, so a swap would compile unnoticed.
    pkSounds->AddEnvSound(SoundPathFromMedia(kMedia).c_str(), fVolume, fAttenuation, fRange, kTranslation,
                          bRandomPlay, fProbability, bMixBackground);
  }
  return true;
}

void QdSceneEntityConverter::ConvertSceneObject(QdSceneEntityInfo& kInfo, NiEntityInterface* pkEntity,
                                                NiExternalAssetDispatcher* pkStore) {
  if (ConvertSpecialEntity(pkEntity)) return;
  // The frame update at time 0 gets the asset store and the shared error collector, and has to
  // come before the scene root pointer is asked for below.
  pkEntity->UpdateFrame(pkEntity->GetMaster(), 0.0f, QdGetEntityErrors(), pkStore);
  NiObject* pkObject = nullptr;
  // An entity that offers no scene root pointer adds nothing to the scene.
  if (!pkEntity->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, pkObject, kInfo.m_uiPathElement)) return;
  // A camera of neither named type gets no setup but is still attached like the others.
  if (auto* pkCamera = NiDynamicCast<NiCamera>(pkObject)) {
    if (HasObjectType(*pkEntity, "MainCamera"))
      SetupMainCamera(pkEntity, pkCamera);
    else if (HasObjectType(*pkEntity, "MinimapCamera"))
      SetupMinimapCamera(pkEntity, pkCamera);
    // Attaching asks for no update, so the scene root has to be updated by the caller once the
    // whole scene is in.
    AttachToSceneRoot(pkCamera, true, false);
  } else if (NiIsKindOf(&NiLight::ms_kTypeRecord, pkObject)) {
    // The light is not attached yet, since the nodes it affects may not be known. Only the
    // entity's address is kept, so the entity has to live until ResolveLights has run.
    AddLightEntity(pkEntity);
  } else if (auto* pkAVObject = NiDynamicCast<NiAVObject>(pkObject)) {
    AttachToSceneRoot(pkAVObject, true, false);
  }
}

bool QdSceneEntityConverter::ConvertSpecialEntity(NiEntityInterface* pkEntity) {
  QdPSRoomGroup* pkRooms = m_pkRoots ? m_pkRoots->GetRoomGroupRoot() : nullptr;
  // The room group decides by its own answer whether the entity is its own; only what it declines
  // is tried as a puppet.
  if (pkRooms && pkRooms->AddEntity(pkEntity)) return true;
  return ConvertPuppet(pkEntity);
}

bool QdSceneEntityConverter::ConvertPuppet(NiEntityInterface* pkEntity) {
  // With no current world an actor entity is not claimed and goes on to the ordinary scene graph
  // branch.
  if (!QdSceneWorld::GetCurrent() || !FindComponentByName(pkEntity, NiActorComponent::COMPONENT_NAME)) return false;
  LoadPuppet(pkEntity);
  return true;
}

QdPuppet* QdSceneEntityConverter::LoadPuppet(NiEntityInterface* pkEntity) {
  QdSceneWorld* pkWorld = QdSceneWorld::GetCurrent();
  // The same test as in ConvertPuppet, needed because this method can also be called directly.
  if (!pkWorld || !FindComponentByName(pkEntity, NiActorComponent::COMPONENT_NAME)) return nullptr;
  const bool bUsePhysX = pkEntity->GetUsePhysX();
  const bool bIsTrigger = IsTriggerType(*pkEntity);
  NiTransform kTransform;
  kTransform.MakeIdentity();
  pkEntity->GetPoint3(NiTransformationComponent::TRANSLATION, kTransform.m_Translate, 0);
  pkEntity->GetMatrix3(NiTransformationComponent::ROTATION, kTransform.m_Rotate, 0);
  pkEntity->GetFloat(NiTransformationComponent::SCALE, kTransform.m_fScale, 0);
  NiFixedString kKfmPath, kXmlPath;
  uint32_t uiSequence = 0;
  pkEntity->GetString(NiActorComponent::KFM_FILE_PATH, kKfmPath, 0);
  pkEntity->GetUnsignedInt(NiActorComponent::ACTIVE_SEQUENCE_ID, uiSequence, 0);
  // Whether the XML path can be read makes the choice, so an entity with both paths is built from
  // the XML file and its KFM path goes unused.
  if (pkEntity->GetString("Actor Xml Path", kXmlPath, 0))
    return pkWorld->AddPuppetByXml(pkEntity->GetName(), kXmlPath, uiSequence, kTransform, bUsePhysX, bIsTrigger);
  return pkWorld->AddPuppetByKfm(pkEntity->GetName(), kKfmPath, uiSequence, kTransform, bUsePhysX, bIsTrigger);
}

void QdSceneEntityConverter::SetupMainCamera(NiEntityInterface* pkEntity, NiCamera* pkCamera) {
  NiViewFrustum kFrustum = pkCamera->GetViewFrustum();
  // The sides stand in the ratio 0.5142857 to 0.38571426, which is 4 to 3. Whatever frustum the
  // camera was authored with is replaced completely.
  kFrustum.m_fLeft = -0.5142857f;
  kFrustum.m_fRight = 0.5142857f;
  kFrustum.m_fTop = 0.38571426f;
  kFrustum.m_fBottom = -0.38571426f;
  kFrustum.m_fNear = 100.0f;
  kFrustum.m_fFar = 20000.0f;
  pkCamera->SetViewFrustum(kFrustum);
  // The same values are stored through CameraFrustum(), so that copy and the camera start out
  // equal.
  CameraFrustum() = kFrustum;
  QdSceneWorld* pkWorld = QdSceneWorld::GetCurrent();
  if (QdSceneCameraMan* pkCameras = pkWorld ? pkWorld->GetCameraMan() : nullptr) {
    pkCameras->SetCamera(pkCamera);
    pkCameras->AddCamera(pkEntity->GetName(), pkCamera);
    pkCameras->SetCameraMode(0, 0, nullptr);
  }
  // The caller moves the camera from its own graph to the scene root next. Making the world
  // position and rotation the local ones keeps the camera in place below a root with an identity
  // transform; after the move the old parents' part would be lost.
  pkCamera->SetTranslate(pkCamera->GetWorldTranslate());
  pkCamera->SetRotate(pkCamera->GetWorldRotate());
}

void QdSceneEntityConverter::SetupMinimapCamera(NiEntityInterface*, NiCamera* pkCamera) {
  // The reference held here keeps the camera alive for GetMinimapCamera until the next Clear or
  // the next minimap camera.
  m_spMinimapCamera = pkCamera;
  pkCamera->SetName("minimap_camera");
  NiViewFrustum kFrustum = pkCamera->GetViewFrustum();
  // Only the depth range is replaced; the four sides stay as authored.
  kFrustum.m_fNear = 1.0f;
  kFrustum.m_fFar = 100000.0f;
  pkCamera->SetViewFrustum(kFrustum);
}

void QdSceneEntityConverter::ResolveLights() {
  for (NiEntityInterface* pkEntity : m_kLightEntities) {
    NiObject* pkObject = nullptr;
    // The light object is fetched anew from its entity, and an entity that no longer yields a
    // light is passed over.
    if (!pkEntity->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, pkObject, 0)) continue;
    auto* pkLight = NiDynamicCast<NiLight>(pkObject);
    if (!pkLight) continue;
    pkLight->SetName(pkEntity->GetName());
    for (uint32_t i = 0; i < pkEntity->GetComponentCount(); ++i)
      if (NiComponentInterface* pkComponent = pkEntity->GetComponentAt(i)) AttachLightToAffectedNodes(pkLight, pkComponent);
    // A light that found no node, because its names are unknown or the light limit refused it,
    // stays out of the light root.
    if (m_spLightRoot && !pkLight->GetAffectedNodeList().IsEmpty()) m_spLightRoot->AttachChild(pkLight, true);
  }
}

void QdSceneEntityConverter::AttachLightToAffectedNodes(NiLight* pkLight, NiComponentInterface* pkComponent) {
  if (pkComponent->GetTypeName() != NiLightComponent::CLASS_NAME) return;
  auto* pkLightComponent = dynamic_cast<NiLightComponent*>(pkComponent);
  if (!pkLightComponent) return;
  for (uint32_t i = 0; i < pkLightComponent->GetAffectedEntityCount(); ++i) {
    NiEntityInterface* pkAffected = pkLightComponent->GetAffectedEntityAt(i);
    if (!pkAffected) continue;
    const char* pcName = pkAffected->GetName();
    // The lookup is by exact name, case included; an affected entity nobody registered is skipped.
    auto it = pcName ? m_kNamedNodes.find(pcName) : m_kNamedNodes.end();
    // A registered object that is not a node turns into null in the cast, which AttachLight
    // ignores.
    if (it != m_kNamedNodes.end()) AttachLight(pkLight, NiDynamicCast<NiNode>(static_cast<NiAVObject*>(it->second)));
  }
}

void QdSceneEntityConverter::AttachLight(NiLight* pkLight, NiNode* pkNode) {
  if (!pkNode) return;
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  // A version of 0xFFFE0300, shader model 3.0, passes this test. Without a renderer the answer is
  // false and the light limit applies.
  const bool bShaderModel3 = pkRenderer && pkRenderer->GetVertexShaderVersion() > VERTEX_SHADER_2_X;
  // With four lights counted a fifth is still attached; with five the next is refused unless it is
  // ambient. Lights resolved earlier therefore win the places.
  if (bShaderModel3 || pkLight->GetEffectType() == NiDynamicEffect::AMBIENT_LIGHT ||
      QdRenderUtil::CountLights(pkNode) < MAX_LIGHTS_BELOW_SM3)
    pkLight->AttachAffectedNode(pkNode);
}

void QdSceneEntityConverter::AttachToSceneRoot(NiAVObject* pkObject, bool bFirstAvailable, bool bUpdate) {
  NiNode* pkRoot = m_pkRoots ? m_pkRoots->GetSceneRoot() : nullptr;
  // Without a scene root the object is silently left unattached.
  if (!pkRoot) return;
  pkRoot->AttachChild(pkObject, bFirstAvailable);
  if (bUpdate) QdSceneRoots::UpdateNode(pkRoot, true, true, true, true);
}
