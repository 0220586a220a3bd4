/*
 * Gives Lua scripts access to the chat manager through a thin object around its singleton.
 * RegisterWrapper binds the methods to their script names, and most of them just convert the
 * arguments and forward the call; filters and notice colours go to QdChatMgrUtil, and questions
 * about the open window to QdChatWindow. The object's own state is the last input state and a time
 * stamp, shared by the two input-state methods and the forced sound. That state belongs to the
 * script's object, not to the manager.
 */
#include "client/features/chat/lwChatMgrClient.h"

#include <lua.hpp>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwBase.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint2.h"
#include "client/script/lwStyleString.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Outside the chat manager's filter range, which it refuses with its log line.
constexpr int32_t kRefusedFilterMode = 255;

// A plain cast would wrap, turning 257 into the valid-looking mode 1. Everything outside 0 to 255
// becomes 255 instead, so it is refused rather than applied to another mode.
uint8_t FilterMode(int32_t iMode) {
  return iMode < 0 || iMode > kRefusedFilterMode ? kRefusedFilterMode : static_cast<uint8_t>(iMode);
}

// A null string from the script becomes an empty text.
std::wstring Wide(const char* pcText) { return pcText != nullptr ? UNI(pcText) : std::wstring(); }

// Builds a new wrapper at every call, with its own time stamp and input state. A script must keep
// one object if repeated input states are to be recognised.
lwChatMgrClient GetChatMgrClient() { return lwChatMgrClient(&QdChatMgrClient::Instance()); }

// Runs when a script calls the class like a constructor. Arguments are ignored, and the 1 tells
// Lua that one result is on the stack.
int ConstructOverSingleton(lua_State* L) {
  lua_tinker::push(L, GetChatMgrClient());
  return 1;
}

// Publishes the spam check bits as the global table SPAM_CHAT, so scripts need not repeat the
// numbers.
void FillSpamTable(lua_State* L) {
  lua_newtable(L);
  const std::pair<const char*, uint32_t> kBits[] = {{"CHAININPUT", QdChatMgrClient::CHAININPUT},
                                                    {"LOOSECHAININPUT", QdChatMgrClient::LOOSECHAININPUT},
                                                    {"MACROINPUT", QdChatMgrClient::MACROINPUT},
                                                    {"SAMEINPUT", QdChatMgrClient::SAMEINPUT}};
  for (const auto& kBit : kBits) {
    lua_pushinteger(L, static_cast<lua_Integer>(kBit.second));
    // The value lies on top and the table below it, hence -2. setfield pops the value and
    // setglobal later pops the table, which leaves the stack as it was.
    lua_setfield(L, -2, kBit.first);
  }
  lua_setglobal(L, "SPAM_CHAT");
}

// The output window's location, when the window is the one named.
bool OutputLocation(const lwUIWnd& kWnd, const wchar_t* pcId, int32_t& x, int32_t& y) {
  const XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  // On a wrapper without a window or with another id, x and y keep the caller's values and must
  // not be used.
  if (pkWnd == nullptr || pkWnd->ID() != pcId) return false;
  x = pkWnd->Location().x;
  y = pkWnd->Location().y;
  return true;
}

}  // namespace

// The stamp starts at the time of creation, so a forced ChatAram stays silent on a new object
// until the minimum interval has passed.
lwChatMgrClient::lwChatMgrClient(QdChatMgrClient* pkChat) : m_pkChat(pkChat), m_uiLastCallTime(Kt::TimeGetTime()) {}

