/*
 * Ties one balloon of the quest-mark manager to the lifetime of this object and passes text and
 * position on to it.
 */
#include "client/ui/QdObjectQuestMark.h"

#include "client/ui/QdQuestMarkMng.h"

QdObjectQuestMark::QdObjectQuestMark() : m_pkHelp(QdQuestMarkMng::Instance().CreateNode()) {}

QdObjectQuestMark::~QdObjectQuestMark() { QdQuestMarkMng::Instance().DestroyLiveNode(m_pkHelp); }

// The object's text stands where the balloon puts it: no offset.
void QdObjectQuestMark::SetHelpText(const std::wstring& kText, const std::string& kBackground) {
  if (m_pkHelp != nullptr) m_pkHelp->SetHelpText(kText, kBackground, 0.0f);
}

// Without a balloon from the manager, both calls do nothing.
void QdObjectQuestMark::Place(const NiPoint3& kAt, bool bHidden) {
  if (m_pkHelp != nullptr) m_pkHelp->SetPosition(kAt, bHidden);
}
