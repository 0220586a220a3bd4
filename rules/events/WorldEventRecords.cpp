/*
 * Writes and reads an event's state in one fixed field order, and compares conditions and actions
 * field by field.
 */
#include "rules/events/WorldEventRecords.h"

#include "base/text/Stream.h"

void SWorldEventState::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(WorldEventID);
  stream.Push(Enable);
  stream.Push(Status);
}

bool SWorldEventState::ReadFromPacket(Kt::Stream& stream) {
  // The chain stops at the first field that can't be read, so the fields before it may already
  // hold new values.
  return stream.Pop(WorldEventID) && stream.Pop(Enable) && stream.Pop(Status);
}

bool SWorldEventAction::operator==(const SWorldEventAction& other) const {
  return TargetType == other.TargetType && TargetID == other.TargetID && ActionType == other.ActionType &&
         Value == other.Value;
}

bool SWorldEventCondition::operator==(const SWorldEventCondition& other) const {
  return TargetType == other.TargetType && TargetID == other.TargetID && ConditionType == other.ConditionType &&
         Value == other.Value;
}