bool lwChatMgrClient::RegisterWrapper(lua_State* L) {
  using C = lwChatMgrClient;
  // The quoted names are what scripts call, so changing one breaks scripts even though the C++
  // code still compiles. The parameter types of each method decide how its script arguments are
  // converted.
  lua_tinker::ClassChain<C>(L, "ChatMgrClient")
      .SetCall(&ConstructOverSingleton)
      .AddMethod("SendChatW", &C::SendChatW)
      .AddMethod("SendChatStyleString", &C::SendChatStyleString)
      .AddMethod("SendChat_InputNow", &C::SendChat_InputNow)
      .AddMethod("RecvChat", &C::RecvChat)
      .AddMethod("RecvChat_InputNow", &C::RecvChat_InputNow)
      .AddMethod("Character_ChatBaloon_Set", &C::Character_ChatBaloon_Set)
      .AddMethod("Notice_Show", &C::Notice_Show)
      .AddMethod("Notice_Show_ByDefStringNo", &C::Notice_Show_ByDefStringNo)
      .AddMethod("Notice_Show_ByTextTableNo", &C::Notice_Show_ByTextTableNo)
      .AddMethod("Notice_Show_ByTextTableNo2", &C::Notice_Show_ByTextTableNo2)
      .AddMethod("InputNow_TimeMinimum", &C::InputNow_TimeMinimum)
      .AddMethod("ChatFilter_ModeClear", &C::ChatFilter_ModeClear)
      .AddMethod("ChatFilter_ModeAdd", &C::ChatFilter_ModeAdd)
      .AddMethod("ChatFilter_ModeDel", &C::ChatFilter_ModeDel)
      .AddMethod("NoticeLevelColor_Add", &C::NoticeLevelColor_Add)
      .AddMethod("NoticeLevelColor_Clear", &C::NoticeLevelColor_Clear)
      .AddMethod("SetSpamChkFlag", &C::SetSpamChkFlag)
      .AddMethod("SetMaxInputLog", &C::SetMaxInputLog)
      .AddMethod("SetMaxBlockTime", &C::SetMaxBlockTime)
      .AddMethod("SetBlockSpamChat_ChainInput", &C::SetBlockSpamChat_ChainInput)
      .AddMethod("SetBlockSpamChat_LooseChainInput", &C::SetBlockSpamChat_LooseChainInput)
      .AddMethod("SetBlockSpamChat_MacroInput", &C::SetBlockSpamChat_MacroInput)
      .AddMethod("SetBlockSpamChat_SameInput", &C::SetBlockSpamChat_SameInput)
      .AddMethod("ChatMode_Get", &C::ChatMode_Get)
      .AddMethod("ChatMode_Set", &C::ChatMode_Set)
      .AddMethod("ToggleConsecutiveChat", &C::ToggleConsecutiveChat)
      .AddMethod("GetToggleConsecutiveChat", &C::GetToggleConsecutiveChat)
      .AddMethod("ToggleConsecutiveChatUI", &C::ToggleConsecutiveChatUI)
      .AddMethod("AddEventMessage", &C::AddEventMessage)
      .AddMethod("AddLogMessage", &C::AddLogMessage)
      .AddMethod("CheckChatOut", &C::CheckChatOut)
      .AddMethod("ClearNotice", &C::ClearNotice)
      .AddMethod("CheckChatCommand", &C::CheckChatCommand)
      .AddMethod("SetWhisperDlg", &C::SetWhisperDlg)
      .AddMethod("SetWhisperByTab", &C::SetWhisperByTab)
      .AddMethod("ConvertEmoticonCommandToHex", &C::ConvertEmoticonCommandToHex)
      .AddMethod("GetFontColor", &C::GetFontColor)
      .AddMethod("SetFontColor", &C::SetFontColor)
      .AddMethod("GuidToName", &C::GuidToName)
      .AddMethod("OnFocus_ChatEdit", &C::OnFocus_ChatEdit)
      .AddMethod("SetChatStation", &C::SetChatStation)
      .AddMethod("Self_InputNow", &C::Self_InputNow)
      .AddMethod("ChatAram", &C::ChatAram)
      .AddMethod("ClearChatBalloon", &C::ClearChatBalloon)
      .AddMethod("SetChatOutDefaultPos", &C::SetChatOutDefaultPos)
      .AddMethod("SetSysChatOutDefaultPos", &C::SetSysChatOutDefaultPos)
      .AddMethod("ShowNotifyConnectInfoUI", &C::ShowNotifyConnectInfoUI)
      .AddMethod("SetExistWhisperList", &C::SetExistWhisperList)
      .AddMethod("GetExistWhisperList", &C::GetExistWhisperList)
      .AddMethod("SetSysChatOutSnap", &C::SetSysChatOutSnap)
      .AddMethod("GetSysChatOutSnap", &C::GetSysChatOutSnap)
      .AddMethod("CheckSnapPos", &C::CheckSnapPos)
      .AddMethod("PopNotifyList", &C::PopNotifyList)
      .AddMethod("GetSysOutHide", &C::GetSysOutHide)
      .AddMethod("SetSysOutHide", &C::SetSysOutHide)
      .AddMethod("GetNotifyGuid", &C::GetNotifyGuid)
      .AddMethod("Name2Guid_Find_ByName", &C::Name2Guid_Find_ByName)
      .AddMethod("CheckChatTag", &C::CheckChatTag)
      .AddMethod("Regist_ChatBlockUser", &C::Regist_ChatBlockUser)
      .AddMethod("UnRegist_ChatBlockUser", &C::UnRegist_ChatBlockUser)
      .AddMethod("Modify_ChatBlockMode", &C::Modify_ChatBlockMode)
      .AddMethod("UpdateChatBlockList", &C::UpdateChatBlockList);
  FillSpamTable(L);
  return true;
}

