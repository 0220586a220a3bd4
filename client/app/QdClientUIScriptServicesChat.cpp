// The chat log lines, warnings and party member names of the window scripts
// go through the ports the dispatch installs; the coin money is the
// tooltips' text, the typing recall the chat manager's, the system
// emoticons the font switch table's, the match types the word filter's,
// whether the native chat window is open the window's own and the chat's
// layout, preset, saved places and chosen filter the chat manager's.
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPartyPort.h"
#include "client/uiscript/UIChatWindowGlobals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

void QdClientUIScriptServices::AddChatLog(const std::wstring& kText, int32_t iMode) {
  if (iMode < 0 || iMode > 0xFF) return;
  AddChatLine(static_cast<uint8_t>(iMode), kText);
}

void QdClientUIScriptServices::AddWarnData(const std::wstring& kText, int32_t iLevel, int32_t iFlag) {
  ::AddWarnData(kText, iLevel, iFlag != 0);
}

std::wstring QdClientUIScriptServices::CoinMoneyText(int64_t iMoney) { return MakeMoneyText(iMoney, true, true); }

bool QdClientUIScriptServices::PartyMemberName(const Kt::GUID& kMember, std::wstring& kName) {
  IPartyPort* pkParty = Ports().party;
  return pkParty != nullptr && pkParty->FindMemberName(kMember, kName);
}

bool QdClientUIScriptServices::NativeChatWindowExists() { return QdChatWindow::Instance().IsOpen(); }

bool QdClientUIScriptServices::ChatLayoutHeld() { return QdChatWindow::Instance().IsOpen(); }

UIRect QdClientUIScriptServices::DefaultChatRect() {
  return UIChatWindowGlobals::ChatPresetRect(QdChatMgrClient::Instance().GetChatStation());
}

void QdClientUIScriptServices::LayOutChat(const POINT2& kPoint, int32_t iWidth, int32_t iHeight, bool bKeep) {
  QdChatMgrUtil::LayoutChatWindows(kPoint.x, kPoint.y, iWidth, iHeight, bKeep);
}

// The preset the chat is laid out for is the screen it serves.
int32_t QdClientUIScriptServices::ChatPreset() { return QdChatMgrClient::Instance().GetChatStation(); }

// Where the player left the outputs before a content screen moved them;
// the field puts them back.
void QdClientUIScriptServices::SaveChatPositions(const POINT3INT& kChat, const POINT3INT& kSystem) {
  QdChatMgrClient& kChatMgr = QdChatMgrClient::Instance();
  kChatMgr.SetChatOutPos(kChat.x, kChat.y);
  kChatMgr.SetSysChatOutPos(kSystem.x, kSystem.y);
}

// Back in the field the chat output goes where the player left it.
void QdClientUIScriptServices::ReadChatOutSize() {
  QdChatMgrClient::Instance().RestoreChatOutPos(XUI::CXUI_Manager::Instance().FindActive(L"ChatOut"));
}

// The system output's place is kept and applied at every station, so it
// sits above the chat output whatever the preset.
void QdClientUIScriptServices::PlaceSysChat(const POINT2& kPoint) {
  QdChatMgrClient::Instance().SetSysChatOutPos(kPoint.x, kPoint.y);
  if (QdChatWindow::Instance().IsOpen() || kPoint.x < 0 || kPoint.y < 0) return;
  if (XUI::CXUI_Wnd* pkSystem = XUI::CXUI_Manager::Instance().FindActive(L"SysChatOut")) {
    pkSystem->VSetLocation(kPoint.x, kPoint.y, true);
  }
}

void QdClientUIScriptServices::SetChatFilter(int32_t iFilter) { QdChatMgrClient::Instance().SetChatFilter(iFilter); }

std::wstring QdClientUIScriptServices::NextTypingHistory(bool bOlder) {
  std::wstring kText;
  QdChatMgrClient::Instance().GetInputLog(kText, bOlder);
  return kText;
}

void QdClientUIScriptServices::ResetTypingHistory() { QdChatMgrClient::Instance().ResetInputLogCursor(); }

std::wstring QdClientUIScriptServices::SystemEmoticon(const std::string& kName) {
  return QdFontSwitchTable::Instance().GetSysEmoTextByName(kName);
}

std::wstring QdClientUIScriptServices::SystemEmoticonFont(int32_t iIndex) {
  return QdFontSwitchTable::Instance().GetSysEmoText(iIndex);
}

int32_t QdClientUIScriptServices::BadWordFilterType() { return QdCilentFilterString::Instance().BadWordType(); }

void QdClientUIScriptServices::SetBadWordFilterType(int32_t iType) {
  QdCilentFilterString::Instance().SetBadWordType(iType);
}

int32_t QdClientUIScriptServices::BlockNickFilterType() {
  return QdCilentFilterString::Instance().BlockNickNameType();
}

void QdClientUIScriptServices::SetBlockNickFilterType(int32_t iType) {
  QdCilentFilterString::Instance().SetBlockNickNameType(iType);
}
