/*
 * Sends the server's character card packets by type number to one handler each, which pops its
 * fields in wire order and gives up when one cannot be read. Result answers must also pass
 * CheckCardResultCode before a success text is shown. After a card is created or changed the
 * client asks for its own card again; the card handler keeps the player's own card in
 * QdCharacterCardMgr and shows another player's in the card window.
 */
#include "client/features/community/RecvCharacterCardPacket.h"

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/CharacterCardTexts.h"
#include "client/features/community/CharacterCardWindow.h"
#include "client/features/community/CheckCardResultCode.h"
#include "client/features/community/SMatchUserInfo.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/items/SCharacterCard.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr uint16_t PT_CARD_REQUEST = 16971;
constexpr int32_t CREATED_TEXT = 51051;
constexpr int32_t CHANGED_TEXT = 51052;
constexpr int32_t COMMENT_TEXT = 51053;
constexpr int32_t RECOMMENDED_TEXT = 51054;
constexpr int32_t RECOMMENDED_BY_TEXT = 51057;
constexpr uint8_t RECOMMEND_LOG_MODE = 11;
constexpr int32_t STAR_SLOT = 10000;

void TextBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

QdPlayer* PlayerOf(CUnit* pkUnit) { return dynamic_cast<QdPlayer*>(pkUnit); }

void RequestOwnCard() {
  // Without a current player GUID nothing is sent.
  Kt::GUID kGuid;
  if (IPilotRegistry::CurrentPlayerGuid(kGuid)) SendCharacterCardRequest(kGuid);
}

void OnCreated(Kt::Stream& kPacket) {
  int32_t iResult = 0;
  // The code is checked only once it has been read; a failure of either ends the handler before
  // the text, the flag and the new request.
  if (!kPacket.Pop(iResult) || !CheckCardResultCode(iResult)) return;
  TextBox(CREATED_TEXT);
  // The flag is set here for the player's own unit; OnCardMade sets it for a player the server
  // names by GUID.
  if (QdPlayer* pkPlayer = PlayerOf(IPilotRegistry::CurrentPlayerUnit())) pkPlayer->SetCharacterCardFlag(1);
  // Only a result code is read from this answer, so the card itself has to be asked for to renew
  // the stored copy.
  RequestOwnCard();
}

void OnChanged(Kt::Stream& kPacket) {
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult) || !CheckCardResultCode(iResult)) return;
  TextBox(CHANGED_TEXT);
  RequestOwnCard();
}

// Serves the answers that need nothing but a result check. A success text of 0 means none: type
// 16970 passes 0, so its success is silent, while 16966 shows COMMENT_TEXT.
void OnResult(Kt::Stream& kPacket, int32_t iSuccessText) {
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult) || !CheckCardResultCode(iResult)) return;
  if (iSuccessText != 0) TextBox(iSuccessText);
}

