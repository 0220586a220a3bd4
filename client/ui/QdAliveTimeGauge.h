#pragma once
// The bar of a unit that lives for a limited time: it empties from the
// moment it is made until the time is up. Values do not move it; it shows
// once it has been placed over its unit.
#include "client/ui/QdEnergyGauge.h"

class QdAliveTimeGauge : public QdEnergyGauge {
 public:
  explicit QdAliveTimeGauge(float fSeconds);

  void SetValue(int32_t /*iMax*/, int32_t /*iBefore*/, int32_t /*iAfter*/) override {}
  // The unit's point moved along its second axis by the kind's lift.
  void UpdatePosition(const NiPoint3& kPoint, NiCamera* pkCamera) override;
  // The part of the time left; none once it is up, and none for no time.
  void Update(float fTime, float fFrameTime) override;
  void Draw(QdRenderer* pkRenderer) override;

  void SetTimes(float fSeconds);
  bool IsStarted() const { return m_bStarted; }
  float GetStartTime() const { return m_fStartTime; }
  float GetEndTime() const { return m_fEndTime; }

 protected:
  QdAliveTimeGauge(float fSeconds, int32_t iKind, float fLift, bool bNeedsVisible);

 private:
  bool m_bStarted = false;
  float m_fStartTime = 0.0f;
  float m_fEndTime = 0.0f;
  float m_fCurrentTime = 0.0f;
  float m_fLift;
  bool m_bNeedsVisible;
};
