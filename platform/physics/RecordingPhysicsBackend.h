#pragma once
// Keeps a log of every call for tests and steps dynamics by a plain Euler
// step under the scene's gravity.
#include <string>
#include <vector>

#include "platform/physics/PhysicsBackend.h"
#include "platform/physics/PhysicsCall.h"

class RecordingPhysicsBackend : public PhysicsBackend {
 public:
  void Receive(const PhysicsCall& call) override { m_calls.push_back(call); }
  void Step(NxScene& scene, NxReal step) override;

  const std::vector<PhysicsCall>& Calls() const { return m_calls; }
  // Names of the calls in order, for compact checks.
  std::vector<std::string> Names() const;
  size_t Count(const std::string& name) const;
  void Clear() { m_calls.clear(); }

 private:
  std::vector<PhysicsCall> m_calls;
};
