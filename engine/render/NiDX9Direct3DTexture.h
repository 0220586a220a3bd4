#pragma once
// A texture made around a Direct3D texture that already exists; its size is
// that of the Direct3D texture.
#include <cstdint>

#include "engine/scene/NiTexture.h"

class IDirect3DBaseTexture9;
class NiDX9Renderer;

class NiDX9Direct3DTexture : public NiTexture {
  NiDeclareTypeRecord

 public:
  // With the default format preferences, without renderer data.
  static NiDX9Direct3DTexture* Create(NiDX9Renderer* pkRenderer);

  uint32_t GetWidth() const override { return m_uiWidth; }
  uint32_t GetHeight() const override { return m_uiHeight; }
  void SetSize(uint32_t uiWidth, uint32_t uiHeight) {
    m_uiWidth = uiWidth;
    m_uiHeight = uiHeight;
  }

 private:
  NiDX9Direct3DTexture() = default;

  uint32_t m_uiWidth = 0;
  uint32_t m_uiHeight = 0;
};
