/*
 * Keeps a block of 16-bit texels in memory and, unless made for pixels only, an engine texture
 * built on the same pixel data. A writer calls Lock, changes the texels and then calls Update;
 * there is no unlock, and without Update the change is not sent to the device.
 */
#include "client/world/render/QdDynamicTexture.h"

#include <cstring>

#include "engine/render/NiDX9TextureData.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr uint32_t DYNAMIC_TEXEL_BYTES = 2;

}  // namespace

QdDynamicTexture::QdDynamicTexture(uint32_t uiWidth, uint32_t uiHeight, const NiTexture::FormatPrefs& kPrefs,
                                   bool bPixelsOnly)
    : m_uiWidth(uiWidth), m_uiHeight(uiHeight) {
  NiLogger(12, "QdDynamicTexture::QdDynamicTexture() uiWidth : %d uiHeight : %d\n", static_cast<int>(uiWidth),
           static_cast<int>(uiHeight));
  if (uiWidth < 2) NiLogger(16, "[ASSERT](%s-%d) uiWidth > 1\n", "QdDynamicTexture::QdDynamicTexture", __LINE__);
  if (uiHeight < 2) NiLogger(16, "[ASSERT](%s-%d) uiHeight > 1\n", "QdDynamicTexture::QdDynamicTexture", __LINE__);
  m_spPixelData = new NiPixelData(uiWidth, uiHeight, NiPixelFormatDesc::FMT_A4R4G4B4, 1, 1);
  if (!bPixelsOnly) {
    // The texture must keep its pixels to upload them again.
    const bool bDestroyAppData = NiSourceTexture::GetDestroyAppDataFlag();
    // The flag is shared by all source textures, so it is changed only around this one Create. It
    // is put back before the result is tested, so a failure restores it too.
    NiSourceTexture::SetDestroyAppDataFlag(false);
    m_spTexture = NiSourceTexture::Create(m_spPixelData, kPrefs);
    NiSourceTexture::SetDestroyAppDataFlag(bDestroyAppData);
    // After a failure the pixel data remains but GetSourceTexture gives null, which is how a
    // caller can tell.
    if (!m_spTexture) {
      NiLogger(12, "QdDynamicTexture::QdDynamicTexture() NiDynamicTexture::Create() Failed\n");
      return;
    }
    m_spTexture->SetStatic(false);
  }
  NiLogger(12, "QdDynamicTexture::QdDynamicTexture() Create Success iWidth : %d iHeight : %d\n",
           static_cast<int>(uiWidth), static_cast<int>(uiHeight));
}

QdDynamicTexture::~QdDynamicTexture() = default;

uint16_t* QdDynamicTexture::GetPixels() const {
  return m_spPixelData ? reinterpret_cast<uint16_t*>(m_spPixelData->GetPixels()) : nullptr;
}

uint16_t* QdDynamicTexture::Lock(int32_t& iPitch, bool bClear) {
  uint16_t* pusPixels = GetPixels();
  if (!pusPixels) return nullptr;
  // Rows are packed without padding: a width of 256 gives a pitch of 512 bytes. iPitch is left
  // untouched when null is returned.
  iPitch = static_cast<int32_t>(DYNAMIC_TEXEL_BYTES * m_uiWidth);
  if (bClear) std::memset(pusPixels, 0, size_t{DYNAMIC_TEXEL_BYTES} * m_uiWidth * m_uiHeight);
  return pusPixels;
}

void QdDynamicTexture::Update() {
  if (!m_spTexture || !m_spPixelData) return;
  // The Direct3D renderer is the engine's only one: its data refreshes itself.
  auto* pkRendererData = static_cast<NiDX9TextureData*>(m_spTexture->GetRendererData());
  if (!pkRendererData) return;
  // Marked before Update, so that the renderer's data sees the pixels as changed.
  m_spPixelData->MarkAsChanged();
  pkRendererData->Update();
}

NiPointer<NiSourceTexture> QdDynamicTexture::GetSourceTexture() const { return m_spTexture; }
