/*
 * Connects the shared seal process to the script registrations, the feature port that opens its
 * window and the packet dispatcher that hands it results.
 */
#include "client/features/item_processing/seal/SealInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/seal/QdSealProcess.h"
#include "client/features/item_processing/seal/SealProcessScript.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUISealPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

QdSealProcess& SealMgr() { return Kt::TSingleton<QdSealProcess>::Instance(); }

class SealPort : public IUISealPort {
 public:
  void OpenSealWindow(int32_t iUseType, int32_t iScrollNo) override { SealMgr().OpenSealWindow(iUseType, iScrollNo); }
};

}  // namespace

void InstallSeal() {
  // Static because FeaturePorts keeps a pointer to it after this function returns; a local object
  // would leave that pointer dangling.
  static SealPort s_kPort;
  AddScriptRegistration(&SealProcessScript::Register);
  FeaturePorts().seal = &s_kPort;
  Ports().Install(EPacketReceiver::SealProcess,
                  [](uint16_t usType, Kt::Stream& kPacket) { SealMgr().RcevPacket(usType, kPacket); });
}
