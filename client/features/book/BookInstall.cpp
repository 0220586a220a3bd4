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

InterfaceReloadHook g_pfnBookReloadBefore = nullptr;

// The reload key also runs what other features hooked to it before.
void ReloadBookPreviewInfo() {
  ReadBookPreviewInfo();
  if (g_pfnBookReloadBefore != nullptr) g_pfnBookReloadBefore();
}

}  // namespace

void InstallBook() {
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP7_TABLES, [] {
    ReadBookPreviewInfo();
    return true;
  });
  // Chained once: installing again must not hook the reload to itself.
  static bool s_bChained = false;
  if (!s_bChained) {
    s_bChained = true;
    g_pfnBookReloadBefore = GetInterfaceReloadHook();
    SetInterfaceReloadHook(&ReloadBookPreviewInfo);
  }
  AddScriptRegistration(&RegisterBookScript);
  Ports().Install(EPacketReceiver::RankingBook, [](uint16_t, Kt::Stream& kPacket) { QdBookRankPage::ShowRanking(kPacket); });
}
