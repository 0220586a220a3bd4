#include "messenger/session/CZRAuthState.h"

#include <atomic>

namespace {

std::atomic<bool>& ReadyFlag() {
  static std::atomic<bool> ready{false};
  return ready;
}

}  // namespace

bool CZRAuthState::IsReady() { return ReadyFlag().load(); }

void CZRAuthState::SetReady(bool ready) { ReadyFlag().store(ready); }