void lwChatMgrClient::SetGlobalBody() { lwBase::SetBody("GetChatMgrClient", lua_tinker::Body<&GetChatMgrClient>::Call); }

// Lets a state through only when it differs from the last one, and stamps the time of the change.
// SendChat_InputNow and Self_InputNow share this memory: after one has passed true, true from the
// other is dropped until a false comes between.
bool lwChatMgrClient::TakeStateChange(bool bOn) {
  if (bOn == m_bLastState) return false;
  m_uiLastCallTime = Kt::TimeGetTime();
  m_bLastState = bOn;
  return true;
}

bool lwChatMgrClient::SendChatW(lwWString kText, bool bRemember) {
  return m_pkChat->SendChatW(kText.GetWString(), bRemember);
}

bool lwChatMgrClient::SendChatStyleString(lwStyleString kText, bool bRemember) {
  const XUI::CXUI_Style_String& kStyled = kText.GetStyleString();
  // The manager takes the words and the item links separately, so both are drawn from the same
  // styled text.
  return m_pkChat->SendChatStyleString(kStyled.PlainText(), StyleItemLinks(kStyled), bRemember);
}

// The state is remembered before the manager is asked. If the manager returns false, repeating the
// same value does not reach it again.
bool lwChatMgrClient::SendChat_InputNow(bool bOn) { return TakeStateChange(bOn) && m_pkChat->SendChat_InputNow(bOn); }

int32_t lwChatMgrClient::RecvChat(lwPacket kPacket) {
  // A wrapper without a packet gives 0, the same answer as a packet the manager does not accept.
  return kPacket.GetPacket() != nullptr && m_pkChat->RecvChat(*kPacket.GetPacket()) ? 1 : 0;
}

int32_t lwChatMgrClient::RecvChat_InputNow(lwPacket kPacket) {
  return kPacket.GetPacket() != nullptr && m_pkChat->RecvChat_InputNow(*kPacket.GetPacket()) ? 1 : 0;
}

bool lwChatMgrClient::Character_ChatBaloon_Set(lwGUID kGuid, lwWString kText, int32_t iKind) {
  // Checked before the cast, since 256 would otherwise turn into kind 0. A kind out of range is
  // dropped, yet the script still gets true.
  if (iKind >= 0 && iKind <= 0xFF) {
    m_pkChat->Character_ChatBaloon_Set(kGuid.GetGUID(), kText.GetWString(), static_cast<uint8_t>(iKind));
  }
  return true;
}

void lwChatMgrClient::Notice_Show(lwWString kText, int32_t iLevel) { m_pkChat->AddWarnData(kText.GetWString(), iLevel, 0); }

void lwChatMgrClient::Notice_Show_ByDefStringNo(int32_t iNumber) { m_pkChat->AddWarnDataByDefString(iNumber, 1); }

