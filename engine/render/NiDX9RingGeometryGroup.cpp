/*
 * Hands out vertex buffer space for geometry that is written afresh for its draws. CreateRegion
 * picks a ring, by vertex layout for single-stream data or by rotating slot for several streams,
 * and TakeSpace reserves bytes in it and records offset and lock flags in a region. That region is
 * attached to the buffer data, and whoever locks the buffer has to use the flags recorded there.
 * Rings and region records outlive the data using them; Purge releases just the buffers, and
 * TakeSpace makes them again on demand.
 */
#include "engine/render/NiDX9RingGeometryGroup.h"

#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiScreenTexture.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"

NiDX9RingGeometryGroup* NiDX9RingGeometryGroup::ms_pkGroup = nullptr;

NiDX9RingGeometryGroup* NiDX9RingGeometryGroup::Get() {
  if (!ms_pkGroup) ms_pkGroup = new NiDX9RingGeometryGroup;
  return ms_pkGroup;
}

NiDX9RingGeometryGroup::~NiDX9RingGeometryGroup() {
  ReleaseMembers();
  // Purge works on this class's rings, so it has to run here; once the base destructor runs, the
  // override and the rings are gone.
  Purge();
  if (ms_pkGroup == this) ms_pkGroup = nullptr;
}

void NiDX9RingGeometryGroup::AddGeometry(NiGeometryData& kData, NiSkinInstance* pkSkin,
                                         NiSkinPartition::Partition* pkPartition) {
  // Ring space is reused once the ring wraps, so vertices written earlier can't be relied on and
  // the data must be packed again.
  NiGeometryGroup::AddGeometry(kData, pkSkin, pkPartition);
  kData.SetConsistency(NiGeometryData::VOLATILE);
  kData.MarkAsChanged(NiGeometryData::DIRTY_MASK);
}

void NiDX9RingGeometryGroup::AddScreenTexture(NiScreenTexture& kScreenTexture) {
  NiGeometryGroup::AddScreenTexture(kScreenTexture);
  kScreenTexture.AddChangeFlags(0xFFFF);
}

void NiDX9RingGeometryGroup::Purge() {
  auto release = [](Ring& kRing) {
    if (kRing.pkBuffer) kRing.pkBuffer->Release();
    kRing.pkBuffer = nullptr;
  };
  for (auto& kEntry : m_kRings) release(kEntry.second);
  for (auto& spRing : m_kSlotRings) release(*spRing);
  // The region records would otherwise still point at released buffers. Write positions need no
  // reset here, since TakeSpace sets them to 0 with the next buffer; a grown capacity is kept.
  for (auto& kEntry : m_kRegions) kEntry.second.pkBuffer = nullptr;
  for (auto& spRegion : m_kSlotRegions) spRegion->pkBuffer = nullptr;
}

uint32_t NiDX9RingGeometryGroup::KeyOf(const NiGeometryBufferData& kData, uint32_t uiStream) {
  // Data without a vertex format is keyed by stride, with the top bit set to keep it apart from
  // format codes: stride 32 gives 0x80000020, not 0x20.
  return kData.GetVertexFormat() != 0 ? kData.GetVertexFormat() : (kData.GetStride(uiStream) | 0x80000000u);
}

