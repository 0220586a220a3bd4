/*
 * Keeps the figures of one macro question in a shared instance, while IsComplete ignores them and
 * asks the script services for the player's flag.
 */
#include "client/uiscript/QdMacroCheck.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMessageBox.h"

QdMacroCheck& QdMacroCheck::Instance() {
  static QdMacroCheck s_kInstance;
  return s_kInstance;
}

void QdMacroCheck::Clear() {
  m_iKey = 0;
  m_iAnswerCount = 0;
  m_iFailCount = 0;
  m_iTimeLimit = 0;
  m_iRemainTime = 0;
}

void QdMacroCheck::Set(int32_t iKey, int32_t iAnswerCount, int32_t iFailCount, int32_t iTimeLimit) {
  m_iKey = iKey;
  m_iAnswerCount = iAnswerCount;
  m_iFailCount = iFailCount;
  m_iTimeLimit = iTimeLimit;
  m_iRemainTime = iTimeLimit;
}

bool QdMacroCheck::IsComplete() {
  uint8_t byFlag = 0;
  // The flag counts when the call succeeds; its initial 0 is not taken as an answer, so a missing
  // player gets reported.
  if (UIScriptServices().PlayerMacroCheckFlag(byFlag)) return byFlag == 0;
  NiLogger(12, "[QdMacroCheck::IsComplete()] Can't find Player\n");
  NiMessageBox("Can't find Player", "QdMacroCheck::IsComplete()");
  return true;
}
