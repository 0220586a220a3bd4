#pragma once
// A memory copy of every shader constant register with a dirty range per
// register file, so that only changed registers reach the device, each file
// in one call before a draw.
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;

class NiDX9ConstantCache {
 public:
  enum File : uint32_t { VERTEX_FLOAT, PIXEL_FLOAT, VERTEX_BOOL, PIXEL_BOOL, VERTEX_INT, PIXEL_INT, FILE_COUNT };

  // A geometry's saved vertex float registers 0 to count-1 (engine aligned
  // memory owned by the geometry).
  struct VertexBlock {
    float* pfData = nullptr;
    int32_t iCount = 0;
  };

  // Register counts from the capabilities; uiPixelShaderVersion is the
  // renderer's (after its model pairing). Holds a reference on the device.
  NiDX9ConstantCache(IDirect3DDevice9* pkDevice, const D3DCAPS9& kCaps, bool bSoftwareVertexProcessing,
                     uint32_t uiPixelShaderVersion);
  ~NiDX9ConstantCache();
  NiDX9ConstantCache(const NiDX9ConstantCache&) = delete;
  NiDX9ConstantCache& operator=(const NiDX9ConstantCache&) = delete;

  uint32_t GetCount(File eFile) const { return m_akFiles[eFile].uiCount; }
  bool HasSoftwareConstants() const { return m_bSoftwareConstants; }
  // Copies uiCount registers (4 values each, 1 for booleans) from uiStart;
  // false when they do not fit.
  bool SetFloats(File eFile, uint32_t uiStart, const float* pfValues, uint32_t uiCount);
  bool SetInts(File eFile, uint32_t uiStart, const int32_t* piValues, uint32_t uiCount);
  // The registers and the second array of a file, for the programs.
  float* GetFloats(File eFile) { return m_akFiles[eFile].kFloats.data(); }
  float* GetSecondFloats(File eFile) { return m_akFiles[eFile].kSecondFloats.data(); }
  // Uploads each dirty range with one call; the vertex floats are dropped
  // when software constants meet hardware vertex processing.
  void Flush(bool bSoftwareVertexProcessing);
  // False (nothing restored) for an empty block or one larger than the file.
  bool RestoreVertexBlock(const VertexBlock& kBlock);
  // Registers 0 to the end of the dirty range go into the block; false when
  // nothing was saved. A block holding fewer registers is replaced by a new
  // one of the full vertex float size: the old one is the caller's to free.
  bool SaveVertexBlock(VertexBlock& kBlock, bool bSoftwareVertexProcessing) const;
  bool IsClean(File eFile) const { return m_akFiles[eFile].uiFirst >= m_akFiles[eFile].uiEnd; }

 private:
  struct RegisterFile {
    uint32_t uiCount = 0;
    uint32_t uiWidth = 4;  // values per register
    std::vector<float> kFloats;
    std::vector<float> kSecondFloats;
    std::vector<int32_t> kInts;
    std::vector<int32_t> kSecondInts;
    uint32_t uiFirst = 0;
    uint32_t uiEnd = 0;
    void Allocate(uint32_t uiRegisters, uint32_t uiValues, bool bFloat);
    void Widen(uint32_t uiStart, uint32_t uiStop);
    void MarkClean() {
      uiFirst = uiCount;
      uiEnd = 0;
    }
  };

  IDirect3DDevice9* m_pkDevice;
  bool m_bSoftwareConstants = false;
  RegisterFile m_akFiles[FILE_COUNT];
};
