#pragma once
// The definition hub: owns one instance of every definition manager, hands
// each out, and rebuilds them from the definition tables by an update mask,
// one bit per manager (or group), in ascending bit order so that managers
// reading others are built after them. Reach it through
// Kt::TSingleton<QdControlDefMgr>. Update holds the hub's write lock; the
// accessors and lookups take none (rebuilds happen before anything reads).
#include <ace/RW_Thread_Mutex.h>

#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "rules/defs/CMonsterDefMgr.h"
#include "rules/defs/HubUnitDefinitions.h"
#include "rules/defs/QdClassDefMgr.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdDefMapMgr.h"
#include "rules/defs/QdDefPropertyMgr.h"
#include "rules/defs/QdDefSpendMoneyMgr.h"
#include "rules/defs/QdDynamicDefMgr.h"
#include "rules/defs/QdGroundEffectMgr.h"
#include "rules/defs/QdObjectUnitDefMgr.h"
#include "rules/defs/QdPetHatchMgr.h"
#include "rules/items/CItemBagMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/CItemEnchantDefMgr.h"
#include "rules/items/CItemMakingDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/CRareDefMgr.h"
#include "rules/items/QdEquipListIndex.h"
#include "rules/items/QdItemOptionMgr.h"
#include "rules/items/QdMonsterBag.h"
#include "rules/premium/QdDefPremiumServiceMgr.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/store/QdStoreMgr.h"

class SDefTableSet;

// The update mask's bits.
namespace defupdate {
constexpr uint32_t kMonster = 0x1;
constexpr uint32_t kSkill = 0x2;
constexpr uint32_t kItem = 0x4;
constexpr uint32_t kRare = 0x8;
constexpr uint32_t kEnchant = 0x10;
constexpr uint32_t kClass = 0x20;
constexpr uint32_t kItemBag = 0x40;
constexpr uint32_t kStore = 0x80;
constexpr uint32_t kItemOption = 0x200;
constexpr uint32_t kSpendMoney = 0x400;
constexpr uint32_t kItemSet = 0x800;
constexpr uint32_t kDynamic = 0x1000;
constexpr uint32_t kEffect = 0x2000;
constexpr uint32_t kItemMaking = 0x4000;
constexpr uint32_t kMonsterBag = 0x8000;
constexpr uint32_t kObjectUnit = 0x10000;
constexpr uint32_t kProperty = 0x20000;
constexpr uint32_t kGroundEffect = 0x40000;
constexpr uint32_t kEquipList = 0x80000;
constexpr uint32_t kPet = 0x100000;
constexpr uint32_t kMap = 0x800000;
constexpr uint32_t kPremium = 0x1000000;
}  // namespace defupdate

class QdControlDefMgr {
 public:
  QdControlDefMgr();
  virtual ~QdControlDefMgr();
  QdControlDefMgr(const QdControlDefMgr&) = delete;
  QdControlDefMgr& operator=(const QdControlDefMgr&) = delete;

  // Rebuilds, under the write lock, each manager whose bit is set and whose
  // tables are all in the set. A failed build makes the result false and
  // the managers of the later bits keep what they held; nothing is rolled
  // back. True when every build run succeeded (also when none ran).
  virtual bool Update(const SDefTableSet& tables, uint32_t mask);

  CMonsterDefMgr& GetMonsterDefMgr() { return m_kMonsterDefMgr; }
  CSkillDefMgr& GetSkillDefMgr() { return m_kSkillDefMgr; }
  CItemDefMgr& GetItemDefMgr() { return m_kItemDefMgr; }
  CRareDefMgr& GetRareDefMgr() { return m_kRareDefMgr; }
  CItemEnchantDefMgr& GetItemEnchantDefMgr() { return m_kItemEnchantDefMgr; }
  QdClassDefMgr& GetClassDefMgr() { return m_kClassDefMgr; }
  QdClassPetDefMgr& GetClassPetDefMgr() { return m_kClassPetDefMgr; }
  QdClassPetDefMgr& GetSubDefMgr() { return m_kClassPetDefMgr; }
  QdPetHatchMgr& GetPetHatchMgr() { return m_kPetHatchMgr; }
  CItemBagMgr& GetItemBagMgr() { return m_kItemBagMgr; }
  QdStoreMgr& GetStoreMgr() { return m_kStoreMgr; }
  QdItemOptionMgr& GetItemOptionMgr() { return m_kItemOptionMgr; }
  QdDefSpendMoneyMgr& GetSpendMoneyMgr() { return m_kSpendMoneyMgr; }
  CItemSetDefMgr& GetItemSetDefMgr() { return m_kItemSetDefMgr; }
  QdDynamicDefMgr& GetDynamicDefMgr() { return m_kDynamicDefMgr; }
  CEffectDefMgr& GetEffectDefMgr() { return m_kEffectDefMgr; }
  CItemMakingDefMgr& GetItemMakingDefMgr() { return m_kItemMakingDefMgr; }
  QdMonsterBag& GetMonsterBag() { return m_kMonsterBag; }
  QdObjectUnitDefMgr& GetObjectUnitDefMgr() { return m_kObjectUnitDefMgr; }
  QdDefPropertyMgr& GetPropertyMgr() { return m_kPropertyMgr; }
  QdGroundEffectMgr& GetGroundEffectMgr() { return m_kGroundEffectMgr; }
  QdDefMapMgr& GetMapDefMgr() { return m_kMapDefMgr; }
  QdDefPremiumServiceMgr& GetPremiumServiceMgr() { return m_kPremiumServiceMgr; }
  QdEquipListIndex& GetEquipListIndex() { return m_kEquipListIndex; }
  // The monster, object-unit, dynamic-rate and class definitions as the
  // unit kinds read them.
  const IUnitDefinitions& GetUnitDefinitions() const { return m_kUnitDefinitions; }

