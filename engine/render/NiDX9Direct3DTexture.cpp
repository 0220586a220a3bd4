/*
 * Makes a texture of size zero with default format preferences; the renderer is only checked for
 * null.
 */
#include "engine/render/NiDX9Direct3DTexture.h"

NiImplementTypeRecord(NiDX9Direct3DTexture, NiTexture);

NiDX9Direct3DTexture* NiDX9Direct3DTexture::Create(NiDX9Renderer* pkRenderer) {
  if (!pkRenderer) return nullptr;
  auto* pkTexture = new NiDX9Direct3DTexture;
  pkTexture->m_kFormatPrefs = GetDefaultFormatPreferences();
  return pkTexture;
}
