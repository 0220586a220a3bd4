/*
 * Joins the program-wide rarity upgrade manager to the client's script registrations, feature
 * ports and packet dispatch. InstallRarityUpgrade fills these three places once, and from then on
 * UI calls and result packets all end at the same manager object.
 */
#include "client/features/item_processing/rarity_upgrade/RarityUpgradeInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/rarity_upgrade/QdItemRarityUpgradeMgr.h"
#include "client/features/item_processing/rarity_upgrade/lwUIItemRarityUpgrade.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIRarityUpgradePort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

QdItemRarityUpgradeMgr& RarityMgr() { return Kt::TSingleton<QdItemRarityUpgradeMgr>::Instance(); }

class RarityUpgradePort : public IUIRarityUpgradePort {
 public:
  void DropTarget(const SItemPos& kPos) override { RarityMgr().OnDropItem(QdItemRarityUpgradeMgr::kTargetKind, kPos); }
  void SetMaterialItem(XUI::CXUI_Wnd* pkParent, int32_t iLine) override { RarityMgr().SetMaterialItem(pkParent, iLine); }
  void ChooseInsurance(const SItemPos& kPos) override { RarityMgr().RegisterMaterial(3, kPos, true); }
  SItemPos TargetPos() const override { return RarityMgr().GetTargetPos(); }
};

}  // namespace

void InstallRarityUpgrade() {
  // Static because the port table keeps its bare address, which must stay valid after this
  // function returns.
  static RarityUpgradePort s_kPort;
  AddScriptRegistration(&lwUIItemRarityUpgrade::Register);
  FeaturePorts().rarityUpgrade = &s_kPort;
  Ports().Install(EPacketReceiver::RarityUpgrade,
                  [](uint16_t, Kt::Stream& kPacket) { RarityMgr().RecvRarityUpgradeResult(kPacket); });
}

// The restore runs first, so the announcement works on the state it leaves in the manager.
void RefreshRarityUpgradeAfterChange() {
  RarityMgr().RestoreAfterItemChange();
  RarityMgr().NotifyChangedOption();
}
