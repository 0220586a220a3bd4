/*
 * Clones through CopyMembers; the type record's parent is NiProperty, not the C++ base
 * NiOnOffProperty.
 */
#include "engine/scene/NiHighlightProperty.h"

NiImplementTypeRecord(NiSpecularProperty, NiProperty);

NiObject* NiSpecularProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiSpecularProperty;
  CopyMembers(pkClone, kContext);
  return pkClone;
}
