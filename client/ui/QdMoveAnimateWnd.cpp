/*
 * Moves a window along a path as a function of elapsed time, not of the number of ticks. Layout
 * attributes or the setters describe the path, StartMove sets the clock, and VTick calls StepMove
 * while the window is visible. StepMove takes the time spent pausing off the elapsed time, bends
 * the resulting ratio by the speed bias and asks PathPoint for the place. Progress holds that bent
 * ratio, and it is also what decides when the pause begins.
 */
#include "client/ui/QdMoveAnimateWnd.h"

#include <cmath>
#include <utility>

#include "client/script/RuntimeGlobals.h"
#include "platform/crt/Integer.h"

namespace {

// The exponent of the bias curve: -1 / ln 2.
constexpr float kBiasExponent = -1.4427f;

}  // namespace

float QdMoveAnimateWnd::Now() { return RuntimeGlobals::GetAccumTime(); }

// Values are read as whole numbers, and text that is no number counts as 0. Times come in
// milliseconds and are kept in seconds, so 1500 becomes 1.5; a pause percentage of 50 becomes 0.5.
// The speed value is taken modulo 100, so 100 gives 0, which means no bias. Names not listed go to
// the base class.
void QdMoveAnimateWnd::VRegistAttr(const std::wstring& kName, const std::wstring& kValue) {
  const int32_t iValue = crt::_wtoi(kValue.c_str());
  const float fValue = static_cast<float>(iValue);
  if (kName == L"MOVE_TYPE") m_iMoveType = iValue;
  else if (kName == L"START_X") m_kStart.x = fValue;
  else if (kName == L"START_Y") m_kStart.y = fValue;
  else if (kName == L"END_X") m_kEnd.x = fValue;
  else if (kName == L"END_Y") m_kEnd.y = fValue;
  else if (kName == L"MDF_PT1_X") m_kControl1.x = fValue;
  else if (kName == L"MDF_PT1_Y") m_kControl1.y = fValue;
  else if (kName == L"MDF_PT2_X") m_kControl2.x = fValue;
  else if (kName == L"MDF_PT2_Y") m_kControl2.y = fValue;
  else if (kName == L"MOVE_TIME") m_fMoveTime = fValue / 1000.0f;
  else if (kName == L"MDF_SPEED_VAL") m_fSpeedBias = static_cast<float>(iValue % 100) * 0.01f;
  else if (kName == L"USE_PAUSE") m_bUsePause = iValue == 1;
  else if (kName == L"PAUSE_TIME") m_fPauseTime = fValue / 1000.0f;
  else if (kName == L"PAUSE_MOVE_PERCENT") m_fPausePoint = fValue / 100.0f;
  else CXUI_Wnd::VRegistAttr(kName, kValue);
}

bool QdMoveAnimateWnd::VDisplay() {
  if (!VIsVisible()) return false;
  return CXUI_Wnd::VDisplay();
}

bool QdMoveAnimateWnd::VTick(uint32_t now) {
  // The step comes before the base tick, so the base already works with the new location. A hidden
  // window is not stepped, but its clock runs on, and it jumps ahead when shown again.
  if (VIsVisible()) StepMove();
  return CXUI_Wnd::VTick(now);
}

XUI::CXUI_Wnd* QdMoveAnimateWnd::VClone() {
  QdMoveAnimateWnd* pkCopy = new QdMoveAnimateWnd;
  pkCopy->CopyFrom(*this);
  pkCopy->m_iMoveType = m_iMoveType;
  pkCopy->m_kStart = m_kStart;
  pkCopy->m_kEnd = m_kEnd;
  pkCopy->m_kControl1 = m_kControl1;
  pkCopy->m_kControl2 = m_kControl2;
  pkCopy->m_fMoveTime = m_fMoveTime;
  pkCopy->m_fSpeedBias = m_fSpeedBias;
  pkCopy->m_bUsePause = m_bUsePause;
  pkCopy->m_fPauseTime = m_fPauseTime;
  pkCopy->m_fPausePoint = m_fPausePoint;
  pkCopy->m_bPausing = m_bPausing;
  pkCopy->m_fPaused = m_fPaused;
  // The copy takes over the path and the timing but not the run: progress and start time are 0
  // until StartMove sets its clock.
  pkCopy->m_fProgress = 0.0f;
  pkCopy->m_fStartTime = 0.0f;
  pkCopy->m_fPauseStart = 0.0f;
  return pkCopy;
}

// All three at zero is the state StepPause reads as "not paused yet in this move", so each start
// must pass through here.
void QdMoveAnimateWnd::ClearPause() {
  m_fPauseStart = 0.0f;
  m_fPaused = 0.0f;
  m_bPausing = false;
}

