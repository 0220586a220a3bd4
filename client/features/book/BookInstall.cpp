#include "client/features/book/BookInstall.h"

#include "client/app/QdStartUpRegistry.h"
#include "client/features/book/BookScripts.h"
#include "client/features/book/QdBookPreviewInfo.h"
#include "client/features/book/QdBookQuestDetails.h"
#include "client/features/book/QdBookRankPage.h"
#include "client/features/quest/QuestSeams.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdTextTable.h"

namespace {

// A file that cannot be read leaves every preview on the default camera.
void ReadBookPreviewInfo() { QdBookPreviewInfo::Instance().LoadFile(); }

InterfaceReloadHook g_pfnBookReloadBefore = nullptr;

// The reload key also runs what other features hooked to it before.
void ReloadBookPreviewInfo() {
  // Installed again, the chained hooks can come round to this one: it runs
  // once a reload.
  static bool s_bReloading = false;
  if (s_bReloading) return;
  s_bReloading = true;
  ReadBookPreviewInfo();
  if (g_pfnBookReloadBefore != nullptr) g_pfnBookReloadBefore();
  s_bReloading = false;
}

}  // namespace

void InstallBook() {
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP7_TABLES, [] {
    ReadBookPreviewInfo();
    return true;
  });
  if (GetInterfaceReloadHook() != &ReloadBookPreviewInfo) {
    g_pfnBookReloadBefore = GetInterfaceReloadHook();
    SetInterfaceReloadHook(&ReloadBookPreviewInfo);
  }
  AddScriptRegistration(&RegisterBookScript);
  QuestSeams::Get().bookQuestDetails = &QdBookQuestDetails::OnClickBookQuest;
  Ports().Install(EPacketReceiver::RankingBook, [](uint16_t, Kt::Stream& kPacket) { QdBookRankPage::ShowRanking(kPacket); });
}
