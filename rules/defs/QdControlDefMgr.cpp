/*
 * Rebuilds definition managers from one table set, step by step under the hub's write lock. Update
 * fetches table pointers by number and gives each step a mask bit, a presence test and a lambda;
 * UpdateSteps decides whether the lambda runs and remembers a failure. The order matters, since
 * item sets, drop positions and pet hatching are handed managers that were filled before them. The
 * private helpers hold the steps with more than one build.
 */
#include "rules/defs/QdControlDefMgr.h"

#include <string>

#include "base/memory/CAutoLock.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/TableLog.h"

namespace {

// The start and end records of an update.
void PostUpdateLine(int line, const std::wstring& message) {
  tablelog::Post(tablelog::kInfoLog, 7, "QdControlDefMgr::Update", line, message);
}

CONT_ITEM_RES_REGION ResRegionsOf(const CONT_DEFITEM_3& table) {
  CONT_ITEM_RES_REGION out;
  for (const auto& [key, row] : table) out[key.key] = tagItemResRegion{row.value[0], row.value[1], row.value[2]};
  return out;
}

// One step of an update: it runs when its bit is set and its tables are
// there, and builds only while every earlier build succeeded.
class UpdateSteps {
 public:
  explicit UpdateSteps(uint32_t mask) : m_dwMask(mask) {}

  // The build comes as a callable so that a step's table pointers are dereferenced only after the
  // presence test passed. A skipped step leaves the result alone, while a failed one blocks the
  // rest: with mask 0x7 and a failing skill build (0x2), monsters are rebuilt, items (0x4) are
  // not, and Result is false.
  template <class Build>
  void Run(uint32_t bit, bool tablesPresent, Build build) {
    if ((m_dwMask & bit) == 0 || !tablesPresent || !m_bResult) return;
    m_bResult = build();
  }
  bool Result() const { return m_bResult; }

 private:
  uint32_t m_dwMask;
  bool m_bResult = true;
};

template <class... Tables>
bool AllPresent(const Tables*... tables) {
  return ((tables != nullptr) && ...);
}

}  // namespace

QdControlDefMgr::QdControlDefMgr() : m_kUnitDefinitions(*this) {}

// Waits for a running Update to release the lock. The guard ends with this body, before the
// members, the lock among them, are destroyed.
QdControlDefMgr::~QdControlDefMgr() { Kt::CAutoLock lock(m_kLock, true); }

