#pragma once
// A backend that plays nothing and keeps a log of every call.
#include <string>
#include <vector>

#include "platform/sound/SoundBackend.h"

class RecordingSoundBackend : public SoundBackend {
 public:
  void OnCall(const SoundCall& call) override { m_kCalls.push_back(call); }
  std::string Describe() const override { return "a recording of the calls"; }
  const std::vector<SoundCall>& GetCalls() const { return m_kCalls; }
  // The last call of that name, or null.
  const SoundCall* FindLast(const std::string& name) const;
  void Clear() { m_kCalls.clear(); }

 private:
  std::vector<SoundCall> m_kCalls;
};