  const CMonsterDefMgr& GetMonsterDefMgr() const { return m_kMonsterDefMgr; }
  const CSkillDefMgr& GetSkillDefMgr() const { return m_kSkillDefMgr; }
  const CItemDefMgr& GetItemDefMgr() const { return m_kItemDefMgr; }
  const CRareDefMgr& GetRareDefMgr() const { return m_kRareDefMgr; }
  const CItemEnchantDefMgr& GetItemEnchantDefMgr() const { return m_kItemEnchantDefMgr; }
  const QdClassDefMgr& GetClassDefMgr() const { return m_kClassDefMgr; }
  const QdClassPetDefMgr& GetClassPetDefMgr() const { return m_kClassPetDefMgr; }
  const QdClassPetDefMgr& GetSubDefMgr() const { return m_kClassPetDefMgr; }
  const QdPetHatchMgr& GetPetHatchMgr() const { return m_kPetHatchMgr; }
  const CItemBagMgr& GetItemBagMgr() const { return m_kItemBagMgr; }
  const QdStoreMgr& GetStoreMgr() const { return m_kStoreMgr; }
  const QdItemOptionMgr& GetItemOptionMgr() const { return m_kItemOptionMgr; }
  const QdDefSpendMoneyMgr& GetSpendMoneyMgr() const { return m_kSpendMoneyMgr; }
  const CItemSetDefMgr& GetItemSetDefMgr() const { return m_kItemSetDefMgr; }
  const QdDynamicDefMgr& GetDynamicDefMgr() const { return m_kDynamicDefMgr; }
  const CEffectDefMgr& GetEffectDefMgr() const { return m_kEffectDefMgr; }
  const CItemMakingDefMgr& GetItemMakingDefMgr() const { return m_kItemMakingDefMgr; }
  const QdMonsterBag& GetMonsterBag() const { return m_kMonsterBag; }
  const QdObjectUnitDefMgr& GetObjectUnitDefMgr() const { return m_kObjectUnitDefMgr; }
  const QdDefPropertyMgr& GetPropertyMgr() const { return m_kPropertyMgr; }
  const QdGroundEffectMgr& GetGroundEffectMgr() const { return m_kGroundEffectMgr; }
  const QdDefMapMgr& GetMapDefMgr() const { return m_kMapDefMgr; }
  const QdDefPremiumServiceMgr& GetPremiumServiceMgr() const { return m_kPremiumServiceMgr; }
  const QdEquipListIndex& GetEquipListIndex() const { return m_kEquipListIndex; }

 private:
  bool BuildMonsterBags(const SDefTableSet& tables);
  bool BuildObjectUnits(const SDefTableSet& tables);
  bool BuildPets(const SDefTableSet& tables);

  ACE_RW_Thread_Mutex m_kLock;
  Kt::GUID m_kStoreGuid;
  CMonsterDefMgr m_kMonsterDefMgr;
  CSkillDefMgr m_kSkillDefMgr;
  CItemDefMgr m_kItemDefMgr;
  CRareDefMgr m_kRareDefMgr;
  CItemEnchantDefMgr m_kItemEnchantDefMgr;
  QdClassDefMgr m_kClassDefMgr;
  QdClassPetDefMgr m_kClassPetDefMgr;
  QdPetHatchMgr m_kPetHatchMgr;
  CItemBagMgr m_kItemBagMgr;
  QdStoreMgr m_kStoreMgr;
  QdItemOptionMgr m_kItemOptionMgr;
  QdDefSpendMoneyMgr m_kSpendMoneyMgr;
  CItemSetDefMgr m_kItemSetDefMgr;
  QdDynamicDefMgr m_kDynamicDefMgr;
  CEffectDefMgr m_kEffectDefMgr;
  CItemMakingDefMgr m_kItemMakingDefMgr;
  QdMonsterBag m_kMonsterBag;
  QdObjectUnitDefMgr m_kObjectUnitDefMgr;
  QdDefPropertyMgr m_kPropertyMgr;
  QdGroundEffectMgr m_kGroundEffectMgr;
  QdDefMapMgr m_kMapDefMgr;
  QdDefPremiumServiceMgr m_kPremiumServiceMgr;
  QdEquipListIndex m_kEquipListIndex;
  // The converted regional resource table the item definitions keep.
  CONT_ITEM_RES_REGION m_kResRegion;
  HubUnitDefinitions m_kUnitDefinitions;
};
