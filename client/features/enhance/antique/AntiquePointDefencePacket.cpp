/*
 * Offers a packet to three feature receivers in turn and stops at the first that returns true; one
 * that none accepts is only logged.
 */
#include "client/features/enhance/antique/AntiquePointDefencePacket.h"

#include "client/features/enhance/antique/AntiqueExchangeWnd.h"
#include "client/features/enhance/antique/DefenceEntry.h"
#include "client/features/enhance/antique/PointCopyMachine.h"
#include "engine/system/NiLogger.h"

void RecvAntiquePointDefencePacket(uint16_t usType, Kt::Stream& kPacket) {
  using Handler = bool (*)(uint16_t, Kt::Stream&);
  for (Handler pfnHandler : {&AntiqueExchangeWnd::RecvPacket, &PointCopyMachine::RecvPacket, &DefenceEntry::RecvPacket}) {
    // False covers a foreign type and a short packet alike.
    if (pfnHandler(usType, kPacket)) return;
  }
  NiLogger(8, "[RecvAntiquePointDefencePacket] packet %u is unknown or too short to read", usType);
}
