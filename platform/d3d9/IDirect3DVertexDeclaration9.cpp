#include "platform/d3d9/IDirect3DVertexDeclaration9.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {

constexpr uint32_t kMaxElements = 64;

// Bytes of each declaration type, indexed by type.
constexpr uint32_t kTypeSizes[] = {4, 8, 12, 16, 4, 4, 4, 8, 4, 4, 8, 4, 8, 4, 4, 4, 8};

bool IsEnd(const D3DVERTEXELEMENT9& kElement) {
  return kElement.Stream == 0xFF && kElement.Type == D3DDECLTYPE_UNUSED;
}

}  // namespace

IDirect3DVertexDeclaration9* IDirect3DVertexDeclaration9::Create(const D3DVERTEXELEMENT9* pkElements,
                                                                 uint32_t uiMaxStreams) {
  if (!pkElements) return nullptr;
  std::vector<D3DVERTEXELEMENT9> kElements;
  std::set<std::pair<uint8_t, uint8_t>> kUsages;
  for (uint32_t i = 0;; ++i) {
    if (i > kMaxElements) {
      std::fprintf(stderr, "d3d9: vertex declaration without end marker\n");
      return nullptr;
    }
    const D3DVERTEXELEMENT9& kElement = pkElements[i];
    if (IsEnd(kElement)) break;
    if (kElement.Stream >= uiMaxStreams || kElement.Type >= D3DDECLTYPE_UNUSED) {
      std::fprintf(stderr, "d3d9: vertex declaration element %u has stream %u or type %u out of range\n", i,
                   kElement.Stream, kElement.Type);
      return nullptr;
    }
    if (!kUsages.emplace(kElement.Usage, kElement.UsageIndex).second) {
      std::fprintf(stderr, "d3d9: vertex declaration repeats usage %u index %u\n", kElement.Usage,
                   kElement.UsageIndex);
      return nullptr;
    }
    kElements.push_back(kElement);
  }
  return new IDirect3DVertexDeclaration9(std::move(kElements));
}

HRESULT IDirect3DVertexDeclaration9::GetDeclaration(D3DVERTEXELEMENT9* pkElements, uint32_t* puiCount) const {
  if (!puiCount) return D3DERR_INVALIDCALL;
  const uint32_t uiCount = static_cast<uint32_t>(m_kElements.size()) + 1;
  if (pkElements) {
    for (uint32_t i = 0; i + 1 < uiCount; ++i) pkElements[i] = m_kElements[i];
    pkElements[uiCount - 1] = D3DDECL_END;
  }
  *puiCount = uiCount;
  return D3D_OK;
}

uint32_t IDirect3DVertexDeclaration9::StreamSize(uint32_t uiStream) const {
  uint32_t uiSize = 0;
  for (const D3DVERTEXELEMENT9& kElement : m_kElements) {
    if (kElement.Stream != uiStream) continue;
    const uint32_t uiEnd = kElement.Offset + kTypeSizes[kElement.Type];
    if (uiEnd > uiSize) uiSize = uiEnd;
  }
  return uiSize;
}
