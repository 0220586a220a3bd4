#include "engine/render/NiDX9Renderer.h"

NiImplementTypeRecord(NiDX9Renderer, NiRenderer);

namespace {

// Frame-buffer codes 1 to 17 in order; index 0 is unknown.
constexpr D3DFORMAT kFrameBufferFormats[NiDX9Renderer::FBFMT_COUNT] = {
    D3DFMT_UNKNOWN,  D3DFMT_R8G8B8,        D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5,   D3DFMT_X1R5G5B5,
    D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4,      D3DFMT_R3G3B2,   D3DFMT_A8,       D3DFMT_A8R3G3B2, D3DFMT_X4R4G4B4,
    D3DFMT_R16F,     D3DFMT_G16R16F,       D3DFMT_A16B16G16R16F, D3DFMT_R32F, D3DFMT_G32R32F, D3DFMT_A32B32G32R32F};

// Bits per pixel by format number below 118.
struct FormatBits {
  uint8_t aucBits[118] = {};
  FormatBits() {
    const struct {
      uint32_t uiFirst, uiLast, uiBits;
    } akRanges[] = {{20, 20, 24},  {21, 22, 32},   {23, 26, 16}, {27, 28, 8},  {29, 30, 16}, {31, 35, 32},
                    {36, 36, 64},  {40, 40, 16},   {41, 41, 8},  {50, 50, 8},  {51, 51, 16}, {52, 52, 8},
                    {60, 61, 16},  {62, 64, 32},   {67, 67, 32}, {70, 70, 16}, {71, 71, 32}, {73, 73, 16},
                    {75, 75, 32},  {77, 77, 32},   {79, 79, 32}, {80, 81, 16}, {82, 83, 32}, {101, 101, 16},
                    {102, 102, 32}, {110, 110, 64}, {111, 111, 16}, {112, 112, 32}, {113, 113, 64},
                    {114, 114, 32}, {115, 115, 64}, {116, 116, 128}, {117, 117, 16}};
    for (const auto& kRange : akRanges) {
      for (uint32_t i = kRange.uiFirst; i <= kRange.uiLast; ++i) aucBits[i] = static_cast<uint8_t>(kRange.uiBits);
    }
  }
};

}  // namespace

D3DFORMAT NiDX9Renderer::GetD3DFormat(uint32_t uiFrameBufferFormat) {
  return uiFrameBufferFormat < FBFMT_COUNT ? kFrameBufferFormats[uiFrameBufferFormat] : D3DFMT_UNKNOWN;
}

uint32_t NiDX9Renderer::GetFrameBufferFormat(D3DFORMAT eFormat) {
  for (uint32_t uiCode = 1; uiCode < FBFMT_COUNT; ++uiCode) {
    if (kFrameBufferFormats[uiCode] == eFormat) return uiCode;
  }
  return FBFMT_UNKNOWN;
}

D3DFORMAT NiDX9Renderer::DisplayFormatOf(uint32_t uiFrameBufferFormat) {
  switch (uiFrameBufferFormat) {
    case 1:
      return D3DFMT_R8G8B8;
    case 2:
    case 3:
      return D3DFMT_X8R8G8B8;
    case 4:
      return D3DFMT_R5G6B5;
    case 5:
    case 6:
      return D3DFMT_X1R5G5B5;
    case 7:
    case 11:
      return D3DFMT_X4R4G4B4;
    case 8:
      return D3DFMT_R3G3B2;
    default:
      return D3DFMT_UNKNOWN;
  }
}

uint32_t NiDX9Renderer::GetD3DFormatBits(D3DFORMAT eFormat) {
  static const FormatBits kTable;
  return eFormat < 118 ? kTable.aucBits[eFormat] : 0;
}

bool NiDX9Renderer::SelectDeviceType(uint32_t uiCode, uint32_t& uiDeviceType, uint32_t& uiBehaviourFlags) {
  struct Choice {
    uint32_t uiDeviceType, uiProcessing;
  };
  static constexpr Choice kChoices[] = {
      {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE},
      {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING},
      {D3DDEVTYPE_HAL, D3DCREATE_MIXED_VERTEXPROCESSING},
      {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
      {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
      {D3DDEVTYPE_REF, D3DCREATE_HARDWARE_VERTEXPROCESSING},
      {D3DDEVTYPE_REF, D3DCREATE_MIXED_VERTEXPROCESSING},
  };
  if (uiCode >= sizeof(kChoices) / sizeof(kChoices[0])) return false;
  uiDeviceType = kChoices[uiCode].uiDeviceType;
  uiBehaviourFlags = (uiBehaviourFlags & ~0xF0u) | kChoices[uiCode].uiProcessing;
  return true;
}
