#pragma once
// The scene objects (effect instances) a game object has attached to
// itself, each under a slot key, in two maps: the first holds effects drawn
// with depth test and everything attached to a node, the second effects
// drawn without. A key is filed once per map; a later object under it is
// not filed. The maps hold references: removing an entry only lets go of
// it, releasing an object (detached, deleted on the worker thread) leaves
// its entry to the caller.
#include <cstdint>
#include <map>

#include "engine/system/NiPointer.h"

class IWorld;
class NiAVObject;
class NiCamera;
class NiCullingProcess;
class NiNode;
class NiPoint3;
class NiVisibleArray;

namespace Lumvexa::Game {

class AttachObjects {
 public:
  using ObjectMap = std::map<int32_t, NiPointer<NiAVObject>>;

  AttachObjects() = default;
  virtual ~AttachObjects() = default;
  AttachObjects(const AttachObjects&) = delete;
  AttachObjects& operator=(const AttachObjects&) = delete;

  // Called before an entry is removed by Detach or RemoveFinished, with the
  // value their caller passed.
  virtual void OnDetach(NiAVObject* pkObject, uint32_t uiValue);
  // Detaches the object and hands it to the worker thread's deletion.
  virtual void Release(NiAVObject* pkObject);

  // The effect follows the node; filed in the first map whatever its depth
  // test. False for a null object or node, or an object that is no effect.
  bool AttachToNode(int32_t iKey, NiAVObject* pkObject, NiNode* pkTarget);
  // Filed by the effect's depth-test flag.
  bool Attach(int32_t iKey, NiAVObject* pkObject);
  bool Detach(ObjectMap& kMap, int32_t iKey, uint32_t uiValue);
  // Faded out over 0.4 seconds by the world's fade manager, or released at
  // once without one.
  void ReleaseWithFade(NiAVObject* pkObject, IWorld* pkFader);
  void ReleaseAll(ObjectMap& kMap);
  void RemoveFinished(ObjectMap& kMap, uint32_t uiValue);
  void Update(ObjectMap& kMap, float fTime, float fFrameTime);
  // Appends what is visible of every object; the objects stay hidden from
  // every other cull.
  void Cull(ObjectMap& kMap, NiCamera* pkCamera, NiCullingProcess& kProcess, NiVisibleArray& kVisible);
  // A fade-out of the extra data's length for every effect that carries it
  // and is not fading out yet.
  void FadeOutByExtraData(ObjectMap& kMap, const char* pcExtraData);
  NiAVObject* FindByExtraData(ObjectMap& kMap, const char* pcText, const char* pcExtraData);
  // The object under the key unless it has exactly that name (or no name).
  NiAVObject* GetIfNotNamed(ObjectMap& kMap, int32_t iKey, const char* pcName);
  bool GetNodePosition(NiPoint3& kPosition, ObjectMap& kMap, int32_t iKey, const char* pcNodeName);
  // With bRemove the entry goes too.
  bool SetParticlesActive(ObjectMap& kMap, int32_t iKey, bool bActive, bool bRemove);
  bool SetAlphaGroup(ObjectMap& kMap, int32_t iKey, int32_t iAlphaGroup);
  void SetGeometryFlags(ObjectMap& kMap, bool bFlag);

  ObjectMap& GetZTestMap() { return m_kZTest; }
  ObjectMap& GetNoZTestMap() { return m_kNoZTest; }

 private:
  ObjectMap m_kZTest;
  ObjectMap m_kNoZTest;
};

}  // namespace Lumvexa::Game
