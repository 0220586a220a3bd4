#pragma once
// The offers of the item convert and soul-stone trade windows, as their
// slots keep them raw in their custom data.
#include <cstdint>
#include <map>
#include <vector>

#include "base/text/GUID.h"

#pragma pack(push, 1)
// An item made by an item-making definition.
struct SConvertOffer {
  int32_t itemNo = 0;
  int32_t makingNo = 0;

  bool IsEmpty() const { return itemNo == 0 || makingNo == 0; }
  bool operator==(const SConvertOffer& other) const { return itemNo == other.itemNo && makingNo == other.makingNo; }
};
static_assert(sizeof(SConvertOffer) == 8);

// An item bought with a count of a material item.
struct SSoulStoneOffer {
  Kt::GUID guid;
  int32_t itemNo = 0;
  int32_t materialNo = 0;
  int32_t materialCount = 0;

  bool IsEmpty() const { return guid.IsNull() || itemNo == 0 || materialNo == 0 || materialCount == 0; }
  bool operator==(const SSoulStoneOffer& other) const {
    return guid == other.guid && itemNo == other.itemNo && materialNo == other.materialNo &&
           materialCount == other.materialCount;
  }
};
static_assert(sizeof(SSoulStoneOffer) == 28);

// The making request of a conversion: the making definition's number and
// how many to make, between two zero fields.
struct SMakingRequest {
  int32_t zero = 0;
  int32_t makingNo = 0;
  int32_t count = 0;
  uint8_t end = 0;
};
static_assert(sizeof(SMakingRequest) == 13);

// The request of a soul-stone trade: the offer and how many to buy.
struct SSoulStoneRequest {
  SSoulStoneOffer offer;
  int32_t count = 0;
};
static_assert(sizeof(SSoulStoneRequest) == 32);
#pragma pack(pop)

// The offers by location (a page of the window), in registration order.
template <typename Offer>
using TradeOfferTable = std::map<int32_t, std::vector<Offer>>;
