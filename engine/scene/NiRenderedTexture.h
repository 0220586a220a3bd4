#pragma once
// A texture the renderer draws into; its colour buffer can be put into a
// render target group.
#include <cstdint>

#include "engine/scene/Ni2DBuffer.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiPointer.h"

class NiRenderer;

class NiRenderedTexture : public NiTexture {
  NiDeclareTypeRecord

 public:
  // Null without a renderer, for a side that is 0 or not a power of two on
  // a renderer that needs powers of two, or when the renderer cannot make
  // the device data.
  static NiRenderedTexture* Create(uint32_t uiWidth, uint32_t uiHeight, NiRenderer* pkRenderer,
                                   const FormatPrefs& kPrefs = GetDefaultFormatPreferences(), uint32_t uiFlags = 0);
  // Around an existing buffer, under the same rules.
  static NiRenderedTexture* Create(Ni2DBuffer* pkBuffer, NiRenderer* pkRenderer);

  uint32_t GetWidth() const override { return m_spBuffer ? m_spBuffer->GetWidth() : 0; }
  uint32_t GetHeight() const override { return m_spBuffer ? m_spBuffer->GetHeight() : 0; }
  Ni2DBuffer* GetBuffer() const { return m_spBuffer; }

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiRenderedTexture() = default;

  static bool IsPowerOfTwo(uint32_t uiValue) { return uiValue != 0 && (uiValue & (uiValue - 1)) == 0; }

 private:
  static bool SizeAllowed(uint32_t uiWidth, uint32_t uiHeight, const NiRenderer* pkRenderer);
  static NiRenderedTexture* Upload(NiRenderedTexture* pkTexture, NiRenderer* pkRenderer, uint32_t uiFlags);

  NiPointer<Ni2DBuffer> m_spBuffer;
};
