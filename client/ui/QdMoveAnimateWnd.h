#pragma once
// A window that glides from a start point to an end point over a set time:
// along a line, a quadratic or a cubic curve, optionally biased in speed,
// optionally pausing once part of the way. Layout element
// "FORM_MOVE_ANIMATE_WND"; time is the application's accumulated time.
#include <cstdint>
#include <string>

#include "base/util/POINT3.h"
#include "xui/base/CXUI_Wnd.h"

class QdMoveAnimateWnd : public XUI::CXUI_Wnd {
 public:
  enum MoveType : int32_t { LINE = 0, QUADRATIC = 1, CUBIC = 2 };

  XUI::CXUI_Wnd* VCreate() override { return new QdMoveAnimateWnd; }
  void VRegistAttr(const std::wstring& kName, const std::wstring& kValue) override;
  bool VDisplay() override;
  bool VTick(uint32_t now) override;
  XUI::CXUI_Wnd* VClone() override;

  // Puts the window at the start and moves it from now on.
  void StartMove(const POINT3& kStart, const POINT3& kEnd, float fSeconds);
  // Puts the window on the end point and ends the move.
  void FinishMove();
  bool IsMoveFinished() const;
  bool IsMoveComplete() const { return IsMoveFinished(); }
  // One step; true when the window moved or is pausing.
  bool StepMove();
  void SwapMovePoint();
  bool IsPausing() const { return m_bPausing; }

  const POINT3& GetStartPoint() const { return m_kStart; }
  void SetStartPoint(const POINT3& kPoint) { m_kStart = kPoint; }
  const POINT3& GetEndPoint() const { return m_kEnd; }
  void SetEndPoint(const POINT3& kPoint) { m_kEnd = kPoint; }
  const POINT3& GetModifyPoint1() const { return m_kControl1; }
  void SetModifyPoint1(const POINT3& kPoint) { m_kControl1 = kPoint; }
  const POINT3& GetModifyPoint2() const { return m_kControl2; }
  void SetModifyPoint2(const POINT3& kPoint) { m_kControl2 = kPoint; }
  float GetMoveTime() const { return m_fMoveTime; }
  void SetMoveTime(float fSeconds) { m_fMoveTime = fSeconds; }
  float GetPauseTime() const { return m_fPauseTime; }
  void SetPauseTime(float fSeconds) { m_fPauseTime = fSeconds; }
  float GetProgress() const { return m_fProgress; }

 private:
  static float Now();
  void ClearPause();
  void StepPause(float fNow);
  POINT3 PathPoint(float r) const;

  int32_t m_iMoveType = LINE;
  POINT3 m_kStart;
  POINT3 m_kEnd;
  POINT3 m_kControl1;
  POINT3 m_kControl2;
  float m_fMoveTime = 0.0f;
  float m_fSpeedBias = 0.0f;
  float m_fProgress = 1.0f;
  float m_fStartTime = 0.0f;
  bool m_bUsePause = false;
  float m_fPauseTime = 0.0f;
  float m_fPausePoint = 0.0f;
  float m_fPauseStart = 0.0f;
  float m_fPaused = 0.0f;
  bool m_bPausing = false;
};
