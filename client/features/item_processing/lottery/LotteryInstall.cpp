/*
 * Connects the lottery window's scripts, the drop of an icon on a material slot and the count
 * dialog to the client. A drop only opens the dialog; the material is stored when the dialog's
 * confirmation reaches ConfirmMaterialCount.
 */
#include "client/features/item_processing/lottery/LotteryInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/lottery/QdItemLottery.h"
#include "client/features/item_processing/lottery/lwUIItemLottery.h"
#include "client/features/trade/Calculator.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUILotteryPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

class LotteryPort : public IUILotteryPort {
 public:
  bool DropMaterial(const SItemPos& kPos, int32_t iSlot) override {
    return Kt::TSingleton<QdItemLottery>::Instance().DropMaterial(kPos, iSlot);
  }
};

void ConfirmMaterialCount(const tagCalculatorInfo& kInfo, int32_t iCount) {
  // iExtra brings back the slot number that DropMaterial put into the dialog's info.
  Kt::TSingleton<QdItemLottery>::Instance().SetMaterial(kInfo.kItemPos, kInfo.iExtra, iCount);
}

}  // namespace

void InstallLottery() {
  // Has to outlive this call, since FeaturePorts holds a pointer to it.
  static LotteryPort s_kPort;
  AddScriptRegistration(&lwUIItemLottery::RegisterWrapper);
  FeaturePorts().lottery = &s_kPort;
  SetCalculatorAction(QdItemLottery::kCalculatorKind, &ConfirmMaterialCount);
}
