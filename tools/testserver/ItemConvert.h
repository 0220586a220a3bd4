#pragma once
// The item conversion at an NPC (17171): the NPC's GUID, the material's
// item number and the number of conversions. By the material's row of
// the conversion table the souls of that many conversions are taken from
// the stacks of the other items and the scrolls they give put into a
// stack with room or a free slot, told in one item change; the answer
// (17172) is the success code. A material without a row, too few souls
// or no room for the scrolls is refused with a log line and the failure's
// code; a number of conversions below 1 or past kMaxConversions closes
// the session.
#include <cstdint>

#include "tools/testserver/DemoConversions.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemConvert {
 public:
  static constexpr int32_t kConverted = 0;
  // The refusals: a material that has no conversion, no room for the
  // scrolls, too few souls.
  static constexpr int32_t kNoConversion = static_cast<int32_t>(0x8000443D);
  static constexpr int32_t kNoRoom = static_cast<int32_t>(0x8000443E);
  static constexpr int32_t kTooFewSouls = static_cast<int32_t>(0x8000443F);
  // More conversions than a bag of stacks could feed is a broken request.
  static constexpr int32_t kMaxConversions = 9999;

  ItemConvert(PlayerBags& bags, const DemoConversions& conversions, const DemoItemAmounts& amounts)
      : m_kBags(bags), m_kConversions(conversions), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnConvert(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
  const DemoConversions& m_kConversions;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
