/*
 * Reads the fields in wire order and stops at the first that fails.
 */
#include "client/features/party/SPartyPeopleInfo.h"

bool SPartyPeopleInfo::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(kCharGuid) && stream.Pop(dwValue) && stream.Pop(iClass) && stream.Pop(usLevel) &&
         stream.Pop(kGndKey) && stream.Pop(kText) && stream.Pop(kName);
}
