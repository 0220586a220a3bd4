#pragma once
// Walks over scene trees: the pick walk of a ray against bounds and
// triangles.
class NiAVObject;
class NiNode;
class NiPick;
class NiPoint3;
class NiSwitchNode;
class NiTriBasedGeom;

namespace NiCollisionWalk {

// Whether anything under the object was hit; each hit adds a record to the
// pick's results.
bool PickObject(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiAVObject* pkObject);
bool PickNode(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiNode& kNode);
bool PickSwitchNode(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiSwitchNode& kSwitch);
bool PickTriangles(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiTriBasedGeom& kGeometry);

}  // namespace NiCollisionWalk
