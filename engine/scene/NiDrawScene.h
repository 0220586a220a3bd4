#pragma once
// The usual sequences of culling a scene and drawing what is visible with the
// current renderer. Each answers a count of visible geometry.
#include <cstdint>

class NiAVObject;
class NiCamera;
class NiCullingProcess;
class NiVisibleArray;

// Culls the scene into the array (emptied first when asked) and answers how
// many entries were added; 0 without a renderer, a camera or a scene.
uint32_t NiCullIntoVisibleSet(const NiCamera* pkCamera, NiAVObject* pkScene, NiCullingProcess& kProcess,
                              NiVisibleArray& kVisible, bool bResetArray);
// Culls the scene into the array (the process's own for null) and draws it.
uint32_t NiCullAndDrawScene(const NiCamera* pkCamera, NiAVObject* pkScene, NiCullingProcess& kProcess,
                            NiVisibleArray* pkVisible);
// Draws the array through the renderer's accumulator, or each entry at once
// when the renderer has none.
uint32_t NiDrawVisibleSet(const NiCamera* pkCamera, NiVisibleArray& kVisible);
// Queues the array into an accumulation the caller has opened, or draws each
// entry at once when the renderer has no accumulator.
uint32_t NiDrawVisibleSetAppend(NiVisibleArray& kVisible);
