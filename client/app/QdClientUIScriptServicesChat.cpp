// The chat log lines, warnings, money texts and party member names of the
// window scripts go through the ports the dispatch installs.
#include "client/app/QdClientUIScriptServices.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPartyPort.h"
#include "client/net/ports/IStateWindowPort.h"

void QdClientUIScriptServices::AddChatLog(const std::wstring& kText, int32_t iMode) {
  if (iMode < 0 || iMode > 0xFF) return;
  AddChatLine(static_cast<uint8_t>(iMode), kText);
}

void QdClientUIScriptServices::AddWarnData(const std::wstring& kText, int32_t iLevel, int32_t iFlag) {
  ::AddWarnData(kText, iLevel, iFlag != 0);
}

std::wstring QdClientUIScriptServices::CoinMoneyText(int64_t iMoney) {
  std::wstring kText;
  IStateWindowPort* pkWindows = Ports().windows;
  if (pkWindows == nullptr || !pkWindows->MakeMoneyText(iMoney, kText)) kText.clear();
  return kText;
}

bool QdClientUIScriptServices::PartyMemberName(const Kt::GUID& kMember, std::wstring& kName) {
  IPartyPort* pkParty = Ports().party;
  return pkParty != nullptr && pkParty->FindMemberName(kMember, kName);
}
