#include "client/features/item_processing/making/ItemMakingInstall.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/making/QdItemMaking.h"
#include "client/features/item_processing/making/lwUIItemMaking.h"
#include "client/features/item_processing/making/lwUIShineStoneUpgrade.h"
#include "client/script/ScriptRegistrations.h"
#include "client/net/ports/DispatchPorts.h"

void InstallItemMaking() {
  AddScriptRegistration(&lwUIItemMaking::Register);
  AddScriptRegistration(&lwUIShineStoneUpgrade::RegisterWrapper);
  Ports().Install(EPacketReceiver::MakingResult,
                  [](uint16_t, Kt::Stream& kPacket) { Kt::TSingleton<QdItemMaking>::Instance().RecvResult(kPacket); });
}
