#pragma once
// The rarity amplify window's controls the native side sets, and the
// result its effect view shows. Each does nothing while the window, a
// control or the view is missing.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace RarityAmplifyWnd {

XUI::CXUI_Wnd* Window();
void ResetWnd();
void EnableTry(bool bEnable);
// The stones and the material held against their needs.
void RefreshExplainText();
// Success shows the success scene, the failures that carry the item the
// failure scene, other codes none.
void SetResultEffect(int32_t iCode);

}  // namespace RarityAmplifyWnd
