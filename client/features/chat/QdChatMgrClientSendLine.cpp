/*
 * Takes a line from one of several entry points through the checks that decide whether it may go
 * out, such as commands, the chat block effect and the spam check. SendChatW, SendChatStyleString
 * and SendFromChatWindow end in SendChat_Message, while SendPersonalChat builds its own packet.
 * Colours are kept per mode in m_kModeFontColors, and m_uiFontColor is the one in use. Methods
 * that hold m_kLock call others that take it, so it must be re-entrant.
 */
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/TimeUnits.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "platform/crt/Format.h"
#include "rules/skills/CEffect.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr uint8_t kPersonalMode = 7;
constexpr uint32_t kTradeMode = 39;
constexpr float kTradeInterval = 30.0f;
constexpr int32_t kChatBlockEffect = 20001;
constexpr int64_t kSecondUnit = 10000000;
constexpr int64_t kLongestShownBlock = 31536000;

CUnit* PlayerUnit() {
  return IPilotRegistry::CurrentPlayerUnit();
}

// Hours are not wrapped into days: 3725 seconds give 1:02:05, and the longest time shown,
// 31536000, gives 8760:00:00. One second more gives only the asterisks.
std::wstring BlockTimeText(int64_t seconds) {
  if (seconds > kLongestShownBlock) return L"***";
  return crt::Format(L"%d:%02d:%02d", static_cast<int32_t>(seconds / 3600), static_cast<int32_t>(seconds / 60 % 60),
                     static_cast<int32_t>(seconds % 60));
}

}  // namespace

// The colour is stored for the current mode, with an entry added if it has none, and also becomes
// the one in use.
void QdChatMgrClient::SetFontColor(uint32_t color) {
  Kt::CAutoLock kLock(m_kLock);
  bool bStored = false;
  for (auto& kPair : m_kModeFontColors) {
    if (kPair.first != m_uiChatMode) continue;
    kPair.second = color;
    bStored = true;
  }
  if (!bStored) m_kModeFontColors.emplace_back(static_cast<uint8_t>(m_uiChatMode), color);
  m_uiFontColor = color;
}

// True when the player may chat. Without a player unit it is false with no message; under the
// block effect the remaining time is logged first.
bool QdChatMgrClient::CheckChatBlockTime() {
  Kt::CAutoLock kLock(m_kLock);
  CUnit* pkUnit = PlayerUnit();
  if (pkUnit == nullptr) return false;
  if (pkUnit->GetEffect(kChatBlockEffect, false) == nullptr) return true;
  ShowEffectRemainTime();
  return false;
}

void QdChatMgrClient::ShowEffectRemainTime() {
  Kt::CAutoLock kLock(m_kLock);
  CUnit* pkUnit = PlayerUnit();
  const CEffect* pkBlock = pkUnit != nullptr ? pkUnit->GetEffect(kChatBlockEffect, false) : nullptr;
  if (pkBlock == nullptr) return;
  const int64_t seconds = Kt::DiffTimeStamp(pkBlock->GetExpireTime(),
                                            Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp(), kSecondUnit);
  const std::wstring kFormat = TTW(700122);
  std::wstring kText;
  // A format text that cannot take the time is shown as it stands, so the player still gets a
  // line.
  if (!crt::TryFormat(kText, kFormat.c_str(), BlockTimeText(seconds))) kText = kFormat;
  SChatLog kLine(MODE_WARNING);
  AddLogMessage(kLine, kText, true, 1, 1, 0, 0);
}

bool QdChatMgrClient::SendChatW(const std::wstring& kText, bool bRecordInput) {
  Kt::CAutoLock kLock(m_kLock);
  if (kText.empty()) return true;
  // Input is logged before the commands are tried, so a command line is recorded too. A line taken
  // by CheckChatCommand then returns false, one taken by CheckLineCommand true.
  if (bRecordInput) AddInputLog(kText);
  std::wstring kLine = kText;
  if (CheckChatCommand(kLine)) return false;
  if (CheckLineCommand(kLine)) return true;
  if (!CheckChatBlockTime()) return true;
  if (bRecordInput && CheckSpamChat(kLine)) return true;
  return SendChat_Message(static_cast<uint8_t>(m_uiChatMode), kLine, SItemLinkList(), m_kWhisperTarget);
}

