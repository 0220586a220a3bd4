#pragma once
// The player's own couple record as the server sends it (couple answer 7).
// The partner's status and map number are not on the wire: the status
// notices set them, and a new record leaves them as they were.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"

namespace Kt {
class Stream;
}

struct SCoupleInfo {
  static constexpr uint8_t kNoStatus = 7;
  static constexpr uint8_t kSweetHearts = 5;
  static constexpr size_t kHomeAddressBytes = 6;

  Kt::GUID kPartnerGuid;
  std::wstring kPartnerName;
  Kt::PackedTime kDate1;
  int32_t iDays = 0;
  Kt::PackedTime kDate2;
  uint8_t byFlag1 = 0;
  uint8_t byFlag2 = 0;
  uint8_t byPartnerStatus = kNoStatus;
  int32_t iPartnerMapNo = 0;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  int64_t i64PlayTime = 0;
  int32_t iValue3 = 0;
  Kt::PackedTime kPenaltyEnd;
  int64_t i64PlayTimeRef = 0;
  uint8_t byFlag3 = 0;
  uint8_t byKind = 0;
  Kt::GUID kSecondGuid;
  uint8_t abyHomeAddress[kHomeAddressBytes] = {};

  // The wire order; false (the record half read) when the bytes end first.
  bool ReadFromPacket(Kt::Stream& kPacket);
  // Takes every member of a received record but the partner's status and
  // map number.
  void TakeReceived(const SCoupleInfo& kReceived);
  // No couple: the penalty end and the home address stay.
  void Clear();
};
