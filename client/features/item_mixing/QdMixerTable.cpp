/*
 * Builds mixers by type number and owns them until they are removed. Pointers from Find are
 * borrowed and dangle after Remove or ClearAll.
 */
#include "client/features/item_mixing/QdMixerTable.h"

#include "client/features/item_mixing/QdMonsterCardMixer.h"

std::unique_ptr<QdIMixBase> QdMixerTable::CreateMixer(int32_t iType) {
  if (iType == QdMonsterCardMixer::kMixType) return std::make_unique<QdMonsterCardMixer>();
  return nullptr;
}

bool QdMixerTable::Create(int32_t iType) {
  std::unique_ptr<QdIMixBase> pkMixer = CreateMixer(iType);
  // emplace keeps an existing entry, so pointers to that mixer stay valid.
  return pkMixer != nullptr && m_kMixers.emplace(iType, std::move(pkMixer)).second;
}

QdIMixBase* QdMixerTable::Find(int32_t iType) const {
  const auto found = m_kMixers.find(iType);
  return found != m_kMixers.end() ? found->second.get() : nullptr;
}

void QdMixerTable::Remove(int32_t iType) { m_kMixers.erase(iType); }

void QdMixerTable::ClearAll() { m_kMixers.clear(); }
