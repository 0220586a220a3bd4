#pragma once
#include <string>

// Receives the messenger debug log's lines, as a list box would.
class ZRDebugLogWindow {
 public:
  virtual ~ZRDebugLogWindow() = default;
  // The new line's index, or -1 when refused.
  virtual int AddLine(const std::wstring& line) = 0;
  virtual void SelectLine(int index) = 0;
};
