/*
 * Makes the manufacture feature reachable from outside, by adding its script class to the
 * registrations and setting a port that hands tool use to the shared QdManufacture.
 */
#include "client/features/item_processing/manufacture/ManufactureInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/manufacture/QdManufacture.h"
#include "client/features/item_processing/manufacture/lwManufacture.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIManufacturePort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

class ManufacturePort : public IUIManufacturePort {
 public:
  bool UseTool(int32_t iItemNo, const SItemPos& kPos) override {
    return Kt::TSingleton<QdManufacture>::Instance().UseManufactureItem(kPos, MixPlayer::ItemDef(iItemNo), iItemNo);
  }
};

}  // namespace

void InstallManufacture() {
  // Static because FeaturePorts keeps its address after this function returns; a local object
  // would leave a dangling pointer.
  static ManufacturePort s_kPort;
  AddScriptRegistration(&lwManufacture::RegisterWrapper);
  FeaturePorts().manufacture = &s_kPort;
}
