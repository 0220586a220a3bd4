/*
 * Makes textures that the renderer can draw into, with a new buffer or around a given one. Both
 * Create overloads check their arguments, fill in a bare texture and pass it to Upload, which asks
 * the renderer for device data. The caller gets a finished texture or null.
 */
#include "engine/scene/NiRenderedTexture.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiRenderedTexture, NiTexture);

bool NiRenderedTexture::SizeAllowed(uint32_t uiWidth, uint32_t uiHeight, const NiRenderer* pkRenderer) {
  constexpr uint32_t NONPOW2_CAPS = NiRenderer::CAPS_NONPOW2_TEXT | NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT;
  // 640 is not a power of two (640 & 639 is 512), so 640x480 needs one of the capability bits.
  return (IsPowerOfTwo(uiWidth) && IsPowerOfTwo(uiHeight)) || (pkRenderer->GetFlags() & NONPOW2_CAPS) != 0;
}

NiRenderedTexture* NiRenderedTexture::Upload(NiRenderedTexture* pkTexture, NiRenderer* pkRenderer, uint32_t uiFlags) {
  if (!pkRenderer->CreateRenderedTextureData(pkTexture, uiFlags)) {
    // Nothing else holds the new texture yet, so it is deleted directly.
    delete pkTexture;
    return nullptr;
  }
  return pkTexture;
}

NiRenderedTexture* NiRenderedTexture::Create(uint32_t uiWidth, uint32_t uiHeight, NiRenderer* pkRenderer,
                                             const FormatPrefs& kPrefs, uint32_t uiFlags) {
  if (!pkRenderer || !SizeAllowed(uiWidth, uiHeight, pkRenderer)) return nullptr;
  auto* pkTexture = new NiRenderedTexture;
  pkTexture->m_kFormatPrefs = kPrefs;
  // Set before Upload, which hands the renderer only the texture and the flags.
  pkTexture->m_spBuffer = Ni2DBuffer::Create(uiWidth, uiHeight);
  return Upload(pkTexture, pkRenderer, uiFlags);
}

NiRenderedTexture* NiRenderedTexture::Create(Ni2DBuffer* pkBuffer, NiRenderer* pkRenderer) {
  if (!pkRenderer || !pkBuffer || !SizeAllowed(pkBuffer->GetWidth(), pkBuffer->GetHeight(), pkRenderer)) {
    return nullptr;
  }
  auto* pkTexture = new NiRenderedTexture;
  pkTexture->m_spBuffer = pkBuffer;
  return Upload(pkTexture, pkRenderer, 0);
}

void NiRenderedTexture::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTexture::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
