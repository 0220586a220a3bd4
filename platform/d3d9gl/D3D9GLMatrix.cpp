/*
 * Composes and looks up row-vector transforms, carries points and directions through them, and
 * derives the matrix for normals. The functions keep no state. An output array must not overlap
 * its input, because it is filled while the input is still being read.
 */
#include "platform/d3d9gl/D3D9GLMatrix.h"

#include "platform/d3d9/D3D9DeviceState.h"

D3DMATRIX D3D9GLMultiply(const D3DMATRIX& kA, const D3DMATRIX& kB) {
  D3DMATRIX kOut = {};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float fSum = 0.0f;
      for (int k = 0; k < 4; ++k) fSum += kA.m[r][k] * kB.m[k][c];
      kOut.m[r][c] = fSum;
    }
  }
  return kOut;
}

D3DMATRIX D3D9GLTransform(const D3D9DeviceState& kState, uint32_t uiType) {
  auto kIt = kState.kTransforms.find(uiType);
  return kIt != kState.kTransforms.end() ? kIt->second : kD3D9GLIdentity;
}

void D3D9GLTransformPoint(const D3DMATRIX& kMatrix, const float* pfPoint, float* pfOut) {
  for (int c = 0; c < 4; ++c) {
    pfOut[c] = pfPoint[0] * kMatrix.m[0][c] + pfPoint[1] * kMatrix.m[1][c] + pfPoint[2] * kMatrix.m[2][c] +
               kMatrix.m[3][c];
  }
}

void D3D9GLTransformDirection(const D3DMATRIX& kMatrix, const float* pfDirection, float* pfOut) {
  for (int c = 0; c < 3; ++c) {
    pfOut[c] = pfDirection[0] * kMatrix.m[0][c] + pfDirection[1] * kMatrix.m[1][c] + pfDirection[2] * kMatrix.m[2][c];
  }
}

D3DMATRIX D3D9GLNormalMatrix(const D3DMATRIX& kMatrix) {
  const auto& m = kMatrix.m;
  // Cofactors of the upper 3x3: the inverse transpose is the cofactor
  // matrix over the determinant.
  float afCofactor[3][3];
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // The cyclic indices carry the cofactor's sign. For r 0 and c 1 they pick rows 1, 2 and
      // columns 2, 0, which gives the minor already negated.
      const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      afCofactor[r][c] = m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
    }
  }
  // A scale of (2, 1, 1) has determinant 2 and diagonal cofactors 1, 2, 2, so a normal's x is
  // scaled by 0.5 and the rest by 1.
  const float fDeterminant = m[0][0] * afCofactor[0][0] + m[0][1] * afCofactor[0][1] + m[0][2] * afCofactor[0][2];
  if (fDeterminant == 0.0f) return kD3D9GLIdentity;
  D3DMATRIX kOut = kD3D9GLIdentity;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) kOut.m[r][c] = afCofactor[r][c] / fDeterminant;
  }
  return kOut;
}