void lwChatMgrClient::Notice_Show_ByTextTableNo(int32_t iNumber) { m_pkChat->AddWarnData(TTW(iNumber), 1, 0); }

// Differs from Notice_Show_ByTextTableNo only in the last argument handed to AddWarnData, 1
// instead of 0.
void lwChatMgrClient::Notice_Show_ByTextTableNo2(int32_t iNumber) { m_pkChat->AddWarnData(TTW(iNumber), 1, 1); }

void lwChatMgrClient::ChatFilter_ModeClear() { QdChatMgrUtil::ChatFilterClear(); }

void lwChatMgrClient::ChatFilter_ModeAdd(int32_t iFilter, int32_t iMode, const char* pcName) {
  QdChatMgrUtil::ChatFilterAdd(iFilter, FilterMode(iMode), Wide(pcName));
}

void lwChatMgrClient::ChatFilter_ModeDel(int32_t iFilter, int32_t iMode, const char* pcName) {
  QdChatMgrUtil::ChatFilterDel(iFilter, FilterMode(iMode), Wide(pcName));
}

void lwChatMgrClient::NoticeLevelColor_Add(int32_t iLevel, int32_t iFirst, int32_t iSecond, bool bFlag) {
  // The casts keep the bit pattern, so a colour that a script passes as -1 arrives as 0xFFFFFFFF.
  QdChatMgrUtil::NoticeLevelColor_Add(iLevel, static_cast<uint32_t>(iFirst), static_cast<uint32_t>(iSecond),
                                      bFlag ? 1 : 0);
}

void lwChatMgrClient::NoticeLevelColor_Clear() { QdChatMgrUtil::NoticeLevelColor_Clear(); }

// The entries of SPAM_CHAT are the named bits for this value.
void lwChatMgrClient::SetSpamChkFlag(int32_t iFlags) { m_pkChat->SetSpamChkFlag(static_cast<uint32_t>(iFlags)); }

// Scripts must pass a count of zero or more; -1 would become 4294967295.
void lwChatMgrClient::SetMaxInputLog(int32_t iCount) { m_pkChat->SetMaxInputLog(static_cast<uint32_t>(iCount)); }

void lwChatMgrClient::SetMaxBlockTime(float fSeconds) { m_pkChat->SetMaxBlockTime(fSeconds); }

void lwChatMgrClient::SetBlockSpamChat_ChainInput(float fInterval, float fPenalty) {
  m_pkChat->SetBlockSpamChat_ChainInput(fInterval, fPenalty);
}

void lwChatMgrClient::SetBlockSpamChat_LooseChainInput(float fWindow, int32_t iCount, float fPenalty) {
  m_pkChat->SetBlockSpamChat_LooseChainInput(fWindow, static_cast<uint32_t>(iCount), fPenalty);
}

// Here the count comes first, while the loose chain and same input setters begin with a time
// window. Lua has a single kind of number for both, so a wrong order in a script goes unnoticed.
void lwChatMgrClient::SetBlockSpamChat_MacroInput(int32_t iCount, float fTolerance, float fPenalty) {
  m_pkChat->SetBlockSpamChat_MacroInput(static_cast<uint32_t>(iCount), fTolerance, fPenalty);
}

void lwChatMgrClient::SetBlockSpamChat_SameInput(float fWindow, int32_t iCount, float fPenalty) {
  m_pkChat->SetBlockSpamChat_SameInput(fWindow, static_cast<uint32_t>(iCount), fPenalty);
}

int32_t lwChatMgrClient::ChatMode_Get() { return static_cast<int32_t>(m_pkChat->GetChatMode()); }

// Returns the mode that was asked for, not one read back from the manager; ChatMode_Get tells what
// is in force.
int32_t lwChatMgrClient::ChatMode_Set(int32_t iMode) {
  m_pkChat->SetChatMode(static_cast<uint32_t>(iMode));
  return iMode;
}

bool lwChatMgrClient::ToggleConsecutiveChat() { return m_pkChat->ToggleConsecutiveChat(); }

bool lwChatMgrClient::GetToggleConsecutiveChat() { return m_pkChat->IsConsecutiveChat(); }

