/*
 * Implements 3x3 matrix algebra, conversions between matrices and angles, and an eigenvalue solver
 * for symmetric matrices. Composite rotations are products of the three elementary ones, and the
 * angle extraction reads back the entries which that product and its sign convention give, so the
 * two must change together. The eigenvalue solver works in two stages, a reduction to tridiagonal
 * form and then an iteration, which share the diagonal, the sub-diagonal and the accumulated
 * rotation. The products hold to one rule: a matrix on the left takes a column vector, and a
 * vector on the left is a row vector, which for a rotation turns the opposite way.
 */
#include "engine/system/NiMatrix3.h"

#include <cstring>

#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMath.h"

namespace {

// Being constexpr, it lets IDENTITY be initialized at compile time, so static initializers in
// other sources can already use it.
constexpr NiMatrix3 MakeIdentityMatrix() {
  NiMatrix3 kM;
  for (uint32_t i = 0; i < 3; ++i) kM.SetEntry(i, i, 1.0f);
  return kM;
}

// Any letter other than X or Y gives the rotation about Z.
NiMatrix3 ElementaryRotation(char cAxis, float fAngle) {
  NiMatrix3 kM;
  if (cAxis == 'X') kM.SetRotationAboutX(fAngle);
  else if (cAxis == 'Y') kM.SetRotationAboutY(fAngle);
  else kM.SetRotationAboutZ(fAngle);
  return kM;
}

// Indexed by the enum value, so the strings must stay in the order in which EulerOrder lists its
// names.
const char* AxesOf(NiMatrix3::EulerOrder eOrder) {
  static const char* const s_apcAxes[] = {"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"};
  return s_apcAxes[eOrder];
}

// Middle angle of an Euler extraction from its sine; false when it is locked
// at +-pi/2.
bool MiddleAngle(float fSine, float& fAngle) {
  // Rounding can push an entry slightly past 1, where asin would return NaN; clamped, such an
  // entry counts as locked.
  if (fSine > 1.0f) fSine = 1.0f;
  if (fSine < -1.0f) fSine = -1.0f;
  fAngle = std::asin(fSine);
  return fAngle < NI_HALF_PI && fAngle > -NI_HALF_PI;
}

}  // namespace

const NiMatrix3 NiMatrix3::IDENTITY = MakeIdentityMatrix();

NiMatrix3::NiMatrix3(const NiPoint3& kCol0, const NiPoint3& kCol1, const NiPoint3& kCol2) {
  SetCol(0, kCol0);
  SetCol(1, kCol1);
  SetCol(2, kCol2);
}

NiPoint3 NiMatrix3::GetCol(uint32_t uiCol) const {
  return NiPoint3(m_pEntry[0][uiCol], m_pEntry[1][uiCol], m_pEntry[2][uiCol]);
}

void NiMatrix3::SetCol(uint32_t uiCol, const NiPoint3& kCol) { SetCol(uiCol, kCol.x, kCol.y, kCol.z); }

// Storage is by rows, so a column is spread over the three row arrays.
void NiMatrix3::SetCol(uint32_t uiCol, float f0, float f1, float f2) {
  m_pEntry[0][uiCol] = f0;
  m_pEntry[1][uiCol] = f1;
  m_pEntry[2][uiCol] = f2;
}

NiPoint3 NiMatrix3::GetRow(uint32_t uiRow) const {
  return NiPoint3(m_pEntry[uiRow][0], m_pEntry[uiRow][1], m_pEntry[uiRow][2]);
}

void NiMatrix3::MakeZero() { std::memset(m_pEntry, 0, sizeof(m_pEntry)); }

void NiMatrix3::MakeIdentity() { SetDiagonal(1.0f, 1.0f, 1.0f); }

void NiMatrix3::SetDiagonal(float fD0, float fD1, float fD2) {
  MakeZero();
  m_pEntry[0][0] = fD0;
  m_pEntry[1][1] = fD1;
  m_pEntry[2][2] = fD2;
}

