#pragma once
// The definition hub: owns one instance of every definition manager and
// hands each out. Reach it through Kt::TSingleton<QdControlDefMgr>.
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/items/CItemBagMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/CItemEnchantDefMgr.h"
#include "rules/items/CItemMakingDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/CRareDefMgr.h"
#include "rules/items/QdMonsterBag.h"
#include "rules/items/QdEquipListIndex.h"
#include "rules/items/QdItemOptionMgr.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"

class QdControlDefMgr {
 public:
  QdEquipListIndex& GetEquipListIndex() { return m_kEquipListIndex; }
  const QdEquipListIndex& GetEquipListIndex() const { return m_kEquipListIndex; }
  CItemDefMgr& GetItemDefMgr() { return m_kItemDefMgr; }
  const CItemDefMgr& GetItemDefMgr() const { return m_kItemDefMgr; }
  CItemEnchantDefMgr& GetItemEnchantDefMgr() { return m_kItemEnchantDefMgr; }
  const CItemEnchantDefMgr& GetItemEnchantDefMgr() const { return m_kItemEnchantDefMgr; }
  CRareDefMgr& GetRareDefMgr() { return m_kRareDefMgr; }
  const CRareDefMgr& GetRareDefMgr() const { return m_kRareDefMgr; }
  CSkillDefMgr& GetSkillDefMgr() { return m_kSkillDefMgr; }
  const CSkillDefMgr& GetSkillDefMgr() const { return m_kSkillDefMgr; }
  CEffectDefMgr& GetEffectDefMgr() { return m_kEffectDefMgr; }
  const CEffectDefMgr& GetEffectDefMgr() const { return m_kEffectDefMgr; }
  QdClassPetDefMgr& GetSubDefMgr() { return m_kClassPetDefMgr; }
  const QdClassPetDefMgr& GetSubDefMgr() const { return m_kClassPetDefMgr; }
  QdItemOptionMgr& GetItemOptionMgr() { return m_kItemOptionMgr; }
  const QdItemOptionMgr& GetItemOptionMgr() const { return m_kItemOptionMgr; }
  CItemBagMgr& GetItemBagMgr() { return m_kItemBagMgr; }
  const CItemBagMgr& GetItemBagMgr() const { return m_kItemBagMgr; }
  QdMonsterBag& GetMonsterBag() { return m_kMonsterBag; }
  const QdMonsterBag& GetMonsterBag() const { return m_kMonsterBag; }
  CItemSetDefMgr& GetItemSetDefMgr() { return m_kItemSetDefMgr; }
  const CItemSetDefMgr& GetItemSetDefMgr() const { return m_kItemSetDefMgr; }
  CItemMakingDefMgr& GetItemMakingDefMgr() { return m_kItemMakingDefMgr; }
  const CItemMakingDefMgr& GetItemMakingDefMgr() const { return m_kItemMakingDefMgr; }

 private:
  QdEquipListIndex m_kEquipListIndex;
  CItemDefMgr m_kItemDefMgr;
  QdItemOptionMgr m_kItemOptionMgr;
  CItemEnchantDefMgr m_kItemEnchantDefMgr;
  CRareDefMgr m_kRareDefMgr;
  CSkillDefMgr m_kSkillDefMgr;
  CEffectDefMgr m_kEffectDefMgr;
  QdClassPetDefMgr m_kClassPetDefMgr;
  CItemBagMgr m_kItemBagMgr;
  QdMonsterBag m_kMonsterBag;
  CItemMakingDefMgr m_kItemMakingDefMgr;
  CItemSetDefMgr m_kItemSetDefMgr;
};
