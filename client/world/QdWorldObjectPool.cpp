/*
 * Creates world objects one at a time under a lock: the creator makes an object from its id, and a
 * cast then decides whether the caller gets it.
 */
#include "client/world/QdWorldObjectPool.h"

#include <memory>

#include "client/app/QdXmlLoader.h"
#include "client/world/objects/QdIWorldObject.h"

QdWorldObjectPool& QdWorldObjectPool::Get() {
  static QdWorldObjectPool s_kPool([](const char* pcID, int32_t iArgument, const char* pcName) -> QdIXmlObject* {
    QdXmlLoader* pkLoader = QdXmlLoader::Get();
    return pkLoader != nullptr ? pkLoader->CreateObject(pcID, &iArgument, nullptr, pcName) : nullptr;
  });
  return s_kPool;
}

QdIWorldObject* QdWorldObjectPool::CreateObject(const std::string& kID, int32_t iArgument, const char* pcName) {
  std::lock_guard<std::mutex> kLock(m_kLock);
  if (kID.empty()) return nullptr;
  if (pcName != nullptr && pcName[0] == '\0') pcName = nullptr;
  // The unique_ptr owns the object until the cast has succeeded, so the early return frees it;
  // after release() the caller is left with a raw pointer.
  std::unique_ptr<QdIXmlObject> pkObject(m_kCreator(kID.c_str(), iArgument, pcName));
  QdIWorldObject* pkWorldObject = dynamic_cast<QdIWorldObject*>(pkObject.get());
  if (pkWorldObject == nullptr) return nullptr;
  pkObject.release();
  return pkWorldObject;
}