// The constructor takes columns, so the signs look transposed here: the rows come out as (1, 0,
// 0), (0, c, s), (0, -s, c).
void NiMatrix3::SetRotationAboutX(float fAngle) {
  float fC = std::cos(fAngle), fS = std::sin(fAngle);
  *this = NiMatrix3(NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(0.0f, fC, -fS), NiPoint3(0.0f, fS, fC));
}

void NiMatrix3::SetRotationAboutY(float fAngle) {
  float fC = std::cos(fAngle), fS = std::sin(fAngle);
  *this = NiMatrix3(NiPoint3(fC, 0.0f, fS), NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(-fS, 0.0f, fC));
}

// A quarter turn has the rows (0, 1, 0), (-1, 0, 0), (0, 0, 1) up to rounding: M times the column
// (1, 0, 0) gives (0, -1, 0), while the row (1, 0, 0) times M gives (0, 1, 0).
void NiMatrix3::SetRotationAboutZ(float fAngle) {
  float fC = std::cos(fAngle), fS = std::sin(fAngle);
  *this = NiMatrix3(NiPoint3(fC, -fS, 0.0f), NiPoint3(fS, fC, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f));
}

// Rodrigues' formula with the sine terms signed as in the elementary rotations: the axis (0, 0, 1)
// gives the rows (c, s, 0), (-s, c, 0), (0, 0, 1), just as SetRotationAboutZ does. The result is a
// rotation only for an axis of unit length.
void NiMatrix3::SetAxisRotation(float fAngle, float fX, float fY, float fZ) {
  float fC = std::cos(fAngle), fS = std::sin(fAngle);
  float fK = 1.0f - fC;
  float fXY = fX * fY * fK, fXZ = fX * fZ * fK, fYZ = fY * fZ * fK;
  float afRows[3][3] = {{fX * fX * fK + fC, fXY + fS * fZ, fXZ - fS * fY},
                        {fXY - fS * fZ, fY * fY * fK + fC, fYZ + fS * fX},
                        {fXZ + fS * fY, fYZ - fS * fX, fZ * fZ * fK + fC}};
  std::memcpy(m_pEntry, afRows, sizeof(m_pEntry));
}

// With a column vector on the right the third rotation acts first; with a row vector on the left
// the first one does.
void NiMatrix3::SetEulerRotation(EulerOrder eOrder, float fA1, float fA2, float fA3) {
  const char* pcAxes = AxesOf(eOrder);
  *this = ElementaryRotation(pcAxes[0], fA1) * ElementaryRotation(pcAxes[1], fA2) *
          ElementaryRotation(pcAxes[2], fA3);
}

// Each case lists matrix entries that the product in SetEulerRotation reduces to a sine or cosine
// of one angle, times the cosine of the middle angle for the outer two. For XYZ the entry m[0][2]
// is -sin(a2), m[1][2] is sin(a1) cos(a2) and m[2][2] is cos(a1) cos(a2). The matrix has to be a
// rotation for the angles to mean anything.
bool NiMatrix3::GetEulerAngles(EulerOrder eOrder, float& fA1, float& fA2, float& fA3) const {
  const auto& m = m_pEntry;
  // Per order: the middle angle's sine, the outer angles while unlocked, and
  // the first angle (taking the whole remaining rotation) when locked at
  // +pi/2 or -pi/2.
  struct Extraction {
    float fSine;
    float afFirst[2], afThird[2];
    float afLockedPlus[2], afLockedMinus[2];
  };
  Extraction k;
  switch (eOrder) {
    case XYZ:
      k = {-m[0][2], {m[1][2], m[2][2]}, {m[0][1], m[0][0]}, {m[1][0], m[1][1]}, {-m[1][0], m[1][1]}};
      break;
    case XZY:
      k = {m[0][1], {-m[2][1], m[1][1]}, {-m[0][2], m[0][0]}, {m[2][0], m[2][2]}, {-m[2][0], m[2][2]}};
      break;
    case YXZ:
      k = {m[1][2], {-m[0][2], m[2][2]}, {-m[1][0], m[1][1]}, {m[0][1], m[0][0]}, {-m[0][1], m[0][0]}};
      break;
    case YZX:
      k = {-m[1][0], {m[2][0], m[0][0]}, {m[1][2], m[1][1]}, {-m[0][2], m[0][1]}, {-m[0][2], -m[0][1]}};
      break;
    case ZXY:
      k = {-m[2][1], {m[0][1], m[1][1]}, {m[2][0], m[2][2]}, {m[0][2], m[0][0]}, {-m[0][2], m[0][0]}};
      break;
    default:  // ZYX
      k = {m[2][0], {-m[1][0], m[0][0]}, {-m[2][1], m[2][2]}, {m[0][1], m[1][1]}, {m[0][1], m[1][1]}};
      break;
  }
  // Off the lock the middle angle's cosine is positive, so it cancels inside the arc tangents
  // without changing the quadrant.
  if (MiddleAngle(k.fSine, fA2)) {
    fA1 = NiArcTangent2(k.afFirst[0], k.afFirst[1]);
    fA3 = NiArcTangent2(k.afThird[0], k.afThird[1]);
    return true;
  }
  // When locked, only the sum or the difference of the outer angles can be told: XYZ built from
  // (0.5, pi/2, 0.2) comes back as about (0.3, pi/2, 0), and with -pi/2 in the middle the first
  // angle is about 0.7.
  const float* pfLocked = fA2 > 0.0f ? k.afLockedPlus : k.afLockedMinus;
  fA1 = NiArcTangent2(pfLocked[0], pfLocked[1]);
  fA3 = 0.0f;
  return false;
}

