#pragma once
// Where the quest features reach parts of the client that come after them:
// the guild manager's names, the daily quests' window, the mission the
// player is in, the player's party, the yes/no box and the book's quest
// details. Those parts set
// the hooks through QuestSeams::Get(); a hook left empty answers an empty
// name or does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Kt {
class GUID;
}
namespace XUI {
class CXUI_Wnd;
}

struct QuestSeams {
  // The name last given to the guild creation check, and the player's guild.
  std::function<std::wstring()> pendingGuildName;
  std::function<std::wstring()> guildName;
  // A quest dialog notice of a daily quest, with the quest's type.
  std::function<void(const Kt::GUID& kNpc, uint8_t byKind, int32_t iQuestNo, int32_t iQuestType, int32_t iDialogId)>
      dailyQuestDialog;

  // The mission chosen: its number, difficulty level and stage count, which
  // a mission's hunting quests name.
  struct SMissionValues {
    int32_t iMissionNo = 0;
    int32_t iDifficultyLevel = 0;
    int32_t iStageCount = 0;
  };
  std::function<SMissionValues()> missionValues;
  // The members of the player's party, the player counted; 0 outside one.
  std::function<int32_t()> partyMemberCount;
  // A yes/no box of the type, its owner and custom value for the answer.
  std::function<void(const std::wstring& kText, const Kt::GUID& kOwner, int32_t iBoxType, int32_t iCustomValue)>
      showYesNoBox;
  // The book shows the quest of a button of its quest list.
  std::function<void(XUI::CXUI_Wnd* pkButton)> bookQuestDetails;

  static QuestSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
