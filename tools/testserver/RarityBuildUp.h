#pragma once
// The rarity build-up of one option line of an item in the bags (17765):
// the material's position, the target's position and the option line (0
// to 3). The line's option level rises by one, one material is taken, and
// both are told in one item change before the answer (17766: success, the
// line and its new level). An empty target, a material gone, a line
// without an option or one at the highest level is refused with a log
// line and its code; a line outside 0 to 3, or a body not of its fields,
// closes the session.
#include <cstdint>

#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class RarityBuildUp {
 public:
  static constexpr int32_t kRaised = 0;
  // 17766's refusals: no target, no material, the highest level, no option.
  static constexpr int32_t kNoTarget = static_cast<int32_t>(0x80004BC7);
  static constexpr int32_t kNoMaterial = static_cast<int32_t>(0x80004BC8);
  static constexpr int32_t kHighestLevel = static_cast<int32_t>(0x80004BC9);
  static constexpr int32_t kNoOption = static_cast<int32_t>(0x80004BCA);
  // The widest level the option's four bits hold.
  static constexpr uint32_t kMaxLevel = 15;

  explicit RarityBuildUp(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnBuildUp(WorldStep& step, Kt::Stream& body);
  // The refusal's code, with its log line; 0 when the line can be raised.
  int32_t Refusal(WorldStep& step, const SItemPos& material, const SItemPos& target, int slot) const;
  static void SendRefusal(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
};

}  // namespace testserver
