/*
 * Puts a unit's HP into one of two shared windows and decides which bar may use them. Each new
 * value goes through the base gauge and then ShowBossWindow, which claims the static current-bar
 * pointer, opens the window and fills it. That pointer is the shared state: only the bar it names
 * closes the windows, and Hide, which the destructor also runs, clears it.
 */
#include "client/ui/QdEnergyGaugeBig.h"

#include "base/text/WstringFormat.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"
#include "base/text/TextConvert.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr int32_t kBarTextNo = 100;
// The bar's caption is cut to this many characters, a long name with it.
constexpr size_t kBarTextChars = 260;
constexpr int32_t kEliteEventParam = 4000;

QdEnergyGaugeBig*& CurrentBar() {
  static QdEnergyGaugeBig* s_pkCurrent = nullptr;
  return s_pkCurrent;
}

bool& BossWindowAllowed() {
  static bool s_bAllowed = true;
  return s_bAllowed;
}

XUI::CXUI_Manager& GaugeWindows() { return XUI::CXUI_Manager::Instance(); }

void CloseBossWindows() {
  GaugeWindows().Close(QdEnergyGaugeBig::BOSS_WINDOW);
  GaugeWindows().Close(QdEnergyGaugeBig::ELITE_WINDOW);
}

}  // namespace

QdEnergyGaugeBig::QdEnergyGaugeBig(CUnit* pkUnit) {
  // The kind must be set before Refresh, which gives a unit of kind 8 the boss window even where
  // ability 4007 is 4.
  m_iKind = pkUnit && pkUnit->GetAbil(6010) == 8 ? 8 : 2;
  Hide();
  Refresh(pkUnit);
}

// Hide clears the static pointer if it names this bar, so the pointer does not outlive the object.
QdEnergyGaugeBig::~QdEnergyGaugeBig() { Hide(); }

QdEnergyGaugeBig* QdEnergyGaugeBig::Current() { return CurrentBar(); }

void QdEnergyGaugeBig::SetBossWindowAllowed(bool bAllowed) {
  if (BossWindowAllowed() == bAllowed) return;
  BossWindowAllowed() = bAllowed;
  // The -1 leaves the value alone; the call only reopens or closes the windows by the new switch.
  if (CurrentBar()) CurrentBar()->ShowBossWindow(-1);
}

void QdEnergyGaugeBig::Refresh(CUnit* pkUnit) {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (!pkWorld || !pkUnit) return;
  if (m_ucRefreshCount < 2) {
    const int32_t iAttr = pkWorld->GetAttr();
    if (pkUnit->GetAbil(4007) == 3 && iAttr != 0x8001 && iAttr != 0x48001 &&
        OverlayServices().CanShowBossWarning(pkUnit->GetID()))
      CallScript("ActivateUI", "FRM_WARNING");
    if (pkUnit->GetAbil(4007) == 4) m_bElite = m_iKind != 8;
  }
  m_kName = pkUnit->GetName();
  m_kUnit = pkUnit->GetID();
  m_iClass = pkUnit->GetAbil(2);
  m_iIconNo = pkUnit->GetAbil(50001);
  // Known before the value shows the window, so its first showing already
  // carries the right event parameter.
  if (pkUnit->GetAbil(4010) != 0) m_bUntimed = true;
  // The same HP goes in as before and after, so a refresh reports no loss.
  SetValue(pkUnit->GetAbil(7003), pkUnit->GetAbil(101), pkUnit->GetAbil(101));
  ++m_ucRefreshCount;
  CallScript("SetElitePattenState", lwGUID(m_kUnit), pkUnit->GetAbil(6330), pkUnit->GetAbil(3381));
}

void QdEnergyGaugeBig::SetValue(int32_t iMax, int32_t iBefore, int32_t iAfter) {
  // The base runs first because FillWindow reads its maximum and ratio.
  QdEnergyGauge::SetValue(iMax, iBefore, iAfter);
  ShowBossWindow(iAfter);
}

bool QdEnergyGaugeBig::ShowBossWindow(int32_t iValue) {
  QdEnergyGaugeBig*& pkCurrent = CurrentBar();
  // An elite takes the windows from whichever bar has them, a boss only from another boss.
  if (pkCurrent && pkCurrent != this && pkCurrent->m_bElite && !m_bElite) return false;
  pkCurrent = this;
  const wchar_t* pcId = m_bElite ? ELITE_WINDOW : BOSS_WINDOW;
  if (m_bElite) GaugeWindows().Close(BOSS_WINDOW);
  XUI::CXUI_Wnd* pkWindow = GaugeWindows().Call(pcId, false, std::wstring());
  if (!pkWindow) {
    NiLogger(8, "Can't find ID='%s'", MB(pcId).c_str());
    Hide();
    return false;
  }
  if (!m_bElite) pkWindow->VSetText(m_kName);
  FillWindow(*pkWindow, iValue);
  // A value other than -1 counts as showing; the 1.0 is not used as a start time here.
  m_fShownSince = 1.0f;
  if (BossWindowAllowed()) {
    CallScript("UICallBossAttrUI", true, pkWindow, m_iClass);
  } else {
    // The bar stays current although its windows close, so SetBossWindowAllowed(true) can bring
    // them back through it.
    CloseBossWindows();
  }
  return true;
}

void QdEnergyGaugeBig::FillWindow(XUI::CXUI_Wnd& kWindow, int32_t iValue) {
  kWindow.SetEventParam(m_bElite && !m_bUntimed ? kEliteEventParam : 0);
  if (m_iClass > 0) {
    if (XUI::CXUI_Wnd* pkIcon = kWindow.GetControl(L"ICN_BOSS")) pkIcon->SetCustomData(&m_iIconNo, sizeof m_iIconNo);
  }
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(kWindow.GetControl(L"BAR_HP"));
  if (!pkBar) return;
  pkBar->SetMax(m_iMaximum);
  if (iValue >= 0) pkBar->SetNow(iValue);
  // The text is formatted after the bar is set, as it reads Now and Max back from it; a ratio of
  // 0.25 is passed as 25.0.
  std::wstring kText;
  WstringFormat(kText, kBarTextChars, TTW(kBarTextNo).c_str(), m_kName.c_str(),
                static_cast<double>(m_fCurrentRatio) * 100.0, pkBar->Now(), pkBar->Max());
  pkBar->VSetText(kText);
}

void QdEnergyGaugeBig::Hide() {
  m_fShownSince = -1.0f;
  // A bar that has lost the windows must not close those of its successor.
  if (CurrentBar() != this) return;
  CurrentBar() = nullptr;
  CloseBossWindows();
}
