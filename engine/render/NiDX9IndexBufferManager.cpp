/*
 * Hands out Direct3D index buffers in three ways, which differ in ownership. Buffers from
 * CreateIndexBuffer, and new ones from PackBuffer, belong to the caller. Those from
 * AcquireIndexBuffer sit in rings kept per pool, and the line and point buffers are members; the
 * manager may release or refill these on a later call. ReleaseDefaultPool must run before a device
 * reset, because Direct3D 9 refuses to reset while default-pool resources exist.
 */
#include "engine/render/NiDX9IndexBufferManager.h"

#include <cstring>
#include <vector>

#include "engine/scene/NiRenderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "engine/system/NiMemcpy.h"

namespace {

// Nulls the pointer as well, so a slot or member that was released reads as empty and gets a new
// buffer on its next use.
void Release(IDirect3DIndexBuffer9*& rpkBuffer) {
  if (rpkBuffer) rpkBuffer->Release();
  rpkBuffer = nullptr;
}

// Copies the indices into the first bytes of the buffer.
bool Fill(IDirect3DIndexBuffer9& kBuffer, const uint16_t* pusIndices, uint32_t uiCount) {
  void* pvData = nullptr;
  if (FAILED(kBuffer.Lock(0, uiCount * 2, &pvData, 0))) {
    NiRenderer::ReportError("NiDX9IndexBufferManager::PackBuffer> Failed to lock index buffer\n");
    kBuffer.Unlock();
    return false;
  }
  // Sizes are in bytes, two per index: 6 indices lock and copy 12 bytes.
  const bool bCopied = NiMemcpy(pvData, uiCount * 2, pusIndices, uiCount * 2) == 0;
  kBuffer.Unlock();
  return bCopied;
}

}  // namespace

NiDX9IndexBufferManager::NiDX9IndexBufferManager(IDirect3DDevice9* pkDevice) : m_pkDevice(pkDevice) {
  if (m_pkDevice) m_pkDevice->AddRef();
}

