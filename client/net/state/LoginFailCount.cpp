/*
 * One function-local static holds the count; adding returns the value after the increment.
 */
#include "client/net/state/LoginFailCount.h"

namespace {

uint32_t& LoginFailCounter() {
  static uint32_t count = 0;
  return count;
}

}  // namespace

void ResetLoginFailCount() { LoginFailCounter() = 0; }

uint32_t AddLoginFailCount() { return ++LoginFailCounter(); }
