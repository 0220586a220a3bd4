#pragma once
// The fire-love messages waiting to be shown in "FRM_EVT_FIRELOVE_MSG": the
// front one is shown; the window's scripts move on to the next one or clear
// the queue. Main thread only.
#include <deque>

#include "client/features/firelove/SFireLoveSMS.h"

namespace XUI {
class CXUI_Wnd;
}

class QdFireLoveSMSMgr {
 public:
  static QdFireLoveSMSMgr& Instance();

  // Queues the message and fills the (active) window from the front one;
  // false without a window.
  bool AddMessage(XUI::CXUI_Wnd* pkWindow, const SFireLoveSMS& kMessage);
  // Drops the shown message and opens the window for the next; false when
  // none is left or the window cannot be made.
  bool ShowRemain();
  // Empties the queue and closes the window.
  void Clear();

 private:
  bool Fill(XUI::CXUI_Wnd& kWindow) const;

  std::deque<SFireLoveSMS> m_kQueue;
};
