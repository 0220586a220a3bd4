#pragma once
// The client's quest manager: every quest definition loaded so far (a
// quest's XML is read the first time anyone asks for it), the quest states
// the server reports per NPC, the quest groups and the quests' own markers,
// and the answers NPC marks and counts are made of. Quest documents may be
// parsed on the loader's thread, so everything read from documents and the
// NPC records are guarded by one recursive lock. The letters the player
// reads are its dialog too, and so is the conversation of a quest dialog the
// server opens, with the player's answers sent back.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/app/QdIXmlObject.h"
#include "client/features/quest/QdLetterDialog.h"
#include "client/features/quest/QdMiniQuestList.h"
#include "client/features/quest/QdMissionCard.h"
#include "client/features/quest/QdQuestShareOffers.h"
#include "client/features/quest/QdQuestFullScreenDialog.h"
#include "client/features/quest/QdWarningDialog.h"
#include "client/features/quest/tagNPCQuestInfo.h"

class IWorld;
class QdMyQuest;
class QdQuestInfo;
class QdRealmQuestEvent;
class TiXmlElement;
struct tagRealmQuestState;
struct tagQuestDialog;
struct tagSayItem;
struct tagUserQuestState;

// A quest's own marks, from "CUSTOM_QUEST_MARKER".
struct tagCustomQuestMarker {
  int32_t iQuestNo = 0;
  int32_t iBeginTextNo = 0;
  int32_t iEndTextNo = 0;
  int32_t iBeginIconIdx = 0;
  int32_t iEndIconIdx = 0;
  int32_t iIngIconIdx = 0;
  int32_t iNotYetIconIdx = 0;
  int32_t iBookIconIdx = 0;
  std::string kBeginEffectID;
  std::string kEndEffectID;
  std::string kIngEffectID;
  std::string kNotYetEffectID;
};

// A line of the quest-out window and when it was made, in the
// application's accumulated seconds.
struct tagQuestOutEntry {
  float fTime = 0.0f;
  std::wstring kText;
};

// A quest-out line asked for: kind 3 progress, 4 failed, 240 completed.
struct tagQuestOutRequest {
  int32_t iKind = 0;
  std::wstring kText;
  int32_t iCount = 0;
  int32_t iRequired = 0;
};

// A follow-up quest's talk the player waits for, with the NPC who offers
// it; empty: a null NPC and quest 0.
struct tagNextQuestTalk {
  Kt::GUID kNpc;
  int32_t iQuestNo = 0;
  bool IsEmpty() const { return kNpc == Kt::GUID() && iQuestNo == 0; }
};

// The loaded quests that take an item back when they end, and how many of
// them the player has completed (-1: to be counted).
struct tagQuestItemUsers {
  std::set<int32_t> kQuests;
  int32_t iCompleted = -1;
};

// A group of quests shown together, from "IMPORTANCE_QUEST".
struct tagQuestGroup {
  int32_t iTextNo = 0;
  std::vector<int32_t> kQuests;
};

