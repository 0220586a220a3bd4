/*
 * Finds the lowest and highest index in a range by scanning the buffer's bytes, and remembers each
 * result by range until the buffer's version changes.
 */
#include "platform/d3d9/IDirect3DIndexBuffer9.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename Index>
std::pair<uint32_t, uint32_t> BoundsOfIndices(const uint8_t* pucIndices, uint32_t uiCount) {
  // Starts inverted so the first index replaces both ends; a count of zero would return
  // (UINT32_MAX, 0).
  std::pair<uint32_t, uint32_t> kBounds(UINT32_MAX, 0);
  for (uint32_t i = 0; i < uiCount; ++i) {
    Index uiIndex = 0;
    std::memcpy(&uiIndex, pucIndices + static_cast<size_t>(i) * sizeof(Index), sizeof(Index));
    kBounds.first = std::min<uint32_t>(kBounds.first, uiIndex);
    kBounds.second = std::max<uint32_t>(kBounds.second, uiIndex);
  }
  return kBounds;
}

}  // namespace

HRESULT IDirect3DIndexBuffer9::GetDesc(D3DINDEXBUFFER_DESC* pkDesc) const {
  if (!pkDesc) return D3DERR_INVALIDCALL;
  *pkDesc = {m_eFormat, D3DRTYPE_INDEXBUFFER, GetUsage(), GetPool(), Size()};
  return D3D_OK;
}

std::pair<uint32_t, uint32_t> IDirect3DIndexBuffer9::Bounds(uint32_t uiStart, uint32_t uiCount) const {
  if (m_uiBoundsVersion != Version()) {
    m_kBounds.clear();
    m_uiBoundsVersion = Version();
  }
  // Start fills the high half and count the low, so distinct ranges never share a key: start 6,
  // count 3 gives 0x600000003.
  const uint64_t uiKey = (static_cast<uint64_t>(uiStart) << 32) | uiCount;
  const auto kFound = m_kBounds.find(uiKey);
  if (kFound != m_kBounds.end()) return kFound->second;
  const bool bWide = m_eFormat == D3DFMT_INDEX32;
  // uiStart counts indices, not bytes: 6 means byte 12 or 24.
  const uint8_t* pucFrom = Data() + static_cast<size_t>(uiStart) * (bWide ? 4 : 2);
  const auto kBounds =
      bWide ? BoundsOfIndices<uint32_t>(pucFrom, uiCount) : BoundsOfIndices<uint16_t>(pucFrom, uiCount);
  m_kBounds.emplace(uiKey, kBounds);
  return kBounds;
}
