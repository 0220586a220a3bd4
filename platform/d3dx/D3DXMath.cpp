/*
 * Multiplies, transposes and inverts 4x4 matrices. Each function returns out, or null when a
 * required pointer is null, and inversion also returns null for a singular matrix. Results are
 * built in local storage and written last, so out may be one of the inputs.
 */
#include "platform/d3dx/D3DXMath.h"

#include <cmath>

D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* a, const D3DXMATRIX* b) {
  if (!out || !a || !b) return nullptr;
  D3DXMATRIX result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a->m[row][k] * b->m[k][column];
      result.m[row][column] = sum;
    }
  }
  *out = result;
  return out;
}

D3DXMATRIX* D3DXMatrixTranspose(D3DXMATRIX* out, const D3DXMATRIX* m) {
  if (!out || !m) return nullptr;
  D3DXMATRIX result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) result.m[row][column] = m->m[column][row];
  }
  *out = result;
  return out;
}

// Gauss-Jordan elimination with partial pivoting.
D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* out, float* determinant, const D3DXMATRIX* m) {
  if (!out || !m) return nullptr;
  // The left half starts as the matrix and the right half as the identity. Row steps that turn the
  // left into the identity turn the right into the inverse.
  double work[4][8];
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      work[row][column] = m->m[row][column];
      work[row][column + 4] = row == column ? 1.0 : 0.0;
    }
  }
  double det = 1.0;
  for (int column = 0; column < 4; ++column) {
    int pivot = column;
    for (int row = column + 1; row < 4; ++row) {
      if (std::fabs(work[row][column]) > std::fabs(work[pivot][column])) pivot = row;
    }
    // Even the largest candidate is close to zero, so the matrix counts as singular; out is not
    // written.
    if (std::fabs(work[pivot][column]) < 1e-12) {
      if (determinant) *determinant = 0.0f;
      return nullptr;
    }
    if (pivot != column) {
      for (int k = 0; k < 8; ++k) std::swap(work[pivot][k], work[column][k]);
      // Each row swap flips the determinant's sign, and each pivot multiplies it.
      det = -det;
    }
    double diagonal = work[column][column];
    det *= diagonal;
    for (int k = 0; k < 8; ++k) work[column][k] /= diagonal;
    // Rows above the pivot are cleared too, so no back substitution is needed.
    for (int row = 0; row < 4; ++row) {
      if (row == column) continue;
      double factor = work[row][column];
      for (int k = 0; k < 8; ++k) work[row][k] -= factor * work[column][k];
    }
  }
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) out->m[row][column] = static_cast<float>(work[row][column + 4]);
  }
  if (determinant) *determinant = static_cast<float>(det);
  return out;
}
