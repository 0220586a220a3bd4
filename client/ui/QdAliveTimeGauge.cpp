/*
 * Runs a bar from full to empty between a start and an end time: the constructor sets both from
 * Now(), the first UpdatePosition lets Draw show the bar, and Update turns the time left into its
 * ratio.
 */
#include "client/ui/QdAliveTimeGauge.h"

#include <algorithm>

QdAliveTimeGauge::QdAliveTimeGauge(float fSeconds) : QdAliveTimeGauge(fSeconds, 5, -5.0f, true) {}

QdAliveTimeGauge::QdAliveTimeGauge(float fSeconds, int32_t iKind, float fLift, bool bNeedsVisible)
    : m_fLift(fLift), m_bNeedsVisible(bNeedsVisible) {
  Init(iKind, 0);
  SetTimes(fSeconds);
}

void QdAliveTimeGauge::SetTimes(float fSeconds) {
  m_fStartTime = Now();
  m_fEndTime = m_fStartTime + fSeconds;
}

// The first placement takes the time the gauge waited for it off the end.
void QdAliveTimeGauge::UpdatePosition(const NiPoint3& kPoint, NiCamera* pkCamera) {
  if (!m_bStarted) {
    m_fEndTime -= Now() - m_fStartTime;
    m_bStarted = true;
  }
  NiPoint3 kLifted = kPoint;
  kLifted.y += m_fLift;
  QdEnergyGauge::UpdatePosition(kLifted, pkCamera);
}

void QdAliveTimeGauge::Update(float fTime, float) {
  m_fCurrentTime = fTime;
  const float fSpan = m_fEndTime - m_fStartTime;
  // With a span of 10 seconds and 4 left the ratio is 0.4. The span test avoids dividing by zero.
  SetBarRatio(fSpan > 0.0f ? std::clamp((m_fEndTime - fTime) / fSpan, 0.0f, 1.0f) : 0.0f);
}

void QdAliveTimeGauge::Draw(QdRenderer* pkRenderer) {
  if (!m_bStarted || (m_bNeedsVisible && !IsVisible())) return;
  DrawFrameAndBar(pkRenderer);
}
