#pragma once
// Creates and recycles index buffers, packs 16-bit index lists into them
// and keeps the two temporary index buffers that draw lines and points.
#include <array>
#include <cstdint>
#include <map>

#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class IDirect3DIndexBuffer9;

class NiDX9IndexBufferManager {
 public:
  // Points draw as quads of 16-bit indices: more would wrap.
  static constexpr uint32_t MAX_POINTS = 16384;

  // Holds one reference on the device.
  explicit NiDX9IndexBufferManager(IDirect3DDevice9* pkDevice);
  ~NiDX9IndexBufferManager();
  NiDX9IndexBufferManager(const NiDX9IndexBufferManager&) = delete;
  NiDX9IndexBufferManager& operator=(const NiDX9IndexBufferManager&) = delete;

  // A new buffer (the caller's reference) or null with a renderer error;
  // the description is filled when asked.
  IDirect3DIndexBuffer9* CreateIndexBuffer(uint32_t uiLength, uint32_t uiUsage, D3DFORMAT eFormat, uint32_t uiPool,
                                           D3DINDEXBUFFER_DESC* pkDesc = nullptr);
  // One of five buffers cycled per pool, usage and format (not referenced
  // for the caller); null for an unknown pool.
  IDirect3DIndexBuffer9* AcquireIndexBuffer(uint32_t uiLength, uint32_t uiUsage, D3DFORMAT eFormat, uint32_t uiPool);
  // The indices in the existing buffer when it suits, else in a new one
  // (whose size goes to uiSize; the old one stays the caller's).
  IDirect3DIndexBuffer9* PackBuffer(const uint16_t* pusIndices, uint32_t uiCount, uint32_t uiCapacity,
                                    IDirect3DIndexBuffer9* pkExisting, uint32_t& uiSize, uint32_t uiUsage,
                                    uint32_t uiPool);
  // A line list joining vertex i to i + 1 where its flag is set, the last to
  // the first when the last flag is set.
  IDirect3DIndexBuffer9* ResizeTempLineConnectivity(uint32_t uiVertexCount, const uint8_t* pucConnect,
                                                    uint32_t& uiIndexCount, uint32_t uiUsage, uint32_t uiPool);
  // Two triangles per point (quads of four vertices); at most MAX_POINTS.
  IDirect3DIndexBuffer9* ResizeTempPointConnectivity(uint32_t uiPointCount, bool bRefill, uint32_t uiUsage,
                                                     uint32_t uiPool);
  // For a lost device.
  void ReleaseDefaultPool();

 private:
  static constexpr uint32_t RING_SIZE = 5;
  struct Slot {
    IDirect3DIndexBuffer9* pkBuffer = nullptr;
    D3DINDEXBUFFER_DESC kDesc{};
  };
  struct KeyRecord {
    uint32_t uiCursor = 0;
    std::array<Slot, RING_SIZE> akSlots;
  };
  using PoolMap = std::map<uint32_t, KeyRecord>;

  static bool Suits(IDirect3DIndexBuffer9* pkBuffer, uint32_t uiUsage, uint32_t uiPool, uint32_t uiBytes);
  // The temporary buffer when it suits, else a new one in its place.
  IDirect3DIndexBuffer9* Regrow(IDirect3DIndexBuffer9*& rpkBuffer, uint32_t uiBytes, uint32_t uiUsage,
                                uint32_t uiPool, const char* pcCaller, bool& bNew);
  static void ReleasePool(PoolMap& kPool);

  IDirect3DDevice9* m_pkDevice;
  IDirect3DIndexBuffer9* m_pkPoints = nullptr;
  IDirect3DIndexBuffer9* m_pkLines = nullptr;
  PoolMap m_akPools[3];
};
