#pragma once
// The child walk of the optimizer's recursive passes: the non-empty slots of
// a node in order, the slot count read again after each child so a child may
// change the array.
#include "engine/scene/NiNode.h"

template <typename Visit>
void NiForEachOptimizerChild(NiAVObject* pkObject, Visit visit) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  for (uint32_t i = 0; pkNode && i < pkNode->GetArrayCount(); ++i)
    if (NiAVObject* pkChild = pkNode->GetAt(i)) visit(pkChild);
}
