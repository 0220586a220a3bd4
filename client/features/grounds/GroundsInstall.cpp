/*
 * Wires the special grounds into the client: it creates the entry managers and registers them as
 * XML readers, sets the port and packet receiver of the super ground state, and queues the script
 * functions. It also puts a reload hook in front of the one already installed. That hook empties
 * two of the managers, has their documents read again and then calls the earlier hook.
 */
#include "client/features/grounds/GroundsInstall.h"

#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/features/grounds/IxtorvakGroundScriptGlobals.h"
#include "client/features/grounds/QdIxtorvakGroundEnterUIMgr.h"
#include "client/features/grounds/QdSuperGroundEnterUIMgr.h"
#include "client/features/grounds/SuperGroundProgress.h"
#include "client/features/grounds/SuperGroundScriptGlobals.h"
#include "client/features/grounds/ZiVovedeviVariviRozirAZEda.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/EPacketReceiver.h"
#include "client/net/ports/ISuperGroundPort.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdTextTable.h"
#include "client/ui/XmlDefinitionReload.h"

namespace {

// Forwards the port's virtual calls to the SuperGroundProgress functions and holds no state of its
// own.
class SuperGroundPort : public ISuperGroundPort {
 public:
  bool RecvSuperGroundState(Kt::Stream& kPacket) override {
    return SuperGroundProgress::RecvSuperGroundState(kPacket);
  }
  void ClearSuperGroundState() override { SuperGroundProgress::ClearSuperGroundState(); }
};

// The hook that was installed before ours, or null if there was none; ReloadGroundSettings calls
// it last.
InterfaceReloadHook g_pfnGroundsReloadBefore = nullptr;

// The interface's reload key reads both entry documents afresh.
void ReloadGroundSettings() {
  // Installed again, the chained hooks can come round to this one: it runs
  // once a reload.
  static bool s_bReloading = false;
  if (s_bReloading) return;
  s_bReloading = true;
  // Both managers are emptied before either document is read again. The Ixtorvak parser adds to
  // what it holds and does not clear first, so grounds from the earlier reading would otherwise
  // stay.
  QdSuperGroundEnterUIMgr::Instance().Clear();
  QdIxtorvakGroundEnterUIMgr::Instance().Clear();
  ReloadXmlDefinition("SUPER_GROUND_ENTER_SETTING");
  ReloadXmlDefinition("IXTORVAK_GROUND_ENTER_SETTING");
  if (g_pfnGroundsReloadBefore != nullptr) g_pfnGroundsReloadBefore();
  s_bReloading = false;
}

}  // namespace

void InstallGrounds() {
  // Made here, on the main thread: the start-up reading runs on the loader.
  QdSuperGroundEnterUIMgr::Instance();
  QdXmlObjectFactory::Instance().Register(
      "SUPER_GROUND_ENTER_SETTING", [] { return static_cast<QdIXmlObject*>(&QdSuperGroundEnterUIMgr::Instance()); },
      true);
  QdIxtorvakGroundEnterUIMgr::Instance();
  QdXmlObjectFactory::Instance().Register(
      "IXTORVAK_GROUND_ENTER_SETTING",
      [] { return static_cast<QdIXmlObject*>(&QdIxtorvakGroundEnterUIMgr::Instance()); }, true);
  ZiVovedeviVariviRozirAZEda::Instance();
  QdXmlObjectFactory::Instance().Register(
      "DURURIVA_GROUND_ENTER_SETTING",
      [] { return static_cast<QdIXmlObject*>(&ZiVovedeviVariviRozirAZEda::Instance()); }, true);
  // Static because Ports() is given only its address, which has to stay valid after this function
  // returns.
  static SuperGroundPort s_kPort;
  Ports().superGround = &s_kPort;
  Ports().Install(EPacketReceiver::SuperGroundBoss, &SuperGroundProgress::OnSuperGroundPacket);
  QdClientUIScriptServices::InstallSuperGroundFloorCheck(&SuperGroundProgress::CanMoveSuperGroundFloor);
  AddScriptRegistration(&RegisterSuperGroundScript);
  AddScriptRegistration(&RegisterIxtorvakGroundScript);
  // Skipped when our hook is already in front: saving it as its own predecessor would lose the
  // earlier hook. The old hook has to be fetched before ours is set.
  if (GetInterfaceReloadHook() != &ReloadGroundSettings) {
    g_pfnGroundsReloadBefore = GetInterfaceReloadHook();
    SetInterfaceReloadHook(&ReloadGroundSettings);
  }
}
