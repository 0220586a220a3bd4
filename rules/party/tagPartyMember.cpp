// The party location and member records on the wire.
#include "rules/party/tagPartyMember.h"

// Grounds are compared on equal channels only: ground 9 on channel 1 sorts before ground 1 on
// channel 2.
bool SPartyLocation::operator<(const SPartyLocation& other) const {
  if (Channel != other.Channel) return Channel < other.Channel;
  return Ground < other.Ground;
}

void SPartyLocation::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(Ground);
  stream.Push(Channel);
}

bool SPartyLocation::ReadFromPacket(Kt::Stream& stream) {
  // The ground's result is kept aside so that the channel is popped even after a failed ground.
  const bool ground = stream.Pop(Ground);
  return stream.Pop(Channel) && ground;
}

// With an empty name the fields add up to 16 + 2 + 2 + 2 + 4 + 22 + 4 + 4 + 16 + 4 + 12 + 6 = 94
// bytes.
void tagPartyMember::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(CharGuid);
  stream.Push(Level);
  stream.Push(HP);
  stream.Push(MP);
  stream.Push(Class);
  Location.WriteToPacket(stream);
  stream.Push(Name);
  stream.Push(Counter);
  stream.Push(MemberGuid);
  stream.Push(Value);
  stream.Push(Pos);
  HomeAddr.WriteToPacket(stream);
}

bool tagPartyMember::ReadFromPacket(Kt::Stream& stream) {
  bool whole = stream.Pop(CharGuid);
  // Pop stands left of && so that it runs even when whole is already false; the other way round,
  // the first failure would end the reading.
  whole = stream.Pop(Level) && whole;
  whole = stream.Pop(HP) && whole;
  whole = stream.Pop(MP) && whole;
  whole = stream.Pop(Class) && whole;
  whole = Location.ReadFromPacket(stream) && whole;
  whole = stream.Pop(Name) && whole;
  whole = stream.Pop(Counter) && whole;
  whole = stream.Pop(MemberGuid) && whole;
  whole = stream.Pop(Value) && whole;
  whole = stream.Pop(Pos) && whole;
  return HomeAddr.ReadFromPacket(stream) && whole;
}
