#pragma once
// The render state a geometry is grouped by, cached on the geometry: the
// number the render-state table gave its state, the texture key its group
// is ordered by and the generation the number belongs to. -1 asks for the
// number to be worked out on next use; -100 keeps the geometry out of
// grouping for good.
#include <cstdint>

#include "engine/scene/NiExtraData.h"

class NiGeometry;

namespace Lumvexa::Renderer::Kernel {

class RenderStateTagExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  static constexpr int32_t RECOMPUTE = -1;
  static constexpr int32_t NEVER_GROUPED = -100;

  RenderStateTagExtraData();

  // The geometry's tag; with bCreate a new one is attached when it has none.
  // kName is the tag's name, "RenderStateTagExtraData", which frequent
  // callers keep.
  static RenderStateTagExtraData* Find(NiGeometry& kGeometry, bool bCreate, const NiFixedString& kName);
  // A morph controller on the geometry or a texture-transform controller on
  // one of its properties: what the accumulator excludes when it makes the
  // tag.
  static bool MorphsOrMovesTextures(NiGeometry& kGeometry);

  // Runtime state: neither saved nor cloned with the geometry.
  bool IsStreamable() const override { return false; }
  bool IsCloneable() const override { return false; }

  int32_t m_iStateNumber = RECOMPUTE;
  uintptr_t m_uiTextureKey = 0;
  int32_t m_iGeneration = -1;
};

// Stores the value as the geometry's state number (-1 to recompute, -100 to
// exclude), making the tag when there is none; -100 when the geometry is
// excluded (the value is then ignored), else 1.
int32_t SetRenderStateTag(NiGeometry* pkGeometry, int32_t iValue);

}  // namespace Lumvexa::Renderer::Kernel
