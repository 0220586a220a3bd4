#pragma once
// A two-dimensional surface of the renderer: a render target, a depth-stencil
// surface or a face of a cube map. Only its size is kept here; the device
// data for it belong to the renderer.
#include <cstdint>

#include "engine/scene/NiObject.h"

class Ni2DBuffer : public NiObject {
  NiDeclareTypeRecord

 public:
  static Ni2DBuffer* Create(uint32_t uiWidth, uint32_t uiHeight);

  uint32_t GetWidth() const { return m_uiWidth; }
  uint32_t GetHeight() const { return m_uiHeight; }
  // The renderer calls this when it re-creates the surface.
  void SetSize(uint32_t uiWidth, uint32_t uiHeight);

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  Ni2DBuffer() = default;

 private:
  uint32_t m_uiWidth = 0;
  uint32_t m_uiHeight = 0;
};
