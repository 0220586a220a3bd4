/*
 * Describes each Direct3D adapter once, at construction, and answers format questions from a fixed
 * table. Both format functions are static and need no Direct3D object. GetBitsPerPixel relies on
 * GetD3DFormatName to tell known formats from unknown ones, so the table decides the answers of
 * both.
 */
#include "engine/render/NiDX9SystemDesc.h"

#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3D9.h"

namespace {

struct FormatName {
  D3DFORMAT eFormat;
  const char* pcName;
};

// Searched front to back, and the first match wins. Each name must begin with 'D', because
// GetBitsPerPixel takes any other first letter to mean that the format was not found. A new entry
// with a value below 118 also needs a size from NiDX9Renderer::GetD3DFormatBits.
const FormatName kNames[] = {
    {D3DFMT_UNKNOWN, "D3DFMT_UNKNOWN"},
    {D3DFMT_R8G8B8, "D3DFMT_R8G8B8"},
    {D3DFMT_A8R8G8B8, "D3DFMT_A8R8G8B8"},
    {D3DFMT_X8R8G8B8, "D3DFMT_X8R8G8B8"},
    {D3DFMT_R5G6B5, "D3DFMT_R5G6B5"},
    {D3DFMT_X1R5G5B5, "D3DFMT_X1R5G5B5"},
    {D3DFMT_A1R5G5B5, "D3DFMT_A1R5G5B5"},
    {D3DFMT_A4R4G4B4, "D3DFMT_A4R4G4B4"},
    {D3DFMT_R3G3B2, "D3DFMT_R3G3B2"},
    {D3DFMT_A8, "D3DFMT_A8"},
    {D3DFMT_A8R3G3B2, "D3DFMT_A8R3G3B2"},
    {D3DFMT_X4R4G4B4, "D3DFMT_X4R4G4B4"},
    {D3DFMT_A2B10G10R10, "D3DFMT_A2B10G10R10"},
    {D3DFMT_A8B8G8R8, "D3DFMT_A8B8G8R8"},
    {D3DFMT_X8B8G8R8, "D3DFMT_X8B8G8R8"},
    {D3DFMT_G16R16, "D3DFMT_G16R16"},
    {D3DFMT_A2R10G10B10, "D3DFMT_A2R10G10B10"},
    {D3DFMT_A16B16G16R16, "D3DFMT_A16B16G16R16"},
    {D3DFMT_A8P8, "D3DFMT_A8P8"},
    {D3DFMT_P8, "D3DFMT_P8"},
    {D3DFMT_L8, "D3DFMT_L8"},
    {D3DFMT_A8L8, "D3DFMT_A8L8"},
    {D3DFMT_A4L4, "D3DFMT_A4L4"},
    {D3DFMT_V8U8, "D3DFMT_V8U8"},
    {D3DFMT_L6V5U5, "D3DFMT_L6V5U5"},
    {D3DFMT_X8L8V8U8, "D3DFMT_X8L8V8U8"},
    {D3DFMT_Q8W8V8U8, "D3DFMT_Q8W8V8U8"},
    {D3DFMT_V16U16, "D3DFMT_V16U16"},
    {D3DFMT_A2W10V10U10, "D3DFMT_A2W10V10U10"},
    {D3DFMT_D16_LOCKABLE, "D3DFMT_D16_LOCKABLE"},
    {D3DFMT_D32, "D3DFMT_D32"},
    {D3DFMT_D15S1, "D3DFMT_D15S1"},
    {D3DFMT_D24S8, "D3DFMT_D24S8"},
    {D3DFMT_D24X8, "D3DFMT_D24X8"},
    {D3DFMT_D24X4S4, "D3DFMT_D24X4S4"},
    {D3DFMT_D16, "D3DFMT_D16"},
    {D3DFMT_L16, "D3DFMT_L16"},
    {D3DFMT_D32F_LOCKABLE, "D3DFMT_D32F_LOCKABLE"},
    {D3DFMT_D24FS8, "D3DFMT_D24FS8"},
    {D3DFMT_VERTEXDATA, "D3DFMT_VERTEXDATA"},
    {D3DFMT_INDEX16, "D3DFMT_INDEX16"},
    {D3DFMT_INDEX32, "D3DFMT_INDEX32"},
    {D3DFMT_Q16W16V16U16, "D3DFMT_Q16W16V16U16"},
    {D3DFMT_R16F, "D3DFMT_R16F"},
    {D3DFMT_G16R16F, "D3DFMT_G16R16F"},
    {D3DFMT_A16B16G16R16F, "D3DFMT_A16B16G16R16F"},
    {D3DFMT_R32F, "D3DFMT_R32F"},
    {D3DFMT_G32R32F, "D3DFMT_G32R32F"},
    {D3DFMT_A32B32G32R32F, "D3DFMT_A32B32G32R32F"},
    {D3DFMT_CxV8U8, "D3DFMT_CxV8U8"},
    {MakeFourCC('U', 'Y', 'V', 'Y'), "D3DFMT_UYVY"},
    {MakeFourCC('R', 'G', 'B', 'G'), "D3DFMT_R8G8_B8G8"},
    {MakeFourCC('Y', 'U', 'Y', '2'), "D3DFMT_YUY2"},
    {MakeFourCC('G', 'R', 'G', 'B'), "D3DFMT_G8R8_G8B8"},
    {D3DFMT_DXT1, "D3DFMT_DXT1"},
    {D3DFMT_DXT2, "D3DFMT_DXT2"},
    {D3DFMT_DXT3, "D3DFMT_DXT3"},
    {D3DFMT_DXT4, "D3DFMT_DXT4"},
    {D3DFMT_DXT5, "D3DFMT_DXT5"},
    {MakeFourCC('M', 'E', 'T', '1'), "D3DFMT_MULTI2_ARGB8"},
};

}  // namespace

