#pragma once
// What vertex and index buffers share: real memory, the lock rules, the
// byte ranges drawn since the frame began, which a no-overwrite lock must
// leave alone, and a version of the contents that backends may key copies by.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/d3d9/D3D9Types.h"
#include "platform/d3d9/IDirect3DResource9.h"

class D3D9Buffer : public IDirect3DResource9 {
 public:
  // Size 0 locks from the offset to the end.
  HRESULT Lock(uint32_t uiOffset, uint32_t uiSize, void** ppData, uint32_t uiFlags);
  HRESULT Unlock();

  // For the device, backends and tests.
  uint32_t Size() const { return static_cast<uint32_t>(m_kBytes.size()); }
  const uint8_t* Data() const { return m_kBytes.data(); }
  bool IsLocked() const { return m_bLocked; }
  // Changes with every lock and is never shared with another buffer: equal
  // versions mean the same bytes.
  uint64_t Version() const { return m_uiVersion; }
  void MarkDrawn(uint32_t uiBegin, uint32_t uiEnd);
  void ForgetDrawn() { m_kDrawn.clear(); }
  bool HasDrawn() const { return !m_kDrawn.empty(); }

 protected:
  D3D9Buffer(IDirect3DDevice9* pkDevice, uint32_t uiSize, uint32_t uiUsage, uint32_t uiPool);

 private:
  bool OverlapsDrawn(uint32_t uiBegin, uint32_t uiEnd) const;

  std::vector<uint8_t> m_kBytes;
  uint64_t m_uiVersion;
  bool m_bLocked = false;
  std::vector<std::pair<uint32_t, uint32_t>> m_kDrawn;
};
