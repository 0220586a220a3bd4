#pragma once
// The depth and stencil surface of a draw pass. Its device data come from
// the renderer.
#include <cstdint>

#include "engine/scene/Ni2DBuffer.h"

class NiRenderer;

class NiDepthStencilBuffer : public Ni2DBuffer {
  NiDeclareTypeRecord

 public:
  // Null unless the format is a depth-stencil one and the renderer makes the
  // device data.
  static NiDepthStencilBuffer* Create(uint32_t uiWidth, uint32_t uiHeight, NiRenderer* pkRenderer,
                                      const NiPixelFormatDesc& kFormat, uint32_t uiMSAAPref);
  // Around existing device data.
  static NiDepthStencilBuffer* Create(uint32_t uiWidth, uint32_t uiHeight, RendererData* pkData);
  // Of the colour buffer's size and multisampling, in the depth-stencil
  // format the renderer finds closest to the colour buffer's format; null
  // when the colour buffer has no format or none is found.
  static NiDepthStencilBuffer* CreateCompatible(Ni2DBuffer* pkColorBuffer, NiRenderer* pkRenderer);
};
