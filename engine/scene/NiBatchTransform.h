#pragma once
// Transforms of arrays of points and of direction vectors. Two sets of
// routines give the same results with the floating-point operations in a
// different order; the core library's start-up picks one set by processor.
#include <cstdint>

class NiMatrix3;
class NiPoint3;
class NiTransform;

using NiTransformPointsFunction = void (*)(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut,
                                           const NiTransform& kTransform);
using NiRotateVectorsFunction = void (*)(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut,
                                         const NiMatrix3& kRotate);

// out[i] = scale (rotation in[i]) + translation, through the chosen routine.
void NiTransformPointArray(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiTransform& kTransform);
// out[i] = rotation in[i], through the chosen routine.
void NiRotateVectorArray(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiMatrix3& kRotate);

// Detects the processor when not yet done and installs the plain routines,
// or the alternative ones on a supported processor.
void NiSelectTransformRoutines();
NiTransformPointsFunction NiGetTransformPointsRoutine();
NiRotateVectorsFunction NiGetRotateVectorsRoutine();

// Each component as (row . in) scale + translation.
void NiTransformPointsPlain(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiTransform& kTransform);
void NiRotateVectorsPlain(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiMatrix3& kRotate);
// The rotation scaled once, then per row z m2 + (x m0 + y m1) (+ translation).
void NiTransformPointsAlternative(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut,
                                  const NiTransform& kTransform);
void NiRotateVectorsAlternative(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiMatrix3& kRotate);
