#pragma once
// Creates vertex buffers, works out the fixed-function vertex layout of
// geometry, and packs positions, normals, colours and texture coordinates
// into vertex regions through a system-memory staging copy.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/scene/NiSkinPartition.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class IDirect3DVertexBuffer9;
class NiColorA;
class NiGeometryBufferData;
class NiGeometryData;
class NiPoint2;
class NiSkinInstance;
struct NiDX9VertexRegion;

class NiDX9VertexBufferManager {
 public:
  // Repack flags.
  static constexpr uint32_t REPACK_POSITIONS = 0x1;
  static constexpr uint32_t REPACK_NORMALS = 0x2;
  static constexpr uint32_t REPACK_COLORS = 0x4;
  static constexpr uint32_t REPACK_TEXTURES = 0x8;
  static constexpr uint32_t REPACK_ALL = 4095;

  struct Layout {
    uint32_t uiFVF = 0;
    uint32_t uiStride = 0;
    uint32_t uiPositionOffset = 0;
    uint32_t uiWeightOffset = 0;
    uint32_t uiNormalOffset = 0;
    uint32_t uiColorOffset = 0;
    uint32_t uiTextureOffset = 0;
    uint32_t uiTextureSets = 0;
  };

  // Holds one reference on the device; uiTextureStages limits texture sets.
  NiDX9VertexBufferManager(IDirect3DDevice9* pkDevice, uint32_t uiTextureStages);
  ~NiDX9VertexBufferManager();
  NiDX9VertexBufferManager(const NiDX9VertexBufferManager&) = delete;
  NiDX9VertexBufferManager& operator=(const NiDX9VertexBufferManager&) = delete;

  // A new buffer (the caller's reference) or null with a renderer error.
  IDirect3DVertexBuffer9* CreateVertexBuffer(uint32_t uiLength, uint32_t uiUsage, uint32_t uiFVF, uint32_t uiPool,
                                             D3DVERTEXBUFFER_DESC* pkDesc = nullptr);
  // With a partition that has bones per vertex, three blend weights follow
  // the position.
  Layout GetVertexLayout(const NiGeometryData& kData, const NiSkinPartition::Partition* pkPartition) const;

  // Locks the range and hands out the staging copy (holding the manager's
  // lock until EndWrite); null when the lock fails.
  uint8_t* BeginWrite(IDirect3DVertexBuffer9* pkBuffer, uint32_t uiOffset, uint32_t uiLength, uint32_t uiLockFlags);
  // Copies the staging bytes into the locked range and unlocks. A null
  // buffer still unlocks what BeginWrite locked, and answers false.
  bool EndWrite(IDirect3DVertexBuffer9* pkBuffer);

  // Packs the data's vertices into stream 0 of its buffer data (renewing
  // the region when it cannot be reused) or into pucTarget; null on failure.
  // With a skin, positions and normals are skinned on the processor.
  NiDX9VertexRegion* PackGeometryVertices(const NiGeometryData& kData, NiGeometryBufferData& kBuffer,
                                          uint32_t uiRepack, uint8_t* pucTarget = nullptr,
                                          const NiSkinInstance* pkSkin = nullptr);
  // The same for one skin partition (its buffer data, its vertex list and
  // blend weights); weights that do not sum to 1 are reported.
  NiDX9VertexRegion* PackPartitionVertices(const NiGeometryData& kData, NiSkinPartition::Partition& kPartition,
                                           uint32_t uiRepack, uint8_t* pucTarget = nullptr);
  // Pre-transformed screen vertices: positions, optional colours and one
  // optional texture set.
  NiDX9VertexRegion* PackScreenVertices(NiGeometryBufferData& kBuffer, uint32_t uiCount, const NiPoint2* pkPositions,
                                        const NiColorA* pkColors, const NiPoint2* pkTextures, uint32_t uiRepack,
                                        uint8_t* pucTarget = nullptr);
  // The buffer data's group drops and remakes the region of the stream.
  static bool RenewStreamRegion(NiGeometryBufferData& kBuffer, uint32_t uiStream);
  // A colour as Direct3D's packed ARGB: each channel x 255 rounded to
  // nearest and not clamped, so a channel outside 0..1 spills into its
  // neighbours (an alpha of 1.2 is 306 before the combination).
  static uint32_t PackColor(const NiColorA& kColor);
  // Counts frames, so that per-frame work (bone matrices) is done once.
  uint32_t GetFrameID() const { return m_uiFrameID; }
  void NextFrame() { ++m_uiFrameID; }

 private:
  // The region of stream 0 when it holds the vertices in the format, else
  // a new one (bRenewed); null when none can be made.
  NiDX9VertexRegion* RegionFor(NiGeometryBufferData& kBuffer, uint32_t uiFVF, uint32_t uiStride, uint32_t uiCount,
                               bool bReusable, bool& bRenewed);

  NiDX9VertexRegion* Pack(const NiGeometryData& kData, NiGeometryBufferData& kBuffer, uint32_t uiRepack,
                          uint8_t* pucTarget, const NiSkinPartition::Partition* pkPartition,
                          const NiSkinInstance* pkSkin);

  IDirect3DDevice9* m_pkDevice;
  uint32_t m_uiTextureStages;
  std::vector<uint8_t> m_kStaging;
  IDirect3DVertexBuffer9* m_pkLockedBuffer = nullptr;
  uint8_t* m_pucLocked = nullptr;
  uint32_t m_uiLockedLength = 0;
  std::recursive_mutex m_kLock;
  uint32_t m_uiFrameID = 0;
};
