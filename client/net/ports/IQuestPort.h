#pragma once
// The quest client, the achievement book and the announcement windows.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QdQuestInfo;

namespace Kt {
class GUID;
}

class IQuestPort {
 public:
  virtual ~IQuestPort() = default;

  // Null for an unknown quest.
  virtual const QdQuestInfo* GetQuest(int32_t questNo) = 0;
  // The text number of a known quest's title; false for an unknown quest.
  virtual bool GetQuestTitleNo(int32_t questNo, int32_t& titleNo) = 0;
  virtual void AskSharedQuest(const Kt::GUID& member, int32_t questNo) = 0;
  virtual void RefreshMedalBook(int32_t achievementNo, bool flag) = 0;
  virtual void ShowAchievementNotice(int32_t value, const std::wstring& name) = 0;
  virtual void ShowReplacedNotice(const std::wstring& text,
                                  const std::vector<std::pair<std::wstring, std::wstring>>& pairs) = 0;
};
