/*
 * Creates character controllers, each with a kinematic capsule actor made by the scene. The
 * manager owns the controllers and the scene releases the actors, so a release hands back the
 * actor before the controller is destroyed. The destructor purges what is left, which needs the
 * scenes of those controllers to be still alive.
 */
#include "platform/physics/NxControllerManager.h"

#include <algorithm>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"

NxControllerManager::~NxControllerManager() { purgeControllers(); }

NxControllerManager& NxControllerManager::Shared() {
  // Made on the first call and destroyed at program exit.
  static NxControllerManager kManager;
  return kManager;
}

NxController* NxControllerManager::createController(NxScene* scene, const NxCapsuleControllerDesc& desc) {
  if (!scene) return nullptr;
  // The controller's own kinematic capsule, standing along z.
  NxCapsuleShapeDesc capsule;
  capsule.radius = desc.radius;
  capsule.height = desc.height;
  capsule.localPose.M = NxUprightCapsuleRotation();
  NxBodyDesc body;
  // Added to the default flags. A kinematic body passes NxActorDesc::isValid without a mass or
  // density.
  body.flags |= NX_BF_KINEMATIC;
  NxActorDesc actorDesc;
  actorDesc.globalPose.t = NxVec3(float(desc.position.x), float(desc.position.y), float(desc.position.z));
  actorDesc.body = &body;
  actorDesc.shapes.push_back(&capsule);
  NxActor* actor = scene->createActor(actorDesc);
  if (!actor) return nullptr;
  // Each controller has its own allocation, so the returned pointer stays good while the vector
  // grows.
  m_controllers.push_back(std::make_unique<NxController>(*scene, desc, actor));
  PhysicsStandIn::Record({"NxControllerManager::createController", m_controllers.back().get(), {desc.radius, desc.height}});
  return m_controllers.back().get();
}

void NxControllerManager::releaseController(NxController& controller) {
  auto it = std::find_if(m_controllers.begin(), m_controllers.end(),
                         [&](const std::unique_ptr<NxController>& c) { return c.get() == &controller; });
  if (it == m_controllers.end()) return PhysicsStandIn::Fail("NxControllerManager::releaseController", "unknown");
  // Done before the erase, which destroys the controller that leads to the actor and its scene.
  controller.getActor()->getScene().releaseActor(*controller.getActor());
  m_controllers.erase(it);
}

// Moves nothing: a controller changes place within its own move and setPosition calls.
void NxControllerManager::updateControllers() {
  PhysicsStandIn::Record({"NxControllerManager::updateControllers", this, {float(m_controllers.size())}});
}

// Takes the last one each time, so no other entry has to shift.
void NxControllerManager::purgeControllers() {
  while (!m_controllers.empty()) releaseController(*m_controllers.back());
}

void NxControllerManager::printStats() const {
  PhysicsStandIn::Record({"NxControllerManager::printStats", this, {float(m_controllers.size())}});
}
