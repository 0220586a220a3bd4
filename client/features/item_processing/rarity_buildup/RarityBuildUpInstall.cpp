/*
 * Hooks one shared build-up manager into the client at three points: the script registrations, the
 * UI feature port and the packet dispatch. Script calls, icon drops and answers therefore all act
 * on the same singleton.
 */
#include "client/features/item_processing/rarity_buildup/RarityBuildUpInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/rarity_buildup/QdItemRarityBuildUpMgr.h"
#include "client/features/item_processing/rarity_buildup/lwUIItemRarityBuildUp.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIRarityBuildUpPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

QdItemRarityBuildUpMgr& BuildUpMgr() { return Kt::TSingleton<QdItemRarityBuildUpMgr>::Instance(); }

class RarityBuildUpPort : public IUIRarityBuildUpPort {
 public:
  void DropItem(const SItemPos& kPos) override { BuildUpMgr().OnDropItem(QdItemRarityBuildUpMgr::kDropKind, kPos); }
  SItemPos ItemPos() const override { return BuildUpMgr().GetTargetPos(); }
};

}  // namespace

void InstallRarityBuildUp() {
  // Static, because FeaturePorts() keeps its bare address after this function has returned.
  static RarityBuildUpPort s_kPort;
  AddScriptRegistration(&lwUIItemRarityBuildUp::Register);
  FeaturePorts().rarityBuildUp = &s_kPort;
  Ports().Install(EPacketReceiver::RarityBuildUp,
                  [](uint16_t, Kt::Stream& kPacket) { BuildUpMgr().RecvResult(kPacket); });
}
