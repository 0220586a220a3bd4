/*
 * Steps through one script's commands, staying on an unfinished command between updates, and
 * counts itself in and out of the script's instance count.
 */
#include "client/features/quest/QdEventScriptInstance.h"

#include "client/features/quest/QdEventScriptData.h"
#include "client/script/feature/QdEventScriptCmd.h"

QdEventScriptInstance::QdEventScriptInstance(QdEventScriptData* pkScript) : m_pkScript(pkScript) {
  if (m_pkScript != nullptr) m_pkScript->IncInstanceCount();
}

QdEventScriptInstance::~QdEventScriptInstance() {
  if (m_pkScript != nullptr) m_pkScript->DecInstanceCount();
}

bool QdEventScriptInstance::Update(float fAccumTime, float fFrameTime) {
  if (m_pkScript == nullptr) return true;
  while (m_uiCmdNo < m_pkScript->GetCmdCount()) {
    // An unfinished command keeps m_kParams for its next update; a finished one has them cleared
    // so that the next command starts with none.
    if (!m_pkScript->GetCmd(m_uiCmdNo)->Update(fAccumTime, fFrameTime, m_kParams)) return false;
    m_kParams.clear();
    ++m_uiCmdNo;
  }
  return true;
}

int32_t QdEventScriptInstance::GetEventNo() const { return m_pkScript != nullptr ? m_pkScript->GetEventNo() : -1; }
