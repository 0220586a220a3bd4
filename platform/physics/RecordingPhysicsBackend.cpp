#include "platform/physics/RecordingPhysicsBackend.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxScene.h"

void RecordingPhysicsBackend::Receive(const PhysicsCallSite& call) {
  if (m_calls.size() >= 2 * KEPT_CALLS) {
    std::move(m_calls.begin(), m_calls.begin() + KEPT_CALLS, std::back_inserter(m_spare));
    m_calls.erase(m_calls.begin(), m_calls.begin() + KEPT_CALLS);
  }
  if (m_spare.empty()) {
    m_calls.push_back(PhysicsCall{call.name, call.object, std::vector<float>(call.values)});
    return;
  }
  m_calls.push_back(std::move(m_spare.back()));
  m_spare.pop_back();
  PhysicsCall& kept = m_calls.back();
  kept.name.assign(call.name);
  kept.object = call.object;
  kept.values.assign(call.values);
}

void RecordingPhysicsBackend::Step(NxScene& scene, NxReal step) {
  NxVec3 gravity = scene.getGravity();
  for (NxActor* actor : scene.Actors()) {
    if (!actor->isDynamic() || actor->readBodyFlag(NX_BF_KINEMATIC) || actor->isSleeping()) continue;
    NxVec3 velocity = actor->getLinearVelocity();
    if (!actor->readBodyFlag(NX_BF_DISABLE_GRAVITY)) velocity += gravity * step;
    actor->StepTo(actor->getGlobalPosition() + velocity * step, velocity);
  }
}

std::vector<std::string> RecordingPhysicsBackend::Names() const {
  std::vector<std::string> names;
  for (const PhysicsCall& call : m_calls) names.push_back(call.name);
  return names;
}

size_t RecordingPhysicsBackend::Count(const std::string& name) const {
  return std::count_if(m_calls.begin(), m_calls.end(), [&](const PhysicsCall& c) { return c.name == name; });
}
