#pragma once
// The skinned bodies of demo models: a plate W wide along x and H tall along
// z, standing on its parent's origin and facing -y (a model's front, toward
// the map's camera in the south), cut across into bands of equal height.
// Each row of vertices moves with the bones by height: a row at or below
// the lowest bone with that bone alone, one at or above the highest with
// that one, and one between two bones with both, the nearer one more (the
// weights in proportion to the distances). The plate's frame is its
// parent's, which is also the skin's root parent; the bones' bind pose is
// where they stand below the parent when the plate is made.
#include <string>
#include <vector>

class NiAVObject;
class NiNode;
class NiTriShape;

namespace demodata {

struct DemoPlateSize {
  float width = 0.0f;
  float height = 0.0f;
  int bands = 1;
};

// The plate, its skin bound to the bones (in the order given); null with
// the reason when a bone does not stand below the parent.
NiTriShape* MakeSkinnedPlate(const DemoPlateSize& size, NiNode* parent, const std::vector<NiAVObject*>& bones,
                             std::string& why);

// A closed body instead of the plate: an ellipsoid W wide and deep and H
// tall standing on the parent's origin, cut into bands from pole to pole
// (at least 2) of 16 slices around, lit by its outward normals, its
// texture wrapped once around it (u around from +x toward +y, v from the
// top down), its vertices moving with the bones by height as the plate's;
// without bones, a still body (a prop's).
NiTriShape* MakeSkinnedBlob(const DemoPlateSize& size, NiNode* parent, const std::vector<NiAVObject*>& bones,
                            std::string& why);

// Gives every skin below the root its partitions before the scene is
// written, as a model's tool chain does, each of at most as many bones as
// the device has blend matrices (4), so that the fixed-function shader
// blends every one on the device. The skins keep their vertex weights:
// a model prepared again, a script's re-partitioning and emitters build
// from them.
void PartitionDemoSkins(NiAVObject* root);

}  // namespace demodata
