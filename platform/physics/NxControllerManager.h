#pragma once
// Makes and keeps the character controllers of scenes.
#include <memory>
#include <vector>

#include "platform/physics/NxController.h"

class NxControllerManager {
 public:
  ~NxControllerManager();

  // The program's one manager.
  static NxControllerManager& Shared();

  // Null when the scene refuses the controller's kinematic actor.
  NxController* createController(NxScene* scene, const NxCapsuleControllerDesc& desc);
  void releaseController(NxController& controller);
  // Once per step.
  void updateControllers();
  void purgeControllers();
  void printStats() const;
  NxU32 getNbControllers() const { return static_cast<NxU32>(m_controllers.size()); }

 private:
  std::vector<std::unique_ptr<NxController>> m_controllers;
};
