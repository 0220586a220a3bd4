#include "base/text/ServiceRegion.h"

#include <atomic>

namespace Kt {
namespace {

// Read by conversions on every thread, set once at start-up.
std::atomic<int> serviceRegion{0};

}  // namespace

void SetTextServiceRegion(int region) { serviceRegion.store(region, std::memory_order_relaxed); }

int TextServiceRegion() { return serviceRegion.load(std::memory_order_relaxed); }

}  // namespace Kt