bool QdChatMgrClient::SendChatStyleString(const std::wstring& kText, const SItemLinkList& kLinks, bool bRecordInput) {
  Kt::CAutoLock kLock(m_kLock);
  if (kText.empty()) {
    // An empty line leaves whisper mode: the target is dropped and the mode goes back to 2, with
    // its colour and bar head. In other modes the mode stays, the bar head is reset and
    // consecutive chat ends.
    if (m_uiChatMode == MODE_WHISPER_BY_NAME || m_uiChatMode == MODE_WHISPER_BY_GUID) {
      m_kWhisperTarget.clear();
      m_uiChatMode = 2;
      ApplyModeFontColor();
      SetChatBarHead(2, L"", L"");
    } else {
      SetChatBarHead(static_cast<uint8_t>(m_uiChatMode), m_kWhisperTarget, L"");
      m_bConsecutiveChat = false;
    }
    return true;
  }
  if (m_uiChatMode == kTradeMode) {
    const float now = Now();
    // The bound is included: after a line at 100, lines up to and including 130 are refused. The
    // wait starts before the checks below, so a line they stop starts it too.
    if (now <= m_fNextTradeTime) {
      AddWarnData(TTW(799393), 1, 0);
      return true;
    }
    m_fNextTradeTime = now + kTradeInterval;
  }
  if (bRecordInput) AddInputLog(kText);
  if (CheckChatOutCommand(kText)) return true;
  std::wstring kLine = kText;
  if (CheckChatCommand(kLine)) return false;
  if (CheckLineCommand(kLine)) return true;
  if (!CheckChatBlockTime()) return true;
  if (bRecordInput && CheckSpamChat(kLine)) return true;
  return SendChat_Message(static_cast<uint8_t>(m_uiChatMode), kLine, kLinks, m_kWhisperTarget);
}

bool QdChatMgrClient::SendFromChatWindow(const std::wstring& kText) {
  Kt::CAutoLock kLock(m_kLock);
  if (kText.empty()) return true;
  AddInputLog(kText);
  if (!CheckChatBlockTime()) return false;
  // Each line starts from mode 2, not from m_uiChatMode; only a command in the line itself, read
  // by ParseChatLine, can choose another mode.
  int32_t iMode = 2;
  std::wstring kTarget = m_kWhisperTarget;
  std::wstring kRest;
  const bool bCommand = ParseChatLine(kText, iMode, kTarget, kRest);
  if (!bCommand && CheckLineCommand(kText)) return true;
  if (!bCommand) kRest = kText;
  if (bCommand && kRest.empty()) {
    SChatLog kLine(MODE_SYSTEM);
    AddLogMessage(kLine, TTW(700020), false, 0, 1, 0, 0);
    return false;
  }
  if (CheckSpamChat(kRest)) return false;
  if (XUI::CXUI_FontManager::Instance().GetFont(L"Font_Chat") == nullptr) return false;
  m_uiFontColor = ChatInputColor(static_cast<uint8_t>(iMode));
  for (const auto& kPair : m_kModeFontColors) {
    if (kPair.first == m_uiChatMode) m_uiFontColor = kPair.second;
  }
  return SendChat_Message(static_cast<uint8_t>(iMode), kRest, SItemLinkList(), kTarget);
}

// uiOutColor is written only after the text has passed the checks, so on an early return the
// caller's value stands.
bool QdChatMgrClient::SendPersonalChat(const std::wstring& kText, uint32_t& uiOutColor, const std::wstring& kTarget) {
  Kt::CAutoLock kLock(m_kLock);
  if (kText.empty()) return true;
  if (kTarget.empty() || !CheckChatBlockTime()) return false;
  if (Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(CHAT_CHARACTER_FILTER, kText)) {
    SChatLog kLine(MODE_SYSTEM);
    AddLogMessage(kLine, TTW(700407), true, 0, 1, 0, 0);
    return false;
  }
  std::wstring kLine = kText;
  BadWordCheck(kLine);
  uiOutColor = ChatInputColor(kPersonalMode);
  Kt::Stream kPacket(CHAT_REQUEST_PACKET);
  kPacket.Push(kPersonalMode);
  kPacket.Push(kLine);
  kPacket.Push(uiOutColor);
  kPacket.Push(static_cast<uint32_t>(0));
  Kt::GUID kGuid;
  // The byte pushed first tells which form of receiver follows: 0 for a GUID, 1 for a name the
  // user table does not know.
  if (NameToGuid(kTarget, kGuid)) {
    kPacket.Push(static_cast<uint8_t>(0));
    kPacket.Push(kGuid);
  } else {
    kPacket.Push(static_cast<uint8_t>(1));
    kPacket.Push(kTarget);
  }
  kPacket.Push(static_cast<uint8_t>(1));
  return g_kNetwork.SendPacket(kPacket);
}
