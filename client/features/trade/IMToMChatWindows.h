#pragma once
// What the person-to-person chat asks of its windows, the full dialog and
// the small flashing button of a partner; the chat windows' glue fills it.
#include <string>

#include "base/text/GUID.h"

struct tagMToMChatLine;

class IMToMChatWindows {
 public:
  virtual ~IMToMChatWindows() = default;

  // The line into the list of the window of the id; false when that
  // window is not active.
  virtual bool AddLine(const std::wstring& kWindowId, const tagMToMChatLine& kLine) = 0;
  virtual void ClearLines(const std::wstring& kWindowId) = 0;
  // The partner's small button, made or fetched; false when there is none.
  virtual bool OpenMini(const Kt::GUID& kPartner, uint8_t byKind) = 0;
  // The partner's small button becomes the full dialog.
  virtual void SwitchToDialog(const Kt::GUID& kPartner) = 0;
};
