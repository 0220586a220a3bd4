#pragma once
// The state a content quest shows in its window for the local player, and
// the order quests are listed in.
#include <cstdint>
#include <map>
#include <vector>

class CUnit;
class QdMyQuest;

class QdContentQuestState {
 public:
  static constexpr int32_t kNone = 0;
  static constexpr int32_t kAcceptable = 1;
  static constexpr int32_t kInProgress = 3;
  static constexpr int32_t kFailed = 4;
  static constexpr int32_t kRefused = 17;
  static constexpr int32_t kReady = 240;
  static constexpr int32_t kCompleted = 255;
  // Quests are not reported on grounds of this attribute; the refusal goes
  // to the chat log of this type.
  static constexpr int32_t kNoReportGround = 0x04;
  static constexpr uint8_t kChatLogType = 12;

  // The current world's ground has the attribute; false without a world.
  static bool IsOnGround(int32_t iAttr);

  // A state whose quest texts the windows show; the others show 401027.
  static bool IsShownQuestState(int32_t iState);
  static bool IsCompletedQuestState(int32_t iState) { return iState == kCompleted; }
  // Completed, the in-progress state, refused by the begin check, else
  // acceptable; 0 without a player, quest state or definition.
  static int32_t GetQuestDisplayState(const CUnit* pkPlayer, int32_t iQuestNo);
  // The in-progress state, else what the server reported for the NPC,
  // else 255 when completed; 0 otherwise.
  static int32_t GetDailyQuestState(int32_t iQuestNo, const std::map<int32_t, uint8_t>& kNpcStates,
                                    const QdMyQuest* pkQuests);
  // By the definitions' list order; by number when either is missing.
  static bool CompareQuestOrder(int32_t iLeft, int32_t iRight);
  static void SortQuestList(std::vector<int32_t>& kQuests);
};
