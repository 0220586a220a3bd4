/*
 * Decides whether a help object may show and carries out its activation. IsMatch only tests;
 * Activate does not repeat that test, so callers check first when the limits should apply.
 * Activate raises the count, makes the object the system's current one and passes it to the
 * presenter.
 */
#include "client/features/help/QdHelpObject.h"

#include <strings.h>

#include "client/actor/QdPilotMan.h"
#include "client/app/QdError.h"
#include "client/app/QdOption.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "rules/units/CUnit.h"

QdHelpObject::~QdHelpObject() { ScriptBorrowRegistry::Leave(this); }

bool QdHelpObject::IsMatch(const std::string& kValue) const {
  // A maximum of 0 means no limit. With a maximum of 3, counts 0 to 2 match and 3 no longer does.
  if (m_iMaxActivatingCount > 0 && m_iActivatingCount >= m_iMaxActivatingCount) return false;
  if (m_byDoNotActivateAgain != 0) return false;
  return strcasecmp(kValue.c_str(), m_kConditionValue.c_str()) == 0;
}

void QdHelpObject::Activate(bool bCounted) {
  if (bCounted) {
    // The count may come from the character's file: at the top it stays.
    if (m_iActivatingCount < INT32_MAX) ++m_iActivatingCount;
    const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
    // The count is already raised here, so a showing held back by level still uses one up. With a
    // limit of 10, level 10 sees the help and level 11 does not.
    if (pkPlayer != nullptr && m_iMaxLevelLimit != 0 && m_iMaxLevelLimit < pkPlayer->GetLevel()) return;
  }
  // Set before the option is read, so next and previous can step from this object even while help
  // is switched off.
  g_kHelpSystem.SetActivatedObject(this);
  if (QdOption::Instance().GetValue("ETC", "OFF_HELP") != 0) return;
  g_kHelpSystem.Present(*this);
  QdOutputDebugString("QdHelpObject::Activate ID[%d]\n", m_iID);
}
