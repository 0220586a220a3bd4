#pragma once
// One object the follow camera fades: the alpha and material properties it
// had before the fade (put back when the restore ends), when the current
// change started (application seconds), its alphas at both ends, the highest
// alpha test reference its own alpha property allowed (0..1), and whether it
// is being restored. It holds the object while it is faded, so that putting
// its properties back never reaches an object the scene let go.
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/system/NiPointer.h"

struct QdFadeState {
  NiPointer<NiAVObject> m_spObject;
  NiPointer<NiAlphaProperty> m_spSavedAlpha;
  NiPointer<NiMaterialProperty> m_spSavedMaterial;
  float m_fStartTime = 0.0f;
  float m_fFromAlpha = 1.0f;
  float m_fToAlpha = 1.0f;
  float m_fHighestTestRef = 1.0f;
  bool m_bRestoring = false;
};
