#pragma once
// The spectator mode's list of players it may watch, as the battle square
// keeps it in step with the teams.
namespace Kt {
class GUID;
}

class IObserverTargets {
 public:
  virtual ~IObserverTargets() = default;
  virtual void AddTarget(const Kt::GUID& kPlayer) = 0;
  virtual void RemoveTarget(const Kt::GUID& kPlayer) = 0;
};
