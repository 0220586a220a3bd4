/*
 * Runs a timed model effect by polling: the window's owner state says whether and which effect is
 * wanted, and the shared start time says whether it has begun. Repeated calls to OnEffectView
 * therefore start it, wait and end it.
 */
#include "client/uiscript/UICraftEffectView.h"

#include <string>

#include "client/script/LuaClass.h"
#include "client/ui/QdUISound.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"
#include "client/uiscript/lwUIWnd.h"

namespace UICraftEffectView {

namespace {

constexpr int32_t kCraftState = 2;
constexpr float kCraftSeconds = 0.53f;
constexpr float kTrialSeconds = 0.667f;

// In app seconds; 0 means that no effect is running.
float g_fStartTime = 0.0f;

float Now() {
  float fSeconds = 0.0f;
  UIScriptServices().AppTime(fSeconds);
  return fSeconds;
}

void Start(UIModelView& kView, const wchar_t* pcSound) {
  g_fStartTime = Now();
  kView.SetModelVisible("CraftSpin", true);
  kView.StartNIFAnimation("CraftFlash");
  kView.SetEnableUpdate(true);
  QdUISound::Instance().VPlayByID(pcSound);
}

void EndAfter(UIModelView& kView, lwUIWnd& kWindow, float fSeconds, const char* pcHidden) {
  // Started at 10.0, a craft effect is left alone at 10.4 and ended at 10.6.
  if (Now() - g_fStartTime < fSeconds) return;
  kView.SetModelVisible(pcHidden, false);
  kView.SetEnableUpdate(false);
  // The state must go back to 0 along with the start time, or the next call would start the effect
  // again.
  kWindow.SetOwnerState(0);
  g_fStartTime = 0.0f;
}

}  // namespace

void Register(lua_State* L) { lua_tinker::def(L, "OnEffectView", &OnEffectView); }

void OnEffectView(lwUIWnd kWindow, const char* pcView) {
  if (kWindow.IsNil() || pcView == nullptr) return;
  UIModelView* pkView = UIScriptServices().FindUIModel(pcView);
  if (pkView == nullptr) return;
  const int32_t iState = kWindow.GetOwnerState();
  if (iState == 0) return;
  const bool bCraft = iState == kCraftState;
  if (g_fStartTime == 0.0f) {
    Start(*pkView, bCraft ? L"Item-try" : L"Item-Success");
  } else if (bCraft) {
    EndAfter(*pkView, kWindow, kCraftSeconds, "CraftFlash");
  } else {
    EndAfter(*pkView, kWindow, kTrialSeconds, "CraftSpin");
  }
}

// Models and owner states stay as they are, so a window whose state is still non-zero starts its
// effect afresh.
void Reset() { g_fStartTime = 0.0f; }

}  // namespace UICraftEffectView