void lwChatMgrClient::ToggleConsecutiveChatUI() { m_pkChat->ToggleConsecutiveChatUI(); }

void lwChatMgrClient::AddEventMessage(int32_t iTextNo, bool bNotice, int32_t iLevel, int32_t iChatMode) {
  // The line carries only the chat mode, with no sender or links set. The mode is cut to eight
  // bits, so 256 becomes 0; FilterMode's range check does not apply here.
  SChatLog kLine(static_cast<uint8_t>(iChatMode));
  m_pkChat->AddLogMessageTT(iTextNo, kLine, bNotice, iLevel, 1, 0);
}

// The counterpart of AddEventMessage for a text the script already has, instead of a text number.
void lwChatMgrClient::AddLogMessage(lwWString kText, bool bNotice, int32_t iLevel, int32_t iChatMode) {
  SChatLog kLine(static_cast<uint8_t>(iChatMode));
  m_pkChat->AddLogMessage(kLine, kText.GetWString(), bNotice, iLevel, 1, 0, 0);
}

bool lwChatMgrClient::CheckChatOut() { return QdChatWindow::Instance().IsOpen(); }

void lwChatMgrClient::ClearNotice() { m_pkChat->ClearNotice(); }

bool lwChatMgrClient::CheckChatCommand(lwWString kText) {
  // Works on a local copy: whatever the manager does to the line stays here, and the script learns
  // only the yes or no.
  std::wstring kLine = kText.GetWString();
  return m_pkChat->CheckChatCommand(kLine);
}

bool lwChatMgrClient::SetWhisperDlg(lwUIWnd kWnd) { return m_pkChat->SetWhisperDlg(kWnd.GetWnd()); }

lwWString lwChatMgrClient::SetWhisperByTab() { return lwWString(m_pkChat->SetWhisperByTab()); }

lwWString lwChatMgrClient::ConvertEmoticonCommandToHex(lwWString kText) {
  // The leading colons pick the free function; without them the name would mean this method, which
  // takes other arguments. The font is always "EmoticonFont".
  return lwWString(::ConvertEmoticonCommandToHex(kText.GetWString(), L"EmoticonFont"));
}

// A colour above 0x7FFFFFFF reaches the script as a negative number. Handing that number back to
// SetFontColor restores the same bits.
int32_t lwChatMgrClient::GetFontColor() { return static_cast<int32_t>(m_pkChat->GetFontColor()); }

void lwChatMgrClient::SetFontColor(int32_t iColor) { m_pkChat->SetFontColor(static_cast<uint32_t>(iColor)); }

lwWString lwChatMgrClient::GuidToName(lwGUID kGuid) {
  // Starts empty, so the script receives an empty text if the manager fills in nothing.
  std::wstring kName;
  m_pkChat->GuidToName(kGuid.GetGUID(), kName);
  return lwWString(kName);
}

bool lwChatMgrClient::OnFocus_ChatEdit() {
  // The open chat window takes the focus; only when it is closed does the chat bar get it.
  return QdChatWindow::Instance().IsOpen() ? m_pkChat->FocusChatWindow() : m_pkChat->FocusChatBar();
}

void lwChatMgrClient::SetChatStation(int32_t iStation) { m_pkChat->SetChatStation(iStation); }

bool lwChatMgrClient::Self_InputNow(bool bOn, int32_t iKind) {
  // Only a change of bOn counts. Calling with true and kind 1, then true and kind 2, passes on the
  // first call alone.
  return TakeStateChange(bOn) && m_pkChat->Self_InputNow(bOn, static_cast<uint8_t>(iKind));
}

