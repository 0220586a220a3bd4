#pragma once
// The process-wide group for volatile geometry: dynamic write-only vertex
// buffers shared per vertex layout and used as rings. Each draw writes
// behind the earlier ones with a no-overwrite lock; a full ring starts again
// at 0 with a discard lock.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryGroup.h"

class IDirect3DVertexBuffer9;

class NiDX9RingGeometryGroup : public NiGeometryGroup {
 public:
  static constexpr uint32_t INITIAL_CAPACITY = 2048;

  // The process-wide group, made on first request.
  static NiDX9RingGeometryGroup* Get();
  // Only by the manager that owns it.
  ~NiDX9RingGeometryGroup() override;

  // Marks the data volatile with every repack bit set.
  void AddGeometry(NiGeometryData& kData, NiSkinInstance* pkSkin, NiSkinPartition::Partition* pkPartition) override;
  void AddScreenTexture(NiScreenTexture& kScreenTexture) override;
  // Releases every ring's buffer; region records stay without a buffer.
  void Purge() override;
  bool CreateRegion(NiGeometryBufferData& kData, uint32_t uiStream) override;
  void ReleaseRegion(NiGeometryBufferData& kData, uint32_t uiStream) override;
  bool IsRingGroup() const override { return true; }

 private:
  struct Ring {
    uint32_t uiFVF = 0;
    uint32_t uiCapacity = INITIAL_CAPACITY;
    IDirect3DVertexBuffer9* pkBuffer = nullptr;
    uint32_t uiWritePosition = 0;
  };

  NiDX9RingGeometryGroup() = default;
  // Space of uiLength bytes behind the last write, or at 0 with a discard.
  bool TakeSpace(Ring& kRing, uint32_t uiLength, bool bForceDiscard, bool bSoftware, NiDX9VertexRegion& kRegion);
  static uint32_t KeyOf(const NiGeometryBufferData& kData, uint32_t uiStream);

  std::map<uint32_t, Ring> m_kRings;
  std::map<uint32_t, NiDX9VertexRegion> m_kRegions;
  // For buffer data of several streams: rings and regions by slot.
  std::vector<std::unique_ptr<Ring>> m_kSlotRings;
  std::vector<std::unique_ptr<NiDX9VertexRegion>> m_kSlotRegions;
  uint32_t m_uiSlot = 0;

  static NiDX9RingGeometryGroup* ms_pkGroup;
};
