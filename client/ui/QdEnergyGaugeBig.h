#pragma once
// The HP of a boss or an elite monster, shown in a window of the window
// layer ("FRM_MAIN_GAUGEBAR" for a boss, "FRM_BOSS_GAUGEBAR" for an elite)
// with the unit's name, icon and an animated bar. One bar owns the windows
// at a time; an elite keeps them against bosses until it is hidden. The
// window layer draws it; the gauge itself draws and moves nothing.
#include <string>

#include "base/text/GUID.h"
#include "client/ui/QdEnergyGauge.h"

namespace XUI {
class CXUI_Wnd;
}

class QdEnergyGaugeBig : public QdEnergyGauge {
 public:
  static constexpr const wchar_t* BOSS_WINDOW = L"FRM_MAIN_GAUGEBAR";
  static constexpr const wchar_t* ELITE_WINDOW = L"FRM_BOSS_GAUGEBAR";

  explicit QdEnergyGaugeBig(CUnit* pkUnit);
  ~QdEnergyGaugeBig() override;

  bool IsBig() const override { return true; }
  void SetValue(int32_t iMax, int32_t iBefore, int32_t iAfter) override;
  void Update(float, float) override {}
  void Draw(QdRenderer*) override {}
  void UpdatePosition(const NiPoint3&, NiCamera*) override {}
  void Refresh(CUnit* pkUnit) override;

  // -1 keeps the bar's value. False when an elite holds the windows or the
  // window is missing.
  bool ShowBossWindow(int32_t iValue);
  void Hide();

  // Off while the player moves to another map.
  static void SetBossWindowAllowed(bool bAllowed);
  static QdEnergyGaugeBig* Current();

  bool IsElite() const { return m_bElite; }
  const std::wstring& GetName() const { return m_kName; }

 private:
  void FillWindow(XUI::CXUI_Wnd& kWindow, int32_t iValue);

  std::wstring m_kName;
  bool m_bElite = false;
  int32_t m_iClass = 0;
  uint8_t m_ucRefreshCount = 0;
  int32_t m_iIconNo = 0;
  bool m_bUntimed = false;
  Kt::GUID m_kUnit;
};
