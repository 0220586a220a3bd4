/*
 * Fills in a quest text in place: it gathers pairs of placeholder and value from the player's
 * unit, the guild name hooks and the quest, then goes through the list replacing one placeholder
 * at a time.
 */
#include "client/features/quest/QuestTextParser.h"

#include <utility>
#include <vector>

#include "client/features/quest/QuestSeams.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kClassTextBase = 30000;
constexpr int32_t kLastClassNo = 58;

std::wstring ClassText(int32_t iClassNo) {
  // Class 5 uses text 30005; numbers outside 1 to 58 get the fixed words instead.
  if (iClassNo < 1 || iClassNo > kLastClassNo) return L"NONE Class";
  return TTW(kClassTextBase + iClassNo);
}

// Calling an empty std::function would throw, so an unset hook gives an empty name.
std::wstring SeamText(const std::function<std::wstring()>& fnName) { return fnName ? fnName() : std::wstring(); }

void ReplaceEvery(std::wstring& kText, const std::wstring& kWord, const std::wstring& kValue) {
  // Going on after the inserted value ends the loop even when the value holds its own placeholder:
  // a player named "%name%" is put in once.
  for (size_t uiAt = kText.find(kWord); uiAt != std::wstring::npos; uiAt = kText.find(kWord, uiAt + kValue.size()))
    kText.replace(uiAt, kWord.size(), kValue);
}

}  // namespace

namespace Quest {

void lwQuestTextParser(std::wstring& kText, const QdQuestInfo* pkQuest) {
  if (kText.empty()) return;
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (pkPlayer == nullptr) return;
  std::vector<std::pair<std::wstring, std::wstring>> kWords = {
      {L"%class%", ClassText(pkPlayer->GetAbil(2))},
      {L"%name%", pkPlayer->GetName()},
      {L"%level%", std::to_wstring(pkPlayer->GetAbil(1))},
      {L"%tempguildname%", SeamText(QuestSeams::Get().pendingGuildName)},
      {L"%guildname%", SeamText(QuestSeams::Get().guildName)},
  };
  if (pkQuest != nullptr) {
    // Objects count from 0 but placeholders from 1: a first count of 3 turns %param1% into 3.
    for (int32_t i = 0; i < QdQuestInfo::kObjectCount; ++i)
      kWords.emplace_back(L"%param" + std::to_wstring(i + 1) + L"%", std::to_wstring(pkQuest->GetObjectCount(i)));
  }
  for (const auto& [kWord, kValue] : kWords) ReplaceEvery(kText, kWord, kValue);
}

}  // namespace Quest
