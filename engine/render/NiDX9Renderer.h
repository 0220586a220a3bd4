#pragma once
// The engine's Direct3D 9 renderer. So far: the format and device-type
// tables its creation relies on.
#include <cstdint>

#include "engine/scene/NiRenderer.h"
#include "platform/d3d9/D3D9Types.h"

class NiDX9Renderer : public NiRenderer {
  NiDeclareTypeRecord

 public:
  // Frame-buffer format codes 1 to 17 of the creation parameters.
  static constexpr uint32_t FBFMT_UNKNOWN = 0;
  static constexpr uint32_t FBFMT_COUNT = 18;

  // The Direct3D format of a frame-buffer code; 0 for other codes.
  static D3DFORMAT GetD3DFormat(uint32_t uiFrameBufferFormat);
  // The frame-buffer code of a Direct3D format; 0 for other formats.
  static uint32_t GetFrameBufferFormat(D3DFORMAT eFormat);
  // The display-mode format that shows a frame-buffer code; 0 when none.
  static D3DFORMAT DisplayFormatOf(uint32_t uiFrameBufferFormat);
  // Bits per pixel of a Direct3D format number below 118, else 0.
  static uint32_t GetD3DFormatBits(D3DFORMAT eFormat);
  // Device type and vertex-processing bits (0xF0 of the behaviour flags) of
  // a device type code 0 to 6; false, leaving both alone, for other codes.
  static bool SelectDeviceType(uint32_t uiCode, uint32_t& uiDeviceType, uint32_t& uiBehaviourFlags);
};
