/*
 * Routes item use, server results and script calls for both boxes to the same two singleton
 * managers, so a result updates the state that using the box set up. UseBox picks the manager by
 * use type, while each result handler is bound to one manager.
 */
#include "client/features/item_processing/draw_box/DrawBoxInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/draw_box/QdItemEventBoxMgr.h"
#include "client/features/item_processing/draw_box/QdItemGambleMgr.h"
#include "client/features/item_processing/draw_box/lwUIItemDrawBox.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIDrawBoxPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

QdItemDrawBoxMgr* ManagerOfUseType(int32_t iUseType) {
  if (iUseType == Kt::TSingleton<QdItemEventBoxMgr>::Instance().Kind().iUseType) {
    return &Kt::TSingleton<QdItemEventBoxMgr>::Instance();
  }
  if (iUseType == Kt::TSingleton<QdItemGambleMgr>::Instance().Kind().iUseType) {
    return &Kt::TSingleton<QdItemGambleMgr>::Instance();
  }
  // A use type other than the two kinds' gives null, and UseBox then does nothing.
  return nullptr;
}

class DrawBoxPort : public IUIDrawBoxPort {
 public:
  void UseBox(int32_t iUseType, int32_t iItemNo, const SItemPos& kPos) override {
    QdItemDrawBoxMgr* pkMgr = ManagerOfUseType(iUseType);
    if (pkMgr == nullptr) return;
    // ItemUpdate can return before it takes the box, so the previous box and its again flag have
    // to go first.
    pkMgr->Clear();
    pkMgr->ItemUpdate(iItemNo, kPos);
  }
};

}  // namespace

void InstallDrawBoxes() {
  // Static because the feature ports keep its address after this function returns.
  static DrawBoxPort s_kPort;
  AddScriptRegistration(&lwUIItemDrawBox<QdItemEventBoxMgr>::Register);
  AddScriptRegistration(&lwUIItemDrawBox<QdItemGambleMgr>::Register);
  FeaturePorts().drawBoxes = &s_kPort;
  Ports().Install(EPacketReceiver::EventBoxResult, [](uint16_t, Kt::Stream& kPacket) {
    Kt::TSingleton<QdItemEventBoxMgr>::Instance().RecvResult(kPacket);
  });
  Ports().Install(EPacketReceiver::GambleResult, [](uint16_t, Kt::Stream& kPacket) {
    Kt::TSingleton<QdItemGambleMgr>::Instance().RecvResult(kPacket);
  });
}
