/*
 * Finds or attaches the tag that caches a geometry's render-state number, and lets callers set
 * that number. A tag is kept under its name in the geometry's extra data, and an excluded tag
 * refuses new values from SetRenderStateTag.
 */
#include "client/world/render/RenderStateTagExtraData.h"

#include "client/world/render/QdRenderUtil.h"
#include "engine/scene/NiGeometry.h"

namespace Lumvexa::Renderer::Kernel {

NiImplementTypeRecord(RenderStateTagExtraData, NiExtraData);

RenderStateTagExtraData::RenderStateTagExtraData() : NiExtraData(NiFixedString("RenderStateTagExtraData")) {}

RenderStateTagExtraData* RenderStateTagExtraData::Find(NiGeometry& kGeometry, bool bCreate,
                                                       const NiFixedString& kName) {
  // Extra data of another type under this name counts as no tag.
  if (auto* pkTag = NiDynamicCast<RenderStateTagExtraData>(kGeometry.GetExtraData(kName))) return pkTag;
  if (!bCreate) return nullptr;
  auto* pkTag = new RenderStateTagExtraData;
  kGeometry.AddExtraData(kName, pkTag);
  return pkTag;
}

bool RenderStateTagExtraData::MorphsOrMovesTextures(NiGeometry& kGeometry) {
  return QdRenderUtil::HasGeomMorpherController(&kGeometry) || QdRenderUtil::HasTextureTransformController(&kGeometry);
}

int32_t SetRenderStateTag(NiGeometry* pkGeometry, int32_t iValue) {
  if (!pkGeometry) return RenderStateTagExtraData::NEVER_GROUPED;
  RenderStateTagExtraData* pkTag =
      RenderStateTagExtraData::Find(*pkGeometry, true, NiFixedString("RenderStateTagExtraData"));
  // A new tag starts at RECOMPUTE and passes this check. Setting -100 on it therefore returns 1,
  // and later calls return -100 and store nothing.
  if (pkTag->m_iStateNumber == RenderStateTagExtraData::NEVER_GROUPED) return RenderStateTagExtraData::NEVER_GROUPED;
  pkTag->m_iStateNumber = iValue;
  return 1;
}

}  // namespace Lumvexa::Renderer::Kernel
