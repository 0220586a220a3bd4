#pragma once
// The quest talk of the demo map: the guide offers the demo's one quest,
// told at the map entry (12428). A talk request (12435) for it opens its
// first dialog (12432); each answer of the dialog (12436) is logged and
// opens the dialog it names, or closes the conversation when it names none;
// an answer of the accepting range (10000-19999) accepts the quest: the
// player has it in progress (the item change 12348 of its state) and the
// offer leaves the guide (12428 with no quest left at him). An answer naming
// no dialog closes the talk with a dialog notice naming none. The
// quest request (12438), the player's give-up, is logged, the quest leaves
// the player's list (12348 of state 0) and the guide offers it again. Requests for another quest or NPC are refused
// with a log line. The client's event scripts (the quest's accept event)
// tell their start (18001) and end (18002), which are logged.
#include <cstdint>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Quests {
 public:
  // The guide of w_demo_01 (demo/xml/World/w_demo_01.xml).
  static constexpr const char* kGuideGuid = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01";
  static constexpr uint16_t kNpcQuestNotice = 12428;
  static constexpr uint16_t kDialogNotice = 12432;
  static constexpr uint16_t kTalkRequest = 12435;
  static constexpr uint16_t kDialogAnswer = 12436;
  static constexpr uint16_t kQuestRequest = 12438;
  static constexpr uint16_t kEventStarted = 18001;
  static constexpr uint16_t kEventEnded = 18002;
  static constexpr int32_t kDemoQuest = 1001;
  static constexpr int32_t kFirstDialog = 1;
  static constexpr uint8_t kOpenDialogKind = 2;
  // The NPC state of a quest the player may take.
  static constexpr uint8_t kOfferedState = 1;
  static constexpr int32_t kFirstAccept = 10000;
  static constexpr int32_t kLastAccept = 19999;
  // The quest state of a quest just taken.
  static constexpr int32_t kAcceptedState = 1;
  // The quest state of a quest given up: out of the player's list.
  static constexpr int32_t kDroppedState = 0;

  Quests();
  void Register(WorldPacketTable& table);
  // 12428: the guide with the demo quest to offer, or with none.
  Kt::Stream GuideNotice(bool offered) const;
  // 12348: the demo quest taken by the player.
  Kt::Stream QuestTaken(const Kt::GUID& player) const;
  // 12348: the demo quest's new state for the player.
  Kt::Stream QuestState(const Kt::GUID& player, int32_t state) const;

 private:
  WorldAnswer OnTalk(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnAnswer(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnRequest(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnEvent(WorldStep& step, Kt::Stream& body, const char* what);
  bool IsDemoTalk(WorldStep& step, int32_t questNo, const Kt::GUID& npc) const;
  void SendDialog(WorldStep& step, int32_t dialogNo) const;

  Kt::GUID m_kGuide;
};

}  // namespace testserver
