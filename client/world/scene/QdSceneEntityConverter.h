#pragma once
// Turns the entities of a loaded entity scene into the game's run-time
// objects: rooms and portals go to the room group, actors become puppets
// of the current world, sound objects environment sounds, cameras set up
// the main and minimap cameras, lights are collected for ResolveLights and
// every other scene graph hangs below the scene root.
#include <map>
#include <string>
#include <vector>

#include "client/world/scene/QdNifCache.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiExternalAssetDispatcher;
class NiComponentInterface;
class NiEntityInterface;
class NiEntityStreaming;
class NiLight;
class QdPuppet;
class QdSceneRoots;

// What the converter reads of one entity.
struct QdSceneEntityInfo {
  NiFixedString m_kName;
  bool m_bUsePhysX = true;
  bool m_bIsTrigger = false;
  bool m_bPhysXPlayerOnly = false;
  bool m_bUseSharedStream = true;
  NiFixedString m_kNifFilePath;
  uint32_t m_uiPathElement = 0;
};

class QdSceneEntityConverter {
 public:
  // Lights below shader model 3 may share a subtree only up to this many.
  static constexpr uint32_t MAX_LIGHTS_BELOW_SM3 = 5;

  // The scene roots are borrowed.
  explicit QdSceneEntityConverter(QdSceneRoots* pkRoots);
  ~QdSceneEntityConverter();
  QdSceneEntityConverter(const QdSceneEntityConverter&) = delete;
  QdSceneEntityConverter& operator=(const QdSceneEntityConverter&) = delete;

  // The streaming object's first scene; false without one.
  bool Convert(NiEntityStreaming* pkStreaming);
  void ConvertEntity(NiEntityInterface* pkEntity, NiExternalAssetDispatcher* pkStore);
  bool ConvertSoundObject(NiEntityInterface* pkEntity);
  void ReadEntityInfo(NiEntityInterface* pkEntity, QdSceneEntityInfo& kInfo);
  void ConvertSceneObject(QdSceneEntityInfo& kInfo, NiEntityInterface* pkEntity, NiExternalAssetDispatcher* pkStore);
  bool ConvertSpecialEntity(NiEntityInterface* pkEntity);
  // A puppet of the current world; true even when the world fails to make
  // it. An entity lacking a transform part gets the identity's part.
  bool ConvertPuppet(NiEntityInterface* pkEntity);
  // The puppet made of an entity with an actor part; null without one or
  // when the world fails to make it.
  QdPuppet* LoadPuppet(NiEntityInterface* pkEntity);
  void SetupMainCamera(NiEntityInterface* pkEntity, NiCamera* pkCamera);
  void SetupMinimapCamera(NiEntityInterface* pkEntity, NiCamera* pkCamera);
  void AddLightEntity(NiEntityInterface* pkEntity) { m_kLightEntities.push_back(pkEntity); }
  // Attaches every collected light, in the order collected, to the named
  // nodes its component affects, and lights affecting any to the light root
  // (not without one).
  void ResolveLights();
  void AttachLightToAffectedNodes(NiLight* pkLight, NiComponentInterface* pkComponent);
  // Below shader model 3 a subtree takes at most five non-ambient lights.
  void AttachLight(NiLight* pkLight, NiNode* pkNode);
  void AttachToSceneRoot(NiAVObject* pkObject, bool bFirstAvailable, bool bUpdate);
  void Clear();
  // Entities with a NIF file path are the world loader's.
  void ConvertNifEntity(QdSceneEntityInfo&) {}

  // What the owner fills before ResolveLights.
  void SetLightRoot(NiNode* pkRoot) { m_spLightRoot = pkRoot; }
  void AddNamedNode(const char* pcEntityName, NiAVObject* pkNode) {
    if (pcEntityName) m_kNamedNodes[pcEntityName] = pkNode;
  }
  NiCamera* GetMinimapCamera() const { return m_spMinimapCamera; }

 private:
  QdSceneRoots* m_pkRoots;
  NiPointer<NiNode> m_spLightRoot;
  NiPointer<NiCamera> m_spMinimapCamera;
  std::map<std::string, NiPointer<NiAVObject>> m_kNamedNodes;
  std::vector<NiEntityInterface*> m_kLightEntities;
  QdNifCache m_kNifCache;
};