void NiMatrix3::GetAxisAngle(float& fAngle, NiPoint3& kAxis) const {
  const auto& m = m_pEntry;
  // The trace of a rotation is 1 + 2 cos(angle); NiACos clamps, so a trace rounded above 3 gives 0
  // rather than NaN.
  fAngle = NiACos((m[0][0] + m[1][1] + m[2][2] - 1.0f) * 0.5f);
  // These differences are the axis times 2 sin(angle), so the vector shrinks to nothing both near
  // no turn and near a half turn.
  kAxis = NiPoint3(m[1][2] - m[2][1], m[2][0] - m[0][2], m[0][1] - m[1][0]);
  if (kAxis.Length() > 1e-6f) {
    kAxis.Unitize();
    return;
  }
  // With the vector gone the angle is close to 0 or to pi, and 1 radian tells the two apart. With
  // no turn every axis is right, and X is returned.
  if (fAngle <= 1.0f) {
    kAxis = NiPoint3(1.0f, 0.0f, 0.0f);
    return;
  }
  // Near a half turn: the diagonal gives the axis up to the signs.
  kAxis = NiPoint3(NiSqrt((m[0][0] + 1.0f) * 0.5f), NiSqrt((m[1][1] + 1.0f) * 0.5f),
                   NiSqrt((m[2][2] + 1.0f) * 0.5f));
  auto fResidual = [this](const NiPoint3& kV) { return (*this * kV - kV).SqrLength(); };
  if (fResidual(kAxis) < 1e-6f) return;
  kAxis.z = -kAxis.z;
  if (fResidual(kAxis) < 1e-6f) return;
  kAxis.y = -kAxis.y;
}

// Exact comparison without a tolerance: 0 and -0 are equal, and a matrix holding a NaN differs
// even from itself.
bool NiMatrix3::operator==(const NiMatrix3& kM) const {
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) {
      if (m_pEntry[r][c] != kM.m_pEntry[r][c]) return false;
    }
  }
  return true;
}

// The sum goes into a separate result, so either operand may also be the target of the assignment.
// (A * B) * v applies B to the vector first.
NiMatrix3 NiMatrix3::operator*(const NiMatrix3& kM) const {
  NiMatrix3 kR;
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) {
      kR.m_pEntry[r][c] = m_pEntry[r][0] * kM.m_pEntry[0][c] + m_pEntry[r][1] * kM.m_pEntry[1][c] +
                          m_pEntry[r][2] * kM.m_pEntry[2][c];
    }
  }
  return kR;
}

