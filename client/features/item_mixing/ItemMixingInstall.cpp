/*
 * Connects the mixers to the client at three points: the script registrations, the feature port
 * through which other code opens a mixer, and the packet dispatch.
 */
#include "client/features/item_mixing/ItemMixingInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/CardMixerWnd.h"
#include "client/features/item_mixing/CommonTypeMixerWnd.h"
#include "client/features/item_mixing/CostumeMixerWnd.h"
#include "client/features/item_mixing/EqItemMixCreatorWnd.h"
#include "client/features/item_mixing/ItemMixScript.h"
#include "client/features/item_mixing/QdEqItemMixCreator.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIItemMixPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

// Holds no state; each call is forwarded with the position to the mixer it belongs to.
class ItemMixPort : public IUIItemMixPort {
 public:
  void OpenCommonMixer(const SItemPos& kPos) override { DropCommonMixerRecipe(kPos); }
  void OpenMixCreator(const SItemPos& kPos) override { UseEqItemMixRecipe(kPos); }
  void DropMixCreatorRecipe(const SItemPos& kPos) override { DropEqItemMixRecipe(kPos); }
  void OpenCardMixer(const SItemPos& kPos) override { OpenCardMixerWithItem(kPos, false); }
  // Changes only the creator's record; no window function is called from here.
  void ChooseMixCreatorRateUp(const SItemPos& kPos) override {
    Kt::TSingleton<QdEqItemMixCreator>::Instance().SetExtraBByPos(kPos);
  }
};

}  // namespace

void InstallItemMixing() {
  // Static because FeaturePorts keeps the bare pointer, which has to stay valid after this
  // function returns.
  static ItemMixPort s_kPort;
  AddScriptRegistration(&RegisterItemMixScript);
  FeaturePorts().itemMixing = &s_kPort;
  // Packets for the MixCreator receiver go to the costume mixer's result handler.
  Ports().Install(EPacketReceiver::MixCreator, &ShowCostumeMixResult);
}
