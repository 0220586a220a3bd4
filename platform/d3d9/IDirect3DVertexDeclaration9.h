#pragma once
// A vertex declaration: its elements up to and including the end marker.
// Survives device resets.
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Object.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3DVertexDeclaration9 : public D3D9Object {
 public:
  // Null (with the reason on standard error) when the end marker is missing
  // within 65 elements, a stream is not below uiMaxStreams, a type is unknown
  // or a usage pair repeats.
  static IDirect3DVertexDeclaration9* Create(const D3DVERTEXELEMENT9* pkElements, uint32_t uiMaxStreams);

  // Elements with the end marker; a null array asks only for the count.
  HRESULT GetDeclaration(D3DVERTEXELEMENT9* pkElements, uint32_t* puiCount) const;
  // Without the end marker.
  const std::vector<D3DVERTEXELEMENT9>& Elements() const { return m_kElements; }
  // The bytes an element set needs per vertex of the stream.
  uint32_t StreamSize(uint32_t uiStream) const;

 private:
  explicit IDirect3DVertexDeclaration9(std::vector<D3DVERTEXELEMENT9> kElements) : m_kElements(std::move(kElements)) {}

  std::vector<D3DVERTEXELEMENT9> m_kElements;
};
