#pragma once
// Walks over the geometry of a subtree that the client's caches and effects
// run on what they hand out.
#include <cstdint>

class NiAVObject;
class NiRenderer;

// Every geometry chooses its shader again on its next draw (with bValue
// false its default material as well) and gets marker B set to 1.
void UpdateGeometryFlagsRecursive(NiAVObject* pkRoot, bool bValue);
// Every geometry's render group is worked out again on its next draw: a
// group draws its members with the lights and properties it took first.
void RegroupSubtreeGeometry(NiAVObject* pkRoot);
// The sort key (the alpha property's extra value) of every geometry that has
// an alpha property of its own.
void SetAlphaExtraValueInSubtree(NiAVObject* pkRoot, int32_t iValue);
// Every alpha property of the objects below, nodes included, is left out
// of sorting.
void SetAlphaNoSorterInSubtree(NiAVObject* pkRoot);
// Every geometry that is not app-culled draws itself at once, unculled.
void DrawSubtreeImmediate(NiRenderer* pkRenderer, NiAVObject* pkRoot);
// Every map of every texturing property below gets the filter mode.
void SetSubtreeTextureFilter(NiAVObject* pkRoot, uint32_t uiMode);
// Point, directional and spot lights attached to the nodes of the subtree.
uint32_t CountSubtreeLights(NiAVObject* pkRoot);
// The depth test of the current renderer on or off, through its state
// cache so that cache and device agree; false without a renderer to ask.
bool SetZEnable(bool bEnable);
// Every file texture below uploads again skipping the levels, unless it is
// uploaded so already; nothing without a renderer.
void SetTextureResLevel(NiAVObject* pkRoot, uint32_t uiLevel);
// Every texturing property below takes the world-quality switch.
void SetWorldQuality(NiAVObject* pkRoot, uint8_t bySwitch);
