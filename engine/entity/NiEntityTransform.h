#pragma once
// Moves a scene object to its entity's "Translation", "Rotation" and
// "Scale", as the components that build scene objects do every frame.
class NiAVObject;
class NiPropertyInterface;

struct NiEntityTransform {
  enum Result { MISSING, UNCHANGED, CHANGED };
  // All three are read; when one is missing nothing is applied. The scale is
  // stored as its absolute value.
  static Result Apply(NiPropertyInterface& entity, NiAVObject& object);
};
