#pragma once
// What an NPC reaches in the quest layer and beside it: the quest manager's
// view of the NPC for the local player (its entries, the mark its ordering
// picks, a quest's own marks, the windows bound to the NPC), the nodes of
// the help text over a low-level player's quest NPC, the dialogs its say items open and
// the sound a say item starts. Set by those parts through Get(); a hook
// left empty finds nothing and does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/actor/IQuestMarkHelp.h"
#include "client/world/objects/tagSayItem.h"
#include "engine/system/NiPoint3.h"

class QdActor;

struct NpcServices {
  // One of an NPC's quests for the local player.
  struct SQuestEntry {
    int32_t iQuestNo = 0;
    uint8_t byState = 0;
    int32_t iLevelLimit = 0;
  };
  // The mark state and quest the quest manager's ordering picks.
  struct SQuestMarkChoice {
    int32_t iMarkState = 0;
    int32_t iQuestNo = 0;
  };
  // A quest's own marks and help texts.
  struct SQuestMarks {
    std::string kHelpMark;
    int32_t iHelpTextNo = 0;
    std::string kNiceMark;
    int32_t iNiceTextNo = 0;
    std::string kIngMark;
    std::string kNotYetMark;
    // The minimap's icon types of the quest: offered, ready to hand in, in
    // progress, not yet open.
    int32_t aiMiniMapIcons[4] = {0, 0, 0, 0};
  };

  std::function<std::vector<SQuestEntry>(const Kt::GUID& npc)> npcQuests;
  // How many of the object's quests the local player may take or hand in
  // now, as the quest manager counts them; and the object's daily quests.
  std::function<int32_t(const Kt::GUID& object)> offeredQuestCount;
  std::function<std::vector<int32_t>(const Kt::GUID& object)> dailyQuests;
  std::function<int32_t(int32_t questNo)> questType;
  std::function<SQuestMarkChoice(const std::vector<SQuestEntry>& entries)> chooseQuestMark;
  // False when the quest has no marks of its own.
  std::function<bool(int32_t questNo, SQuestMarks& marks)> questMarks;
  std::function<void(const Kt::GUID& npc)> refreshNpcWindows;
  // The player's option to see the marks of quests below their level.
  std::function<bool()> showAllQuests;
  // A new help-text node of the quest marks' manager (null: none), and its
  // release; the caller's pointer is null afterwards.
  std::function<IQuestMarkHelp*()> createQuestHelp;
  std::function<void(IQuestMarkHelp*& node)> destroyQuestHelp;
  // The full-screen quest talk, the warning window, the text dialog.
  std::function<void(QdActor* npc, const tagSayItem& item, const std::wstring& name)> openTalkDialog;
  std::function<void(QdActor* npc, const tagSayItem& item, const std::wstring& name)> openWarning;
  std::function<void(QdActor* npc, int32_t dialogNo)> openTextDialog;
  // A say item's sound from the NPC; whether a started one still plays.
  std::function<int32_t(QdActor* npc, const std::string& soundID)> playSound;
  std::function<bool(int32_t sound)> isSoundPlaying;

  static NpcServices& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
