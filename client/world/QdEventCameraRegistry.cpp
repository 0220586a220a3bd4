/*
 * Keeps scene objects by name, each with the owner that registered it, so that their animations
 * can be played or stopped by name. Register adds entries and Forget drops those of one owner,
 * which is the way names become free again here. Start and Stop look the object up through
 * GetObject and return false for an unknown name.
 */
#include "client/world/QdEventCameraRegistry.h"

#include <iterator>

#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiTimeController.h"

QdEventCameraRegistry& QdEventCameraRegistry::Instance() {
  static QdEventCameraRegistry s_kInstance;
  return s_kInstance;
}

void QdEventCameraRegistry::Register(const std::string& kName, NiAVObject* pkObject, const void* pkOwner) {
  // emplace leaves an existing entry alone: a second object under the same name is ignored until
  // the first one's owner is forgotten.
  if (pkObject != nullptr) m_kObjects.emplace(kName, SEntry{pkObject, pkOwner});
}

void QdEventCameraRegistry::Forget(const void* pkOwner) {
  for (auto kAt = m_kObjects.begin(); kAt != m_kObjects.end();) {
    // erase hands back the entry after the removed one; stepping on from an erased iterator would
    // be undefined.
    kAt = kAt->second.pkOwner == pkOwner ? m_kObjects.erase(kAt) : std::next(kAt);
  }
}

NiAVObject* QdEventCameraRegistry::GetObject(const std::string& kName) const {
  const auto kFound = m_kObjects.find(kName);
  return kFound != m_kObjects.end() ? kFound->second.spObject : nullptr;
}

NiCamera* QdEventCameraRegistry::GetCamera(const std::string& kName) const {
  return FindFirstCamera(GetObject(kName));
}

NiCamera* QdEventCameraRegistry::FindFirstCamera(NiAVObject* pkObject) { return ::FindFirstCamera(pkObject); }

bool QdEventCameraRegistry::Start(const std::string& kName, float fTime) {
  NiAVObject* pkObject = GetObject(kName);
  if (pkObject == nullptr) return false;
  // Unhidden before playing, since a culled object would animate without being drawn. Stop does
  // not hide it again.
  pkObject->SetAppCulled(false);
  NiTimeController::PlayAnimationsOnce(pkObject, fTime);
  return true;
}

bool QdEventCameraRegistry::Stop(const std::string& kName) {
  NiAVObject* pkObject = GetObject(kName);
  if (pkObject == nullptr) return false;
  NiTimeController::StopAnimations(pkObject);
  return true;
}
