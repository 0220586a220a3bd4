#include "client/app/QdClientWorldServices.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"

NiPointer<NiAVObject> QdClientWorldServices::MakeParticle(const std::string& kName, float fScale) {
  const NiPointer<QdParticle> spParticle = QdParticleMan::Instance().GetScaledParticle(kName, fScale);
  return NiPointer<NiAVObject>(spParticle.operator->());
}

// The first of the four values after the two cell values of the item's
// resource entry.
bool QdClientWorldServices::GetItemIcon(int32_t iItemNo, int32_t& iIcon) {
  const lwItemResData kData;
  if (!UIItemUseGlobals::GetItemResData(iItemNo, kData)) return false;
  iIcon = kData.GetValue(3);
  return true;
}
