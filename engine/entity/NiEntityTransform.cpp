#include "engine/entity/NiEntityTransform.h"

#include <cmath>

#include "engine/entity/NiPropertyInterface.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiAVObject.h"

NiEntityTransform::Result NiEntityTransform::Apply(NiPropertyInterface& entity, NiAVObject& object) {
  NiPoint3 translation;
  NiMatrix3 rotation;
  float scale = 0;
  bool haveTranslation = entity.GetPoint3(NiTransformationComponent::TRANSLATION, translation, 0);
  bool haveRotation = entity.GetMatrix3(NiTransformationComponent::ROTATION, rotation, 0);
  bool haveScale = entity.GetFloat(NiTransformationComponent::SCALE, scale, 0);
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
    object.SetScale(std::fabs(scale));
    changed = true;
  }
  return changed ? CHANGED : UNCHANGED;
}
