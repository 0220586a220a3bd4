/*
 * Carries out requests of the world that need the XML loader, the pilot registry or the
 * configuration. Both ways of making an object end in CreateOwnedObject, which decides whether the
 * world may own the result.
 */
#include "client/app/QdClientWorldServices.h"

#include <tinyxml.h>

#include <memory>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdError.h"
#include "base/files/CachedProfile.h"
#include "base/text/TextConvert.h"
#include "client/app/QdIXmlObject.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdXmlLoader.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiNode.h"
#include "rules/player/QdPlayer.h"

namespace {

QdIXmlObject* CreateOwnedObject(QdXmlLoader& kLoader, const TiXmlElement& kElement, bool bUtf8) {
  bool bNew = false;
  QdIXmlObject* pkMade = kLoader.CreateInstance(kElement.Value(), nullptr, bNew);
  if (pkMade == nullptr) return nullptr;
  if (!bNew) {
    QdError("QdClientWorldServices", "%s is a program-wide object, not one of the world", kElement.Value());
    return nullptr;
  }
  // Holds the new object until its element is read: a failed parse deletes it, a successful one
  // releases it to the caller, who must delete it.
  std::unique_ptr<QdIXmlObject> spMade(pkMade);
  return spMade->ParseXml(&kElement, nullptr, bUtf8) ? spMade.release() : nullptr;
}

}  // namespace

QdIXmlObject* QdClientWorldServices::CreateXmlObject(const TiXmlElement& kElement) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  // Elements of the description are parsed with the UTF-8 flag off; for a file, TopElement sets
  // the flag.
  return pkLoader != nullptr ? CreateOwnedObject(*pkLoader, kElement, false) : nullptr;
}

QdIXmlObject* QdClientWorldServices::CreateXmlObjectFromFile(const std::string& kPath) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  if (pkLoader == nullptr) return nullptr;
  // The element found below points into this document, so the handle has to stay until the object
  // has been parsed.
  const QdXmlLoader::Document spDocument = pkLoader->GetXmlDocumentInCacheByPath(kPath.c_str(), nullptr);
  if (!spDocument) return nullptr;
  bool bUtf8 = false;
  const TiXmlElement* pkTop = QdXmlLoader::TopElement(*spDocument, bUtf8);
  return pkTop != nullptr ? CreateOwnedObject(*pkLoader, *pkTop, bUtf8) : nullptr;
}

void QdClientWorldServices::DestroyPilotAndUnit(CUnit* pkUnit, QdPilot* pkPilot) {
  QdWorld::DestroyPilotAndUnit(pkUnit, pkPilot);
}

bool QdClientWorldServices::AddUnit(CUnit* pkUnit, QdPilot* pkPilot, float fReceiveTime) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  // Without a world the answer is false and neither the unit nor the pilot is touched.
  return pkWorld != nullptr && pkWorld->AddUnit(pkUnit, pkPilot, fReceiveTime) != nullptr;
}

// Whatever the world asks, the pilot leaves the registry: an object that
// left the world has no use for it. A leaving player's unit goes with his
// pilot: his pet and his sub-player no longer point at it.
void QdClientWorldServices::RemovePilot(QdIWorldObject& kObject, bool) {
  // Copied first, because the registry is asked by it at the end, when the object no longer has
  // its pilot.
  const Kt::GUID kGuid = kObject.GetGuid();
  // The parent may hold the last reference; this one keeps the object alive through DetachChild.
  const NiPointer<QdIWorldObject> spKept(&kObject);
  const QdPilot* pkPilot = kObject.GetPilot();
  if (auto* pkPlayer = pkPilot != nullptr ? dynamic_cast<QdPlayer*>(pkPilot->GetUnit()) : nullptr) {
    QdWorld::LinkPlayerPet(*pkPlayer, nullptr);
    Kt::GUID kSubPlayer;
    Kt::TSingleton<QdPilotMan>::Instance().DetachSubPlayer(kGuid, kSubPlayer);
  }
  // Runs while pilot and parent are still set. The object then drops its pilot before the registry
  // does, so it is not left pointing at a pilot the registry has let go.
  kObject.BeforeCleanUp();
  kObject.SetPilot(nullptr);
  if (NiNode* pkParent = kObject.GetParent()) pkParent->DetachChild(&kObject);
  Kt::TSingleton<QdPilotMan>::Instance().RemovePilot(kGuid);
}

int32_t QdClientWorldServices::GetConfigInt(const std::string& kGroup, const std::string& kKey, int32_t iDefault) {
  if (g_pkApp == nullptr) return iDefault;
  return Kt::CachedProfile::Instance().ReadInt(g_pkApp->GetConfigPath(), UNI(kGroup), UNI(kKey), iDefault);
}
