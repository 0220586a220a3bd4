/*
 * Fills the couple record from a packet, takes a received record over the present one, and resets
 * it when the couple ends.
 */
#include "client/features/couple/SCoupleInfo.h"

#include "base/text/Stream.h"

bool SCoupleInfo::ReadFromPacket(Kt::Stream& kPacket) {
  // The chain follows the packet, not the declaration: the penalty end and the time reference come
  // before iValue3.
  const bool bRead = kPacket.Pop(kPartnerGuid) && kPacket.Pop(kPartnerName) && kPacket.Pop(kDate1) &&
                     kPacket.Pop(iDays) && kPacket.Pop(kDate2) && kPacket.Pop(byFlag1) && kPacket.Pop(byFlag2) &&
                     kPacket.Pop(iValue1) && kPacket.Pop(iValue2) && kPacket.Pop(i64PlayTime) &&
                     kPacket.Pop(kPenaltyEnd) && kPacket.Pop(i64PlayTimeRef) && kPacket.Pop(byFlag3) &&
                     kPacket.Pop(byKind) && kPacket.Pop(iValue3) && kPacket.Pop(kSecondGuid) &&
                     kPacket.Pop(abyHomeAddress, sizeof(abyHomeAddress));
  return bRead;
}

void SCoupleInfo::TakeReceived(const SCoupleInfo& kReceived) {
  // Both are saved first because the assignment below would replace them with the received
  // record's values, which ReadFromPacket never fills.
  const uint8_t byStatus = byPartnerStatus;
  const int32_t iMapNo = iPartnerMapNo;
  *this = kReceived;
  byPartnerStatus = byStatus;
  iPartnerMapNo = iMapNo;
}

void SCoupleInfo::Clear() {
  kPartnerGuid = Kt::GUID();
  kPartnerName.clear();
  kDate1.Clear();
  kDate2.Clear();
  iDays = 0;
  byFlag1 = byFlag2 = 0;
  byPartnerStatus = kNoStatus;
  iPartnerMapNo = iValue1 = iValue2 = iValue3 = 0;
  i64PlayTime = i64PlayTimeRef = 0;
  byFlag3 = byKind = 0;
  kSecondGuid = Kt::GUID();
}
