#pragma once
// An X server of the test's own (Xvfb), started on a free display and
// stopped again; DISPLAY names it while it runs. Tests that need a display
// start one, so they run the same on every machine and are never skipped.
#include <string>

namespace vtest {

class XvfbServer {
 public:
  // Throws std::runtime_error when the server does not come up.
  XvfbServer(int iWidth = 1280, int iHeight = 1024);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // ":N".
  const std::string& Display() const { return m_kDisplay; }

 private:
  int m_iPid = -1;
  std::string m_kDisplay;
  std::string m_kPreviousDisplay;
  bool m_bHadDisplay = false;
};

}  // namespace vtest
