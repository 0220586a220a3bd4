#pragma once
// The first contact of two moving triangles: each edge of one triangle is
// swept along the relative motion and met with the plane of the other, still
// triangle. Times are within the step; the best time found so far is shared.
class NiPoint3;

// The edges of the moving triangle against the still one.
bool NiSweptEdgeTriangle(const NiPoint3* const* ppkMoving, const NiPoint3* const* ppkStill, const NiPoint3& kVelocity,
                         float fStep, float& fBest, NiPoint3& kPoint);
bool NiSweptEdgeCrossing(const NiPoint3& kE0, const NiPoint3& kE1, const NiPoint3* const* ppkStill,
                         const NiPoint3& kNormal, float fConstant, const NiPoint3& kVelocity, float fStep, float& fBest,
                         NiPoint3& kPoint);
// The part of the quad the edge sweeps that lies in the plane, as a segment
// from (time A, point A) to (time B, point B) with A no later than B.
bool NiSweptEdgePlane(float fStep, const NiPoint3& kNormal, float fConstant, const NiPoint3& kVelocity,
                      const NiPoint3& kE0, const NiPoint3& kE1, float& fTimeA, NiPoint3& kPointA, float& fTimeB,
                      NiPoint3& kPointB);
// The weights of the point's projection on the triangle's plane.
void NiBarycentric(const NiPoint3& kV0, const NiPoint3& kV1, const NiPoint3& kV2, const NiPoint3& kPoint,
                   float afWeight[3]);
