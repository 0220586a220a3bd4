#pragma once
// Where pilots make their world objects from XML definition ids, on the
// main thread and on the add-unit workers alike: one creation at a time.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

class QdIWorldObject;
class QdIXmlObject;

class QdWorldObjectPool {
 public:
  // Makes the loader's object of an id with the argument and name.
  using Creator = std::function<QdIXmlObject*(const char* pcID, int32_t iArgument, const char* pcName)>;

  // The program-wide pool, creating through the XML loader.
  static QdWorldObjectPool& Get();
  explicit QdWorldObjectPool(Creator kCreator) : m_kCreator(std::move(kCreator)) {}

  // Null for an empty id and for an object that is no world object (which
  // is freed).
  QdIWorldObject* CreateObject(const std::string& kID, int32_t iArgument, const char* pcName);

 private:
  std::mutex m_kLock;
  Creator m_kCreator;
};
