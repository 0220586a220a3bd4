#include "client/features/item_models/ItemModelsInstall.h"

#include "client/actor/ActorServices.h"
#include "client/actor/ItemExtras.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/item_models/QdItemMan.h"
#include "client/features/item_models/TexturePair.h"
#include "client/world/home/QdFurniture.h"

namespace {

void CopyParticle(const stPOTParticleInfo& kParticle, SItemEffect& kOut) {
  kOut.kTexts[SItemEffect::TEXT_NODE] = kParticle.kNode;
  kOut.kTexts[SItemEffect::TEXT_POSITION_NODE] = kParticle.kPositionNode;
  kOut.kTexts[SItemEffect::TEXT_PARTICLE] = kParticle.kParticleID;
  kOut.kTexts[SItemEffect::TEXT_PROJECTILE_PARTICLE] = kParticle.kProjectileID;
  kOut.kTexts[SItemEffect::TEXT_EVENT_KEY] = kParticle.kEventKey;
  kOut.iFlags = kParticle.iTriggerKind;
  kOut.fScale = kParticle.fScale;
  kOut.bFlag = kParticle.bDetachWhenActionEnd;
}

bool ItemEffectOf(int32_t iItemNo, SItemEffect& kOut) {
  stPOTParticleInfo kParticle;
  if (!QdItemMan::Instance().GetItemPOTParticleInfo(iItemNo, kParticle)) return false;
  CopyParticle(kParticle, kOut);
  return true;
}

bool SetItemEffectOf(int32_t iSetNo, SItemEffect& kOut) {
  stPOTParticleInfo kParticle;
  if (!QdItemMan::Instance().GetSetPOTParticleInfo(iSetNo, kParticle)) return false;
  CopyParticle(kParticle, kOut);
  return true;
}

std::vector<std::pair<std::string, std::string>> SetParticlesOf(int32_t iSetNo) {
  std::vector<std::pair<std::string, std::string>> kParticles;
  if (const std::vector<stSetEffectNode>* pkNodes = QdItemMan::Instance().GetSetEffects(iSetNo)) {
    for (const stSetEffectNode& kNode : *pkNodes) kParticles.emplace_back(kNode.kNodeID, kNode.kEffectID);
  }
  return kParticles;
}

std::vector<SSetLook> SetLooksOf(int32_t iSetNo) {
  std::vector<SSetLook> kLooks;
  std::list<stChangeItemInfo> kItems;
  if (!QdItemMan::Instance().GetChangeItems(iSetNo, kItems)) return kLooks;
  for (const stChangeItemInfo& kItem : kItems) kLooks.push_back({kItem.iEquipPos, kItem.iItemNo, kItem.iInvType});
  return kLooks;
}

bool ApplyFurnitureTextures(NiAVObject& kScene, const QdFurniture::TextureList& kList) {
  std::vector<TexturePair> kPairs;
  for (const QdFurniture::TexturePair& kPair : kList) kPairs.push_back({kPair.kSource, kPair.kFile, kPair.spTexture});
  return TexturePair::ApplyTexture(&kScene, kPairs, false);
}

// A worker's equipment job: the actor builds the model (through the cache)
// and keeps it in its equip queue for the main thread.
void EquipOnWorker(const Kt::GUID& kActor, int32_t iItemNo, uint8_t bySetToDefault, int32_t, int32_t) {
  auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(kActor));
  if (pkActor != nullptr) pkActor->EquipItemProc(iItemNo, bySetToDefault != 0, nullptr, QdActor::LOAD_SCRIPT);
}

}  // namespace

void InstallItemModels() {
  ActorServices& kServices = ActorServices::Get();
  kServices.itemModels = []() -> IActorItemModels* { return &QdItemMan::Instance(); };
  kServices.itemEffect = &ItemEffectOf;
  kServices.setItemEffect = &SetItemEffectOf;
  kServices.setParticles = &SetParticlesOf;
  kServices.setLooks = &SetLooksOf;
  ClientHooks().equipItem = &EquipOnWorker;
  QdFurniture::SetTextureApplier(&ApplyFurnitureTextures);
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::SET_EFFECTS, [] {
    QdItemMan::Instance().ParseXml_SetItemEffectTable(L"SetEffectTable.xml", L"SetItemEffectTable.xml");
    return true;
  });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::ITEM_MODELS, [] { QdItemMan::Instance().ClearCache(); });
}
