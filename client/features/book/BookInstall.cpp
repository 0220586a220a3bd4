#include "client/features/book/BookInstall.h"

#include "client/app/QdStartUpRegistry.h"
#include "client/features/book/BookScripts.h"
#include "client/features/book/QdBookPreviewInfo.h"
#include "client/features/book/QdBookRankPage.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdTextTable.h"

namespace {

// A file that cannot be read leaves every preview on the default camera.
void ReadBookPreviewInfo() { QdBookPreviewInfo::Instance().LoadFile(); }

}  // namespace

void InstallBook() {
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP7_TABLES, [] {
    ReadBookPreviewInfo();
    return true;
  });
  SetInterfaceReloadHook(&ReadBookPreviewInfo);
  AddScriptRegistration(&RegisterBookScript);
  Ports().Install(EPacketReceiver::RankingBook, [](uint16_t, Kt::Stream& kPacket) { QdBookRankPage::ShowRanking(kPacket); });
}
