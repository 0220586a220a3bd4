/*
 * Hands out the installed services or, while none are set, one shared instance of the base class,
 * so Get always has an object to return. Set stores the bare pointer without owning it, so the
 * installer must keep the object alive until it is replaced or cleared.
 */
#include "client/world/QdWorldServices.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiSystemClock.h"

namespace {

QdWorldServices& InertWorldServices() {
  static QdWorldServices s_kInert;
  return s_kInert;
}

QdWorldServices* g_pkWorldServices = nullptr;

}  // namespace

QdWorldServices& QdWorldServices::Get() { return g_pkWorldServices != nullptr ? *g_pkWorldServices : InertWorldServices(); }

void QdWorldServices::Set(QdWorldServices* pkServices) { g_pkWorldServices = pkServices; }

float QdWorldServices::GetEngineSeconds() { return NiSystemSeconds(); }

NiPointer<NiAVObject> QdWorldServices::MakeParticle(const std::string&, float) { return nullptr; }

NiPointer<NiAVObject> QdWorldServices::PlayWorldSound(const std::string&, const NiPoint3&, float, float, float) {
  return nullptr;
}
