#pragma once
// The render properties one class of overlay quads shares (signs, text
// quads, titles, marks, digits): alpha blending over what lies behind, a
// white material, vertex colours as emissive and a depth test whose writing
// each drawing switches on. Made on first use and kept until the class
// releases them at shutdown.
#include <cstdint>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiPointer.h"

struct QdOverlayProperties {
  // What differs between the classes: the alpha test, the alpha
  // property's extra value and its no-sorter flag.
  struct Settings {
    NiAlphaProperty::TestFunction test = NiAlphaProperty::TEST_GREATER;
    uint8_t testRef = 0;
    uint32_t extraValue = 0;
    bool noSorter = false;
  };

  // The marks, digits and plates: texels of alpha 10 and more are drawn.
  static Settings MarkSettings();

  // Makes the four properties when they do not exist yet.
  void Create(const Settings& kSettings);
  void Release();
  bool IsCreated() const { return alpha != nullptr; }

  NiPointer<NiAlphaProperty> alpha;
  NiPointer<NiMaterialProperty> material;
  NiPointer<NiVertexColorProperty> vertexColour;
  NiPointer<NiZBufferProperty> depth;
};
