#pragma once
// The near and far ends of each range of a level-of-detail node, in order;
// empty for any other object.
#include <vector>

#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiRangeLODData.h"

inline std::vector<float> LodRangesOf(NiAVObject* pkObject) {
  std::vector<float> kRanges;
  auto* pkLOD = NiDynamicCast<NiLODNode>(pkObject);
  auto* pkData = pkLOD != nullptr ? NiDynamicCast<NiRangeLODData>(pkLOD->GetLODData()) : nullptr;
  for (uint32_t i = 0; pkData != nullptr && i < pkData->GetRangeCount(); ++i) {
    float fNear = 0.0f, fFar = 0.0f;
    pkData->GetRange(i, fNear, fFar);
    kRanges.push_back(fNear);
    kRanges.push_back(fFar);
  }
  return kRanges;
}
