#include "client/features/party/PartyChat.h"

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/InterfaceText.h"

namespace PartyChat {

namespace {
constexpr int32_t kNameJoinText = 700033;
}  // namespace

void Line(const std::wstring& kText, uint8_t byMode) {
  if (kText.empty() || QdClientPartyMgr::IsInExpedition()) return;
  SChatLog kLine(byMode);
  QdChatMgrClient::Instance().AddLogMessage(kLine, kText, true, 0, 1, 0, 0);
}

void LineTT(int32_t iTextNo, uint8_t byMode) { Line(TTW(iTextNo), byMode); }

void MemberLine(const std::wstring& kName, int32_t iTextNo) { Line(kName + TTW(kNameJoinText) + TTW(iTextNo)); }

}  // namespace PartyChat
