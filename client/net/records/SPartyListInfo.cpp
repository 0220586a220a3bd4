#include "client/net/records/SPartyListInfo.h"

#include "base/text/Stream.h"

void SPartyListInfo::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(kPartyGuid);
  stream.Pop(kSecondGuid);
  stream.Pop(kLeaderName);
  stream.Pop(dwClass);
  stream.Pop(dwLevel);
  stream.Pop(dwValue);
  stream.Pop(kTitle);
  stream.Pop(kSecondText);
  stream.Pop(byFirst);
  stream.Pop(bySecond);
  stream.Pop(dwOption);
  stream.Pop(byThird);
  for (uint32_t& value : adwValues) stream.Pop(value);
}