class QdQuestMan : public QdIXmlObject,
                   public QdQuestFullScreenDialog,
                   public QdLetterDialog,
                   public QdWarningDialog,
                   public QdMissionCard {
 public:
  QdQuestMan();
  ~QdQuestMan() override;

  static QdQuestMan& Instance();

  // What belongs to one session is forgotten (the NPC states, the dialog
  // last opened, what waits for its end, the taken quests, the quest-out
  // lines, the mini list, saved first); the loaded quests and what their
  // documents said stay.
  void Init();
  void Clear();

  // "QUEST", "REALM_QUEST_EVENT", "CUSTOM_QUEST_MARKER", and the quest
  // groups for any other name.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;

  // Loads the quest on first use; null for 0, 0xFFFF and a quest without
  // XML (shown once per number).
  const QdQuestInfo* GetQuest(int32_t iQuestNo);
  bool HasQuest(int32_t iQuestNo) const;
  bool LoadQuestXml(int32_t iQuestNo);
  // Rows of a deleted quest and of a quest without a file name none.
  static bool IsFileQuestType(int32_t iType);
  // The quest is read again at its next use; false when it is not loaded.
  // The conversation showing it keeps it until the conversation ends.
  bool RemoveQuest(int32_t iQuestNo);
  // Type 0: every loaded quest.
  bool GetQuestsByType(std::map<int32_t, const QdQuestInfo*>& kOut, int32_t iType) const;

  void UpdateNpcQuestInfo(const tagNPCQuestInfo& kInfo);
  // Each NPC drops its quest mark with its records.
  void ClearNpcQuestInfo();
  // The first step of the shut-down: the NPC records go with the marks
  // they put on the NPCs, while the NPCs and the marks' manager still live.
  void ClearLinks() { ClearNpcQuestInfo(); }
  // Ready-to-complete records first.
  size_t GetNpcQuestInfo(const Kt::GUID& kNpc, std::list<tagNPCQuestInfo>& kOut) const;
  // The NPC's quests the player may take or hand in now.
  int32_t CountNpcQuests(const Kt::GUID& kNpc);
  // The daily quests (types 5 and 7) the NPC's quest definitions name.
  size_t GetNpcQuestList(const Kt::GUID& kNpc, std::vector<int32_t>& kOut) const;
  // The states the server reported for the NPC's quests; a ready-to-report
  // record wins over another record of the same quest.
  void GetNpcDailyStates(const Kt::GUID& kNpc, std::map<int32_t, uint8_t>& kOut) const;
  bool GetCustomQuestMarker(int32_t iQuestNo, tagCustomQuestMarker& kOut) const;
  // A state the server reports goes to the event of its ID; null for an
  // event the quest XML does not hold.
  void UpdateRealmQuestState(const tagRealmQuestState& kState);
  const QdRealmQuestEvent* GetRealmQuestEvent(const std::wstring& kEventID) const;
  // The state handed to its event, then shown in "FRM_REALM_QUEST_STATUS",
  // or in "SFRM_REALM_QUEST" with the event's description and reward, a
  // window that closes when the player walks away. Nothing for an event the
  // quest XML does not hold.
  void ShowRealmQuestStatus(const tagRealmQuestState& kState);
  void ShowRealmQuest(const tagRealmQuestState& kState);
  // Every realm quest event that shows or hides nodes of the object applies
  // its state again (the object's model has just loaded).
  void RefreshRealmQuestNodes(const Kt::GUID& kObject);
  // The event's remaining time, or its failure, as a chat line.
  void NotifyRealmQuestTime(const std::wstring& kEventID, bool bActive, uint32_t uiSeconds);
  std::map<int32_t, tagQuestGroup> GetQuestGroups() const;

  // The object the server talks through; it goes back with every answer.
  void SetTalkObject(const Kt::GUID& kTalkObject) { m_kTalkObject = kTalkObject; }
  // Opens the quest's dialog for the NPC; the same dialog again turns its
  // page. A quest or dialog that does not load closes the quest windows.
  void CallQuestDialog(const Kt::GUID& kNpc, int32_t iQuestNo, int32_t iDialogId);
  // A dialog of no quest: the wanted and board kinds in their own windows,
  // the others in the full-screen dialog; the dialog record, when given,
  // goes with it.
  void ShowDialog(const tagQuestFullDialogInfo& kRecord, const tagQuestDialog* pkDialog = nullptr);
  // An NPC's own talk line in the full-screen dialog, held by the NPC.
  void ShowNpcTalk(const tagSayItem& kItem, const std::wstring& kName, const Kt::GUID& kNpc);
  bool IsInDialog() const { return GetContent().iKind != tagQuestFullDialogInfo::kEmpty; }
  // A movie's end goes on with the dialog shown as a click would; the
  // movie still counts as playing then, yet holds no page.
  void AdvanceAfterMovie();
  int32_t GetDialogKind() const { return m_iDialogKind; }
  // The names of NPCs met without a pilot, for the conversations they hold.
  void AddNpcName(const Kt::GUID& kNpc, const std::wstring& kName);
  bool GetNpcName(const Kt::GUID& kNpc, std::wstring& kName) const;
  int32_t GetDialogQuestNo() const { return m_iLastDialogQuest; }
  int32_t GetDialogNo() const { return m_iLastDialogNo; }
  // The quest and record of the dialog last opened, looked up by number;
  // false when either is gone.
  bool GetLastDialog(const QdQuestInfo*& pkQuest, const tagQuestDialog*& pkDialog);
  // A complete dialog asked to check needs a choice from each reward set
  // that offers one; a missing choice is told in the chat log.
  bool CheckRewardSelected(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, bool bCheck) const;
  // The player's answer to the quest's dialog, leading to iNextDialog, goes
  // out with the rewards chosen once every needed reward is chosen; false
  // while one is not. bSend false checks the rewards only (an answer the
  // talk menu sends itself).
  bool AnswerDialog(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, int32_t iNextDialog, bool bSend);
  void SendDialogAnswer(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
  void SendCloseDialog(int32_t a, int32_t b) { SendDialogAnswer(a, b, 0, 0, 0); }
  // Nothing for 0.
  void SendQuestRequest(int32_t iQuestNo);
  void CloseQuestWindows();
  // Shows or hides the open quest list "FORM_MY_QUEST_LIST"; a list the
  // player closed stays closed.
  void ShowQuestList(bool bShow);
  // The active window of the id, else activated from its layout; with one
  // the completion notice "SFRM_QUEST_COMPLETE" closes. Null without either.
  static XUI::CXUI_Wnd* OpenQuestCompleteWindow(const std::wstring& kId);
  // Ends the conversation: a quest completed during it is told, else the
  // event of a quest accepted during it starts; a held chat line shows; the
  // next dialog opens afresh, and the mini list shows what changed
  // meanwhile.
  void ClearRecentQuestInfo();
  // Waits for the conversation to end; 0 for none.
  void SetPendingEvent(int32_t iEventNo) { m_iPendingEvent = iEventNo; }
  // The lines of a level change held until the conversation ends (the
  // script that ends it shows them), replacing those held.
  void SetDelayedMessage(const std::wstring& kText) { m_kDelayedMessage = kText; }
  const std::wstring& GetDelayedMessage() const { return m_kDelayedMessage; }
  // A quest completed while a conversation is open, told when it ends; a
  // quest that does not load leaves none waiting.
  void SetCompletedQuest(int32_t iQuestNo);
  // A follow-up talk the player may take now (the quest loads and the
  // player's level reaches it) locks the player's input and moves until an
  // empty record lets them go.
  void ResumeNextQuestTalk(const tagNextQuestTalk& kTalk);
  const tagNextQuestTalk& GetNextQuestTalk() const { return m_kNextTalk; }
  // An event script's talk is shown; it ends on its last page or with the
  // conversation.
  void SetEventScriptDialog(bool bEventDialog) { m_bEventScriptDialog = bEventDialog; }
  bool IsEventScriptDialog() const { return m_bEventScriptDialog; }
  // The open quest dialogs and the mini list drawn again from the player's
  // quests.
  void RefreshQuestWindows();
  // The player's quests changed: what the items serve is counted again (at
  // once with bRecount, else when next asked) and the windows drawn again.
  void RefreshPlayerQuests(bool bRecount);

  // Following a quest in the mini list and letting it go, saved to the
  // character's file; false when the list refuses.
  bool AddMiniQuest(int32_t iQuestNo);
  bool RemoveMiniQuest(int32_t iQuestNo);
  bool IsInMiniQuestList(int32_t iQuestNo) const { return m_kMiniList.Contains(iQuestNo); }
  // The quest-out lines of a change of the player's record of a quest: the
  // counters that moved, then its completion or failure.
  void UpdateQuestOut(const tagUserQuestState& kOld, const tagUserQuestState& kNew);
  void AddQuestOutLine(const tagQuestOutRequest& kRequest);
  // The last three lines are kept; the window "QuestOut" opens unless a
  // conversation fills the screen. The number of lines held.
  int32_t AddQuestOutEntry(const std::wstring& kText);
  // The lines into the window's rows "FRM_QuestOut1" to 3; a line 6
  // seconds old goes. With none left the window closes: the close's result.
  int32_t DrawQuestOut(XUI::CXUI_Wnd* pkWnd);
  const std::list<tagQuestOutEntry>& QuestOutEntries() const { return m_kQuestOut; }
  void ClearQuestOut() { m_kQuestOut.clear(); }

  // "SFRM_QUEST_COMPLETE" with its lines added one after the other by the
  // window's script, 0.2 seconds apart from 0.5 seconds on, and its end 2.7
  // seconds after the last; nothing during a class promotion.
  void ShowQuestCompleteWindow(const std::vector<std::wstring>& kLines);
  // The reward lines of a finished quest for the player (experience, gold,
  // the learned skill, the level, the items); true when there is one.
  bool BuildRewardLines(const QdQuestInfo& kQuest, std::vector<std::wstring>& kLines) const;
  // The notice of a finished quest with its rewards, and its completion
  // event; a quest of most types is told once a program run.
  void ShowQuestComplete(int32_t iQuestNo);
  void EraseShownCompletion(int32_t iQuestNo) { m_kShownCompletions.erase(iQuestNo); }

  // The taken quests in the order taken: a known quest of any type but 12,
  // each once; the last one, 0 for none.
  void AddItemQuest(int32_t iQuestNo);
  void RemoveItemQuest(int32_t iQuestNo);
  int32_t GetLastItemQuest() const;
  QdMiniQuestList& MiniQuestList() { return m_kMiniList; }
  // The party members' offers waiting for the player's answer.
  QdQuestShareOffers& ShareOffers() { return m_kShareOffers; }

  // A monster or object class on the ground is one a quest in progress
  // hunts, unless the player holds enough of what it drops.
  bool IsQuestTarget(int32_t iClass, int32_t iGround);
  // A quest in progress takes the item back when it ends.
  bool HasIngQuestForItem(int32_t iItemNo);
  // Some quest taking the item back is not completed yet; the count is
  // kept until the player's quests change (a reset, counted again at once
  // when asked).
  bool IsQuestItemUnfinished(int32_t iItemNo);
  void ResetQuestItemCounts(bool bRecount);

 private:
  bool ParseQuest(const TiXmlElement* pkElement);
  bool ParseRealmQuestEvent(const TiXmlElement* pkElement);
  bool ParseCustomMarkers(const TiXmlElement* pkElement);
  bool ParseQuestGroups(const TiXmlElement* pkElement);
  void IndexQuest(const QdQuestInfo& kQuest);
  void AddQuestItemUsers(const QdQuestInfo& kQuest);
  void CountCompleted(tagQuestItemUsers& kUsers, const QdMyQuest& kQuests);
  void TurnDialogPage();
  // The speaker of a dialog that names none: the NPC's pilot, else its name
  // as met.
  std::wstring SpeakerOf(const Kt::GUID& kNpc) const;
  static void AddTalkObjects(IWorld& kWorld, const Kt::GUID& kNpc);

  tagNextQuestTalk m_kNextTalk;
  bool m_bEventScriptDialog = false;
  bool m_bMovieEnding = false;
  mutable std::recursive_mutex m_kLock;
  std::map<int32_t, std::unique_ptr<QdQuestInfo>> m_kQuests;
  // Removed while the conversation showed them.
  std::vector<std::unique_ptr<QdQuestInfo>> m_kRetiredQuests;
  std::list<tagNPCQuestInfo> m_kNpcQuests;
  std::set<int32_t> m_kLoopQuests;
  std::map<Kt::GUID, std::vector<int32_t>> m_kNpcQuestLists;
  std::map<int32_t, tagQuestGroup> m_kQuestGroups;
  std::map<int32_t, tagCustomQuestMarker> m_kCustomMarkers;
  std::map<std::wstring, std::unique_ptr<QdRealmQuestEvent>> m_kRealmQuestEvents;
  std::set<int32_t> m_kReportedMissing;
  Kt::GUID m_kTalkObject;
  std::map<Kt::GUID, std::wstring> m_kNpcNames;
  int32_t m_iLastDialogQuest = 0;
  int32_t m_iLastDialogNo = 0;
  int32_t m_iDialogKind = 0;
  int32_t m_iPendingEvent = 0;
  int32_t m_iPendingCompletedQuest = 0;
  std::wstring m_kDelayedMessage;
  QdMiniQuestList m_kMiniList;
  QdQuestShareOffers m_kShareOffers;
  std::vector<int32_t> m_kItemQuests;
  std::list<tagQuestOutEntry> m_kQuestOut;
  std::set<int32_t> m_kShownCompletions;
  // By item number; quests by number, so a reloaded quest is found afresh.
  std::map<int32_t, tagQuestItemUsers> m_kQuestItemUsers;
};
