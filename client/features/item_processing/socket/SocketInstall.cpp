/*
 * Connects outside callers to the one socket manager, which SocketMgr fetches on each use. Other
 * features reach it through a port object, scripts through a registration callback, and result
 * packets through a single function that picks the receiver by packet type. No socket state is
 * held here, and InstallSocketSystem must run before these routes exist.
 */
#include "client/features/item_processing/socket/SocketInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/socket/MonsterCardWnd.h"
#include "client/features/item_processing/socket/QdItemSocketSystemMgr.h"
#include "client/features/item_processing/socket/lwUIItemSocketSystem.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "engine/system/NiLogger.h"

namespace {

QdItemSocketSystemMgr& SocketMgr() { return Kt::TSingleton<QdItemSocketSystemMgr>::Instance(); }

class SocketPort : public IUISocketPort {
 public:
  bool GiveSocketItem(const SItemPos& kPos) override { return SocketMgr().GiveSocketItem(kPos); }
  void SetMaterialFromUse(int32_t iLine, const SItemPos& kPos) override { SocketMgr().SetMaterialFromUse(iLine, kPos); }
  SItemPos SocketItemPos() const override { return SocketMgr().ItemPos(); }
  int32_t SocketMenu() const override { return SocketMgr().MenuType(); }
};

// The results go by their type: the receivers' names pair reset and
// remove the other way round from the answers' types.
void RecvSocketResult(uint16_t usType, Kt::Stream& kPacket) {
  QdItemSocketSystemMgr& kMgr = SocketMgr();
  switch (usType) {
    case 17107: kMgr.RecvSocketCreateResult(kPacket); break;
    case 17109: MonsterCardWnd::RecvMonsterCardResult(kPacket); break;
    case 17111: kMgr.RecvSocketResetResult(kPacket); break;
    case 17113: kMgr.RecvSocketRemoveResult(kPacket); break;
    case 17115: kMgr.RecvSocketExtractionResult(kPacket); break;
    // An unlisted type is logged and its packet left unread, so the manager's state stays as it
    // was.
    default: NiLogger(8, "[RecvSocketResult] packet %u is no socket result", unsigned{usType}); break;
  }
}

}  // namespace

void InstallSocketSystem() {
  // The feature ports are given only this object's address, so it is static and lives on after the
  // function returns.
  static SocketPort s_kPort;
  FeaturePorts().socket = &s_kPort;
  AddScriptRegistration(&lwUIItemSocketSystem::RegisterWrapper);
  for (const EPacketReceiver eReceiver : {EPacketReceiver::SocketCreate, EPacketReceiver::SocketMonsterCard,
                                          EPacketReceiver::SocketRemove, EPacketReceiver::SocketReset,
                                          EPacketReceiver::SocketExtract}) {
    // The five slots share one function, so the slot a packet comes through does not matter: 17111
    // goes to the reset receiver either way.
    Ports().Install(eReceiver, &RecvSocketResult);
  }
}
