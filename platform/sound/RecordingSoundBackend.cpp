/*
 * Searches the log from its newest call backwards; the pointer lasts until the log changes.
 */
#include "platform/sound/RecordingSoundBackend.h"

const SoundCall* RecordingSoundBackend::FindLast(const std::string& name) const {
  for (auto call = m_kCalls.rbegin(); call != m_kCalls.rend(); ++call) {
    if (call->name == name) return &*call;
  }
  return nullptr;
}
