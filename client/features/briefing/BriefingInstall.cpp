#include "client/features/briefing/BriefingInstall.h"

#include "client/app/QdStartUpRegistry.h"
#include "client/features/briefing/BriefingScriptGlobals.h"
#include "client/features/briefing/QdBriefingLoadUIMgr.h"
#include "client/script/ScriptRegistrations.h"

void InstallBriefing() {
  // A missing table leaves every page request false; start-up goes on.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP7_TABLES, [] {
    QdBriefingLoadUIMgr::Instance().LoadFile("BriefingLoadTable.xml");
    return true;
  });
  AddScriptRegistration(&RegisterBriefingLoadScript);
}
