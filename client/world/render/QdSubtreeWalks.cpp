#include "client/world/render/QdSubtreeWalks.h"

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"

namespace {

template <class Visit>
void VisitSubtreeGeometry(NiAVObject* pkObject, const Visit& kVisit) {
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    kVisit(*pkGeometry);
    return;
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) VisitSubtreeGeometry(pkNode->GetAt(i), kVisit);
}

}  // namespace

void UpdateGeometryFlagsRecursive(NiAVObject* pkRoot, bool bValue) {
  VisitSubtreeGeometry(pkRoot, [bValue](NiGeometry& kGeometry) {
    kGeometry.MarkMaterialsDirtyDefault(!bValue);
    kGeometry.MarkMaterialsDirty(true);
    kGeometry.SetMarkerB(1);
  });
}

void SetAlphaExtraValueInSubtree(NiAVObject* pkRoot, int32_t iValue) {
  VisitSubtreeGeometry(pkRoot, [iValue](NiGeometry& kGeometry) {
    if (auto* pkAlpha = static_cast<NiAlphaProperty*>(kGeometry.FindProperty(NiProperty::ALPHA)))
      pkAlpha->SetExtraValue(iValue);
  });
}

void DrawSubtreeImmediate(NiRenderer* pkRenderer, NiAVObject* pkRoot) {
  if (!pkRenderer) return;
  VisitSubtreeGeometry(pkRoot, [pkRenderer](NiGeometry& kGeometry) {
    if (!kGeometry.GetAppCulled()) kGeometry.RenderImmediate(pkRenderer);
  });
}