NiMatrix3 NiMatrix3::operator+(const NiMatrix3& kM) const {
  NiMatrix3 kR;
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) kR.m_pEntry[r][c] = m_pEntry[r][c] + kM.m_pEntry[r][c];
  }
  return kR;
}

NiMatrix3 NiMatrix3::operator-(const NiMatrix3& kM) const {
  NiMatrix3 kR;
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) kR.m_pEntry[r][c] = m_pEntry[r][c] - kM.m_pEntry[r][c];
  }
  return kR;
}

NiMatrix3 NiMatrix3::operator*(float fScalar) const {
  NiMatrix3 kR;
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) kR.m_pEntry[r][c] = m_pEntry[r][c] * fScalar;
  }
  return kR;
}

NiPoint3 operator*(const NiPoint3& kV, const NiMatrix3& kM) {
  return NiPoint3(kV.Dot(kM.GetCol(0)), kV.Dot(kM.GetCol(1)), kV.Dot(kM.GetCol(2)));
}

NiMatrix3 NiMatrix3::Transpose() const {
  NiMatrix3 kR;
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) kR.m_pEntry[r][c] = m_pEntry[c][r];
  }
  return kR;
}

// For a rotation the transpose is the inverse, so this gives the rotation R for which *this * R
// equals kM.
NiMatrix3 NiMatrix3::TransposedProduct(const NiMatrix3& kM) const { return Transpose() * kM; }

// afAdj already holds the transposed cofactors, so row 0 of the matrix times its column 0 is the
// determinant. All of it is computed before the first write, so kInverse may be this matrix; on
// false it is left untouched. The limit is absolute: a uniform scale of 0.005 has determinant
// 1.25e-7 and is refused.
bool NiMatrix3::Inverse(NiMatrix3& kInverse) const {
  const auto& m = m_pEntry;
  float afAdj[3][3] = {{m[1][1] * m[2][2] - m[1][2] * m[2][1], m[0][2] * m[2][1] - m[0][1] * m[2][2],
                        m[0][1] * m[1][2] - m[0][2] * m[1][1]},
                       {m[1][2] * m[2][0] - m[1][0] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
                        m[0][2] * m[1][0] - m[0][0] * m[1][2]},
                       {m[1][0] * m[2][1] - m[1][1] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1],
                        m[0][0] * m[1][1] - m[0][1] * m[1][0]}};
  float fDet = m[0][0] * afAdj[0][0] + m[0][1] * afAdj[1][0] + m[0][2] * afAdj[2][0];
  if (NiAbs(fDet) <= 1e-6f) return false;
  float fInvDet = 1.0f / fDet;
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) kInverse.m_pEntry[r][c] = afAdj[r][c] * fInvDet;
  }
  return true;
}

NiMatrix3 NiMatrix3::Inverse() const {
  NiMatrix3 kInverse;
  if (!Inverse(kInverse)) kInverse.MakeZero();
  return kInverse;
}

// Works in place, column by column: column 0 keeps its direction, column 1 stays in the plane of
// the first two, and column 2 gets what is left. After a false return the columns handled before
// the failure are already replaced. A mirrored matrix stays mirrored, since no column is flipped.
bool NiMatrix3::Orthonormalize() {
  NiPoint3 kCol0 = GetCol(0);
  if (kCol0.Length() < 1e-5f) return false;
  kCol0.Unitize();
  SetCol(0, kCol0);

  NiPoint3 kCol1 = GetCol(1);
  // Takes away the part along column 0: with (1, 0, 0) there, (0.1, 1, 0) becomes (0, 1, 0).
  kCol1 = kCol1 - kCol0 * kCol0.Dot(kCol1);
  if (kCol1.Length() < 1e-5f) return false;
  kCol1.Unitize();
  SetCol(1, kCol1);

  NiPoint3 kCol2 = GetCol(2);
  kCol2 = kCol2 - kCol0 * kCol0.Dot(kCol2) - kCol1 * kCol1.Dot(kCol2);
  if (kCol2.Length() < 1e-5f) return false;
  kCol2.Unitize();
  SetCol(2, kCol2);
  return true;
}

