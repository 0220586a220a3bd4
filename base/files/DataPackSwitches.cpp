#include "base/files/DataPackSwitches.h"

namespace Kt {

std::atomic<bool> g_bDataPackSHA256{false};
std::atomic<bool> g_bDataPackNewHeader{false};
std::atomic<bool> g_bDataPackRunning{false};

}  // namespace Kt
