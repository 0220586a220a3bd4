/*
 * Registers the cooking scripts and hands other features a one-call port that passes a recipe's
 * position to the shared cooking manager.
 */
#include "client/features/item_processing/cooking/CookingInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/cooking/QdItemCookingMgr.h"
#include "client/features/item_processing/cooking/lwUIItemCooking.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUICookingPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

class CookingPort : public IUICookingPort {
 public:
  bool SetSrcItemFromInv(const SItemPos& kPos) override {
    return Kt::TSingleton<QdItemCookingMgr>::Instance().SetSrcItemFromInv(kPos);
  }
};

}  // namespace

void InstallCooking() {
  // Static, because FeaturePorts keeps a bare pointer to it after this returns.
  static CookingPort s_kPort;
  AddScriptRegistration(&lwUIItemCooking::RegisterWrapper);
  FeaturePorts().cooking = &s_kPort;
}
