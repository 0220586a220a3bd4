#pragma once
// Puts an occlusion controller and a query on every qualifying geometry of
// the registered scene graphs (and of the entity scenes' objects) and takes
// them off again. A root or a geometry registered twice keeps its first
// registration.
#include <vector>

#include "engine/scene/NiAVObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTMap.h"

class NiScene;

namespace Lumvexa::Renderer::OCuller::HW {

class OcclusionCuller;

class OcclusionRegistry {
 public:
  explicit OcclusionRegistry(OcclusionCuller& kOwner) : m_kOwner(kOwner) {}
  OcclusionRegistry(const OcclusionRegistry&) = delete;
  OcclusionRegistry& operator=(const OcclusionRegistry&) = delete;

  void Register(NiAVObject* pkRoot);
  void Unregister(NiAVObject* pkRoot);
  // The objects the entities hold under the property.
  void AddScene(NiScene* pkScene, const NiFixedString& kProperty);
  void RemoveScene(NiScene* pkScene, const NiFixedString& kProperty);
  void RemoveAll();
  size_t GetRootCount() const { return m_kRoots.size(); }

 private:
  void Attach(NiAVObject* pkObject);
  void Detach(NiAVObject* pkObject);

  OcclusionCuller& m_kOwner;
  // 37 buckets by scene address: the entity property each scene's objects
  // were found under.
  NiTMap<NiScene*, NiFixedString> m_kScenes{37};
  std::vector<NiPointer<NiAVObject>> m_kRoots;
};

}  // namespace Lumvexa::Renderer::OCuller::HW
