/*
 * Ties the chest manager's one shared instance to the client: calls through the feature port, the
 * script functions and both server results end in the same object. The port drops the bool the
 * manager returns, so its callers do not learn of a refused chest or key.
 */
#include "client/features/item_processing/treasure_chest/TreasureChestInstall.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/item_processing/treasure_chest/QdTreasureChestMgr.h"
#include "client/features/item_processing/treasure_chest/TreasureChestScript.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUITreasureChestPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

QdTreasureChestMgr& ChestMgr() { return Kt::TSingleton<QdTreasureChestMgr>::Instance(); }

class TreasureChestPort : public IUITreasureChestPort {
 public:
  void OpenChest(int32_t iItemNo, const SItemPos& kPos) override { ChestMgr().OpenChestWindow(iItemNo, kPos); }
  void SetKey(int32_t iItemNo, const SItemPos& kPos) override { ChestMgr().SetChestKey(iItemNo, kPos); }
};

}  // namespace

void InstallTreasureChest() {
  // Static, because the port table keeps only a pointer to it after this function returns.
  static TreasureChestPort s_kPort;
  AddScriptRegistration(&TreasureChestScript::Register);
  FeaturePorts().treasureChest = &s_kPort;
  Ports().Install(EPacketReceiver::ChestOpenResult, [](uint16_t, Kt::Stream& kPacket) {
    int32_t iReward = 0;
    // A packet whose number cannot be read leaves the shown reward as it is.
    if (kPacket.Pop(iReward)) ChestMgr().SetRewardItem(iReward);
  });
  Ports().Install(EPacketReceiver::ChestKeyResult,
                  [](uint16_t, Kt::Stream& kPacket) { ChestMgr().RecvChestTable(kPacket); });
}
