#pragma once
// 3x3 matrix of floats stored row by row. Rotations follow the engine's
// convention: the elementary rotation about Z by t has the rows (c, s, 0),
// (-s, c, 0), (0, 0, 1).
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiMatrix3 {
 public:
  enum EulerOrder { XYZ, XZY, YXZ, YZX, ZXY, ZYX };

  constexpr NiMatrix3() = default;
  // Column j is the vector j.
  NiMatrix3(const NiPoint3& kCol0, const NiPoint3& kCol1, const NiPoint3& kCol2);

  constexpr float GetEntry(uint32_t uiRow, uint32_t uiCol) const { return m_pEntry[uiRow][uiCol]; }
  constexpr void SetEntry(uint32_t uiRow, uint32_t uiCol, float fValue) { m_pEntry[uiRow][uiCol] = fValue; }
  NiPoint3 GetCol(uint32_t uiCol) const;
  void SetCol(uint32_t uiCol, const NiPoint3& kCol);
  void SetCol(uint32_t uiCol, float f0, float f1, float f2);
  NiPoint3 GetRow(uint32_t uiRow) const;

  void MakeZero();
  void MakeIdentity();
  void SetDiagonal(float fD0, float fD1, float fD2);
  void SetRotationAboutX(float fAngle);
  void SetRotationAboutY(float fAngle);
  void SetRotationAboutZ(float fAngle);
  // Rotation about the axis (x, y, z), which is taken as given (not normalized).
  void SetAxisRotation(float fAngle, float fX, float fY, float fZ);
  // The product R1(a1) R2(a2) R3(a3) of elementary rotations in the order named.
  void SetEulerRotation(EulerOrder eOrder, float fA1, float fA2, float fA3);
  // Inverse of SetEulerRotation. At a locked middle angle (+-pi/2) the third
  // angle is 0, the first takes the remaining rotation and the result is false.
  bool GetEulerAngles(EulerOrder eOrder, float& fA1, float& fA2, float& fA3) const;
  void GetAxisAngle(float& fAngle, NiPoint3& kAxis) const;

  bool operator==(const NiMatrix3& kM) const;
  bool operator!=(const NiMatrix3& kM) const { return !(*this == kM); }
  NiMatrix3 operator*(const NiMatrix3& kM) const;
  NiMatrix3 operator+(const NiMatrix3& kM) const;
  NiMatrix3 operator-(const NiMatrix3& kM) const;
  NiMatrix3 operator*(float fScalar) const;
  // Column-vector product M v.
  // Inline: skinning turns every vertex by a bone's rotation each frame.
  NiPoint3 operator*(const NiPoint3& kV) const {
    return NiPoint3(m_pEntry[0][0] * kV.x + m_pEntry[0][1] * kV.y + m_pEntry[0][2] * kV.z,
                    m_pEntry[1][0] * kV.x + m_pEntry[1][1] * kV.y + m_pEntry[1][2] * kV.z,
                    m_pEntry[2][0] * kV.x + m_pEntry[2][1] * kV.y + m_pEntry[2][2] * kV.z);
  }
  // Row-vector product v M (equals the transpose times v).
  friend NiPoint3 operator*(const NiPoint3& kV, const NiMatrix3& kM);

  NiMatrix3 Transpose() const;
  // Transpose of this times the other.
  NiMatrix3 TransposedProduct(const NiMatrix3& kM) const;
  // Adjugate over determinant; the zero matrix when |det| <= 1e-6.
  NiMatrix3 Inverse() const;
  // False (output unusable) when |det| <= 1e-6.
  bool Inverse(NiMatrix3& kInverse) const;
  // Gram-Schmidt on the columns; false (stopping there) at a length below 1e-5.
  bool Orthonormalize();
  // Eigenvalues and unit eigenvectors (as columns) of a symmetric matrix;
  // false when an eigenvalue needs more than 32 iterations.
  bool SymmetricEigenSystem(float afValues[3], NiMatrix3& kVectors) const;

  // out[i] = in[i] M.
  void TransformPoints(uint32_t uiCount, const NiPoint3* pkIn, NiPoint3* pkOut) const;
  // out[i] = M in[i] + t.
  void TransformPoints(const NiPoint3& kTranslate, uint32_t uiCount, const NiPoint3* pkIn, NiPoint3* pkOut) const;
  // Points M p + t, normals transpose(M) n.
  void TransformPointsAndNormals(const NiPoint3& kTranslate, uint32_t uiCount, const NiPoint3* pkPointsIn,
                                 NiPoint3* pkPointsOut, const NiPoint3* pkNormalsIn, NiPoint3* pkNormalsOut) const;

  // Entries of magnitude at most 1e-8 become exactly 0 (before saving).
  void Snap();
  // "name = ((m00,m01,m02),(m10,m11,m12),(m20,m21,m22))"
  char* GetDebugString(const char* pcName) const;

  static const NiMatrix3 IDENTITY;

 private:
  float m_pEntry[3][3] = {};
};
