/*
 * Makes the texture format preferences and the base-map property for textured demo models; the
 * property comes back as a bare pointer to a new object, which the caller must take over.
 */
#include "tools/demodata/DemoBaseMap.h"

namespace demodata {

NiTexture::FormatPrefs DemoTexturePrefs() {
  NiTexture::FormatPrefs prefs;
  prefs.m_ePixelLayout = 2;
  prefs.m_eMipMapped = 0;
  return prefs;
}

NiTexturingProperty* DemoBaseMap(NiTexture* texture, NiTexturingProperty::FilterMode filter, bool unlit) {
  auto* texturing = new NiTexturingProperty;
  texturing->SetMapAt(NiTexturingProperty::BASE_INDEX,
                      new NiTexturingProperty::Map(texture, 0, NiTexturingProperty::CLAMP_S_CLAMP_T, filter));
  texturing->SetApplyMode(unlit ? NiTexturingProperty::APPLY_REPLACE : NiTexturingProperty::APPLY_MODULATE);
  return texturing;
}

}  // namespace demodata
