#pragma once
// Visits the objects of a scene subtree depth first, the root first.
#include <functional>

class NiAVObject;
class NiGeometry;

void ForEachSceneObject(NiAVObject* root, const std::function<void(NiAVObject&)>& visit);
void ForEachGeometry(NiAVObject* root, const std::function<void(NiGeometry&)>& visit);
