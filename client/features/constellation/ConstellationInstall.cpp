/*
 * Connects the constellation manager to start-up, packet dispatch, the script state and the party
 * list. InstallConstellation only registers: the table is read when the start-up step runs, and
 * packets reach the manager through the fallback slot.
 */
#include "client/features/constellation/ConstellationInstall.h"

#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/constellation/ConstellationScriptGlobals.h"
#include "client/features/constellation/ProgramConstellationWorld.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/ScriptRegistrations.h"

namespace {

class ConstellationFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override {
    return QdConstellationEnterUIMgr::Instance().ProcessPacket(usType, kPacket);
  }
};

}  // namespace

void InstallConstellation() {
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP7_TABLES, [] {
    // The step succeeds even when the file cannot be read; LoadFile reports that itself and
    // returns nothing.
    QdConstellationEnterUIMgr::Instance().LoadFile("ConstellationSetting.xml");
    return true;
  });
  // Static, because the manager keeps just the pointer and uses it long after this function
  // returns.
  static ProgramConstellationWorld s_kWorld;
  QdConstellationEnterUIMgr::SetWorld(&s_kWorld);
  static ConstellationFallback s_kFallback;
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::ConstellationEnter, &s_kFallback);
  AddScriptRegistration(&RegisterConstellationScript);
  QdClientUIScriptServices::InstallConstellationPartyItem(&QdConstellationEnterUIMgr::AddPartyListItem);
}
