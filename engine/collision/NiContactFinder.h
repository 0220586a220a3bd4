#pragma once
// Finds when two shapes moving at constant velocities first touch, by a
// Newton search over time on a separation the subclass measures: negative
// while they overlap, zero when they touch, positive while apart. The
// subclass then places the contact point and normal.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiContactFinder {
 public:
  enum Result : int32_t { CONTACT_UNDETERMINED = 0, CONTACT_NONE = 1, CONTACT_AT_TIME = 2, CONTACT_AT_START = 3 };
  static constexpr float NO_VALUE = 3.4028235e38f;

  NiContactFinder(float fMaxTime, float fStep, float fTolerance, int32_t iMaxIterations);
  virtual ~NiContactFinder() = default;

  void Find(const NiPoint3& kV0, const NiPoint3& kV1) { FindContact(kV0, kV1); }
  virtual void FindContact(const NiPoint3& kV0, const NiPoint3& kV1);

  // The settings every pair test searches with.
  static constexpr float DERIVATIVE_STEP = 0.001f;
  static constexpr float TOLERANCE = 1e-4f;
  static constexpr int32_t ITERATIONS = 32;

  // A pair test's answer from the search: the time always, point and
  // normals (the second the first's negation) on a contact.
  bool ReadContact(float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0,
                   NiPoint3& kNormal1) const;

  Result GetResult() const { return m_eResult; }
  float GetContactTime() const { return m_fTime; }
  const NiPoint3& GetContactPoint() const { return m_kPoint; }
  const NiPoint3& GetContactNormal() const { return m_kNormal; }

 protected:
  virtual float Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) = 0;
  virtual void ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) = 0;
  void Settle(Result eResult, float fTime, const NiPoint3& kV0, const NiPoint3& kV1);
  // The vector divided by its length, zero when that is at most 1e-6.
  static NiPoint3 UnitOrZero(const NiPoint3& kVector);
  // The contact of two round shapes by their closest core points: at a
  // contact time, on the first shape's surface towards the second; at the
  // start, midway, with (0, 0, 1) for coincident points.
  void PlaceBetweenCores(NiPoint3 kP0, NiPoint3 kP1, float fRadius0, const NiPoint3& kV0, const NiPoint3& kV1);

  float m_fMaxTime;
  float m_fStep;
  float m_fInvStep;
  float m_fTolerance;
  int32_t m_iMaxIterations;
  Result m_eResult = CONTACT_UNDETERMINED;
  float m_fTime = NO_VALUE;
  NiPoint3 m_kPoint{NO_VALUE, NO_VALUE, NO_VALUE};
  NiPoint3 m_kNormal{NO_VALUE, NO_VALUE, NO_VALUE};
};
