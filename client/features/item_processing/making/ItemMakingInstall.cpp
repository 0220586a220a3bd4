/*
 * Connects item making to the rest of the client through three routes: a port for drops and icon
 * lookups, script classes for the windows, and a packet handler for results. The port and the
 * handler both end at the same QdItemMaking instance.
 */
#include "client/features/item_processing/making/ItemMakingInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/making/QdItemMaking.h"
#include "client/features/item_processing/making/lwUIItemMaking.h"
#include "client/features/item_processing/making/lwUIShineStoneUpgrade.h"
#include "client/script/ScriptRegistrations.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/uiscript/IUIItemMakingPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

class ItemMakingPort : public IUIItemMakingPort {
 public:
  bool DropMaterial(const SItemPos& kPos, int32_t iSlot) override {
    return Kt::TSingleton<QdItemMaking>::Instance().DropMaterial(kPos, iSlot);
  }
  const QdBase_Item* IconItem(const XUI::CXUI_Wnd& kIcon, bool bMaterial) override {
    const QdItemMaking& kMaking = Kt::TSingleton<QdItemMaking>::Instance();
    return bMaterial ? kMaking.GetSrcItem(&kIcon) : kMaking.GetDestItem(&kIcon);
  }
};

}  // namespace

void InstallItemMaking() {
  // FeaturePorts keeps a plain pointer to this object, so it is static and outlives the call.
  static ItemMakingPort s_kPort;
  FeaturePorts().itemMaking = &s_kPort;
  AddScriptRegistration(&lwUIItemMaking::Register);
  AddScriptRegistration(&lwUIShineStoneUpgrade::RegisterWrapper);
  // The handler ignores the packet type and captures nothing; it fetches the singleton anew for
  // each result.
  Ports().Install(EPacketReceiver::MakingResult,
                  [](uint16_t, Kt::Stream& kPacket) { Kt::TSingleton<QdItemMaking>::Instance().RecvResult(kPacket); });
}
