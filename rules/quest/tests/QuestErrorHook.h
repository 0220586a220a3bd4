/*
 * Puts the text of reported quest errors into one static vector shared by all hook objects, as the
 * static callback has no object to write to.
 */
#pragma once
// Collects the quest errors reported while it lives.
#include <string>
#include <vector>

#include "rules/quest/QdQuestInfoVerifyUtil.h"

class QuestErrorHook {
 public:
  // A second hook empties the list for an earlier one, and the first to end takes the callback
  // off.
  QuestErrorHook() {
    Messages().clear();
    QdQuestInfoVerifyUtil::SetErrorHook(&Collect);
  }
  ~QuestErrorHook() { QdQuestInfoVerifyUtil::SetErrorHook(nullptr); }

  const std::vector<std::wstring>& messages() const { return Messages(); }
  bool Saw(const std::wstring& text) const {
    for (const std::wstring& message : Messages()) {
      if (message.find(text) != std::wstring::npos) return true;
    }
    return false;
  }

 private:
  static std::vector<std::wstring>& Messages() {
    static std::vector<std::wstring> messages;
    return messages;
  }
  static void Collect(const QdQuestInfoVerifyUtil::SQuestInfoError* error) {
    Messages().push_back(error->kMessage.str());
  }
};
