#pragma once
// One house as the server lists it to players (the servers keep the same
// bytes as their own record): values the housing windows do not read are
// carried unchanged; the side jobs come last in the byte form.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "client/features/housing/SHomeSideJob.h"
#include "rules/units/SHomeAddr.h"

namespace Kt {
class Stream;
}

struct SHouseInfo {
  // Both texts empty and no side jobs.
  static constexpr uint32_t kMinWireSize = 172;
  static constexpr uint8_t kSaleNormal = 0;
  static constexpr uint8_t kSaleInAuction = 1;
  static constexpr uint8_t kSaleBlocked = 2;
  // Who may enter; none of them: nobody.
  static constexpr uint8_t kVisitCouple = 0x01;
  static constexpr uint8_t kVisitGuild = 0x02;
  static constexpr uint8_t kVisitFriends = 0x04;
  static constexpr uint8_t kVisitEveryone = 0x08;

  using CONT_SIDE_JOB = std::map<uint32_t, SHomeSideJob>;

  int16_t town = 0;
  int32_t house = 0;
  int32_t values3To8[6] = {};
  int32_t level = 0;
  int32_t levelBound = 0;
  int64_t housePrice = 0;  // copper
  Kt::PackedTime auctionClose;
  uint8_t saleState = kSaleNormal;
  int32_t value14 = 0;
  Kt::GUID houseGuid;
  Kt::GUID guid16;
  Kt::GUID ownerGuid;
  std::wstring ownerName;
  uint8_t visitFlags = 0;
  Kt::GUID guid20;
  int64_t startPrice = 0;    // copper
  int64_t currentPrice = 0;  // copper, the highest bid
  Kt::PackedTime taxDate;
  Kt::PackedTime time24;
  std::wstring text25;
  int32_t sideJobBase = 0;
  CONT_SIDE_JOB sideJobs;  // keyed by side-job type
  int32_t values27To29[3] = {};

  SHomeAddr Address() const {
    SHomeAddr address;
    address.Town = static_cast<uint16_t>(town);
    address.House = static_cast<uint32_t>(house);
    return address;
  }
  bool IsEmpty() const { return town == 0 && house == 0; }
  bool InAuction() const { return saleState == kSaleInAuction; }

  // False when the stream ends inside the record or its side jobs cannot
  // fit in what is left.
  bool ReadFrom(Kt::Stream& stream);

 private:
  // Every field but the side jobs, in wire order.
  template <typename Self, typename Field>
  static bool Walk(Self& self, Field&& field) {
    return field(self.town) && field(self.house) && field(self.values3To8) && field(self.level) &&
           field(self.levelBound) && field(self.housePrice) && field(self.auctionClose) && field(self.saleState) &&
           field(self.value14) && field(self.houseGuid) && field(self.guid16) && field(self.ownerGuid) &&
           field(self.ownerName) && field(self.visitFlags) && field(self.guid20) && field(self.startPrice) &&
           field(self.currentPrice) && field(self.taxDate) && field(self.time24) && field(self.text25) &&
           field(self.sideJobBase) && field(self.values27To29);
  }
};
