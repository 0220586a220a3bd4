#pragma once
// Keeps a log of the calls for tests and steps dynamics by a plain Euler
// step under the scene's gravity. The log keeps the newest calls only: the
// program's queries, every frame for as long as it runs, would otherwise
// fill its memory.
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/PhysicsBackend.h"
#include "platform/physics/PhysicsCall.h"

class RecordingPhysicsBackend : public PhysicsBackend {
 public:
  // Calls kept at least, and twice as many at most: the oldest go first.
  // A few frames' worth: a longer log leaves each call's copy out of the
  // cache, and the query after it waits for that store.
  static constexpr size_t KEPT_CALLS = size_t(1) << 12;

  // Keeps a copy of the call.
  void Receive(const PhysicsCall& call) override;
  void Step(NxScene& scene, NxReal step) override;

  const std::vector<PhysicsCall>& Calls() const { return m_calls; }
  // Names of the calls in order, for compact checks.
  std::vector<std::string> Names() const;
  size_t Count(std::string_view name) const;
  void Clear() { m_calls.clear(); }

 private:
  std::vector<PhysicsCall> m_calls;
};
