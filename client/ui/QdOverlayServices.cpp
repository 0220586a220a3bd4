/*
 * Gives the default answers for the clocks, the region and the actor managers, and hands out the
 * services in use. A file-wide pointer names the installed object; while it is null, callers get a
 * static default.
 */
#include "client/ui/QdOverlayServices.h"

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "engine/animation/NiActorManager.h"
#include "engine/system/NiSystemClock.h"

namespace {

QdOverlayServices* g_pkOverlayServices = nullptr;

}  // namespace

uint32_t QdOverlayServices::NowMs() { return Kt::TimeGetTime(); }

float QdOverlayServices::AppTime() { return NiSystemSeconds(); }

int32_t QdOverlayServices::ServiceRegion() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion(); }

Kt::PackedTime QdOverlayServices::GameNow() {
  Kt::PackedTime kNow;
  kNow.SetLocalTime();
  return kNow;
}

NiPointer<NiActorManager> QdOverlayServices::LoadActorManager(const std::string& /*kfmPath*/) { return nullptr; }

QdOverlayServices& OverlayServices() {
  static QdOverlayServices s_kDefaults;
  // The pointer is read at each call, so a reference kept from before a switch still names the
  // former object.
  return g_pkOverlayServices ? *g_pkOverlayServices : s_kDefaults;
}

void SetOverlayServices(QdOverlayServices* pkServices) { g_pkOverlayServices = pkServices; }
