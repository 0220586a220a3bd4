/*
 * Routes outside events to the one shared manager: three plain functions pass packets on, and a
 * port object passes on the drop answer and the icon requests. The installer puts these into
 * shared tables and also registers the script functions and the reset. The manager is fetched
 * afresh at each call, so nothing here keeps a pointer to it.
 */
#include "client/features/sysinven/SystemInventoryInstall.h"

#include "client/app/QdResetRegistry.h"
#include "client/features/sysinven/QdSystemInventoryMgr.h"
#include "client/features/sysinven/SystemInventoryScriptGlobals.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/EPacketReceiver.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

// The yes of the drop question carries the window's number; the icons
// name their items by key.
class SystemInventoryContentPort : public IUIContentPort {
 public:
  void SystemInventoryRequest(int32_t iValue) override {
    // A negative value is dropped before the cast, which would turn -1 into window number
    // 4294967295.
    if (iValue >= 0) QdSystemInventoryMgr::Instance().RequestDropAll(static_cast<uint32_t>(iValue));
  }
  bool SystemInventoryItem(uint32_t uiKey, QdBase_Item& kItem) override {
    // The caller gets a copy, since a pointer into a window's items could dangle once another call
    // removes that window.
    return QdSystemInventoryMgr::Instance().CopyItemByIconKey(uiKey, kItem);
  }
  void TakeSystemInventoryItem(uint32_t uiKey, const SItemPos& kTarget) override {
    QdSystemInventoryMgr::Instance().TakeItemToSlot(uiKey, kTarget);
  }
};

void RecvItemList(uint16_t, Kt::Stream& kPacket) { QdSystemInventoryMgr::Instance().RecvNewItems(kPacket); }
void RecvGetResult(uint16_t, Kt::Stream& kPacket) { QdSystemInventoryMgr::Instance().RecvGetReply(kPacket); }
void RecvDropResult(uint16_t, Kt::Stream& kPacket) { QdSystemInventoryMgr::Instance().RecvDropReply(kPacket); }

}  // namespace

void InstallSystemInventory() {
  Ports().Install(EPacketReceiver::SystemInventoryList, &RecvItemList);
  Ports().Install(EPacketReceiver::SystemInventoryGet, &RecvGetResult);
  Ports().Install(EPacketReceiver::SystemInventoryDrop, &RecvDropResult);
  // Static because the port table keeps only its address, which must stay valid after this
  // function returns.
  static SystemInventoryContentPort s_kContent;
  FeaturePorts().content = &s_kContent;
  AddScriptRegistration(&RegisterSystemInventoryScript);
  QdResetRegistry::Instance().Add(QdResetRegistry::SYSTEM_INVENTORY, [] { QdSystemInventoryMgr::Instance().Reset(); });
}