namespace {

// Householder reduction of a symmetric 3x3 matrix to tridiagonal form: the
// diagonal, the sub-diagonal and the accumulated orthogonal transform.
void Tridiagonalize(const float m[3][3], float afDiag[3], float afSub[3], NiMatrix3& kQ) {
  // Only the upper triangle is read, so the lower one is assumed to match it.
  float fM00 = m[0][0], fM01 = m[0][1], fM02 = m[0][2];
  float fM11 = m[1][1], fM12 = m[1][2], fM22 = m[2][2];
  afDiag[0] = fM00;
  afSub[2] = 0.0f;
  // Without a corner entry the matrix is tridiagonal already, and returning here also keeps the
  // division by fLength away from zero.
  if (NiAbs(fM02) < 1e-8f) {
    afDiag[1] = fM11;
    afDiag[2] = fM22;
    afSub[0] = fM01;
    afSub[1] = fM12;
    kQ.MakeIdentity();
    return;
  }
  float fLength = NiSqrt(fM01 * fM01 + fM02 * fM02);
  float fInvLength = 1.0f / fLength;
  fM01 *= fInvLength;
  fM02 *= fInvLength;
  float fQ = 2.0f * fM01 * fM12 + fM02 * (fM22 - fM11);
  afDiag[1] = fM11 + fM02 * fQ;
  afDiag[2] = fM22 - fM02 * fQ;
  afSub[0] = fLength;
  afSub[1] = fM12 - fM01 * fQ;
  // This transform is its own inverse; it mixes the last two axes so that the corner entry becomes
  // 0.
  kQ = NiMatrix3(NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(0.0f, fM01, fM02), NiPoint3(0.0f, fM02, -fM01));
}

// Implicit QL iteration on the tridiagonal form; rotations accumulate into kQ.
bool QLIterate(float afDiag[3], float afSub[3], NiMatrix3& kQ) {
  const int MAX_ITERATIONS = 32;
  for (int i0 = 0; i0 < 3; ++i0) {
    int iIter = 0;
    for (; iIter < MAX_ITERATIONS; ++iIter) {
      // Finds the first sub-diagonal entry from i0 on that is too small to change the sum of its
      // diagonal neighbours in float arithmetic. At i0 itself that means afDiag[i0] is final;
      // otherwise the block i0 to i1 gets another sweep.
      int i1 = i0;
      for (; i1 <= 1; ++i1) {
        float fSum = NiAbs(afDiag[i1]) + NiAbs(afDiag[i1 + 1]);
        if (NiAbs(afSub[i1]) + fSum == fSum) break;
      }
      if (i1 == i0) break;

      // The shift that speeds up convergence. afSub[i0] can't be 0 here, since the test above
      // would have stopped at it, and choosing the sign of the root by fTmp0 avoids cancellation.
      float fTmp0 = (afDiag[i0 + 1] - afDiag[i0]) / (2.0f * afSub[i0]);
      float fTmp1 = NiSqrt(fTmp0 * fTmp0 + 1.0f);
      fTmp0 = afDiag[i1] - afDiag[i0] + afSub[i0] / (fTmp0 < 0.0f ? fTmp0 - fTmp1 : fTmp0 + fTmp1);
      float fSin = 1.0f, fCos = 1.0f, fTmp2 = 0.0f;
      for (int i2 = i1 - 1; i2 >= i0; --i2) {
        float fTmp3 = fSin * afSub[i2];
        float fTmp4 = fCos * afSub[i2];
        // Both branches build the same kind of rotation; dividing by the larger magnitude keeps
        // the ratio at most 1.
        if (NiAbs(fTmp3) >= NiAbs(fTmp0)) {
          fCos = fTmp0 / fTmp3;
          fTmp1 = NiSqrt(fCos * fCos + 1.0f);
          afSub[i2 + 1] = fTmp3 * fTmp1;
          fSin = 1.0f / fTmp1;
          fCos *= fSin;
        } else {
          fSin = fTmp3 / fTmp0;
          fTmp1 = NiSqrt(fSin * fSin + 1.0f);
          afSub[i2 + 1] = fTmp0 * fTmp1;
          fCos = 1.0f / fTmp1;
          fSin *= fCos;
        }
        fTmp0 = afDiag[i2 + 1] - fTmp2;
        fTmp1 = (afDiag[i2] - fTmp0) * fSin + 2.0f * fTmp4 * fCos;
        fTmp2 = fSin * fTmp1;
        afDiag[i2 + 1] = fTmp0 + fTmp2;
        fTmp0 = fCos * fTmp1 - fTmp4;
        // The rotation is applied to the matching columns of kQ too, which is what turns them into
        // eigenvectors.
        for (uint32_t uiRow = 0; uiRow < 3; ++uiRow) {
          float fRight = kQ.GetEntry(uiRow, i2 + 1);
          float fLeft = kQ.GetEntry(uiRow, i2);
          kQ.SetEntry(uiRow, i2 + 1, fSin * fLeft + fCos * fRight);
          kQ.SetEntry(uiRow, i2, fCos * fLeft - fSin * fRight);
        }
      }
      afDiag[i0] -= fTmp2;
      afSub[i0] = fTmp0;
      afSub[i1] = 0.0f;
    }
    if (iIter == MAX_ITERATIONS) return false;
  }
  return true;
}

}  // namespace

