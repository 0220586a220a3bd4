#pragma once
// The scene objects an entity scene points at through a property: every
// value of each entity's property that is a scene object, entities in index
// order; "Scene Root Pointer" names the scene-graph roots.
#include <functional>

class NiAVObject;
class NiFixedString;
class NiScene;

void ForEachSceneObject(NiScene* pkScene, const NiFixedString& kProperty,
                        const std::function<void(NiAVObject*)>& kVisit);
void ForEachSceneRoot(NiScene* pkScene, const std::function<void(NiAVObject*)>& kVisit);
// Whether the object's name holds the text.
bool NameHolds(const NiAVObject& kObject, const char* pcPart);
