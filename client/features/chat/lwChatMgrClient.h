/*
 * Gives scripts one C++ value through which they send chat, show notices, set filters and flood
 * limits, and edit the block list. The value holds a plain pointer to the chat manager and a small
 * on/off record of its own: an interval, a last call time and a last state. Text and GUIDs cross
 * in the script wrapper types, numbers as plain 32-bit values. RegisterWrapper makes the class
 * known to a Lua state, while SetGlobalBody supplies the global value and has to run before the
 * first state opens.
 */
#pragma once
// Script class "ChatMgrClient": the chat bar's, the output windows' and the
// block list's scripts reach the chat manager through it. A value keeps its
// own rate limit of typing notices and forced alarms.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"

// Names are enough here even for parameters taken by value; code that defines or calls those
// methods needs the full types.
class QdChatMgrClient;
class lwPacket;
class lwPoint2;
class lwStyleString;
class lwUIWnd;
struct lua_State;

class lwChatMgrClient {
 public:
  // Five seconds, in the milliseconds that InputNow_TimeMinimum takes.
  static constexpr int32_t DEFAULT_MINIMUM_INTERVAL = 5000;

  explicit lwChatMgrClient(QdChatMgrClient* pkChat);

  // The class, its 62 methods and the table "SPAM_CHAT".
  static bool RegisterWrapper(lua_State* L);
  // The global "GetChatMgrClient": a value over the one chat manager. Given
  // before the first script state opens.
  static void SetGlobalBody();

  bool SendChatW(lwWString kText, bool bRemember);
  bool SendChatStyleString(lwStyleString kText, bool bRemember);
  bool SendChat_InputNow(bool bOn);
  int32_t RecvChat(lwPacket kPacket);
  int32_t RecvChat_InputNow(lwPacket kPacket);
  bool Character_ChatBaloon_Set(lwGUID kGuid, lwWString kText, int32_t iKind);
  void Notice_Show(lwWString kText, int32_t iLevel);
  void Notice_Show_ByDefStringNo(int32_t iNumber);
  void Notice_Show_ByTextTableNo(int32_t iNumber);
  void Notice_Show_ByTextTableNo2(int32_t iNumber);
  // Stores the number as given, with no range check, and for this value alone: another value over
  // the same manager keeps its own interval.
  void InputNow_TimeMinimum(int32_t iMilliseconds) { m_iMinimumInterval = iMilliseconds; }
  void ChatFilter_ModeClear();
  void ChatFilter_ModeAdd(int32_t iFilter, int32_t iMode, const char* pcName);
  void ChatFilter_ModeDel(int32_t iFilter, int32_t iMode, const char* pcName);
  void NoticeLevelColor_Add(int32_t iLevel, int32_t iFirst, int32_t iSecond, bool bFlag);
  void NoticeLevelColor_Clear();
  void SetSpamChkFlag(int32_t iFlags);
  void SetMaxInputLog(int32_t iCount);
  void SetMaxBlockTime(float fSeconds);
  void SetBlockSpamChat_ChainInput(float fInterval, float fPenalty);
  void SetBlockSpamChat_LooseChainInput(float fWindow, int32_t iCount, float fPenalty);
  void SetBlockSpamChat_MacroInput(int32_t iCount, float fTolerance, float fPenalty);
  void SetBlockSpamChat_SameInput(float fWindow, int32_t iCount, float fPenalty);
  int32_t ChatMode_Get();
  int32_t ChatMode_Set(int32_t iMode);
  bool ToggleConsecutiveChat();
  bool GetToggleConsecutiveChat();
  void ToggleConsecutiveChatUI();
  void AddEventMessage(int32_t iTextNo, bool bNotice, int32_t iLevel, int32_t iChatMode);
  void AddLogMessage(lwWString kText, bool bNotice, int32_t iLevel, int32_t iChatMode);
  bool CheckChatOut();
  void ClearNotice();
  bool CheckChatCommand(lwWString kText);
  bool SetWhisperDlg(lwUIWnd kWnd);
  lwWString SetWhisperByTab();
  lwWString ConvertEmoticonCommandToHex(lwWString kText);
  int32_t GetFontColor();
  void SetFontColor(int32_t iColor);
  lwWString GuidToName(lwGUID kGuid);
  bool OnFocus_ChatEdit();
  void SetChatStation(int32_t iStation);
  bool Self_InputNow(bool bOn, int32_t iKind);
  void ChatAram(lwWString kSound, bool bForced);
  void ClearChatBalloon();
  void SetChatOutDefaultPos(lwUIWnd kWnd);
  void SetSysChatOutDefaultPos(lwUIWnd kWnd);
  void ShowNotifyConnectInfoUI();
  void SetExistWhisperList(bool bFlag);
  bool GetExistWhisperList();
  void SetSysChatOutSnap(bool bFlag);
  bool GetSysChatOutSnap();
  void CheckSnapPos(lwPoint2 kPoint);
  int32_t PopNotifyList();
  bool GetSysOutHide();
  void SetSysOutHide(bool bFlag);
  lwGUID GetNotifyGuid();
  lwGUID Name2Guid_Find_ByName(lwWString kName);
  bool CheckChatTag(lwWString kText);
  void Regist_ChatBlockUser(lwWString kName);
  void UnRegist_ChatBlockUser(lwWString kName);
  // The manager's ModifyChatBlockMode toggles the bits it is given instead of storing them: 3
  // turns flags 1 into 2.
  void Modify_ChatBlockMode(lwWString kName, int32_t iBit);
  void UpdateChatBlockList(lwUIWnd kWnd);

 private:
  // True, and the call counted, when the on/off value changes.
  bool TakeStateChange(bool bOn);

  // Not owned: the class declares no destructor, so copies share one manager while each goes on
  // with its own interval, time and state.
  QdChatMgrClient* m_pkChat;
  int32_t m_iMinimumInterval = DEFAULT_MINIMUM_INTERVAL;
  uint32_t m_uiLastCallTime;
  // Starts as off, so a first call that says off is no change.
  bool m_bLastState = false;
};
