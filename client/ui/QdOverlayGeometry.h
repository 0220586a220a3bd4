#pragma once
// The base of the overlays that hang in an actor's scene graph and draw
// themselves when the engine draws them: geometry without vertices of its
// own, bounded by a sphere about its world point, whose drawing is the
// overlay's own (camera-facing quads and world texts at that point).
#include "engine/scene/NiGeometry.h"

class QdOverlayGeometry : public NiGeometry {
 public:
  void ComputeWorldBound() override;
  void RenderImmediate(NiRenderer* pkRenderer) override;

 protected:
  // Blending is on in the overlay's own alpha property; the extra value 1
  // or the no-sorter flag as the kind asks.
  QdOverlayGeometry(float fBoundRadius, bool bNoSorter);
  virtual void DrawOverlay() = 0;

 private:
  float m_fBoundRadius;
};