void QdMoveAnimateWnd::StartMove(const POINT3& kStart, const POINT3& kEnd, float fSeconds) {
  m_kStart = kStart;
  m_kEnd = kEnd;
  m_fMoveTime = fSeconds;
  VSetLocation(static_cast<int32_t>(kStart.x), static_cast<int32_t>(kStart.y), true);
  m_fStartTime = Now();
  ClearPause();
  m_fProgress = 0.0f;
}

void QdMoveAnimateWnd::FinishMove() {
  VSetLocation(static_cast<int32_t>(m_kEnd.x), static_cast<int32_t>(m_kEnd.y), true);
  m_fProgress = 1.0f;
  ClearPause();
}

// Comparing with exactly 1 works because FinishMove assigns that value. With the default members,
// progress 1 and move time 0, a window that was never started counts as finished and stays where
// it is.
bool QdMoveAnimateWnd::IsMoveFinished() const {
  return m_fProgress == 1.0f && m_fMoveTime <= Now() - m_fPaused - m_fStartTime;
}

// Exchanges the end points only; the control points, the clock and the current location stay as
// they are.
void QdMoveAnimateWnd::SwapMovePoint() { std::swap(m_kStart, m_kEnd); }

// The pause starts once progress reaches its point and happens once a move.
void QdMoveAnimateWnd::StepPause(float fNow) {
  // The progress tested is that of the previous step, so the window halts at the first step on or
  // past the pause point, not exactly on it.
  if (!m_bUsePause || m_fProgress < m_fPausePoint) return;
  if (m_fPauseStart == 0.0f && m_fPaused == 0.0f && !m_bPausing) {
    m_fPauseStart = fNow;
    m_bPausing = true;
  } else if (m_bPausing) {
    // The value stays after the pause, which keeps a second one from starting and lets StepMove
    // subtract it. With a pause of 0.5 begun at 2.0, a step at 2.6 stores 0.6 and ends it, and the
    // move goes on from where it halted.
    m_fPaused = fNow - m_fPauseStart;
    if (m_fPaused > m_fPauseTime) m_bPausing = false;
  }
}

bool QdMoveAnimateWnd::StepMove() {
  if (IsMoveFinished()) return false;
  const float fNow = Now();
  StepPause(fNow);
  if (m_bPausing) return true;
  const float t = fNow - m_fPaused - m_fStartTime;
  // Tested before the division: a move time of 0 ends here once t is 0 or more, instead of
  // dividing by zero.
  if (t >= m_fMoveTime) {
    FinishMove();
    return true;
  }
  // The exponent below amounts to -log2(bias), so at half the time the window has covered the
  // bias's share of the path. A bias of 0.5 gives exponent 1, an even speed; 0.25 gives 2, so r =
  // 0.5 becomes 0.25, a slow start.
  float r = t / m_fMoveTime;
  // A bias below 0 (a negative layout value) would make the curve NaN.
  if (m_fSpeedBias > 0.0f) r = std::pow(r, std::log(m_fSpeedBias) * kBiasExponent);
  POINT3 kPoint = PathPoint(r);
  // On the curves the path point is the window's centre, so half the size is taken off to get the
  // corner that VSetLocation wants.
  if (m_iMoveType == QUADRATIC || m_iMoveType == CUBIC) {
    const POINT2& kSize = VGetSize();
    kPoint.x -= static_cast<float>(kSize.x) / 2.0f;
    kPoint.y -= static_cast<float>(kSize.y) / 2.0f;
  }
  VSetLocation(static_cast<int32_t>(kPoint.x), static_cast<int32_t>(kPoint.y), true);
  m_fProgress = r;
  return true;
}

POINT3 QdMoveAnimateWnd::PathPoint(float r) const {
  const float s = 1.0f - r;
  POINT3 kPoint;
  float* pfOut[3] = {&kPoint.x, &kPoint.y, &kPoint.z};
  const float afStart[3] = {m_kStart.x, m_kStart.y, m_kStart.z};
  const float afEnd[3] = {m_kEnd.x, m_kEnd.y, m_kEnd.z};
  const float afC1[3] = {m_kControl1.x, m_kControl1.y, m_kControl1.z};
  const float afC2[3] = {m_kControl2.x, m_kControl2.y, m_kControl2.z};
  for (int i = 0; i < 3; ++i) {
    if (m_iMoveType == QUADRATIC) {
      *pfOut[i] = s * s * afStart[i] + 2.0f * r * s * afC1[i] + r * r * afEnd[i];
    } else if (m_iMoveType == CUBIC) {
      *pfOut[i] = s * s * s * afStart[i] + 3.0f * r * s * s * afC1[i] + 3.0f * r * r * s * afC2[i] +
                  r * r * r * afEnd[i];
    } else {
      *pfOut[i] = afStart[i] + (afEnd[i] - afStart[i]) * r;
    }
  }
  return kPoint;
}
