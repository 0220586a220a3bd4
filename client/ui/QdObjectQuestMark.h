#pragma once
// The quest mark over a map object: one balloon of the quest-mark manager,
// made with the mark and freed with it.
#include <string>

#include "client/actor/IActorQuestMark.h"

class IQuestMarkHelp;

class QdObjectQuestMark : public IActorQuestMark {
 public:
  QdObjectQuestMark();
  ~QdObjectQuestMark() override;
  QdObjectQuestMark(const QdObjectQuestMark&) = delete;
  QdObjectQuestMark& operator=(const QdObjectQuestMark&) = delete;

  void SetHelpText(const std::wstring& kText, const std::string& kBackground) override;
  void Place(const NiPoint3& kAt, bool bHidden) override;

 private:
  IQuestMarkHelp* m_pkHelp = nullptr;
};
