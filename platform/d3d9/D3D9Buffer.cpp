/*
 * Implements the locking shared by vertex and index buffers over memory held in a vector. Lock
 * checks its arguments and flags, then asks the machine's fault settings, and only then changes
 * the buffer. MarkDrawn collects the byte ranges that a later no-overwrite lock is tested against,
 * until a discard or ForgetDrawn clears them.
 */
#include "platform/d3d9/D3D9Buffer.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/d3d9/D3D9Machine.h"

namespace {
// Discarded memory holds this, so a caller relying on old contents shows.
constexpr uint8_t kDiscardedByte = 0xCD;

// Versions are counted over every buffer, so that one outliving another at
// the same address still differs from it.
uint64_t NextBufferVersion() {
  static std::atomic<uint64_t> s_uiLast{0};
  return ++s_uiLast;
}
}  // namespace

D3D9Buffer::D3D9Buffer(IDirect3DDevice9* pkDevice, uint32_t uiSize, uint32_t uiUsage, uint32_t uiPool)
    : IDirect3DResource9(pkDevice, uiPool, uiUsage), m_kBytes(uiSize, 0), m_uiVersion(NextBufferVersion()) {}

HRESULT D3D9Buffer::Lock(uint32_t uiOffset, uint32_t uiSize, void** ppData, uint32_t uiFlags) {
  if (!ppData || m_bLocked || uiOffset > Size()) return D3DERR_INVALIDCALL;
  if (uiSize == 0) uiSize = Size() - uiOffset;
  // Comparing with what is left after the offset avoids a sum that could overflow.
  if (uiSize > Size() - uiOffset) return D3DERR_INVALIDCALL;
  const bool bDynamicDefault = (GetUsage() & D3DUSAGE_DYNAMIC) && GetPool() == D3DPOOL_DEFAULT;
  if ((uiFlags & (D3DLOCK_DISCARD | D3DLOCK_NOOVERWRITE)) && !bDynamicDefault) return D3DERR_INVALIDCALL;
  // A discard gives up the old contents, so drawn ranges matter only without it.
  if ((uiFlags & D3DLOCK_NOOVERWRITE) && !(uiFlags & D3DLOCK_DISCARD) && OverlapsDrawn(uiOffset, uiOffset + uiSize))
    return D3DERR_INVALIDCALL;
  const HRESULT hr = D3D9Machine::Get().m_kFaults.Check(D3D9Call::Lock);
  if (FAILED(hr)) return hr;
  // Discarding covers the whole buffer, even when the lock asks for a part.
  if (uiFlags & D3DLOCK_DISCARD) {
    std::memset(m_kBytes.data(), kDiscardedByte, m_kBytes.size());
    m_kDrawn.clear();
  }
  m_bLocked = true;
  m_uiVersion = NextBufferVersion();
  *ppData = m_kBytes.data() + uiOffset;
  return D3D_OK;
}

HRESULT D3D9Buffer::Unlock() {
  if (!m_bLocked) return D3DERR_INVALIDCALL;
  m_bLocked = false;
  return D3D_OK;
}

void D3D9Buffer::MarkDrawn(uint32_t uiBegin, uint32_t uiEnd) { m_kDrawn.emplace_back(uiBegin, uiEnd); }

bool D3D9Buffer::OverlapsDrawn(uint32_t uiBegin, uint32_t uiEnd) const {
  return std::any_of(m_kDrawn.begin(), m_kDrawn.end(),
                     [&](const std::pair<uint32_t, uint32_t>& kRange) {
                       // Ranges exclude their end: [0, 16) and [16, 32) do not overlap.
                       return uiBegin < kRange.second && kRange.first < uiEnd;
                     });
}
