/*
 * Holds one geometry's Direct3D resources and gives them back when they are replaced or dropped.
 * Stream regions belong to the group and go back through it, while the index buffer and the
 * declaration are counted references released directly. The strides and regions are parallel
 * arrays, resized together.
 */
#include "engine/render/NiGeometryBufferData.h"

#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryGroup.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"

NiGeometryBufferData::~NiGeometryBufferData() {
  if (m_pkGroup) {
    for (uint32_t i = 0; i < GetStreamCount(); ++i) m_pkGroup->ReleaseRegion(*this, i);
  }
  DropIndexBuffer();
  UseVertexFormat(0);
}

bool NiGeometryBufferData::ContainsVertexData(uint32_t uiCode) const {
  switch (uiCode) {
    case NiGeometryData::SEMANTIC_NORMAL:
      return (m_uiVertexFlags & HAS_NORMALS) != 0;
    case NiGeometryData::SEMANTIC_COLOR:
      return (m_uiVertexFlags & HAS_COLORS) != 0;
    case NiGeometryData::SEMANTIC_TANGENT:
    case NiGeometryData::SEMANTIC_BINORMAL:
      return (m_uiVertexFlags & HAS_TANGENTS) != 0;
    default:
      break;
  }
  // The top byte of the flags is a count, not a mask: with 0x02000000 it is 2, so texture sets 0
  // and 1 are present and set 2 fails the test 2 < 2.
  if (uiCode >= NiGeometryData::SEMANTIC_TEXCOORD0 && uiCode <= NiGeometryData::SEMANTIC_TEXCOORD7)
    return uiCode - NiGeometryData::SEMANTIC_TEXCOORD0 < (m_uiVertexFlags >> TEXTURE_SET_SHIFT);
  return false;
}

bool NiGeometryBufferData::StreamsReady() const {
  if (m_kRegions.empty()) return false;
  for (const NiDX9VertexRegion* pkRegion : m_kRegions) {
    if (!pkRegion || !pkRegion->pkBuffer) return false;
  }
  return true;
}

void NiGeometryBufferData::DropIndexBuffer() {
  if (m_pkIndexBuffer) m_pkIndexBuffer->Release();
  m_pkIndexBuffer = nullptr;
  m_uiIndexCount = 0;
  m_kKeptIndices.clear();
}

void NiGeometryBufferData::SetIndexBuffer(IDirect3DIndexBuffer9* pkBuffer, uint32_t uiIndexCount) {
  // Taken before the old buffer is released, so passing the buffer already held cannot free it in
  // between.
  if (pkBuffer) pkBuffer->AddRef();
  DropIndexBuffer();
  m_pkIndexBuffer = pkBuffer;
  m_uiIndexCount = uiIndexCount;
}

void NiGeometryBufferData::UseVertexFormat(uint32_t uiFVF) {
  m_uiFVF = uiFVF;
  if (m_pkDeclaration) m_pkDeclaration->Release();
  m_pkDeclaration = nullptr;
}

void NiGeometryBufferData::UseDeclaration(IDirect3DVertexDeclaration9* pkDeclaration) {
  m_uiFVF = 0;
  if (pkDeclaration == m_pkDeclaration) return;
  if (pkDeclaration) pkDeclaration->AddRef();
  if (m_pkDeclaration) m_pkDeclaration->Release();
  m_pkDeclaration = pkDeclaration;
}

void NiGeometryBufferData::ResizeStreams(uint32_t uiStreams) {
  if (uiStreams == GetStreamCount()) return;
  if (m_pkGroup) {
    for (uint32_t i = uiStreams; i < GetStreamCount(); ++i) m_pkGroup->ReleaseRegion(*this, i);
  }
  // Added streams start without a region, so StreamsReady returns false until each has been given
  // one.
  m_kRegions.resize(uiStreams, nullptr);
  m_kStrides.resize(uiStreams, 0);
}