// pkD3D must not be null. Adapters are added in ordinal order, so an index into m_kAdapters is
// also the Direct3D adapter number.
NiDX9SystemDesc::NiDX9SystemDesc(IDirect3D9* pkD3D, const std::vector<D3DFORMAT>& kDisplayFormats) {
  const uint32_t uiCount = pkD3D->GetAdapterCount();
  for (uint32_t uiAdapter = 0; uiAdapter < uiCount; ++uiAdapter)
    m_kAdapters.push_back(std::make_unique<NiDX9AdapterDesc>(pkD3D, uiAdapter, kDisplayFormats));
}

// The description stays owned by this object and is valid only as long as it lives. With two
// adapters, 0 and 1 give a description and 2 gives null.
const NiDX9AdapterDesc* NiDX9SystemDesc::GetAdapter(uint32_t uiAdapter) const {
  return uiAdapter < m_kAdapters.size() ? m_kAdapters[uiAdapter].get() : nullptr;
}

const char* NiDX9SystemDesc::GetD3DFormatName(D3DFORMAT eFormat) {
  for (const FormatName& kName : kNames) {
    if (kName.eFormat == eFormat) return kName.pcName;
  }
  return "UNKNOWN";
}

// For example, D3DFMT_X8R8G8B8 (22) is named and below 118, so the renderer supplies its size;
// D3DFMT_DXT1 is named but far above 118 and gives 0; the value 1 is not in the table and gives
// -1.
int32_t NiDX9SystemDesc::GetBitsPerPixel(D3DFORMAT eFormat) {
  // Both are in the table with names starting with 'D' and values below 118, so they would
  // otherwise reach the size lookup.
  if (eFormat == D3DFMT_UNKNOWN || eFormat == D3DFMT_VERTEXDATA) return 0;
  const char* pcName = GetD3DFormatName(eFormat);
  if (pcName[0] != 'D') return -1;  // "UNKNOWN"
  // Every named format below 118 has a known size; the named four-character
  // codes have none.
  return eFormat < 118 ? static_cast<int32_t>(NiDX9Renderer::GetD3DFormatBits(eFormat)) : 0;
}