// An unforced sound goes straight to the manager and leaves the time and state alone. A forced one
// is limited to one per minimum interval, counted from the last forced sound or input-state
// change, whichever came later.
void lwChatMgrClient::ChatAram(lwWString kSound, bool bForced) {
  if (!bForced) {
    m_pkChat->ChatAram(kSound.GetWString(), false);
    return;
  }
  const uint32_t now = Kt::TimeGetTime();
  // The subtraction is done in 32 unsigned bits before widening, so it survives the wrap of the
  // millisecond clock: from 0xFFFFFF00 to 0x100 gives 512. A gap exactly equal to the interval is
  // still too short.
  if (static_cast<int64_t>(now - m_uiLastCallTime) <= m_iMinimumInterval) return;
  m_uiLastCallTime = now;
  // Marks the input state as on, so a following input-state call with true is dropped while one
  // with false goes through.
  m_bLastState = true;
  m_pkChat->ChatAram(kSound.GetWString(), true);
}

void lwChatMgrClient::ClearChatBalloon() { m_pkChat->ClearChatBalloon(); }

void lwChatMgrClient::SetChatOutDefaultPos(lwUIWnd kWnd) {
  int32_t x = 0;
  int32_t y = 0;
  // The position is taken only from the window with the id "CHATOUT"; for another window the call
  // does nothing. SetSysChatOutDefaultPos does the same with "SYSCHATOUT".
  if (OutputLocation(kWnd, L"CHATOUT", x, y)) m_pkChat->SetChatOutDefaultPos(x, y);
}

void lwChatMgrClient::SetSysChatOutDefaultPos(lwUIWnd kWnd) {
  int32_t x = 0;
  int32_t y = 0;
  if (OutputLocation(kWnd, L"SYSCHATOUT", x, y)) m_pkChat->SetSysChatOutDefaultPos(x, y);
}

void lwChatMgrClient::ShowNotifyConnectInfoUI() { m_pkChat->ShowNotifyConnectInfoUI(); }

void lwChatMgrClient::SetExistWhisperList(bool bFlag) { m_pkChat->SetExistWhisperList(bFlag); }

bool lwChatMgrClient::GetExistWhisperList() { return m_pkChat->GetExistWhisperList(); }

void lwChatMgrClient::SetSysChatOutSnap(bool bFlag) { m_pkChat->SetSysChatOutSnap(bFlag); }

bool lwChatMgrClient::GetSysChatOutSnap() { return m_pkChat->IsSysChatOutSnap(); }

// The script's point is accepted but not used; the manager gets no position from here.
void lwChatMgrClient::CheckSnapPos(lwPoint2) { m_pkChat->CheckSnapPos(); }

// The 0 is fixed and says nothing about whether an entry was removed.
int32_t lwChatMgrClient::PopNotifyList() {
  m_pkChat->PopNotifyList();
  return 0;
}

bool lwChatMgrClient::GetSysOutHide() { return m_pkChat->IsSysOutHide(); }

void lwChatMgrClient::SetSysOutHide(bool bFlag) { m_pkChat->SetSysOutHide(bFlag); }

lwGUID lwChatMgrClient::GetNotifyGuid() { return lwGUID(m_pkChat->GetNotifyGuid()); }

lwGUID lwChatMgrClient::Name2Guid_Find_ByName(lwWString kName) {
  // Keeps its default value if the manager finds no such name, and that is then what the script
  // gets.
  Kt::GUID kGuid;
  m_pkChat->NameToGuid(kName.GetWString(), kGuid);
  return lwGUID(kGuid);
}

bool lwChatMgrClient::CheckChatTag(lwWString kText) { return QdChatMgrClient::CheckChatTag(kText.GetWString()); }

void lwChatMgrClient::Regist_ChatBlockUser(lwWString kName) { m_pkChat->Regist_ChatBlockUser(kName.GetWString()); }

void lwChatMgrClient::UnRegist_ChatBlockUser(lwWString kName) { m_pkChat->UnRegist_ChatBlockUser(kName.GetWString()); }

void lwChatMgrClient::Modify_ChatBlockMode(lwWString kName, int32_t iBit) {
  // Only the low eight bits of iBit reach the manager, so 256 arrives as 0.
  m_pkChat->ModifyChatBlockMode(kName.GetWString(), static_cast<uint8_t>(iBit));
}

void lwChatMgrClient::UpdateChatBlockList(lwUIWnd kWnd) { m_pkChat->UpdateChatBlockList(kWnd.GetWnd()); }
