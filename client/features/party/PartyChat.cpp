/*
 * Turns text numbers and member names into lines for the chat log. LineTT and MemberLine pass
 * through Line, which holds them back during an expedition, and Line ends in Log, which skips
 * empty text.
 */
#include "client/features/party/PartyChat.h"

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/InterfaceText.h"

namespace PartyChat {

namespace {
constexpr int32_t kNameJoinText = 700033;
}  // namespace

void Log(const std::wstring& kText, uint8_t byMode) {
  if (kText.empty()) return;
  SChatLog kLine(byMode);
  QdChatMgrClient::Instance().AddLogMessage(kLine, kText, true, 0, 1, 0, 0);
}

void Line(const std::wstring& kText, uint8_t byMode) {
  if (!QdClientPartyMgr::IsInExpedition()) Log(kText, byMode);
}

void LineTT(int32_t iTextNo, uint8_t byMode) { Line(TTW(iTextNo), byMode); }

// The name comes first, then the joining text, then the line's own text.
std::wstring MemberText(const std::wstring& kName, int32_t iTextNo) { return kName + TTW(kNameJoinText) + TTW(iTextNo); }

void MemberLine(const std::wstring& kName, int32_t iTextNo) { Line(MemberText(kName, iTextNo)); }

}  // namespace PartyChat
