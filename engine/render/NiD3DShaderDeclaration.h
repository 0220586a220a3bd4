#pragma once
// A grid of entries (register slots) per vertex stream: which geometry data
// each slot carries, with its Direct3D type, method, usage and usage index.
// Building it gives each slot its offset and each stream its stride.
#include <cstdint>
#include <vector>

#include "engine/render/NiShaderDeclaration.h"

class IDirect3DDevice9;
class IDirect3DVertexDeclaration9;
class NiDX9Renderer;

class NiD3DShaderDeclaration : public NiShaderDeclaration {
 public:
  // Inputs 0-14; the top bit marks stream n of the additional geometry data.
  enum ShaderParameter : int32_t {
    SHADERPARAM_NI_POSITION = 0,
    SHADERPARAM_NI_BLENDWEIGHT = 1,
    SHADERPARAM_NI_BLENDINDICES = 2,
    SHADERPARAM_NI_NORMAL = 3,
    SHADERPARAM_NI_COLOR = 4,
    SHADERPARAM_NI_TEXCOORD0 = 5,
    SHADERPARAM_NI_TEXCOORD7 = 12,
    SHADERPARAM_NI_TANGENT = 13,
    SHADERPARAM_NI_BINORMAL = 14,
    SHADERPARAM_INVALID = -1
  };
  static constexpr uint32_t SHADERPARAM_EXTRA_DATA_MASK = 0x80000000;
  static constexpr uint32_t TYPE_UNUSED = 17;

  struct Entry {
    uint32_t uiOffset = 0;
    int32_t iInput = SHADERPARAM_INVALID;
    uint32_t uiType = TYPE_UNUSED;
    uint32_t uiMethod = 0;
    uint32_t uiUsage = 0;
    uint32_t uiUsageIndex = 0;
    bool IsFilled() const { return iInput != SHADERPARAM_INVALID && uiType != TYPE_UNUSED; }
  };
  struct Stream {
    bool bUsed = false;
    std::vector<Entry> kEntries;
    uint32_t uiStride = 0;
  };

  ~NiD3DShaderDeclaration() override;

  // Bytes of a Direct3D declaration type; 0 from UNUSED on.
  static uint32_t TypeSize(uint32_t uiType);

  virtual bool SetEntryByInput(uint32_t uiEntry, uint32_t uiRegister, int32_t iInput, uint32_t uiType,
                               uint32_t uiStream) = 0;
  virtual bool ClearEntry(uint32_t uiEntry, uint32_t uiStream) = 0;
  virtual bool DefineEntry(uint32_t uiStream, uint32_t uiEntry, uint32_t uiRegister, int32_t iInput, uint32_t uiType,
                           uint32_t uiUsage, uint32_t uiUsageIndex, uint32_t uiMethod) = 0;
  virtual bool ClearStream(uint32_t uiStream) = 0;
  virtual uint32_t StreamStride(uint32_t uiStream) = 0;
  virtual void SetSoftwareProcessing(bool) {}
  virtual bool UsesSoftwareProcessing() const { return false; }
  virtual bool VertexDeclarationAndStreams(IDirect3DVertexDeclaration9*& rpkDeclaration, uint32_t& uiStreams) = 0;
  virtual IDirect3DVertexDeclaration9* VertexDeclaration() { return nullptr; }

  uint32_t GetStreamCount() const { return static_cast<uint32_t>(m_kStreams.size()); }
  uint32_t GetMaxEntries() const { return m_uiMaxEntries; }
  const Stream& GetStream(uint32_t uiStream) const { return m_kStreams[uiStream]; }

 protected:
  NiD3DShaderDeclaration() = default;
  bool Initialize(NiDX9Renderer* pkRenderer, uint32_t uiMaxEntries, uint32_t uiStreamCount);

  NiDX9Renderer* m_pkRenderer = nullptr;
  IDirect3DDevice9* m_pkDevice = nullptr;
  uint32_t m_uiMaxEntries = 0;
  std::vector<Stream> m_kStreams;
  bool m_bDirty = true;
};
