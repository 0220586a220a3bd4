/*
 * Builds and sends the chat request packet for a line, and the small packet that reports the start
 * or stop of typing. SendChat_Message filters the text, writes the common fields and then checks
 * what the mode needs; for whispers PushWhisperTarget appends the receiver and rewrites the mode
 * byte already in the packet. SendChat_Message calls SendChat_InputNow while holding m_kLock,
 * which both take, so that lock has to be re-entrant.
 */
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr uint16_t kTypingPacket = 50001;

bool IsPlayerGuid(const Kt::GUID& kGuid) {
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkRegistry != nullptr && pkRegistry->IsMyPlayer(kGuid);
}

std::wstring PlayerName() {
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  return pkPilot != nullptr ? pkPilot->GetName() : std::wstring();
}

bool IsInParty() {
  const ChatSeams& kSeams = ChatSeams::Get();
  return kSeams.isInParty && kSeams.isInParty();
}

bool IsInGuild() {
  const ChatSeams& kSeams = ChatSeams::Get();
  return kSeams.guildGuid && kSeams.guildGuid().IsNotNull();
}

}  // namespace

// modePos is the offset of the mode byte the caller pushed. True means the receiver is in the
// packet, as a GUID when NameToGuid knows the name and as text otherwise; every refusal comes
// before a push and leaves the packet as it was.
bool QdChatMgrClient::PushWhisperTarget(Kt::Stream& kPacket, uint32_t modePos, const std::wstring& kTarget) {
  SChatLog kRefusal(MODE_WARNING);
  if (kTarget.empty()) {
    AddLogMessage(kRefusal, TTW(700021), true, 0, 1, 0, 0);
    return false;
  }
  uint8_t& mode = kPacket.Data()[modePos];
  Kt::GUID kGuid;
  if (NameToGuid(kTarget, kGuid)) {
    if (IsPlayerGuid(kGuid)) {
      AddLogMessage(kRefusal, TTW(799340), true, 0, 1, 0, 0);
      return false;
    }
    mode = MODE_WHISPER_BY_GUID;
    kPacket.Push(kGuid);
    return true;
  }
  // The user table does not know the name here, so a line that came in as a whisper by GUID is
  // compared with the player's own name instead.
  if (mode == MODE_WHISPER_BY_GUID && kTarget == PlayerName()) {
    AddLogMessage(kRefusal, TTW(799340), true, 0, 1, 0, 0);
    return false;
  }
  mode = MODE_WHISPER_BY_NAME;
  kPacket.Push(kTarget);
  return true;
}

bool QdChatMgrClient::SendChat_Message(uint8_t mode, const std::wstring& kText, const SItemLinkList& kLinks,
                                       const std::wstring& kTarget) {
  // Without a server the line only joins the log.
  if (ActionSeams::SingleMode()) {
    SChatLog kLine(2);
    AddLogMessage(kLine, kText, false, 0, 1, 0, 0);
    return true;
  }
  Kt::CAutoLock kLock(m_kLock);
  SChatLog kSystem(MODE_SYSTEM);
  if (CheckChatTag(kText) && !HasItemLink(kLinks)) {
    AddLogMessage(kSystem, TTW(799394), true, 11, 1, 0, 0);
    return false;
  }
  Kt::Stream kPacket(CHAT_REQUEST_PACKET);
  // Taken before the push, so that the mode can be rewritten once the whisper target is resolved.
  const uint32_t modePos = static_cast<uint32_t>(kPacket.Size());
  kPacket.Push(mode);
  std::wstring kCopy = FilterColorCodedWords(kText);
  if (Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(CHAT_CHARACTER_FILTER, kCopy)) {
    AddLogMessage(kSystem, TTW(700407), true, 0, 1, 0, 0);
    // True does not mean that a packet left: the line was refused and the player told. The party,
    // whisper and guild refusals below return the same.
    return true;
  }
  EmotionKeyword(kCopy);
  BadWordCheck(kCopy);
  kPacket.Push(kCopy);
  const ChatSeams& kSeams = ChatSeams::Get();
  const bool bHouse = mode == 33 || mode == 34;
  // Modes 33 and 34 carry the house chat room in the field that holds the font colour for the
  // others, or 0 when no room source is set.
  kPacket.Push(bHouse ? (kSeams.houseChatRoom ? kSeams.houseChatRoom() : 0u) : m_uiFontColor);
  PushItemLinks(kPacket, kLinks);
  SChatLog kWarning(MODE_WARNING);
  switch (mode) {
    case 2: case 8: case 32: case 39: case 33: case 34:
      break;
    case 3:
      if (!IsInParty()) {
        AddLogMessage(kWarning, TTW(22002), true, 0, 1, 0, 0);
        return true;
      }
      break;
    case MODE_WHISPER_BY_NAME: case MODE_WHISPER_BY_GUID:
      if (!PushWhisperTarget(kPacket, modePos, kTarget)) return true;
      SendChat_InputNow(false);
      break;
    case 5:
      SendChat_InputNow(false);
      break;
    case 6:
      if (!IsInGuild()) {
        AddLogMessage(kWarning, TTW(700092), true, 0, 1, 0, 0);
        return true;
      }
      SendChat_InputNow(false);
      break;
    default:
      NiLogger(16, "[ASSERT](%s-%d) 0 && _T(__FUNCTION__) && _T(\"Not Support Chat Mode\")\n",
               "QdChatMgrClient::SendChat_Message", __LINE__);
      return false;
  }
  return g_kNetwork.SendPacket(kPacket);
}

bool QdChatMgrClient::SendChat_InputNow(bool bTyping) {
  Kt::CAutoLock kLock(m_kLock);
  uint8_t mode = 0;
  if (bTyping) {
    if (m_uiChatMode == 2) {
      m_iTypingState = 1;
    } else if (m_uiChatMode == 3 && IsInParty()) {
      m_iTypingState = 2;
    } else if (m_uiChatMode == 6 && IsInGuild()) {
      m_iTypingState = 3;
    } else {
      return false;
    }
    mode = static_cast<uint8_t>(m_uiChatMode);
  } else {
    // Indexed by m_iTypingState, so the stop names the mode the typing began in even if the chat
    // mode has changed since: a start in mode 3 stores state 2, and kStateModes[2] gives 3 again.
    static constexpr uint8_t kStateModes[] = {0, 2, 3, 6};
    // State 0 means that no start is pending, so a line sent without one causes no stop packet.
    if (m_iTypingState <= 0 || m_iTypingState > 3) return false;
    mode = kStateModes[m_iTypingState];
    m_iTypingState = 0;
  }
  Kt::Stream kPacket(kTypingPacket);
  kPacket.Push(mode);
  kPacket.Push(static_cast<uint8_t>(bTyping ? 1 : 0));
  return g_kNetwork.SendPacket(kPacket);
}
