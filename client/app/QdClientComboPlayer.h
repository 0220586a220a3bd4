#pragma once
// The combo advisor's view of the local player: the registry's player pilot
// and actor, the pilot's combo tables, the skill definitions and the options.
#include <cstdint>
#include <string>

#include "client/ui/QdComboAdvisor.h"

class QdActor;
class QdPilot;

class QdClientComboPlayer : public QdComboAdvisorPlayer {
 public:
  bool HasPilot() override;
  bool HasActor() override;
  bool IsComboAction(const std::string& kAction, bool bWithWeapon) override;
  int32_t AbilityType1() override;
  bool UsesOldCombo() override;
  bool CanEnter(const std::string& kAction) override;
  bool FacesLeft() override;

 private:
  static QdPilot* Pilot();
  // The player's actor while it has a pilot of its own; null otherwise.
  static QdActor* Actor();
};
