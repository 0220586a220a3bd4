/*
 * Registers the script class, publishes the item-use port and routes JewelBox packets; the port
 * and the packet handler both end in the one QdItemJewelBoxMgr singleton.
 */
#include "client/features/item_processing/jewel_box/JewelBoxInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/jewel_box/QdItemJewelBoxMgr.h"
#include "client/features/item_processing/jewel_box/lwUIItemJewelBox.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIJewelBoxPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

QdItemJewelBoxMgr& JewelMgr() { return Kt::TSingleton<QdItemJewelBoxMgr>::Instance(); }

class JewelBoxPort : public IUIJewelBoxPort {
 public:
  void UseJewelBox(int32_t iItemNo, const SItemPos& kPos) override { JewelMgr().ItemUpdate(iItemNo, kPos); }
};

}  // namespace

void InstallJewelBox() {
  // Static because FeaturePorts keeps only its address, which has to stay valid after this
  // function returns.
  static JewelBoxPort s_kPort;
  AddScriptRegistration(&lwUIItemJewelBox::Register);
  FeaturePorts().jewelBox = &s_kPort;
  Ports().Install(EPacketReceiver::JewelBox, [](uint16_t, Kt::Stream& kPacket) { JewelMgr().RecvResult(kPacket); });
}
