/*
 * Keeps scene objects under their names, each with the owner that registered it, and starts or
 * stops their animations on request. Start, Stop and GetCamera all look the name up through
 * GetObject. Entries hold counted pointers, so an object stays alive until Forget or Clear drops
 * its entry.
 */
#include "client/world/QdEventCameraMan.h"

#include <iterator>

#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiTimeController.h"

QdEventCameraMan& QdEventCameraMan::Instance() {
  static QdEventCameraMan s_kInstance;
  return s_kInstance;
}

void QdEventCameraMan::AddObject(const std::string& kName, NiAVObject* pkObject, const void* pkOwner) {
  if (pkObject != nullptr) m_kObjects.emplace(kName, SEntry{pkObject, pkOwner});
}

void QdEventCameraMan::Forget(const void* pkOwner) {
  for (auto kAt = m_kObjects.begin(); kAt != m_kObjects.end();) {
    // erase returns the following entry, so the iterator steps on only when the entry stays. A
    // null owner drops the entries added without one.
    kAt = kAt->second.pkOwner == pkOwner ? m_kObjects.erase(kAt) : std::next(kAt);
  }
}

NiAVObject* QdEventCameraMan::GetObject(const std::string& kName) const {
  const auto kFound = m_kObjects.find(kName);
  return kFound != m_kObjects.end() ? kFound->second.spObject : nullptr;
}

NiCamera* QdEventCameraMan::GetCamera(const std::string& kName) const {
  return FindFirstCamera(GetObject(kName));
}

// The leading :: picks the free function; without it the member would call itself forever.
NiCamera* QdEventCameraMan::FindFirstCamera(NiAVObject* pkObject) { return ::FindFirstCamera(pkObject); }

bool QdEventCameraMan::Start(const std::string& kName, float fTime) {
  NiAVObject* pkObject = GetObject(kName);
  if (pkObject == nullptr) return false;
  pkObject->SetAppCulled(false);
  NiTimeController::PlayAnimationsOnce(pkObject, fTime);
  return true;
}

bool QdEventCameraMan::Stop(const std::string& kName) {
  NiAVObject* pkObject = GetObject(kName);
  if (pkObject == nullptr) return false;
  NiTimeController::StopAnimations(pkObject);
  return true;
}
