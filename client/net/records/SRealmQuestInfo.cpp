/*
 * Fills the record in wire order: text, flag, two values.
 */
#include "client/net/records/SRealmQuestInfo.h"

#include "base/text/Stream.h"

void SRealmQuestInfo::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(kText);
  stream.Pop(byFlag);
  stream.Pop(dwFirst);
  stream.Pop(dwSecond);
}
