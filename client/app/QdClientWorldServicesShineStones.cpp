#include "client/app/QdClientWorldServices.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/world/QdShineStone.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/render/QdNifMan.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/WorldRecords.h"

NiPointer<NiAVObject> QdClientWorldServices::MakeParticle(const std::string& kName, float fScale) {
  const NiPointer<QdParticle> spParticle = QdParticleMan::Instance().GetScaledParticle(kName, fScale);
  return NiPointer<NiAVObject>(spParticle.operator->());
}

// The first of the four values after the two cell values of the item's
// resource entry. The entry alone counts: a stone item needs no item
// definition for its icon.
bool QdClientWorldServices::GetItemIcon(int32_t iItemNo, int32_t& iIcon) {
  tagTblDefRes kRow;
  if (!UIItemUseGlobals::ResourceRowOf(iItemNo, kRow)) return false;
  iIcon = kRow.f4[2];
  return true;
}

// The stone model with its physics scene (each stone its own, uncached) and
// a glow of its own.
bool QdClientWorldServices::BuildShineStone(QdShineStone& kStone) {
  QdNifMan& kNifs = QdNifMan::Instance();
  QdNifMan::NifWithPhysX kModel = kNifs.LoadNifWithPhysXScene(QdShineStone::MODEL_PATH, 1);
  if (kModel.second == nullptr) NiLogger(8, "Can't Get ShineStonePhysX\n");
  kStone.SetPhysXScene(kModel.second);
  NiPointer<NiNode> spGlow = kNifs.GetNif_DeepCopy(QdShineStone::GLOW_PATH);
  kStone.SetModel(kModel.first, spGlow);
  return kModel.first != nullptr;
}
