/*
 * Copies position, rotation and scale from an entity's properties to a scene object, touching only
 * what differs. Apply first reads all three values, then reports the missing ones, and only with a
 * complete set compares and stores them. The result tells the caller whether the object was
 * altered, so work that depends on a move can be left out when nothing changed. No state is kept
 * between calls; the comparison is against the object itself.
 */
#include "engine/entity/NiEntityTransform.h"

#include <cmath>

#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiPropertyInterface.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiAVObject.h"

namespace {

// Without a receiver the missing property goes unreported, but Apply still returns MISSING.
void ReportMissing(NiEntityErrorInterface* errors, NiPropertyInterface& entity, const NiFixedString& name,
                   const char* message) {
  if (errors) errors->ReportError(message, NiFixedString(), entity.GetName(), name);
}

}  // namespace

NiEntityTransform::Result NiEntityTransform::Apply(NiPropertyInterface& entity, NiAVObject& object,
                                                   NiEntityErrorInterface* errors) {
  NiPoint3 translation;
  NiMatrix3 rotation;
  float scale = 0;
  bool haveTranslation = entity.GetPoint3(NiTransformationComponent::TRANSLATION, translation, 0);
  bool haveRotation = entity.GetMatrix3(NiTransformationComponent::ROTATION, rotation, 0);
  bool haveScale = entity.GetFloat(NiTransformationComponent::SCALE, scale, 0);
  if (!haveTranslation)
    ReportMissing(errors, entity, NiTransformationComponent::TRANSLATION, "Translation property not found.");
  if (!haveRotation) ReportMissing(errors, entity, NiTransformationComponent::ROTATION, "Rotation property not found.");
  if (!haveScale) ReportMissing(errors, entity, NiTransformationComponent::SCALE, "Scale property not found.");
  // This check stays behind all three reports, so one call names every missing property, and ahead
  // of the setters, so the object is never moved halfway.
  if (!haveTranslation || !haveRotation || !haveScale) return MISSING;
  bool changed = false;
  if (!(object.GetTranslate() == translation)) {
    object.SetTranslate(translation);
    changed = true;
  }
  if (!(object.GetRotate() == rotation)) {
    object.SetRotate(rotation);
    changed = true;
  }
  // A negative scale never matches the stored absolute value, so it counts as
  // a change on every frame.
  if (object.GetScale() != scale) {
    // With a scale of -2 the object stores 2; the next call compares 2 with -2 and stores 2 again.
    object.SetScale(std::fabs(scale));
    changed = true;
  }
  return changed ? CHANGED : UNCHANGED;
}

// Appends to the list without clearing it, so names already gathered by the caller stay.
void NiEntityTransform::AddNames(PropertyNameList& names) {
  names.push_back(NiTransformationComponent::TRANSLATION);
  names.push_back(NiTransformationComponent::ROTATION);
  names.push_back(NiTransformationComponent::SCALE);
}