NiDX9IndexBufferManager::~NiDX9IndexBufferManager() {
  // Buffers are released ahead of the device reference that created them.
  for (PoolMap& kPool : m_akPools) ReleasePool(kPool);
  Release(m_pkPoints);
  Release(m_pkLines);
  if (m_pkDevice) m_pkDevice->Release();
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::CreateIndexBuffer(uint32_t uiLength, uint32_t uiUsage,
                                                                  D3DFORMAT eFormat, uint32_t uiPool,
                                                                  D3DINDEXBUFFER_DESC* pkDesc) {
  IDirect3DIndexBuffer9* pkBuffer = nullptr;
  if (!m_pkDevice || FAILED(m_pkDevice->CreateIndexBuffer(uiLength, uiUsage, eFormat, uiPool, &pkBuffer, nullptr))) {
    NiRenderer::ReportError("NiDX9IndexBufferManager::CreateIndexBuffer FAILED");
    return nullptr;
  }
  // Reports the buffer as the device made it; AcquireIndexBuffer later compares the Size from here
  // with the requested length.
  if (pkDesc) pkBuffer->GetDesc(pkDesc);
  return pkBuffer;
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::AcquireIndexBuffer(uint32_t uiLength, uint32_t uiUsage,
                                                                   D3DFORMAT eFormat, uint32_t uiPool) {
  // m_akPools has three entries, indexed by pool value 0 to 2, so a higher pool would read past
  // the array.
  if (uiPool > D3DPOOL_SYSTEMMEM || !m_pkDevice) return nullptr;
  // Usage fills the upper half of the key and format the lower: usage 8 with format 101 gives
  // 0x00080065. A key seen for the first time starts with five empty slots and the cursor at 0.
  KeyRecord& kRecord = m_akPools[uiPool][uiUsage << 16 | (eFormat & 0xFFFF)];
  Slot& kSlot = kRecord.akSlots[kRecord.uiCursor];
  // A slot's buffer is kept as long as it is large enough and is replaced when too small. After a
  // failed creation the cursor stays, so the next request tries the same slot again.
  if (!kSlot.pkBuffer || kSlot.kDesc.Size < uiLength) {
    Release(kSlot.pkBuffer);
    kSlot.pkBuffer = CreateIndexBuffer(uiLength, uiUsage, eFormat, uiPool, &kSlot.kDesc);
    if (!kSlot.pkBuffer) return nullptr;
  }
  // Moves on so that a buffer comes round again only on the fifth request after this one: slots 0,
  // 1, 2, 3, 4, then 0.
  kRecord.uiCursor = (kRecord.uiCursor + 1) % RING_SIZE;
  return kSlot.pkBuffer;
}

// Usage and pool must match exactly, but the size may be larger than needed.
bool NiDX9IndexBufferManager::Suits(IDirect3DIndexBuffer9* pkBuffer, uint32_t uiUsage, uint32_t uiPool,
                                    uint32_t uiBytes) {
  if (!pkBuffer) return false;
  D3DINDEXBUFFER_DESC kDesc;
  pkBuffer->GetDesc(&kDesc);
  return kDesc.Format == D3DFMT_INDEX16 && kDesc.Type == D3DRTYPE_INDEXBUFFER && kDesc.Usage == uiUsage &&
         kDesc.Pool == uiPool && kDesc.Size >= uiBytes;
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::PackBuffer(const uint16_t* pusIndices, uint32_t uiCount,
                                                           uint32_t uiCapacity, IDirect3DIndexBuffer9* pkExisting,
                                                           uint32_t& uiSize, uint32_t uiUsage, uint32_t uiPool) {
  // Zero indices are allowed, even with a null pointer: the buffer is then found or created but
  // not written.
  if (uiCount > uiCapacity || (uiCount > 0 && !pusIndices)) return nullptr;
  const uint32_t uiBytes = uiCapacity * 2;
  IDirect3DIndexBuffer9* pkBuffer = pkExisting;
  if (!Suits(pkExisting, uiUsage, uiPool, uiBytes)) {
    pkBuffer = CreateIndexBuffer(uiBytes, uiUsage, D3DFMT_INDEX16, uiPool);
    if (!pkBuffer) {
      NiRenderer::ReportError("NiDX9IndexBufferManager::PackBuffer> Failed to create index buffer\n");
      return nullptr;
    }
    // Written only when a buffer is created, so a caller that reuses its own keeps the size it
    // already had.
    uiSize = uiBytes;
  }
  if (uiCount > 0 && !Fill(*pkBuffer, pusIndices, uiCount)) {
    // Only a buffer made in this call is released on failure; the existing one belongs to the
    // caller.
    if (pkBuffer != pkExisting) pkBuffer->Release();
    return nullptr;
  }
  return pkBuffer;
}

// bNew tells the caller that the contents are undefined and must be written. The old buffer goes
// before the new one is made, so a failure leaves the member null and the next call starts afresh.
IDirect3DIndexBuffer9* NiDX9IndexBufferManager::Regrow(IDirect3DIndexBuffer9*& rpkBuffer, uint32_t uiBytes,
                                                       uint32_t uiUsage, uint32_t uiPool, const char* pcCaller,
                                                       bool& bNew) {
  bNew = !Suits(rpkBuffer, uiUsage, uiPool, uiBytes);
  if (!bNew) return rpkBuffer;
  Release(rpkBuffer);
  rpkBuffer = CreateIndexBuffer(uiBytes, uiUsage, D3DFMT_INDEX16, uiPool);
  if (!rpkBuffer) NiRenderer::ReportError("NiDX9IndexBufferManager::%s> Failed to create index buffer\n", pcCaller);
  return rpkBuffer;
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::ResizeTempLineConnectivity(uint32_t uiVertexCount,
                                                                           const uint8_t* pucConnect,
                                                                           uint32_t& uiIndexCount, uint32_t uiUsage,
                                                                           uint32_t uiPool) {
  uiIndexCount = 0;
  // Indices are 16 bits: vertices past 65535 cannot be joined.
  if (uiVertexCount == 0 || uiVertexCount > 65536 || !pucConnect) return nullptr;
  // Each vertex starts at most one line of two 2-byte indices, so 4 bytes per vertex are enough,
  // with 4 to spare: 3 vertices ask for 16 bytes and use at most 12.
  const uint32_t uiBytes = uiVertexCount * 4 + 4;
  bool bNew = false;
  if (!Regrow(m_pkLines, uiBytes, uiUsage, uiPool, "ResizeTempLineConnectivity", bNew)) return nullptr;
  std::vector<uint16_t> kIndices;
  // Flags 1, 0, 1 on three vertices give 0 1 from this loop and 2 0 from the closing line below,
  // four indices in all.
  for (uint32_t i = 0; i + 1 < uiVertexCount; ++i) {
    if (!pucConnect[i]) continue;
    kIndices.push_back(static_cast<uint16_t>(i));
    kIndices.push_back(static_cast<uint16_t>(i + 1));
  }
  if (pucConnect[uiVertexCount - 1]) {
    kIndices.push_back(static_cast<uint16_t>(uiVertexCount - 1));
    kIndices.push_back(0);
  }
  // With no flag set the buffer is returned unwritten and uiIndexCount stays 0, so the count, not
  // the pointer, says whether there is anything to draw.
  if (!kIndices.empty() && !Fill(*m_pkLines, kIndices.data(), static_cast<uint32_t>(kIndices.size()))) {
    Release(m_pkLines);
    return nullptr;
  }
  uiIndexCount = static_cast<uint32_t>(kIndices.size());
  return m_pkLines;
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::ResizeTempPointConnectivity(uint32_t uiPointCount, bool bRefill,
                                                                            uint32_t uiUsage, uint32_t uiPool) {
  if (uiPointCount == 0) return nullptr;
  // At the cap, 16384 points use 65536 vertices, and the highest index is 65535, the last that
  // fits 16 bits.
  if (uiPointCount > MAX_POINTS) uiPointCount = MAX_POINTS;
  const uint32_t uiBytes = uiPointCount * 12;
  bool bNew = false;
  if (!Regrow(m_pkPoints, uiBytes, uiUsage, uiPool, "ResizeTempPointConnectivity", bNew)) return nullptr;
  // The pattern does not depend on the count, so a buffer filled for 100 points already starts
  // with the right indices for 40.
  if (!bNew && !bRefill) return m_pkPoints;
  std::vector<uint16_t> kIndices(static_cast<size_t>(uiPointCount) * 6);
  for (uint32_t p = 0; p < uiPointCount; ++p) {
    // Each point owns four vertices in a row: point 1 has base 4 and yields 4 5 6 and 4 6 7.
    const uint16_t usBase = static_cast<uint16_t>(4 * p);
    const uint16_t ausQuad[6] = {usBase, static_cast<uint16_t>(usBase + 1), static_cast<uint16_t>(usBase + 2),
                                 usBase, static_cast<uint16_t>(usBase + 2), static_cast<uint16_t>(usBase + 3)};
    if (NiMemcpy(&kIndices[static_cast<size_t>(p) * 6], sizeof(ausQuad), ausQuad, sizeof(ausQuad)) != 0) {
      Release(m_pkPoints);
      return nullptr;
    }
  }
  if (!Fill(*m_pkPoints, kIndices.data(), static_cast<uint32_t>(kIndices.size()))) {
    // A buffer that was not filled must not stay in the member, or a later call without bRefill
    // would return it as ready.
    Release(m_pkPoints);
    return nullptr;
  }
  return m_pkPoints;
}

void NiDX9IndexBufferManager::ReleasePool(PoolMap& kPool) {
  for (auto& kEntry : kPool) {
    for (Slot& kSlot : kEntry.second.akSlots) Release(kSlot.pkBuffer);
  }
  kPool.clear();
}

// The line and point buffers go whichever pool they were made in; the rings of the other two pools
// stay.
void NiDX9IndexBufferManager::ReleaseDefaultPool() {
  ReleasePool(m_akPools[D3DPOOL_DEFAULT]);
  Release(m_pkPoints);
  Release(m_pkLines);
}
