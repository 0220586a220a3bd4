#pragma once
// What the puppet script class asks of a map's animated puppet beyond its
// world object: its animation and action steps. The puppet implements it;
// an object without it is no puppet to scripts.
#include <cstdint>
#include <string>

class IScriptPuppet {
 public:
  virtual ~IScriptPuppet() = default;

  // False without an actor manager or for a sequence it does not know.
  virtual bool PlayAnimation(int32_t sequenceID) = 0;
  // The sequence the actor manager plays; -1 without one.
  virtual int32_t GetCurAnimation() const = 0;
  // The action slot's animation (and sound) of the name; false without an
  // actor manager, action slot or such animation.
  virtual bool TransitAction(const std::string& name) = 0;
  // False without an actor manager.
  virtual bool ReloadNif() = 0;
};
