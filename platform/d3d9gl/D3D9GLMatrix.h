#pragma once
// Row-vector matrices as the device keeps them: a point is transformed by
// multiplying it on the left.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"

struct D3D9DeviceState;

constexpr D3DMATRIX kD3D9GLIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

// A then B.
D3DMATRIX D3D9GLMultiply(const D3DMATRIX& kA, const D3DMATRIX& kB);
// The device's transform of that type, the identity where none was set.
D3DMATRIX D3D9GLTransform(const D3D9DeviceState& kState, uint32_t uiType);
// The point (x, y, z, 1) through the matrix: four values.
void D3D9GLTransformPoint(const D3DMATRIX& kMatrix, const float* pfPoint, float* pfOut);
// The direction (x, y, z, 0) through the matrix's upper three rows.
void D3D9GLTransformDirection(const D3DMATRIX& kMatrix, const float* pfDirection, float* pfOut);
// The matrix that carries normals as kMatrix carries points: the inverse
// transpose of its upper 3x3 (the identity where that cannot be inverted).
D3DMATRIX D3D9GLNormalMatrix(const D3DMATRIX& kMatrix);
