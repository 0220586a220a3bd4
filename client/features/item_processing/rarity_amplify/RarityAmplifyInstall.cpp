/*
 * Connects the amplify manager to the rest of the client: scripts reach it through registered
 * globals, the icon code through a port object, and the server's answer through the packet
 * dispatch. The three routes end at the same program-wide manager, so they share its item and
 * progress.
 */
#include "client/features/item_processing/rarity_amplify/RarityAmplifyInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/rarity_amplify/QdItemRarityAmplifyMgr.h"
#include "client/features/item_processing/rarity_amplify/lwUIItemRarityAmplify.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

QdItemRarityAmplifyMgr& AmplifyMgr() { return Kt::TSingleton<QdItemRarityAmplifyMgr>::Instance(); }

class RarityAmplifyPort : public IUIRarityAmplifyPort {
 public:
  void DropItem(const SItemPos& kPos) override { AmplifyMgr().OnDropItem(QdItemRarityAmplifyMgr::kDropKind, kPos); }
  SItemPos ItemPos() const override { return AmplifyMgr().GetSrcPos(); }
  bool GreysItem(const QdBase_Item& kItem, bool& bGreyed) const override {
    return AmplifyMgr().CanAmplifyItem(kItem, bGreyed);
  }
};

}  // namespace

void InstallRarityAmplify() {
  // Static because FeaturePorts keeps a bare pointer to it after this function returns.
  static RarityAmplifyPort s_kPort;
  // Only hands over the address; the globals exist once Register is called with a script state.
  AddScriptRegistration(&lwUIItemRarityAmplify::Register);
  FeaturePorts().rarityAmplify = &s_kPort;
  Ports().Install(EPacketReceiver::Amplify,
                  [](uint16_t, Kt::Stream& kPacket) { AmplifyMgr().RecvRarityAmplifyResult(kPacket); });
}
