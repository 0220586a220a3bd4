#pragma once
// One render-state group of the batch renderer: the states copied from the
// geometry that opened it, what decides whether other geometry can share
// them, and the geometry added this frame.
#include <cstdint>
#include <vector>

#include "engine/system/NiPointer.h"

class NiEffectState;
class NiGeometry;
class NiPropertyState;

class QdBatchGroup {
 public:
  // Takes the geometry's states (clones of its properties, a copy of its
  // effects) and its vertex layout as the group's.
  void Open(NiGeometry& kGeometry, int32_t iIndex);
  // Flags cleared, states released, geometry emptied.
  void Reset();
  // Whether the geometry can be drawn with the group's states.
  bool IsCompatible(NiGeometry& kGeometry) const;

  NiPointer<NiPropertyState> m_spPropertyState;
  NiPointer<NiEffectState> m_spEffectState;
  int32_t m_iIndex = -1;
  int32_t m_iGeneration = 0;
  std::vector<NiGeometry*> m_kGeometry;
  bool m_bSkinned = false;
  bool m_bHasColors = false;
  bool m_bHasNormals = false;
  uint16_t m_usTextureSets = 0;
  int32_t m_iLastFrame = -1;
  float m_fLastDrawn = 0.0f;
  bool m_bFree = false;
};
