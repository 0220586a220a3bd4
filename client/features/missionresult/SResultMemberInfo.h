#pragma once
// One member of a boss result, as the server sends it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"

namespace Kt {
class Stream;
}

struct SResultMemberInfo {
  // Two GUIDs, six values, the name's count, the bonus count, the item
  // count and the bonus value.
  static constexpr uint32_t kMinWireSize = 72;
  static constexpr int32_t kMaxBonus = 4;

  // False when a field could not be read; what was read stays.
  bool ReadFromPacket(Kt::Stream& kPacket);

  Kt::GUID kGuid;
  int32_t iNormal = 0;
  int32_t iStrength = 0;
  int32_t iCrack = 0;
  int32_t iTotalExp = 0;
  int32_t iClearExp = 0;
  int32_t iLevel = 0;
  std::wstring kName;
  int32_t iBonusCount = 0;
  std::vector<QdBase_Item> kBonusItems;
  float fBonusValue = 0.0f;
};

// A counted list of items; false when the count does not fit what is left
// or an item cannot be read, with the items read so far kept.
bool PopResultItems(Kt::Stream& kPacket, std::vector<QdBase_Item>& kItems);
