#pragma once
// The event quest's status tooltip: once complete one green line saying
// so, else a line per asked item with a name, the collected count against
// the asked one, the name white below the asked count and green once it
// is reached. Shown beside the hovered window.
#include <string>

namespace XUI {
class CXUI_Wnd;
}

class QdEventQuestToolTip {
 public:
  static std::wstring BuildEventQuestToolTip();
  static void Show(XUI::CXUI_Wnd* pkWnd);

 private:
  static std::wstring ItemLine(const std::wstring& kName, int32_t iCollected, int32_t iRequired);
};
