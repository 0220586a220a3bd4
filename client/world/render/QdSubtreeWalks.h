#pragma once
// Walks over the geometry of a subtree that the client's caches and effects
// run on what they hand out.
#include <cstdint>

class NiAVObject;
class NiRenderer;

// Every geometry chooses its shader again on its next draw (with bValue
// false its default material as well) and gets marker B set to 1.
void UpdateGeometryFlagsRecursive(NiAVObject* pkRoot, bool bValue);
// The sort key (the alpha property's extra value) of every geometry that has
// an alpha property of its own.
void SetAlphaExtraValueInSubtree(NiAVObject* pkRoot, int32_t iValue);
// Every geometry that is not app-culled draws itself at once, unculled.
void DrawSubtreeImmediate(NiRenderer* pkRenderer, NiAVObject* pkRoot);