bool QdControlDefMgr::Update(const SDefTableSet& tables, uint32_t mask) {
  Kt::CAutoLock lock(m_kLock, true);
  PostUpdateLine(26, L"Begin :: UpdateType[" + std::to_wstring(mask) + L"]");
  UpdateSteps steps(mask);
  namespace bit = defupdate;

  const auto* monsters = tables.Get<20>();
  const auto* monsterAbils = tables.Get<21>();
  const auto* strings = tables.Get<30>();
  steps.Run(bit::kMonster, AllPresent(monsters, monsterAbils, strings),
            [&] { return m_kMonsterDefMgr.Build(*monsters, *monsterAbils, *strings); });

  const auto* skills = tables.Get<25>();
  const auto* skillAbils = tables.Get<26>();
  steps.Run(bit::kSkill, AllPresent(skills, skillAbils), [&] { return m_kSkillDefMgr.Build(*skills, *skillAbils); });

  const auto* items = tables.Get<11>();
  const auto* itemAbils = tables.Get<12>();
  const auto* resRegions = tables.Get<15>();
  // Done ahead of the item build, so that the build starts with the new regions set. The item
  // manager gets the address of a member and not of a local, since it keeps the pointer after this
  // call.
  if ((mask & bit::kItem) != 0 && resRegions != nullptr) {
    m_kResRegion = ResRegionsOf(*resRegions);
    m_kItemDefMgr.SetResRegionTable(&m_kResRegion);
  }
  steps.Run(bit::kItem, AllPresent(items, itemAbils, resRegions),
            [&] { return m_kItemDefMgr.Build(*items, *itemAbils); });

  const auto* rares = tables.Get<13>();
  // Rares and enchants are built from the item ability table, not the item manager, so they run
  // without kItem but need table 12.
  steps.Run(bit::kRare, AllPresent(rares, itemAbils), [&] { return m_kRareDefMgr.Build(*rares, *itemAbils); });

  const auto* enchants = tables.Get<34>();
  steps.Run(bit::kEnchant, AllPresent(enchants, itemAbils),
            [&] { return m_kItemEnchantDefMgr.Build(*enchants, *itemAbils); });

  const auto* classes = tables.Get<1>();
  const auto* classAbils = tables.Get<2>();
  steps.Run(bit::kClass, AllPresent(classes, classAbils), [&] { return m_kClassDefMgr.Build(classes, classAbils); });

  const auto* bagGroups = tables.Get<54>();
  const auto* bags = tables.Get<8>();
  const auto* bagElements = tables.Get<46>();
  const auto* rates = tables.Get<42>();
  const auto* counts = tables.Get<45>();
  const auto* money = tables.Get<65>();
  // Table 49 is optional and stays out of the presence test: without it the bags get an empty
  // container table, static so that a reference to it outlives the step.
  steps.Run(bit::kItemBag, AllPresent(bagGroups, bags, bagElements, rates, counts, money), [&] {
    static const CONT_DEF_ITEM_BAG_7 kNoContainers;
    const auto* containers = tables.Get<49>();
    return m_kItemBagMgr.Build(*bagGroups, *bags, *bagElements, *rates, *counts, *money,
                               containers != nullptr ? *containers : kNoContainers);
  });

  const auto* storeKind3 = tables.Get<60>();
  const auto* storeKind0 = tables.Get<61>();
  const auto* storeKind1 = tables.Get<62>();
  const auto* storeKind4 = tables.Get<191>();
  const auto* storeGuids = tables.Get<154>();
  steps.Run(bit::kStore, AllPresent(storeKind3, storeKind0, storeKind1, storeKind4, storeGuids), [&] {
    return m_kStoreMgr.Build(m_kStoreGuid, *storeKind3, *storeKind0, *storeKind1, *storeKind4, *storeGuids);
  });

  const auto* options = tables.Get<63>();
  steps.Run(bit::kItemOption, AllPresent(options), [&] { return m_kItemOptionMgr.Build(*options); });

  const auto* spendMoney = tables.Get<83>();
  steps.Run(bit::kSpendMoney, AllPresent(spendMoney), [&] { return m_kSpendMoneyMgr.Build(spendMoney); });

  const auto* itemSets = tables.Get<82>();
  const auto* optionAbils = tables.Get<64>();
  // Item sets are built against the item manager as it stands: just rebuilt when kItem is in the
  // same mask (0x804), otherwise as an earlier update left it.
  steps.Run(bit::kItemSet, AllPresent(itemSets, optionAbils),
            [&] { return m_kItemSetDefMgr.Build(*itemSets, *optionAbils, m_kItemDefMgr); });

  const auto* rateBags = tables.Get<81>();
  const auto* rateAbils = tables.Get<80>();
  steps.Run(bit::kDynamic, AllPresent(rateBags, rateAbils),
            [&] { return m_kDynamicDefMgr.Build(rateBags, rateAbils); });

  const auto* effects = tables.Get<31>();
  const auto* effectAbils = tables.Get<32>();
  steps.Run(bit::kEffect, AllPresent(effects, effectAbils),
            [&] { return m_kEffectDefMgr.Build(*effects, *effectAbils); });

  const auto* makings = tables.Get<71>();
  const auto* makingExtras = tables.Get<73>();
  steps.Run(bit::kItemMaking, AllPresent(makings, makingExtras),
            [&] { return m_kItemMakingDefMgr.Build(*makings, *makingExtras); });

  steps.Run(bit::kMonsterBag, AllPresent(tables.Get<19>(), tables.Get<43>(), tables.Get<48>(), tables.Get<47>()),
            [&] { return BuildMonsterBags(tables); });
  steps.Run(bit::kObjectUnit, AllPresent(tables.Get<50>(), tables.Get<51>(), strings),
            [&] { return BuildObjectUnits(tables); });

  const auto* properties = tables.Get<87>();
  steps.Run(bit::kProperty, AllPresent(properties), [&] { return m_kPropertyMgr.Build(*properties); });

  const auto* mapEffects = tables.Get<88>();
  // The map table is not tested here, so the build may receive null for it.
  steps.Run(bit::kGroundEffect, AllPresent(mapEffects),
            [&] { return m_kGroundEffectMgr.Build(*mapEffects, tables.Get<16>()); });

  steps.Run(bit::kEquipList, AllPresent(tables.Get<105>()),
            [&] { return m_kEquipListIndex.Build(*tables.Get<105>()); });

  steps.Run(bit::kPet,
            AllPresent(tables.Get<3>(), tables.Get<4>(), tables.Get<5>(), tables.Get<7>(), tables.Get<142>(),
                       tables.Get<143>()),
            [&] { return BuildPets(tables); });

  const auto* maps = tables.Get<16>();
  const auto* mapAbils = tables.Get<17>();
  steps.Run(bit::kMap, AllPresent(maps, mapAbils), [&] { return m_kMapDefMgr.Build(*maps, *mapAbils); });

  const auto* premiumServices = tables.Get<202>();
  const auto* premiumTypes = tables.Get<203>();
  steps.Run(bit::kPremium, AllPresent(premiumServices, premiumTypes),
            [&] { return m_kPremiumServiceMgr.Build(*premiumServices, *premiumTypes); });

  // Written after a failed step too, so this record marks the end of the update and not its
  // success.
  PostUpdateLine(226, L"Finished...");
  return steps.Result();
}

