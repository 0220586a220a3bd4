#pragma once
// Visits the objects of a scene subtree depth first, the root first.
#include <cstdint>
#include <functional>

class NiAVObject;
class NiGeometry;
class NiProperty;

void ForEachSceneObject(NiAVObject* root, const std::function<void(NiAVObject&)>& visit);
void ForEachGeometry(NiAVObject* root, const std::function<void(NiGeometry&)>& visit);

// The property of the type that the object's drawing state takes: its own,
// else the nearest one above it; null when none.
NiProperty* FindInheritedProperty(const NiAVObject& object, uint32_t type);
