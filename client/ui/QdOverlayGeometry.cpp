/*
 * Lets an overlay take part in the engine's drawing without geometry of its own: the shape data
 * stay empty, and the engine's immediate render call is passed to DrawOverlay.
 */
#include "client/ui/QdOverlayGeometry.h"

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiTriShapeData.h"

QdOverlayGeometry::QdOverlayGeometry(float fBoundRadius, bool bNoSorter)
    : NiGeometry(new NiTriShapeData), m_fBoundRadius(fBoundRadius) {
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  if (bNoSorter) pkAlpha->SetNoSorterFlag(true);
  else pkAlpha->SetExtraValue(1);
  AttachProperty(pkAlpha);
  UpdateProperties();
  UpdateEffects();
}

// Empty data give no bound to compute, so a fixed radius about the world position stands in.
void QdOverlayGeometry::ComputeWorldBound() {
  NiBound kBound;
  kBound.SetCenterAndRadius(GetWorldTranslate(), m_fBoundRadius);
  SetWorldBound(kBound);
}

void QdOverlayGeometry::RenderImmediate(NiRenderer*) { DrawOverlay(); }
