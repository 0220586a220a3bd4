#pragma once
// The renderer's record of a geometry's Direct3D resources: its vertex
// streams (regions handed out by a geometry group), the vertex format or
// declaration, and the index buffer.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiSkinPartition.h"

class IDirect3DIndexBuffer9;
class IDirect3DVertexDeclaration9;
class NiGeometryGroup;
struct NiDX9VertexRegion;

class NiGeometryBufferData : public NiGeometryData::RendererData {
 public:
  // Vertex flags.
  static constexpr uint32_t HAS_TANGENTS = 1u << 21;
  static constexpr uint32_t HAS_COLORS = 1u << 22;
  static constexpr uint32_t HAS_NORMALS = 1u << 23;
  static constexpr uint32_t TEXTURE_SET_SHIFT = 24;

  NiGeometryBufferData() = default;
  ~NiGeometryBufferData() override;
  NiGeometryBufferData(const NiGeometryBufferData&) = delete;
  NiGeometryBufferData& operator=(const NiGeometryBufferData&) = delete;

  // Whether the packed vertices carry a shader-declaration input (3 normal,
  // 4 colour, 5-12 texture sets, 13 and 14 tangent and binormal).
  bool ContainsVertexData(uint32_t uiCode) const override;
  // False without streams; true when every stream has a region with a buffer.
  bool StreamsReady() const;
  void DropIndexBuffer();
  // A vertex format replaces the declaration and the other way round.
  void UseVertexFormat(uint32_t uiFVF);
  void UseDeclaration(IDirect3DVertexDeclaration9* pkDeclaration);
  // Regions of dropped streams go back to the group.
  void ResizeStreams(uint32_t uiStreams);
  // A new index buffer forgets the indices kept of the last.
  void SetIndexBuffer(IDirect3DIndexBuffer9* pkBuffer, uint32_t uiIndexCount);
  // The indices written into the index buffer, kept to tell a change.
  void KeepIndices(const uint16_t* pusIndices, uint32_t uiCount) { m_kKeptIndices.assign(pusIndices, pusIndices + uiCount); }
  bool HoldsIndices(const uint16_t* pusIndices, uint32_t uiCount) const {
    return m_kKeptIndices.size() == uiCount && std::equal(m_kKeptIndices.begin(), m_kKeptIndices.end(), pusIndices);
  }

  uint32_t GetVertexFlags() const { return m_uiVertexFlags; }
  void SetVertexFlags(uint32_t uiFlags) { m_uiVertexFlags = uiFlags; }
  NiGeometryGroup* GetGroup() const { return m_pkGroup; }
  void SetGroup(NiGeometryGroup* pkGroup) { m_pkGroup = pkGroup; }
  uint32_t GetVertexFormat() const { return m_uiFVF; }
  IDirect3DVertexDeclaration9* GetDeclaration() const { return m_pkDeclaration; }
  uint32_t GetStreamCount() const { return static_cast<uint32_t>(m_kRegions.size()); }
  uint32_t GetStride(uint32_t uiStream) const { return m_kStrides[uiStream]; }
  void SetStride(uint32_t uiStream, uint32_t uiStride) { m_kStrides[uiStream] = uiStride; }
  NiDX9VertexRegion* GetRegion(uint32_t uiStream) const { return m_kRegions[uiStream]; }
  void SetRegion(uint32_t uiStream, NiDX9VertexRegion* pkRegion) { m_kRegions[uiStream] = pkRegion; }
  uint32_t GetIndexCount() const { return m_uiIndexCount; }
  IDirect3DIndexBuffer9* GetIndexBuffer() const { return m_pkIndexBuffer; }
  uint32_t GetVertexCount() const { return m_uiVertexCount; }
  void SetVertexCount(uint32_t uiCount) { m_uiVertexCount = uiCount; }
  uint32_t GetBaseVertexIndex() const { return m_uiBaseVertexIndex; }
  void SetBaseVertexIndex(uint32_t uiIndex) { m_uiBaseVertexIndex = uiIndex; }
  uint32_t GetPrimitiveType() const { return m_uiPrimitiveType; }
  void SetPrimitiveType(uint32_t uiType) { m_uiPrimitiveType = uiType; }
  // Index sections: strip lengths, or one list of triangles (length 0).
  const std::vector<uint16_t>& GetSections() const { return m_kSections; }
  uint32_t GetTriangleCount() const { return m_uiTriangles; }
  bool HasSections(const uint16_t* pusSections, uint32_t uiSections, uint32_t uiTriangles) const {
    return m_uiTriangles == uiTriangles && m_kSections.size() == uiSections &&
           std::equal(m_kSections.begin(), m_kSections.end(), pusSections);
  }
  void SetSections(std::vector<uint16_t> kSections, uint32_t uiTriangles) {
    m_kSections = std::move(kSections);
    m_uiTriangles = uiTriangles;
  }
  // The skin partition the buffers hold (null for whole geometry).
  const NiSkinPartition::Partition* GetPartition() const { return m_pkPartition; }
  void SetPartition(const NiSkinPartition::Partition* pkPartition) { m_pkPartition = pkPartition; }
  bool GetSoftwareVertexProcessing() const { return m_bSoftwareVertexProcessing; }
  void SetSoftwareVertexProcessing(bool bSoftware) { m_bSoftwareVertexProcessing = bSoftware; }

 private:
  uint32_t m_uiVertexFlags = 0;
  NiGeometryGroup* m_pkGroup = nullptr;
  uint32_t m_uiFVF = 0;
  IDirect3DVertexDeclaration9* m_pkDeclaration = nullptr;
  std::vector<uint32_t> m_kStrides;
  std::vector<NiDX9VertexRegion*> m_kRegions;
  uint32_t m_uiIndexCount = 0;
  IDirect3DIndexBuffer9* m_pkIndexBuffer = nullptr;
  uint32_t m_uiVertexCount = 0;
  uint32_t m_uiBaseVertexIndex = 0;
  uint32_t m_uiPrimitiveType = 0;
  bool m_bSoftwareVertexProcessing = false;
  std::vector<uint16_t> m_kSections;
  std::vector<uint16_t> m_kKeptIndices;
  uint32_t m_uiTriangles = 0;
  const NiSkinPartition::Partition* m_pkPartition = nullptr;
};
