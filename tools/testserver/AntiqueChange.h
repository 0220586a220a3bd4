#pragma once
// The antique collection at the guide's counter (17129): the counter's
// GUID, the store kind, the antique's position, its item number and the
// target chosen. The demo's one antique, the old bronze coin at store kind
// 6, becomes one of its two targets: one coin is taken from the position
// and one target put into the other items, told in one item change; the
// answer (17130) is the success code and the target given. Another store
// kind, item or target, or a position that does not hold the named item,
// is refused with a log line and the refusal's code; a request whose
// fields do not fill its body exactly closes the session.
#include <cstdint>

#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class AntiqueChange {
 public:
  static constexpr int32_t kChanged = 0;
  static constexpr int32_t kRefused = static_cast<int32_t>(0x80004402);
  // The antique of demo/tables/antique.txt and its targets.
  static constexpr int32_t kStoreKind = 6;
  static constexpr int32_t kAntique = 31300;
  static constexpr int32_t kTargets[] = {31301, 31302};

  AntiqueChange(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnChange(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code, int32_t given);

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
