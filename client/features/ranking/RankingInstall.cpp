#include "client/features/ranking/RankingInstall.h"

#include "base/memory/TSingleton.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/ranking/QdRankingMgr.h"
#include "client/features/ranking/RankingScripts.h"
#include "client/script/ScriptRegistrations.h"
#include "platform/wininet/CurlInternetBackend.h"

namespace {

// A list is a few kilobytes; the frame waits for it, so not for long.
win32::CurlInternetBackend::Limits RankingDownloadLimits() {
  win32::CurlInternetBackend::Limits kLimits;
  kLimits.iConnectTimeoutMs = 3000;
  kLimits.iTotalTimeoutMs = 5000;
  kLimits.uiMaxBodyBytes = QdRankingMgr::kMaxBodyBytes;
  return kLimits;
}

}  // namespace

void InstallRanking() {
  static win32::CurlInternetBackend kBackend(RankingDownloadLimits());
  if (!win32::GetInternetBackend()) win32::SetInternetBackend(&kBackend);
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::NETWORK, [] {
    if (g_pkApp) Kt::TSingleton<QdRankingMgr>::Instance().SetAddressFormat(g_pkApp->GetRankingPageAddress());
    return true;
  });
  AddScriptRegistration(&RegistRankingScript);
  // Only lists that were loaded are saved: an untouched cache stays as it is.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::RANKING_CACHE, [] {
    QdRankingMgr& kRanking = Kt::TSingleton<QdRankingMgr>::Instance();
    if (kRanking.HasRefreshTime()) kRanking.ClearRanking();
  });
}
