#pragma once
// Base of every reference-counted engine object. An object is born with count
// 0 and deletes itself when a release brings the count back to 0. A
// process-wide counter of live objects lets the application report leaks.
#include <atomic>
#include <cstdint>

#include "engine/system/NiMemObject.h"

class NiRefObject : public NiMemObject {
 public:
  NiRefObject();
  virtual ~NiRefObject();
  NiRefObject(const NiRefObject&) = delete;
  NiRefObject& operator=(const NiRefObject&) = delete;

  void IncRefCount() { m_uiRefCount.fetch_add(1); }
  // Takes a reference only while another one is held: an object whose count
  // has reached 0 is being deleted and must not be revived.
  bool TryIncRefCount();
  void DecRefCount();
  uint32_t GetRefCount() const { return m_uiRefCount.load(); }

  static uint32_t GetLiveObjectCount() { return ms_uiObjects.load(); }

 protected:
  virtual void DeleteSelf();

 private:
  std::atomic<uint32_t> m_uiRefCount{0};
  static std::atomic<uint32_t> ms_uiObjects;
};
