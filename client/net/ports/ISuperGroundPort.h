#pragma once
// The super ground's floor progress, installed by the super-ground feature:
// arriving in a super ground, it reads its state from the map-entry notice
// and shows the floor; arriving in an ordinary map clears the state.
namespace Kt {
class Stream;
}

class ISuperGroundPort {
 public:
  virtual ~ISuperGroundPort() = default;

  // Reads the state (ground, mode, floor, monsters left, floor count) from
  // the rest of the notice and shows the floor; false when it is cut short.
  virtual bool RecvSuperGroundState(Kt::Stream& packet) = 0;
  virtual void ClearSuperGroundState() = 0;
};
