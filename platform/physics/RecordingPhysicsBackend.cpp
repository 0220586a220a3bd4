/*
 * Logs the calls it receives in a bounded vector and moves a scene's bodies by a simple
 * integration step; Names and Count see only what is still in the log.
 */
#include "platform/physics/RecordingPhysicsBackend.h"

#include <algorithm>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxScene.h"

// At 8192 entries the oldest 4096 go in one move, which spreads the cost of shifting over many
// calls.
void RecordingPhysicsBackend::Receive(const PhysicsCall& call) {
  // The vector keeps its memory, so after the first few frames no call
  // allocates.
  if (m_calls.size() >= 2 * KEPT_CALLS) m_calls.erase(m_calls.begin(), m_calls.begin() + KEPT_CALLS);
  m_calls.push_back(call);
}

void RecordingPhysicsBackend::Step(NxScene& scene, NxReal step) {
  NxVec3 gravity = scene.getGravity();
  for (NxActor* actor : scene.Actors()) {
    if (!actor->isDynamic() || actor->readBodyFlag(NX_BF_KINEMATIC) || actor->isSleeping()) continue;
    NxVec3 velocity = actor->getLinearVelocity();
    // Velocity changes before position: from rest, gravity -10 and a step of 0.5 give velocity -5
    // and a move of -2.5.
    if (!actor->readBodyFlag(NX_BF_DISABLE_GRAVITY)) velocity += gravity * step;
    actor->StepTo(actor->getGlobalPosition() + velocity * step, velocity);
  }
}

std::vector<std::string> RecordingPhysicsBackend::Names() const {
  std::vector<std::string> names;
  for (const PhysicsCall& call : m_calls) names.emplace_back(call.name);
  return names;
}

size_t RecordingPhysicsBackend::Count(std::string_view name) const {
  return std::count_if(m_calls.begin(), m_calls.end(), [&](const PhysicsCall& c) { return c.name == name; });
}
