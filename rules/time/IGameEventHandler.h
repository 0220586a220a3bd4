#pragma once
// Told of the game clock's events; the clock calls it with its lock held.
struct SGameEventEntry;
struct SGameEventRecord;
class CUnit;

class IGameEventHandler {
 public:
  virtual ~IGameEventHandler() = default;
  // Applies an event to a unit or player.
  virtual void ApplyEvent(const SGameEventRecord& record, CUnit* unit) = 0;
  // An event became active or stopped.
  virtual void OnEvent(const SGameEventEntry& entry) = 0;
};
