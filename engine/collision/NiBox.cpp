/*
 * Compares boxes by exact value and fits a box to a point set. The fit takes the mean and the
 * world bounds in one pass. It then either keeps the world axes or uses the eigenvectors of the
 * points' scatter about the mean, measuring the spread along each axis.
 */
#include "engine/collision/NiBox.h"

#include <algorithm>

#include "engine/system/NiMatrix3.h"

bool NiBox::operator==(const NiBox& kB) const {
  if (m_kCenter != kB.m_kCenter) return false;
  for (int i = 0; i < 3; ++i) {
    if (m_akAxis[i] != kB.m_akAxis[i] || m_afExtent[i] != kB.m_afExtent[i]) return false;
  }
  return true;
}

namespace {

float Component(const NiPoint3& kP, int i) { return i == 0 ? kP.x : (i == 1 ? kP.y : kP.z); }

NiMatrix3 ScatterAbout(const NiPoint3& kMean, uint16_t usCount, const NiPoint3* pkPoints) {
  float afSum[3][3] = {};
  for (uint16_t n = 0; n < usCount; ++n) {
    NiPoint3 kD = pkPoints[n] - kMean;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) afSum[i][j] += Component(kD, i) * Component(kD, j);
    }
  }
  NiMatrix3 kScatter;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) kScatter.SetEntry(i, j, afSum[i][j]);
  }
  return kScatter;
}

}  // namespace

void NiBox::CreateFromPoints(uint16_t usCount, const NiPoint3* pkPoints) {
  // Without points the box keeps the values it had.
  if (usCount == 0 || !pkPoints) return;
  NiPoint3 kMean, kMin = pkPoints[0], kMax = pkPoints[0];
  for (uint16_t n = 0; n < usCount; ++n) {
    const NiPoint3& kP = pkPoints[n];
    kMean += kP;
    kMin = NiPoint3(std::min(kMin.x, kP.x), std::min(kMin.y, kP.y), std::min(kMin.z, kP.z));
    kMax = NiPoint3(std::max(kMax.x, kP.x), std::max(kMax.y, kP.y), std::max(kMax.z, kP.z));
  }
  kMean = kMean * (1.0f / usCount);

  // The comparison is exact and looks at world axes only, so points on a tilted plane still go on
  // to the eigenvectors. Points (0,0,0) and (4,2,0) stop here with centre (2,1,0) and extents 2, 1
  // and 0.1.
  if (kMin.x == kMax.x || kMin.y == kMax.y || kMin.z == kMax.z) {
    m_kCenter = (kMin + kMax) * 0.5f;
    for (int i = 0; i < 3; ++i) {
      m_akAxis[i] = NiMatrix3::IDENTITY.GetCol(i);
      float fHalf = 0.5f * (Component(kMax, i) - Component(kMin, i));
      m_afExtent[i] = fHalf > 0.0f ? fHalf : 0.1f;
    }
    return;
  }

  float afValues[3];
  NiMatrix3 kVectors;
  ScatterAbout(kMean, usCount, pkPoints).SymmetricEigenSystem(afValues, kVectors);
  m_kCenter = kMean;
  for (int i = 0; i < 3; ++i) {
    m_akAxis[i] = kVectors.GetCol(i);
    float fLow = m_akAxis[i].Dot(pkPoints[0] - kMean), fHigh = fLow;
    for (uint16_t n = 1; n < usCount; ++n) {
      float fProj = m_akAxis[i].Dot(pkPoints[n] - kMean);
      fLow = std::min(fLow, fProj);
      fHigh = std::max(fHigh, fProj);
    }
    m_afExtent[i] = 0.5f * (fHigh - fLow);
    // The mean need not lie midway between the extremes, so the centre moves there: projections
    // from -1 to 3 give extent 2 and a shift of 1 along the axis.
    m_kCenter += m_akAxis[i] * (0.5f * (fLow + fHigh));
  }
}