void OnMyRecommendation(Kt::Stream& kPacket) {
  int32_t iResult = 0;
  std::wstring kName;
  int32_t iLeft = 0;
  // All three fields are read before the result is judged, so a short packet shows no box even if
  // its code is good.
  if (!kPacket.Pop(iResult) || !kPacket.Pop(kName, SCharacterCard::kMaxNameLength) || !kPacket.Pop(iLeft)) return;
  if (!CheckCardResultCode(iResult) || IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  std::wstring kText;
  if (FormatRecommendText(RECOMMENDED_TEXT, kName, iLeft, kText)) CallScript("CommonMsgBox", MB(kText).c_str(), 1);
}

void OnRecommendedBy(Kt::Stream& kPacket) {
  std::wstring kName;
  int32_t iStep = 0;
  if (!kPacket.Pop(kName, SCharacterCard::kMaxNameLength) || !kPacket.Pop(iStep)) return;
  std::wstring kText = TTW(RECOMMENDED_BY_TEXT);
  static const std::wstring kMark = L"#Name#";
  // The search resumes behind the inserted name, so a name that itself contains the mark is not
  // expanded again and the loop ends. With the mark at 4 and a name of 5 characters, the next
  // search starts at 9.
  for (size_t at = kText.find(kMark); at != std::wstring::npos; at = kText.find(kMark, at + kName.size())) {
    kText.replace(at, kMark.size(), kName);
  }
  SChatLog kLine(RECOMMEND_LOG_MODE);
  // The chat line is added before the actor is looked up, so it appears even when there is no
  // actor to carry the star effect.
  QdChatMgrClient::Instance().AddLogMessage(kLine, kText, true, 8, 1, 0, 0);
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (IActionActor* pkActor = pkRegistry != nullptr ? pkRegistry->GetPlayerActor() : nullptr) {
    pkActor->AttachParticleS(STAR_SLOT, "p_ef_star", iStep == 0 ? "ef_CharacterCard_1step" : "ef_CharacterCard_2step",
                             1.0f);
  }
}

void OnRecommendation(Kt::Stream& kPacket) {
  uint8_t byKind = 0;
  if (!kPacket.Pop(byKind)) return;
  // The kind byte decides how the rest of the packet is laid out; for a kind other than 1 or 2 the
  // rest stays unread.
  if (byKind == 1) return OnMyRecommendation(kPacket);
  if (byKind == 2) return OnRecommendedBy(kPacket);
}

void OnCard(Kt::Stream& kPacket) {
  Kt::GUID kGuid;
  int32_t iResult = 0;
  SCharacterCard kCard;
  // The card is read whole before the owner is looked at, so a short packet changes neither the
  // stored card nor the window.
  if (!kPacket.Pop(kGuid) || !kPacket.Pop(iResult) || !kCard.ReadFromPacket(kPacket)) return;
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkRegistry != nullptr && pkRegistry->IsMyPlayer(kGuid)) {
    // On a failed result the stored card stays as it was. The player's own card leaves the handler
    // here either way and does not reach ShowCharacterCard.
    if (iResult == 0) QdCharacterCardMgr::Instance().Card() = kCard;
    return;
  }
  // With no registry the owner cannot be recognised, and the card is shown as another player's.
  // The window is told of a failed result too, through the second argument.
  ShowCharacterCard(kCard, iResult == 0);
}

void OnMatchList(Kt::Stream& kPacket) {
  std::vector<SMatchUserInfo> kEntries;
  if (!SMatchUserInfo::ReadList(kPacket, kEntries)) {
    NiLogger(8, "RecvCharacterCardPacket: a match list that does not fit its packet is dropped");
    return;
  }
  FillMatchUserList(kEntries);
}

void OnCardMade(Kt::Stream& kPacket) {
  Kt::GUID kGuid;
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (!kPacket.Pop(kGuid) || pkRegistry == nullptr) return;
  IActionPilot* pkPilot = pkRegistry->FindPilot(kGuid);
  // The cast gives null for a null unit as well as for one that is not a player, so both are
  // passed over.
  if (QdPlayer* pkPlayer = pkPilot != nullptr ? PlayerOf(pkPilot->GetUnit()) : nullptr) {
    pkPlayer->SetCharacterCardFlag(1);
  }
}

}  // namespace

bool SendCharacterCardRequest(const Kt::GUID& kGuid) {
  Kt::Stream kPacket(PT_CARD_REQUEST);
  kPacket.Push(kGuid);
  return g_kNetwork.SendPacket(kPacket);
}

void RecvCharacterCardPacket(uint16_t wType, Kt::Stream& kPacket) {
  switch (wType) {
    case 16962: return OnCreated(kPacket);
    case 16964: return OnChanged(kPacket);
    case 16966: return OnResult(kPacket, COMMENT_TEXT);
    case 16968: return OnRecommendation(kPacket);
    case 16970: return OnResult(kPacket, 0);
    case 16973: return OnCard(kPacket);
    case 16976: return OnMatchList(kPacket);
    case 16977: return OnCardMade(kPacket);
    default: return;
  }
}