bool NiDX9RingGeometryGroup::TakeSpace(Ring& kRing, uint32_t uiLength, bool bForceDiscard, bool bSoftware,
                                       NiDX9VertexRegion& kRegion) {
  if (kRing.uiCapacity < uiLength) {
    if (kRing.pkBuffer) kRing.pkBuffer->Release();
    kRing.pkBuffer = nullptr;
    // Sizes off a 16-byte boundary are rounded up with room to spare: 2050 gives 2048 + 32 = 2080,
    // while 2064 stays as it is.
    kRing.uiCapacity = uiLength % 16 == 0 ? uiLength : (uiLength & ~15u) + 32;
  }
  if (!kRing.pkBuffer) {
    const uint32_t uiUsage =
        D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY | (bSoftware ? D3DUSAGE_SOFTWAREPROCESSING : 0);
    if (!GetDevice() || FAILED(GetDevice()->CreateVertexBuffer(kRing.uiCapacity, uiUsage, kRing.uiFVF,
                                                               D3DPOOL_DEFAULT, &kRing.pkBuffer, nullptr)))
      return false;
    kRing.uiWritePosition = 0;
  }
  // In a 2048-byte ring, requests of 640 bytes land at 0, 640 and 1280. The fourth finds only 128
  // bytes left and goes back to 0. Discard lets the driver supply fresh memory while the GPU still
  // reads the old; no-overwrite promises that earlier data is not touched.
  if (bForceDiscard || kRing.uiCapacity - kRing.uiWritePosition < uiLength || kRing.uiWritePosition == 0) {
    kRegion.uiOffset = 0;
    kRing.uiWritePosition = uiLength;
    kRegion.uiLockFlags = D3DLOCK_DISCARD;
  } else {
    kRegion.uiOffset = kRing.uiWritePosition;
    kRing.uiWritePosition += uiLength;
    kRegion.uiLockFlags = D3DLOCK_NOOVERWRITE;
  }
  kRegion.pvOwner = &kRing;
  kRegion.pkBuffer = kRing.pkBuffer;
  kRegion.uiLength = uiLength;
  return true;
}

bool NiDX9RingGeometryGroup::CreateRegion(NiGeometryBufferData& kData, uint32_t uiStream) {
  const uint32_t uiLength = kData.GetStride(uiStream) * kData.GetVertexCount();
  const bool bSoftware = kData.GetSoftwareVertexProcessing();
  if (kData.GetStreamCount() == 1) {
    const uint32_t uiKey = KeyOf(kData, uiStream);
    auto kIt = m_kRings.find(uiKey);
    if (kIt == m_kRings.end()) {
      kIt = m_kRings.emplace(uiKey, Ring()).first;
      kIt->second.uiFVF = kData.GetVertexFormat();
    }
    // One record serves all data with this key, so the next request for the key overwrites its
    // offset and flags. Map nodes don't move, which keeps the stored pointer valid.
    NiDX9VertexRegion& kRegion = m_kRegions[uiKey];
    if (!TakeSpace(kIt->second, uiLength, false, bSoftware, kRegion)) return false;
    kData.SetRegion(uiStream, &kRegion);
    const uint32_t uiStride = kData.GetStride(uiStream);
    // The draw reaches its vertices through the base index: offset 640 with stride 32 gives 20.
    kData.SetBaseVertexIndex(uiStride ? kRegion.uiOffset / uiStride : 0);
    return true;
  }
  // With at least as many slots as streams, the streams of one geometry get different buffers when
  // their regions are created in a row. The unique_ptr elements keep ring and region addresses
  // stable while the vectors grow.
  while (m_kSlotRings.size() < kData.GetStreamCount()) {
    m_kSlotRings.push_back(std::make_unique<Ring>());
    m_kSlotRegions.push_back(std::make_unique<NiDX9VertexRegion>());
  }
  if (m_uiSlot >= m_kSlotRings.size()) m_uiSlot = 0;
  const uint32_t uiSlot = m_uiSlot;
  m_uiSlot = (m_uiSlot + 1) % static_cast<uint32_t>(m_kSlotRings.size());
  NiDX9VertexRegion& kRegion = *m_kSlotRegions[uiSlot];
  // The forced discard puts each stream at offset 0, so a single base vertex index of 0 fits them
  // all.
  if (!TakeSpace(*m_kSlotRings[uiSlot], uiLength, true, bSoftware, kRegion)) return false;
  kData.SetRegion(uiStream, &kRegion);
  kData.SetBaseVertexIndex(0);
  return true;
}

void NiDX9RingGeometryGroup::ReleaseRegion(NiGeometryBufferData& kData, uint32_t uiStream) {
  // The ring keeps its buffer and the region record for the next user.
  kData.SetRegion(uiStream, nullptr);
}
