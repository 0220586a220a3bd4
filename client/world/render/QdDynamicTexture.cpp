#include "client/world/render/QdDynamicTexture.h"

#include <cstring>

#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceTexture.h"

QdDynamicTexture::QdDynamicTexture(uint32_t uiWidth, uint32_t uiHeight, const NiTexture::FormatPrefs& kPrefs,
                                   bool bPixelDataOnly)
    : m_uiWidth(uiWidth),
      m_uiHeight(uiHeight),
      m_spPixels(new NiPixelData(uiWidth, uiHeight, NiPixelFormatDesc::FMT_A4R4G4B4, 1)) {
  if (bPixelDataOnly) return;
  m_spTexture = NiSourceTexture::Create(m_spPixels, kPrefs);
  if (m_spTexture) m_spTexture->SetStatic(false);
}

QdDynamicTexture::~QdDynamicTexture() = default;

uint16_t* QdDynamicTexture::Lock(int32_t& iPitch, bool bClear) {
  iPitch = 0;
  if (!m_spPixels || !m_spPixels->GetPixels()) return nullptr;
  iPitch = static_cast<int32_t>(m_uiWidth * 2);
  if (bClear) std::memset(m_spPixels->GetPixels(), 0, m_spPixels->GetSizeInBytes());
  return reinterpret_cast<uint16_t*>(m_spPixels->GetPixels());
}

void QdDynamicTexture::Unlock() {
  if (m_spPixels) m_spPixels->MarkAsChanged();
}

const uint16_t* QdDynamicTexture::GetPixels() const {
  return m_spPixels ? reinterpret_cast<const uint16_t*>(m_spPixels->GetPixels()) : nullptr;
}

NiPointer<NiSourceTexture> QdDynamicTexture::GetSourceTexture() const { return m_spTexture; }
