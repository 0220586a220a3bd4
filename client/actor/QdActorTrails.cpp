// Trails behind the body, its nodes and the weapon. The trail manager owns
// the trails; the actor keeps its slots' references and, when it ends one,
// only lets it fade out, so a stroke in progress is never cut off.
#include <array>

#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"

namespace {

// The node each slot's trail follows under the model root; slot 0 is the
// root itself.
constexpr std::array<const char*, 6> kTrailNodes = {nullptr,          "p_wp_r_hand",    "p_wp_l_hand",
                                                    "Boots_R_Bone02", "Boots_L_Bone02", "Bip01"};

float TrailSeconds(int32_t iMilliseconds) { return static_cast<float>(iMilliseconds) / 1000.0f; }

}  // namespace

bool QdActor::SetTrail(int32_t iSlot, NiAVObject* pkTrail) {
  if (iSlot < 0 || static_cast<size_t>(iSlot) >= m_kTrailList.size()) return false;
  m_kTrailList[static_cast<size_t>(iSlot)] = pkTrail;
  return true;
}

NiAVObject* QdActor::GetTrail(int32_t iSlot) const {
  if (iSlot < 0 || static_cast<size_t>(iSlot) >= m_kTrailList.size()) return nullptr;
  return m_kTrailList[static_cast<size_t>(iSlot)];
}

bool QdActor::EndTrail(int32_t iSlot) {
  const ActorServices& kServices = ActorServices::Get();
  NiAVObject* pkTrail = GetTrail(iSlot);
  if (!kServices.finishTrail || pkTrail == nullptr) return false;
  kServices.finishTrail(pkTrail);
  SetTrail(iSlot, nullptr);
  return true;
}

bool QdActor::StartTrail(int32_t iSlot, const std::string& kTexture, int32_t iTotalMs, int32_t iBrightMs) {
  EndTrail(iSlot);
  const ActorServices& kServices = ActorServices::Get();
  if (m_bHide || !kServices.makeTrail || kTexture.empty()) return false;
  if (iSlot < 0 || static_cast<size_t>(iSlot) >= m_kTrailList.size()) return false;
  NiAVObject* pkNode = GetNIFRoot();
  if (pkNode != nullptr && iSlot > 0) pkNode = pkNode->FindByName(kTrailNodes[static_cast<size_t>(iSlot)]);
  if (pkNode == nullptr) return false;
  NiAVObject* pkTrail = kServices.makeTrail(pkNode, kTexture, TrailSeconds(iTotalMs), TrailSeconds(iBrightMs));
  return pkTrail != nullptr && SetTrail(iSlot, pkTrail);
}

void QdActor::StartWeaponTrail() {
  EndWeaponTrail();
  const ActorServices& kServices = ActorServices::Get();
  const IActorItemModel* pkWeapon = GetPart(m_iWeaponEquipLimit);
  IActorItemModel::STrail kTrail;
  if (!kServices.makeTrail || m_spWeaponTrail != nullptr || pkWeapon == nullptr || !pkWeapon->GetTrail(kTrail)) return;
  NiAVObject* pkRoot = pkWeapon->GetModelRoot();
  if (pkRoot == nullptr) return;
  m_spWeaponTrail = kServices.makeTrail(pkRoot, kTrail.kTexture, TrailSeconds(kTrail.iTotalMs), TrailSeconds(kTrail.iBrightMs));
}

void QdActor::EndWeaponTrail() {
  const ActorServices& kServices = ActorServices::Get();
  if (!kServices.finishTrail || m_spWeaponTrail == nullptr) return;
  kServices.finishTrail(m_spWeaponTrail);
  m_spWeaponTrail = nullptr;
}
