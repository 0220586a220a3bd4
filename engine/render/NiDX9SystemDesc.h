#pragma once
// What the machine's Direct3D adapters can do, asked once of the Direct3D
// object; with the names and sizes of the Direct3D formats.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/NiDX9AdapterDesc.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3D9;

class NiDX9SystemDesc {
 public:
  // Display modes are listed for the given formats.
  NiDX9SystemDesc(IDirect3D9* pkD3D, const std::vector<D3DFORMAT>& kDisplayFormats);

  uint32_t GetAdapterCount() const { return static_cast<uint32_t>(m_kAdapters.size()); }
  // Null for an adapter index out of range.
  const NiDX9AdapterDesc* GetAdapter(uint32_t uiAdapter) const;

  // The Direct3D 9 name of a format ("D3DFMT_X8R8G8B8"); "UNKNOWN" for a
  // value that is none.
  static const char* GetD3DFormatName(D3DFORMAT eFormat);
  // 8 to 128; 0 for format 0, vertex data and four-character-code formats;
  // -1 for a value that is no format.
  static int32_t GetBitsPerPixel(D3DFORMAT eFormat);

 private:
  std::vector<std::unique_ptr<NiDX9AdapterDesc>> m_kAdapters;
};
