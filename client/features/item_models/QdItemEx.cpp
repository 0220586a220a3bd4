/*
 * Holds one loaded item model: its mesh with replaced textures and attached particles, the node it
 * hangs from, and the effect and trail data actors ask for. FinishLoad turns the loaded fields
 * into a usable model, so it comes before any use of the mesh. The item's own data arrives
 * separately through SetItemInfo and supplies the enchant level used when models are compared.
 */
#include "client/features/item_models/QdItemEx.h"

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/app/QdClientSwitches.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/render/QdNifMan.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"

NiImplementTypeRecord(QdItemEx, NiAVObject);

namespace {

// Regions whose weapons take the configured weapon size.
bool ScalesWeapons(int32_t iRegion) { return iRegion == 16 || iRegion == 63; }

// Odd positions are on the left and even ones on the right; any other position gives an empty
// name.
const char* WeaponAttachNode(int32_t iPosition) {
  switch (iPosition) {
    case 1:
      return "p_wp_l_hand";
    case 2:
      return "p_wp_r_hand";
    case 3:
      return "Bip01 L Forearm";
    case 4:
      return "Bip01 R Forearm";
    case 5:
      return "p_pt_l_hand";
    case 6:
      return "p_pt_r_hand";
    default:
      return "";
  }
}

// The limit is compared as a whole value and not bit by bit, so a combined limit such as 2 | 4 = 6
// gets an empty name. Only 64 looks at the weapon position: 64 with position 3 gives "Bip01 L
// Forearm".
const char* DefaultAttachNode(int32_t iEquipLimit, int32_t iWeaponAttachPos) {
  switch (iEquipLimit) {
    case 2:
    case 32:
    case 0x100000:
      return "p_pt_hair";
    case 4:
      return "Bip01 Head";
    case 8:
    case 16:
      return "p_pt_chest";
    case 64:
      return WeaponAttachNode(iWeaponAttachPos);
    case 128:
      return "p_wp_shield";
    default:
      return "";
  }
}

}  // namespace

QdItemEx::QdItemEx() = default;

// The additional item is owned through a raw pointer, so nothing else may delete it.
QdItemEx::~QdItemEx() { delete m_pkAdditionalItem; }

// The result is that of the texture step alone; a particle that cannot be attached does not change
// it.
bool QdItemEx::FinishLoad() {
  m_spMeshRoot = QdNifMan::Instance().GetNif(m_kMeshPath);
  if (m_spMeshRoot != nullptr && m_bIsWeapon &&
      ScalesWeapons(Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion())) {
    // The size is in ten-thousandths and multiplies the mesh's own scale: 12000 on a scale of 0.5
    // gives 0.6.
    m_spMeshRoot->SetScale(m_spMeshRoot->GetScale() * (ClientSwitches().fWeaponSize.load() / 10000.0f));
  }
  const bool bResult = TexturePair::ApplyTexture(m_spMeshRoot, m_kTexturePairs, false);
  if (m_spActorManager != nullptr) m_spActorManager->ChangeNIFRoot(m_spMeshRoot);
  // A name that is already set wins over the default.
  if (m_kAttachNodeName.empty()) m_kAttachNodeName = DefaultAttachNode(m_iEquipLimit, m_iWeaponAttachPos);
  AttachParticles();
  return bResult;
}

// A missing node or effect skips that one particle and the rest still go on. Offset, scale and
// rotation are relative to the target node, as the particle becomes its child.
void QdItemEx::AttachParticles() {
  if (m_spMeshRoot == nullptr) return;
  for (const stItemParticleInfo& kInfo : m_kParticles) {
    auto* pkNode = NiDynamicCast<NiNode>(m_spMeshRoot->FindByName(kInfo.kTargetNode.c_str()));
    if (pkNode == nullptr) continue;
    NiPointer<QdParticle> spParticle = QdParticleMan::Instance().GetScaledParticle(kInfo.kEffectID, 1.0f);
    if (spParticle == nullptr) continue;
    spParticle->SetTranslate(kInfo.kOffset);
    spParticle->SetScale(kInfo.fScale);
    spParticle->SetRotate(kInfo.kRotation);
    pkNode->AttachChild(spParticle);
  }
}

// On a miss kOut keeps what it held.
bool QdItemEx::FindAttackEffect(const std::string& kActionID, stAttackEffectInfo& kOut) const {
  const auto kFound = m_kAttackEffects.find(kActionID);
  if (kFound == m_kAttackEffects.end()) return false;
  kOut = kFound->second;
  return true;
}

// The pointer leads into the model's own map, so it must not outlive the model.
const QdAttackEffect* QdItemEx::GetAttackEffect(const std::string& kActionID) const {
  const auto kFound = m_kAttackEffects.find(kActionID);
  return kFound != m_kAttackEffects.end() ? &kFound->second : nullptr;
}

int32_t QdItemEx::GetEnchantLevel() const { return static_cast<int32_t>(m_kItem.EnchantInfo().GetPlusLevel()); }

// The additional item gets the same data, so both report the same enchant level.
void QdItemEx::SetItemInfo(const QdBase_Item& kItem) {
  m_kItem = kItem;
  if (m_pkAdditionalItem != nullptr) m_pkAdditionalItem->SetItemInfo(kItem);
}

int32_t QdItemEx::GetItemNo() const { return m_pkItemDef != nullptr ? m_pkItemDef->GetItemNo() : 0; }

// Two models of one item differ if their plus levels do, such as 7 and 8. A model without a
// definition matches nothing, not even itself.
bool QdItemEx::IsSameItem(const IActorItemModel& kOther) const {
  const auto* pkOther = dynamic_cast<const QdItemEx*>(&kOther);
  if (pkOther == nullptr || m_pkItemDef == nullptr || pkOther->m_pkItemDef == nullptr) return false;
  return m_pkItemDef->GetItemNo() == pkOther->m_pkItemDef->GetItemNo() &&
         GetEnchantLevel() == pkOther->GetEnchantLevel();
}

bool QdItemEx::GetTrail(STrail& kTrail) const {
  if (!m_kTrail.bEnabled) return false;
  kTrail.kTexture = m_kTrail.kTexture;
  kTrail.iTotalMs = m_kTrail.iTotalTime;
  kTrail.iBrightMs = m_kTrail.iBrightTime;
  return true;
}

void QdItemEx::PrintItemInfo() const {
  NiLogger(17, "[QdItemEx] PrintItemInfo, %d, %d, %d, %d, %d, %d\n", m_iEquipLimit, m_iSpare, m_bIsWeapon ? 1 : 0,
           m_iWeaponType, GetItemNo(), m_pkItemDef != nullptr ? m_pkItemDef->GetEquipPos() : 0);
}
