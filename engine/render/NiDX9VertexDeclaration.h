#pragma once
// The Direct3D 9 shader declaration: builds the device's vertex declaration
// from the entry grid when it changed, and the streams' strides with it.
#include <cstdint>
#include <vector>

#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/scene/NiSkinPartition.h"
#include "platform/d3d9/D3D9Types.h"

class NiGeometryData;
class NiPoint3;
class NiSkinInstance;
struct NiDX9VertexRegion;

class NiDX9VertexDeclaration : public NiD3DShaderDeclaration {
 public:
  // Unreferenced (as from new); null when the device offers fewer streams.
  static NiDX9VertexDeclaration* Create(NiDX9Renderer* pkRenderer, uint32_t uiMaxEntries, uint32_t uiStreamCount);
  // The entry of a Direct3D input semantic (the usage index is the
  // caller's); false for semantics the engine does not feed.
  static bool UsageToInput(uint32_t uiUsage, uint32_t uiUsageIndex, int32_t& iInput, uint32_t& uiType,
                           uint32_t& uiUsageOut, uint32_t& uiMethod);

  ~NiDX9VertexDeclaration() override;

  bool SetEntryByInput(uint32_t uiEntry, uint32_t uiRegister, int32_t iInput, uint32_t uiType,
                       uint32_t uiStream) override;
  bool ClearEntry(uint32_t uiEntry, uint32_t uiStream) override;
  // An input of blend weights is always three floats.
  bool DefineEntry(uint32_t uiStream, uint32_t uiEntry, uint32_t uiRegister, int32_t iInput, uint32_t uiType,
                   uint32_t uiUsage, uint32_t uiUsageIndex, uint32_t uiMethod) override;
  bool ClearStream(uint32_t uiStream) override;
  uint32_t StreamStride(uint32_t uiStream) override;
  void SetSoftwareProcessing(bool bSoftware) override { m_bSoftwareProcessing = bSoftware; }
  bool UsesSoftwareProcessing() const override { return m_bSoftwareProcessing; }
  bool VertexDeclarationAndStreams(IDirect3DVertexDeclaration9*& rpkDeclaration, uint32_t& uiStreams) override;
  // Builds when the grid changed; null without a filled slot or when the
  // device refuses (tried again next time).
  IDirect3DVertexDeclaration9* VertexDeclaration() override;
  const std::vector<D3DVERTEXELEMENT9>& GetElements() const { return m_kElements; }

  // Packs one stream of the geometry (or of one partition of its skin) in
  // this layout: into pucLocked when the caller locked memory already, else
  // into the given region when it can be reused, else into a new region of
  // the buffer data's group with everything repacked. A skin without a
  // partition is skinned on the processor: its float3 position, normal,
  // binormal and tangent entries are written by the skin. The region used,
  // or null (no declaration, no region).
  NiDX9VertexRegion* PackVertices(NiGeometryData& kData, NiSkinInstance* pkSkin,
                                  NiSkinPartition::Partition* pkPartition, uint32_t uiRepack,
                                  NiDX9VertexRegion* pkRegion, uint32_t uiStream, uint8_t* pucLocked);

 private:
  // 0-3 for the position, normal, binormal and tangent inputs, else -1.
  static int DeformedSlot(int iInput);
  // Skins the data into the destinations found (position first; none: nothing).
  static void Deform(const NiSkinInstance& kSkin, const NiGeometryData& kData, uint32_t uiCount,
                     NiPoint3* const apkDeformed[4], uint32_t uiStride);
  NiDX9VertexDeclaration() = default;
  void Changed();

  std::vector<D3DVERTEXELEMENT9> m_kElements;
  IDirect3DVertexDeclaration9* m_pkDeclaration = nullptr;
  bool m_bSoftwareProcessing = false;
};
