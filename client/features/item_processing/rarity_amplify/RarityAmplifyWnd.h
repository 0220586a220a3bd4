#pragma once
// The rarity amplify window's controls the native side sets, and its
// effect view: the spin and the result models. Each does nothing while
// the window, a control or the view is missing.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace RarityAmplifyWnd {

constexpr const char* kEffectView = "ef_UImix_01";

XUI::CXUI_Wnd* Window();
void ResetWnd();
void EnableTry(bool bEnable);
// The stones and the material held against their needs.
void RefreshExplainText();
// The view made once with its three models.
void InitEffectModel();
void SetSpinEffect(bool bShow);
void SetResultEffect(int32_t iCode);

}  // namespace RarityAmplifyWnd
