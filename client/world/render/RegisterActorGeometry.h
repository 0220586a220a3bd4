#pragma once
// An actor's Draw culls itself into the renderer wrapper's visible array,
// then hands that array to the chain's accumulator here. An actor that asks
// to be drawn ungrouped (its world-object answer, given by the caller) has
// its opaque geometry drawn at once, or batched by the legacy drawer's batch
// renderer in mode 0; the accumulator is left as it was found.
class QdRenderer;

namespace Lumvexa::Renderer {

void RegisterActorGeometry(QdRenderer* pkRenderer, bool bDrawUngrouped);

}  // namespace Lumvexa::Renderer
