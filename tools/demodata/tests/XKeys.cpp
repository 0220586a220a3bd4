#include "tools/demodata/tests/XKeys.h"

#include <chrono>
#include <filesystem>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/RoadRun.h"

namespace demodata {

namespace fs = std::filesystem;

void TapKey(Display* x, KeySym key) {
  const KeyCode code = XKeysymToKeycode(x, key);
  XTestFakeKeyEvent(x, code, True, CurrentTime);
  XSync(x, False);
  XTestFakeKeyEvent(x, code, False, CurrentTime);
  XSync(x, False);
}

bool TakeScreenShot(Display* x, vtest::ChildProcess& client, std::string& output, const std::string& folder,
                    size_t count) {
  TapKey(x, XK_Print);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kProcessWaitMs);
  uintmax_t size = 0;
  while (true) {
    if (std::chrono::steady_clock::now() >= end) return false;
    ReadFor(client, output, 500);
    const std::vector<std::string> shots = ScreenShots(folder);
    if (shots.size() < count) continue;
    std::error_code failure;
    const uintmax_t now = fs::file_size(shots.back(), failure);
    if (!failure && now != 0 && now == size) break;
    size = now;
  }
  ReadFor(client, output, 1000);
  return true;
}

}  // namespace demodata
