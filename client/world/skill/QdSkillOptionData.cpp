/*
 * Keeps options by skill and type and makes missing ones by cloning a prototype. The maps hold
 * counted pointers, so the raw pointers handed out last only while the option stays in its map or
 * the caller holds its own reference.
 */
#include "client/world/skill/QdSkillOptionData.h"

#include "client/world/skill/QdSkillOptionCommandKey.h"

QdSkillOptionData::QdSkillOptionData() {
  // A type must be registered here before GetOption can make it or a file containing it can be
  // loaded.
  m_kPrototypes[QdSkillOptionCommandKey::TYPE] = new QdSkillOptionCommandKey(1);
}

QdSkillOption* QdSkillOptionData::GetOption(uint32_t skillNo, uint32_t type) {
  CONT_OPTION& options = m_kSkillOptions[skillNo];
  const auto found = options.find(type);
  if (found != options.end()) return found->second;
  const QdSkillOption* prototype = GetPrototype(type);
  if (prototype == nullptr) return nullptr;
  QdSkillOption* option = prototype->Clone();
  options[type] = option;
  return option;
}

// Unlike GetOption this adds nothing, so it suits a plain look-up.
QdSkillOption* QdSkillOptionData::FindOption(uint32_t skillNo, uint32_t type) const {
  const auto skill = m_kSkillOptions.find(skillNo);
  if (skill == m_kSkillOptions.end()) return nullptr;
  const auto found = skill->second.find(type);
  return found != skill->second.end() ? found->second : nullptr;
}

void QdSkillOptionData::SetOption(uint32_t skillNo, QdSkillOption* option) {
  if (option != nullptr) m_kSkillOptions[skillNo][option->GetType()] = option;
}

const QdSkillOption* QdSkillOptionData::GetPrototype(uint32_t type) const {
  const auto found = m_kPrototypes.find(type);
  return found != m_kPrototypes.end() ? found->second : nullptr;
}
