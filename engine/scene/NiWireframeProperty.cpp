/*
 * Defines the wireframe property's type record and clones it through CopyMembers.
 */
#include "engine/scene/NiWireframeProperty.h"

NiImplementTypeRecord(NiWireframeProperty, NiProperty);

NiObject* NiWireframeProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiWireframeProperty;
  CopyMembers(pkClone, kContext);
  return pkClone;
}