// The monster bags are built first because BuildDropPos is handed them; it reports success as 0,
// unlike the bool builds around it. Ground drops (table 55) are optional, and so are mission
// drops, which need tables 56, 57 and 58 together.
bool QdControlDefMgr::BuildMonsterBags(const SDefTableSet& tables) {
  if (!m_kMonsterBag.Build(*tables.Get<19>(), *tables.Get<48>(), *tables.Get<43>(), *tables.Get<47>())) return false;
  if (const auto* groundDrops = tables.Get<55>()) {
    if (m_kItemDefMgr.BuildDropPos(m_kUnitDefinitions, m_kItemBagMgr, m_kMonsterBag, *groundDrops) != 0) return false;
  }
  const auto* roots = tables.Get<57>();
  const auto* results = tables.Get<56>();
  const auto* levels = tables.Get<58>();
  if (AllPresent(roots, results, levels)) {
    return m_kItemDefMgr.BuildMissionItemDropPos(*roots, *results, *levels, m_kItemBagMgr);
  }
  return true;
}

// The step has tested tables 50, 51 and 30 but not 19, so that one is tested here with 52 and 53.
// If one is missing, the drop positions are skipped and the step still succeeds.
bool QdControlDefMgr::BuildObjectUnits(const SDefTableSet& tables) {
  if (!m_kObjectUnitDefMgr.Build(*tables.Get<50>(), *tables.Get<51>(), *tables.Get<30>())) return false;
  const auto* groundBags = tables.Get<19>();
  const auto* controls = tables.Get<52>();
  const auto* elements = tables.Get<53>();
  if (!AllPresent(groundBags, controls, elements)) return true;
  return m_kItemDefMgr.BuildObjectItemDropPos(*groundBags, *controls, *elements, m_kItemBagMgr, m_kUnitDefinitions);
}

bool QdControlDefMgr::BuildPets(const SDefTableSet& tables) {
  bool result = m_kClassPetDefMgr.Build(*tables.Get<3>(), *tables.Get<4>(), *tables.Get<5>(), *tables.Get<7>());
  const CONT_DEF_PET_HATCH& hatches = *tables.Get<142>();
  const CONT_DEF_PET_BONUSSTATUS& bonusStatus = *tables.Get<143>();
  // Hatching is built against the pet classes, so it needs their success. An empty hatch or bonus
  // table skips it without a failure, and the hatch manager keeps what it held.
  if (!hatches.empty() && !bonusStatus.empty() && result) {
    result = m_kPetHatchMgr.Build(m_kClassPetDefMgr, hatches, bonusStatus);
  }
  return result;
}
