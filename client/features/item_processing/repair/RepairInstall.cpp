/*
 * Adds the repair's script class to the registrations and offers the program-wide QdItemRepairMgr
 * through a port, so that callers need not know the manager.
 */
#include "client/features/item_processing/repair/RepairInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/repair/QdItemRepairMgr.h"
#include "client/features/item_processing/repair/lwUIItemRepair.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIRepairPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

class RepairPort : public IUIRepairPort {
 public:
  bool SetRepairItem(const SItemPos& kPos) override {
    return Kt::TSingleton<QdItemRepairMgr>::Instance().SetRepairItem(kPos);
  }
  SItemPos RepairItemPos() const override { return Kt::TSingleton<QdItemRepairMgr>::Instance().GetItemPos(); }
};

}  // namespace

void InstallRepair() {
  // Static because the feature ports keep only its address, which must stay valid after this
  // function returns.
  static RepairPort s_kPort;
  AddScriptRegistration(&lwUIItemRepair::Register);
  FeaturePorts().repair = &s_kPort;
}
