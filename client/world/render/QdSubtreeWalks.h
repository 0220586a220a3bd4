#pragma once
// Walks over the geometry of a subtree that the client's caches and effects
// run on what they hand out.
#include <cstdint>

class NiAVObject;

namespace QdSubtreeWalks {

// Every geometry chooses its shader again on its next draw; with bFlag false
// its default material is chosen again as well.
void UpdateGeometryFlags(NiAVObject* pkRoot, bool bFlag);
// The sort key (the alpha property's extra value) of every geometry that has
// an alpha property of its own.
void SetAlphaExtraValue(NiAVObject* pkRoot, int32_t iValue);

}  // namespace QdSubtreeWalks
