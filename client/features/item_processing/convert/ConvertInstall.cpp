/*
 * Connects item conversion to three entry points: the script registration, the drop port and the
 * dispatcher's ItemMakingResult slot. They all work on the one QdItemConvertSystemMgr singleton,
 * so a dropped material is the one the scripts later send.
 */
#include "client/features/item_processing/convert/ConvertInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/convert/QdItemConvertSystemMgr.h"
#include "client/features/item_processing/convert/lwUIItemConvertSystem.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIConvertPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

QdItemConvertSystemMgr& ConvertMgr() { return Kt::TSingleton<QdItemConvertSystemMgr>::Instance(); }

class ConvertPort : public IUIConvertPort {
 public:
  void DropMaterial(const SItemPos& kPos, bool bPlaced) override {
    // The material is taken before bPlaced is looked at, so a drop that is not placed still stores
    // it but leaves the window's counts alone.
    if (kPos.x == 0 || !ConvertMgr().SetMaterialFromPos(kPos) || !bPlaced) return;
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(L"FRM_ITEM_CONVERT");
    if (XUI::CXUI_Wnd* pkIcon = pkWindow != nullptr ? pkWindow->GetControl(L"ICON_Item1") : nullptr) {
      // The icon is wrapped, not the window, because OnItemConvertInit refreshes the wrapped
      // control's parent.
      lwUIItemConvertSystem(lwUIWnd(pkIcon)).OnItemConvertInit(1);
    }
  }
  SItemPos MaterialPos() const override { return ConvertMgr().GetMaterialPos(); }
};

}  // namespace

void InstallConvert() {
  static ConvertPort s_kPort;
  AddScriptRegistration(&lwUIItemConvertSystem::RegisterWrapper);
  FeaturePorts().convert = &s_kPort;
  Ports().Install(EPacketReceiver::ItemMakingResult,
                  [](uint16_t, Kt::Stream& kPacket) { ConvertMgr().RecvConvertResult(kPacket); });
}
