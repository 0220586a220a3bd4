#pragma once
// Preparing the physics scene of a model loaded for one placed instance:
// its cooked meshes get names of their own (the engine shares meshes by
// name) and a uniform scale is baked into their vertices.
#include <string>

class NiPhysXScene;

// Each mesh description of the stored scene is named instance_actor_shape_
// scale_path, the scale written as scale x 10000 cut toward zero.
void MakeUniqueMeshNames(NiPhysXScene* scene, const std::string& modelPath, const std::string& instanceName,
                         float scale);
// Scales every convex and triangle mesh about the model's origin and cooks
// it again as the kind it was; a scaled mesh's name gains "_Clonned". A mesh
// that does not cook keeps its bytes and name. Nothing for a scale of 1.
void ScaleMeshShapes(NiPhysXScene* scene, float scale);
