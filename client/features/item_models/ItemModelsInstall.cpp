/*
 * Connects the item model manager to the parts of the client that need models but know only hooks.
 * InstallItemModels stores the functions, and the small adapters turn the manager's records into
 * the types each hook expects. Data flows later, when an actor, a worker or a piece of furniture
 * calls its hook.
 */
#include "client/features/item_models/ItemModelsInstall.h"

#include "client/actor/ActorServices.h"
#include "client/actor/ItemExtras.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/QdItemMan.h"
#include "client/features/item_models/TexturePair.h"
#include "client/world/QdWorldHandOver.h"
#include "client/world/home/QdFurniture.h"

namespace {

bool ItemEffectOf(int32_t iItemNo, SItemPOTParticleInfo& kOut) {
  return QdItemMan::Instance().GetItemPOTParticleInfo(iItemNo, kOut);
}

bool SetItemEffectOf(int32_t iSetNo, SItemPOTParticleInfo& kOut) {
  return QdItemMan::Instance().GetSetPOTParticleInfo(iSetNo, kOut);
}

// A set without effects has no node list, and the caller gets an empty list. The pairs are copies,
// node first and effect second, so the caller holds nothing of the manager's.
std::vector<std::pair<std::string, std::string>> SetParticlesOf(int32_t iSetNo) {
  std::vector<std::pair<std::string, std::string>> kParticles;
  if (const std::vector<stSetEffectNode>* pkNodes = QdItemMan::Instance().GetSetEffects(iSetNo)) {
    for (const stSetEffectNode& kNode : *pkNodes) kParticles.emplace_back(kNode.kNodeID, kNode.kEffectID);
  }
  return kParticles;
}

// A set the manager does not know gives the same empty list as one that changes no items.
std::vector<SSetLook> SetLooksOf(int32_t iSetNo) {
  std::vector<SSetLook> kLooks;
  std::list<stChangeItemInfo> kItems;
  if (!QdItemMan::Instance().GetChangeItems(iSetNo, kItems)) return kLooks;
  for (const stChangeItemInfo& kItem : kItems) kLooks.push_back({kItem.iEquipPos, kItem.iItemNo, kItem.iInvType});
  return kLooks;
}

// Furniture and item models each have a TexturePair type of their own, so the list is rebuilt
// field by field before the shared replacement code can take it.
bool ApplyFurnitureTextures(NiAVObject& kScene, const QdFurniture::TextureList& kList) {
  std::vector<TexturePair> kPairs;
  for (const QdFurniture::TexturePair& kPair : kList) kPairs.push_back({kPair.kSource, kPair.kFile, kPair.spTexture});
  return TexturePair::ApplyTexture(&kScene, kPairs, false);
}

// A worker's equipment job: the model is built here (through the cache) and
// handed to the world, whose frame gives it to the actor; the actor may be
// gone by then, so it is not looked at here.
void EquipOnWorker(const Kt::GUID& kActor, int32_t iItemNo, uint8_t bySetToDefault, int32_t iGender, int32_t iClass) {
  HandOverEquipModel(kActor, iItemNo, bySetToDefault != 0, QdItemMan::Instance().GetItem(iItemNo, iGender, iClass));
}

}  // namespace

// The manager is reached inside the functions, so installing them reads no table and loads no
// model.
void InstallItemModels() {
  QdXmlObjectFactory::Instance().Register("ITEM", [] { return static_cast<QdIXmlObject*>(new QdItemEx); }, false);
  ActorServices& kServices = ActorServices::Get();
  kServices.itemModels = []() -> IActorItemModels* { return &QdItemMan::Instance(); };
  kServices.itemEffect = &ItemEffectOf;
  kServices.setItemEffect = &SetItemEffectOf;
  kServices.setParticles = &SetParticlesOf;
  kServices.setLooks = &SetLooksOf;
  ClientHooks().equipItem = &EquipOnWorker;
  QdFurniture::SetTextureApplier(&ApplyFurnitureTextures);
  // The set tables are read when this start-up step runs, and the step reports true once the parse
  // has returned.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::SET_EFFECTS, [] {
    QdItemMan::Instance().ParseXml_SetItemEffectTable(L"SetEffectTable.xml", L"SetItemEffectTable.xml");
    return true;
  });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::ITEM_MODELS, [] { QdItemMan::Instance().ClearCache(); });
}
