#pragma once
// Squared distances between shapes, each giving the parameters of the two
// closest points. Segment points are origin + r direction with r in [0, 1];
// box points are centre + sum of s_i axis_i.
class NiBox;
class NiParallelogramPatch;
class NiPoint3;
class NiSegment;
class NiTriangle;

namespace NiSquaredDistance {

float PointSegment(const NiPoint3& kPoint, const NiSegment& kSegment, float& fT);
float SegmentSegment(const NiSegment& kSeg0, const NiSegment& kSeg1, float& fS, float& fT);
float PointBox(const NiPoint3& kPoint, const NiBox& kBox, float& fS0, float& fS1, float& fS2);
float SegmentBox(const NiSegment& kSegment, const NiBox& kBox, float& fR, float& fS0, float& fS1, float& fS2);
float PointTriangle(const NiPoint3& kPoint, const NiTriangle& kTriangle, float& fS, float& fT);
float SegmentTriangle(const NiSegment& kSegment, const NiTriangle& kTriangle, float& fR, float& fS, float& fT);
float PointParallelogram(const NiPoint3& kPoint, const NiParallelogramPatch& kPatch, float& fS, float& fT);
float SegmentParallelogram(const NiSegment& kSegment, const NiParallelogramPatch& kPatch, float& fR, float& fS,
                           float& fT);
float TriangleParallelogram(const NiTriangle& kTriangle, const NiParallelogramPatch& kPatch, float& fTriS,
                            float& fTriT, float& fPatchS, float& fPatchT);

}  // namespace NiSquaredDistance
