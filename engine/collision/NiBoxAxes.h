#pragma once
// The separating axes of two oriented boxes, shared by the box volumes and
// the boxes of the box trees: A0..A2, B0..B2, then Ai x Bj (i major).
#include "engine/collision/NiBox.h"

namespace NiBoxAxes {

constexpr int AXIS_COUNT = 15;

NiPoint3 Axis(const NiBox& kA, const NiBox& kB, int iAxis);
// The box's half-length along a (not necessarily unit) axis.
float Radius(const NiBox& kBox, const NiPoint3& kAxis);
// Whether the boxes stay apart over a step in which B moves by kMove
// relative to A: on one of the fifteen axes, or on an axis along the motion.
bool ApartOverStep(const NiBox& kA, const NiBox& kB, const NiPoint3& kMove);

// The latest time at which the fifteen axes stop separating the boxes (B
// moving by kMove relative to A over the step fTime); a later axis takes
// over only when its time exceeds the current by more than fMargin. False
// when an axis keeps them apart all step. An axis of -1 means they overlap
// already; fSide says on which side of A's axis B lay.
struct Entry {
  float fTime = 0.0f;
  int iAxis = -1;
  float fSide = 0.0f;
};
bool LatestEntry(const NiBox& kA, const NiBox& kB, const NiPoint3& kMove, float fTime, float fMargin, Entry& kEntry);

}  // namespace NiBoxAxes
