#pragma once
// Reference counting shared by every object of the stand-in: the object is
// destroyed when its count reaches zero. The count is atomic, as COM's is:
// threads take and drop references to one object.
#include <atomic>
#include <cstdint>

class D3D9Object {
 public:
  D3D9Object(const D3D9Object&) = delete;
  D3D9Object& operator=(const D3D9Object&) = delete;

  virtual uint32_t AddRef();
  virtual uint32_t Release();

 protected:
  D3D9Object() = default;
  virtual ~D3D9Object() = default;
  uint32_t RefCount() const { return m_uiRefCount.load(); }
  // The last reference went.
  virtual void Destroy() { delete this; }

 private:
  std::atomic<uint32_t> m_uiRefCount{1};
};
