#include "client/world/render/RenderStateTagExtraData.h"

#include "client/world/render/QdRenderUtil.h"
#include "engine/scene/NiGeometry.h"

namespace Lumvexa::Renderer::Kernel {

NiImplementTypeRecord(RenderStateTagExtraData, NiExtraData);

RenderStateTagExtraData::RenderStateTagExtraData() : NiExtraData(NiFixedString("RenderStateTagExtraData")) {}

RenderStateTagExtraData* RenderStateTagExtraData::Find(NiGeometry& kGeometry, bool bCreate,
                                                       const NiFixedString& kName) {
  if (auto* pkTag = NiDynamicCast<RenderStateTagExtraData>(kGeometry.GetExtraData(kName))) return pkTag;
  if (!bCreate) return nullptr;
  auto* pkTag = new RenderStateTagExtraData;
  kGeometry.AddExtraData(kName, pkTag);
  // Morphing geometry and moving textures change what a batch would draw
  // with its first member's snapshot, however the tag is made.
  if (QdRenderUtil::HasGeomMorpherController(&kGeometry) || QdRenderUtil::HasTextureTransformController(&kGeometry))
    pkTag->m_iStateNumber = NEVER_GROUPED;
  return pkTag;
}

int32_t SetRenderStateTag(NiGeometry* pkGeometry, int32_t iValue) {
  if (!pkGeometry) return RenderStateTagExtraData::NEVER_GROUPED;
  RenderStateTagExtraData* pkTag =
      RenderStateTagExtraData::Find(*pkGeometry, true, NiFixedString("RenderStateTagExtraData"));
  if (pkTag->m_iStateNumber == RenderStateTagExtraData::NEVER_GROUPED) return RenderStateTagExtraData::NEVER_GROUPED;
  if (pkTag->m_iStateNumber >= 0) pkTag->m_iLastStateNumber = pkTag->m_iStateNumber;
  pkTag->m_iStateNumber = iValue;
  return 1;
}

}  // namespace Lumvexa::Renderer::Kernel
