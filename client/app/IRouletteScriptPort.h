#pragma once
// The item roulette window's calls the window scripts make; installed by
// the game windows, which own the window class.
namespace XUI {
class CXUI_Wnd;
}

class IRouletteScriptPort {
 public:
  virtual ~IRouletteScriptPort() = default;

  // False when the window is no roulette; started tells whether its owner
  // has started it.
  virtual bool IsRoulette(XUI::CXUI_Wnd* window, bool& started) = 0;
  virtual void ClearRoulette(XUI::CXUI_Wnd* window) = 0;
  virtual void SetRouletteSpinTime(XUI::CXUI_Wnd* window, float seconds) = 0;
};
