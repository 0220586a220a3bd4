#pragma once
// Ray queries of the pick walks.
class NiAVObject;
class NiPoint3;

// Whether the ray reaches the object's world bounding sphere; a ray that
// starts inside it always does.
bool NiRayHitsBoundSphere(const NiAVObject& kObject, const NiPoint3& kOrigin, const NiPoint3& kDir);

// The ray origin + t dir against a triangle, both sides unless back faces
// are culled. On a hit: the point, t in units of the direction's length, and
// the weights u and v of vertices 1 and 2.
bool NiRayTriangleIntersect(const NiPoint3& kOrigin, const NiPoint3& kDir, const NiPoint3& kV0, const NiPoint3& kV1,
                            const NiPoint3& kV2, bool bCullBackFaces, NiPoint3& kPoint, float& fT, float& fU,
                            float& fV);
