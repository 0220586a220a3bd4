#pragma once
// A furniture model made ready for the shop's model view: lit by its own
// emissive white material whatever its file says, and without the physics
// shapes it carries for the house.
class NiAVObject;

namespace QdFurniturePreviewScene {

// Every geometry below the root takes a fresh material and vertex-colour
// property; every object named "physx" (any case) below it is detached.
void Prepare(NiAVObject* pkRoot);

}  // namespace QdFurniturePreviewScene
