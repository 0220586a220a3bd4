#pragma once
// The memory transfer card: the player memorizes the place he stands on and
// a card later brings him back. The server keeps the place; the client
// remembers only which card is being used and shows the answers' texts.
#include <cstdint>
#include <string>

#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}

class QdMemTransCard {
 public:
  static constexpr uint16_t PT_C_M_REQ_REG_MEM_PORTAL = 17101;
  static constexpr uint16_t PT_M_C_ANS_REG_MEM_PORTAL = 17102;
  static constexpr uint16_t PT_C_M_REQ_USE_MEM_PORTAL = 17103;
  static constexpr uint16_t PT_M_C_ANS_USE_MEM_PORTAL = 17104;

  static QdMemTransCard& Instance();
  virtual ~QdMemTransCard() = default;

  // A ground that has none of the bits that forbid memorizing.
  static bool IsMemorizableAttr(int32_t iAttr);

  void SetCardPos(const SItemPos& kPos) { m_kCardPos = kPos; }
  const SItemPos& GetCardPos() const { return m_kCardPos; }
  // The map name of the first memorized place; false without one.
  bool GetMemorizedPlaceName(std::wstring& kName) const;
  void SendRegMemPortalReq() const;
  void UseCard() const;
  void RecvResult(uint16_t usType, Kt::Stream& kPacket);

 private:
  SItemPos m_kCardPos;
};
