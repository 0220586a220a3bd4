/*
 * Connects the plus upgrade to the script, UI port and packet registries, with each entry point
 * forwarding to the single QdItemPlusUpgradeMgr. The port is a function-local static because the
 * registry keeps its raw address after the install function has returned.
 */
#include "client/features/item_processing/plus_upgrade/PlusUpgradeInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/plus_upgrade/QdItemPlusUpgradeMgr.h"
#include "client/features/item_processing/plus_upgrade/lwUIItemPlusUpgrade.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIPlusUpgradePort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

QdItemPlusUpgradeMgr& PlusMgr() { return Kt::TSingleton<QdItemPlusUpgradeMgr>::Instance(); }

class PlusUpgradePort : public IUIPlusUpgradePort {
 public:
  void DropSource(const SItemPos& kPos) override { PlusMgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, kPos); }
  void ClearSource() override { PlusMgr().Clear(false); }
  void SetMaterialItem(XUI::CXUI_Wnd* pkForm) override { PlusMgr().SetMaterialItem(pkForm); }
  // Asks for the button refresh, since a choice made here does not pass through ToggleInsure,
  // which otherwise switches the button.
  void ChooseProtection(const SItemPos& kPos) override { PlusMgr().RegisterMaterial(1, kPos, true); }
  QdBase_Item SourceItem() const override { return PlusMgr().GetSrcItem(); }
  SItemPos SourcePos() const override { return PlusMgr().GetSrcPos(); }
};

}  // namespace

void InstallPlusUpgrade() {
  static PlusUpgradePort s_kPort;
  AddScriptRegistration(&lwUIItemPlusUpgrade::Register);
  FeaturePorts().plusUpgrade = &s_kPort;
  Ports().Install(EPacketReceiver::PlusUpgrade,
                  [](uint16_t, Kt::Stream& kPacket) { PlusMgr().RecvPlusUpgradeResult(kPacket); });
}

// The reset must run first: it reads the changed item into the manager, and the gain is computed
// from that copy. The stored result code survives the reset.
void RefreshPlusUpgradeAfterChange() {
  PlusMgr().ReSetUpgradeData();
  PlusMgr().NotifyPlusStatGain();
}