// afValues serves as the working diagonal, and column i of kVectors belongs to afValues[i]. The
// values come out unsorted, and after false both outputs hold an unfinished state.
bool NiMatrix3::SymmetricEigenSystem(float afValues[3], NiMatrix3& kVectors) const {
  float afSub[3];
  Tridiagonalize(m_pEntry, afValues, afSub, kVectors);
  return QLIterate(afValues, afSub, kVectors);
}

// Here the point is a row vector, while the overload with a translation uses M on the left, so for
// one rotation matrix the two turn opposite ways.
void NiMatrix3::TransformPoints(uint32_t uiCount, const NiPoint3* pkIn, NiPoint3* pkOut) const {
  for (uint32_t i = 0; i < uiCount; ++i) pkOut[i] = pkIn[i] * *this;
}

void NiMatrix3::TransformPoints(const NiPoint3& kTranslate, uint32_t uiCount, const NiPoint3* pkIn,
                                NiPoint3* pkOut) const {
  for (uint32_t i = 0; i < uiCount; ++i) pkOut[i] = *this * pkIn[i] + kTranslate;
}

void NiMatrix3::TransformPointsAndNormals(const NiPoint3& kTranslate, uint32_t uiCount, const NiPoint3* pkPointsIn,
                                          NiPoint3* pkPointsOut, const NiPoint3* pkNormalsIn,
                                          NiPoint3* pkNormalsOut) const {
  // One count serves points and normals, so all four arrays need at least uiCount entries.
  for (uint32_t i = 0; i < uiCount; ++i) {
    pkPointsOut[i] = *this * pkPointsIn[i] + kTranslate;
    pkNormalsOut[i] = pkNormalsIn[i] * *this;
  }
}

// The limit is tight: -3e-9 becomes 0, but the cosine of a quarter turn in single precision, about
// -4.4e-8, stays.
void NiMatrix3::Snap() {
  for (auto& afRow : m_pEntry) {
    for (float& fEntry : afRow) {
      if (fEntry != 0.0f && NiAbs(fEntry) <= 1e-8f) fEntry = 0.0f;
    }
  }
}

char* NiMatrix3::GetDebugString(const char* pcName) const {
  const auto& m = m_pEntry;
  auto d = [](float f) { return static_cast<double>(f); };
  // 128 characters are just enough: nine numbers of up to 12 characters such as -1.17549e-38 make
  // 108, brackets and commas 16, the equals sign with its spaces 3, and the terminator 1. pcName
  // must not be null, because its length is taken.
  return NiMakeDebugText(std::strlen(pcName) + 128, "%s = ((%g,%g,%g),(%g,%g,%g),(%g,%g,%g))", pcName, d(m[0][0]),
                         d(m[0][1]), d(m[0][2]), d(m[1][0]), d(m[1][1]), d(m[1][2]), d(m[2][0]), d(m[2][1]),
                         d(m[2][2]));
}
