/*
 * Connects item binding and unbinding to the rest of the client. Script calls arrive through a
 * port object that plays a sound at the player and passes the request to the window or to the
 * manager for that direction. Server results take the other way, from the packet dispatcher to the
 * manager's static receivers. Nothing is connected until InstallItemBind has run.
 */
#include "client/features/item_processing/bind/ItemBindInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/bind/QdItemUnbindMgr.h"
#include "client/features/item_processing/bind/lwUIItemBind.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIItemBindPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/IActionActor.h"

namespace {

void PlayAtPlayer(const char* pcSound) {
  // Without a player actor the sound is skipped and the request still goes ahead.
  if (IActionActor* pkActor = MixPlayer::Actor()) pkActor->AttachSound(0, pcSound, 0.0f, 80.0f, 180.0f);
}

class ItemBindPort : public IUIItemBindPort {
 public:
  void UseBindItem(const SItemPos& kPos) override {
    PlayAtPlayer("button_UI_Open");
    lwUIItemBind::UseBindItem(kPos);
  }
  void UseUnbindItem(const SItemPos& kPos, int32_t iCount) override {
    PlayAtPlayer("button_UI_Open");
    lwUIItemBind::UseUnbindItem(kPos, iCount);
  }
  void SetTargetItem(bool bUnbind, const SItemPos& kPos) override {
    PlayAtPlayer("Item_Binding_Drop");
    // Both managers are used through the QdItemBindMgr type, but each singleton keeps its own
    // target.
    QdItemBindMgr& kMgr = bUnbind ? Kt::TSingleton<QdItemUnbindMgr>::Instance() : Kt::TSingleton<QdItemBindMgr>::Instance();
    kMgr.SetTargetItemFromInv(kPos);
  }
  SItemPos TargetPos(bool bUnbind) const override {
    const QdItemBindMgr& kMgr =
        bUnbind ? Kt::TSingleton<QdItemUnbindMgr>::Instance() : Kt::TSingleton<QdItemBindMgr>::Instance();
    return kMgr.GetTargetItemPos();
  }
};

}  // namespace

void InstallItemBind() {
  // Static because FeaturePorts keeps the bare pointer after this function returns.
  static ItemBindPort s_kPort;
  AddScriptRegistration(&lwUIItemBind::RegisterWrapper);
  FeaturePorts().itemBinding = &s_kPort;
  Ports().Install(EPacketReceiver::Bind, [](uint16_t, Kt::Stream& kPacket) { QdItemBindMgr::RecvBindResult(kPacket); });
  Ports().Install(EPacketReceiver::Unbind,
                  [](uint16_t, Kt::Stream& kPacket) { QdItemBindMgr::RecvUnbindResult(kPacket); });
}
