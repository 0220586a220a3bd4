/*
 * Decodes chat and notice packets and turns them into log lines, balloons, warnings and calls
 * through ChatSeams. RecvChat reads the mode byte first: line modes go on to RecvChatLine, the
 * others to a handler of their own or straight to AddWarnData or AddNoticeSystemLine.
 * RecvSystemNotice reads one notice of a batch per call and returns false when the batch cannot go
 * on. Fields are popped in wire order, and a short packet ends the handling before its line is
 * shown. RecvChat and RecvSystemNotice hold m_kLock while calling methods that lock it again.
 */
#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/WstringFormat.h"
#include "base/text/vstring.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdOption.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/DefString.h"
#include "xui/text/StyleMarkup.h"

namespace {

constexpr uint8_t kGuildAsideMode = 41;
constexpr uint8_t kBalloonOnlyMode = 32;
constexpr uint8_t kHouseChatMode = 33;
constexpr uint8_t kBlockChatMask = 1;
constexpr int32_t kBalloonMs = 4000;
constexpr size_t kNoticeTextUnits = 260;
// Grounds where the emporia and guild notices stay in the chat log.
constexpr int32_t kQuietNoticeGround = 32;
// 0xFFFFFF99, the colour of the notice that a partner cannot be reached.
constexpr int32_t kUnreachableColour = -103;

QdActor* ActorOf(const Kt::GUID& kGuid) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuid);
  // Null both for an unknown pilot and for one whose world object is missing or not a QdActor, so
  // callers test one result.
  return pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
}

// The option that refuses a mode's lines, or null when nothing refuses it.
const char* RefusalOption(uint8_t mode) {
  // The modes listed here are line modes too, and RecvChatLine is where a refusal takes effect. A
  // mode added here but not to IsChatLineMode would not be refused.
  switch (mode) {
    case 3: return "DENY_CHAT_PARTY";
    case QdChatMgrClient::MODE_WHISPER_BY_NAME:
    case QdChatMgrClient::MODE_WHISPER_BY_GUID:
      return "DENY_CHAT_WHISPER";
    case 5: return "DENY_CHAT_FRIEND";
    case 6: case kGuildAsideMode: return "DENY_CHAT_GUILD";
    case 39: return "DENY_CHAT_TRADE";
    default: return nullptr;
  }
}

bool IsChatLineMode(uint8_t mode) {
  switch (mode) {
    case 2: case 3: case QdChatMgrClient::MODE_WHISPER_BY_NAME: case 5: case 6: case 8:
    case QdChatMgrClient::MODE_WHISPER_BY_GUID: case 32: case 39: case kGuildAsideMode:
    case kHouseChatMode:
      return true;
    default:
      return false;
  }
}

bool IsPlayer(const Kt::GUID& kGuid) {
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkRegistry != nullptr && pkRegistry->IsMyPlayer(kGuid);
}

// The rest of the batch is left unread: nothing after an unknown notice
// can be placed.
bool EndNoticeBatch(Kt::Stream& kPacket) {
  kPacket.RdPos(static_cast<uint32_t>(kPacket.Size()));
  return false;
}

std::wstring WithPlaceholder(int32_t iTextNo, const wchar_t* pcKey, const std::wstring& kValue) {
  // A copy, so filling the placeholder leaves the text behind TTW unchanged.
  std::wstring kText = TTW(iTextNo);
  ReplaceAll(kText, pcKey, Kt::vstring(kValue));
  return kText;
}

// A numbered text filled with values, at most 260 characters; false
// (logged) when the text does not take them: texts come from the packs,
// numbers from the packet, and a text's "%s" would otherwise read a number
// as text.
template <class... Args>
bool FormatTextNo(std::wstring& kOut, int32_t iTextNo, const Args&... args) {
  if (!WstringFormat(kOut, kNoticeTextUnits, TTW(iTextNo).c_str(), args...)) {
    NiLogger(8, "QdChatMgrClient::RecvChat: text %d does not take its values", iTextNo);
    return false;
  }
  return true;
}

// The names a sighting warning tells: the loaded map's and the monster
// definition's; false when either is missing.
bool SightingNames(int32_t iDefNo, std::wstring& kMapName, std::wstring& kDefName) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  const CMonsterDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(iDefNo);
  if (pkWorld == nullptr) return false;
  kMapName = BuildValueText(pkWorld->GetMapNo());
  // A map without a name counts as missing, so no warning is made with a blank in it.
  return !kMapName.empty() && MonsterDefName(pkDef, kDefName);
}

bool OnQuietNoticeGround() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // One bit of the attribute is tested: 33 & 32 is 32, a quiet ground, while 31 & 32 is 0.
  return pkWorld != nullptr && (pkWorld->GetAttr() & kQuietNoticeGround) != 0;
}

int32_t EmporiaGradeText(int32_t iGrade) {
  if (iGrade == 0) return 71072;
  if (iGrade == 1 || iGrade == 2) return 71073;
  if (iGrade >= 3 && iGrade <= 6) return 71074;
  // Grade 100 gives 71046 and 101 gives 71047. The zero below means no text, and the caller then
  // adds no line.
  if (iGrade == 100 || iGrade == 101) return 70946 + iGrade;
  return 0;
}

}  // namespace

void QdChatMgrClient::AddNoticeSystemLine(const std::wstring& kText, int32_t iLevel, bool bShowNotice) {
  // Covers table numbers that have no text as well as handlers that composed nothing.
  if (kText.empty()) return;
  SChatLog kLine(MODE_SYSTEM);
  AddLogMessage(kLine, kText, bShowNotice, iLevel, 1, 0, 0);
}

bool QdChatMgrClient::RecvChat(Kt::Stream& kPacket) {
  Kt::CAutoLock kLock(m_kLock);
  uint8_t mode = 0;
  if (!kPacket.Pop(mode)) return true;
  const char* pcOption = RefusalOption(mode);
  const bool bRefused = pcOption != nullptr && QdOption::Instance().GetValue("ETC", pcOption) != 0;
  // A false result comes from this branch alone, when a blocked sender's line is dropped. Short
  // packets and unknown modes give true.
  if (IsChatLineMode(mode)) return RecvChatLine(mode, bRefused, kPacket);
  switch (mode) {
    case 0: {
      uint8_t kind = 0;
      if (kPacket.Pop(kind) && (kind == 2 || kind == 3)) AddNoticeSystemLine(TTW(700013), 0);
      break;
    }
    case 7:
      RecvPersonalChat(kPacket);
      break;
    case 14: {
      std::wstring kText;
      if (kPacket.Pop(kText)) AddWarnData(kText, 1, 0);
      break;
    }
    case 20:
    case 21:
      RecvSighting(mode, kPacket);
      break;
    case 22: {
      Kt::GUID kGuid;
      std::wstring kText;
      // The id has to be popped to reach the text and is not used further.
      if (kPacket.Pop(kGuid) && kPacket.Pop(kText)) AddWarnData(kText, 0, 0);
      break;
    }
    case 29: {
      int32_t iTextNo = 0;
      uint32_t uiValue = 0;
      if (!kPacket.Pop(iTextNo) || !kPacket.Pop(uiValue)) break;
      std::wstring kText;
      if (FormatTextNo(kText, iTextNo, uiValue)) AddWarnData(kText, 0, 0);
      break;
    }
    default:
      break;
  }
  return true;
}

bool QdChatMgrClient::RecvChatLine(uint8_t mode, bool bRefused, Kt::Stream& kPacket) {
  // Mode 41 becomes a mode 6 line and so takes that mode's label. The mode argument keeps the
  // difference for the balloon test below.
  SChatLog kLine(mode == kGuildAsideMode ? 6 : mode);
  SItemLinkList kLinks;
  // The refusal is tested last, so a refused line is still read in full before it is dropped.
  if (!kPacket.Pop(kLine.sender) || !kPacket.Pop(kLine.name) || !kPacket.Pop(kLine.text) ||
      !kPacket.Pop(kLine.color) || !kLinks.ReadFromPacket(kPacket) || bRefused) {
    return true;
  }
  const bool bOrdinary = mode == 2 || mode == MODE_WHISPER_BY_NAME || mode == MODE_WHISPER_BY_GUID;
  // Blocking compares the name as received, so this has to come before the escaping below can
  // alter it.
  if (bOrdinary && IsBlocked(kLine.name, kBlockChatMask)) return false;
  // Received text shows as written, except on a line whose item link
  // carries its own markup.
  if (!HasItemLink(kLinks)) {
    kLine.name = XUI::EscapeMarkup(kLine.name);
    kLine.text = XUI::EscapeMarkup(kLine.text);
  }
  // Converted after the escaping, which would otherwise also work on what the conversion inserts.
  kLine.text = ConvertEmoticonCommandToHex(kLine.text, L"EmoticonFont");
  // The sender goes in as the last link group, because the log finds it by position: with two item
  // groups, 0 and 1, the sender is group 2 and the name links there. A group appended after it
  // would take over the name's link.
  kLinks.kGroups.push_back({SItemLink{L"CH", kLine.sender.str(), {}}});
  kLine.links = std::move(kLinks);
  // House chat rooms show their lines, links and sender in their own windows.
  if (mode == kHouseChatMode) {
    if (ChatSeams::Get().houseChatLine) ChatSeams::Get().houseChatLine(kLine);
    return true;
  }
  if (!IsPlayer(kLine.sender)) AddUserInfo(2, kLine.name, kLine.sender);
  // Routed directly and not through AddLogMessage, which would replace the packet's colour with
  // the mode's input colour.
  if (mode != kBalloonOnlyMode) RouteChatLine(kLine, false, false);
  if (mode != kGuildAsideMode) {
    std::wstring kTag;
    ColorTag(kTag, kLine.color);
    // Modes without a balloon, such as 5 or 39, are dropped inside this call.
    Character_ChatBaloon_Set(kLine.sender, kTag + kLine.text, kLine.ChatMode());
  }
  return true;
}

// Mode 20 tells where a monster was seen, mode 21 also who saw it.
void QdChatMgrClient::RecvSighting(uint8_t mode, Kt::Stream& kPacket) {
  Kt::GUID kGuid;
  int32_t iDefNo = 0;
  std::wstring kWho;
  // The name is popped for mode 21 alone; for mode 20 the test short-circuits before it.
  if (!kPacket.Pop(kGuid) || !kPacket.Pop(iDefNo) || (mode == 21 && !kPacket.Pop(kWho))) return;
  std::wstring kMapName;
  std::wstring kDefName;
  if (!SightingNames(iDefNo, kMapName, kDefName)) return;
  std::wstring kText;
  // The values must follow the order of each text's placeholders: map and monster for mode 20,
  // with the witness put before them for mode 21.
  const bool bMade = mode == 20 ? FormatTextNo(kText, 4001000, kMapName.c_str(), kDefName.c_str())
                                : FormatTextNo(kText, 4001001, kWho.c_str(), kMapName.c_str(), kDefName.c_str());
  if (bMade) AddWarnData(kText, 0, 0);
}

// Kind 2: the partner cannot be reached; kind 0 a partner's line; other
// kinds the player's own echo.
void QdChatMgrClient::RecvPersonalChat(Kt::Stream& kPacket) {
  Kt::GUID kPartner;
  uint8_t kind = 0;
  if (!kPacket.Pop(kPartner) || !kPacket.Pop(kind)) return;
  const auto& kLine = ChatSeams::Get().personalLine;
  // Answered before the pops below, since this kind is told with the partner and the kind alone.
  if (kind == 2) {
    if (kLine) kLine(kPartner, TTW(400161), 1, TTW(551003), kUnreachableColour, false);
    return;
  }
  std::wstring kName;
  uint8_t byWindowKind = 0;
  std::wstring kText;
  int32_t iColour = 0;
  if (!kPacket.Pop(kName) || !kPacket.Pop(byWindowKind) || !kPacket.Pop(kText) || !kPacket.Pop(iColour)) return;
  // The partner is recorded even when no personalLine handler is set.
  AddUserInfo(2, kName, kPartner);
  // Window kind 3 is passed on as 1; other values go through unchanged.
  if (byWindowKind == 3) byWindowKind = 1;
  kText = ConvertEmoticonCommandToHex(kText, L"EmoticonFont");
  if (kLine) kLine(kPartner, kName, byWindowKind, kText, iColour, kind != 0);
}

void QdChatMgrClient::Character_ChatBaloon_Set(const Kt::GUID& kGuid, const std::wstring& kText, uint8_t mode) {
  Kt::CAutoLock kLock(m_kLock);
  if (mode != 2 && mode != 3 && mode != 6 && mode != kBalloonOnlyMode) return;
  if (QdActor* pkActor = ActorOf(kGuid)) pkActor->ShowChatBalloon(mode, kText, kBalloonMs, false);
}

bool QdChatMgrClient::RecvChat_InputNow(Kt::Stream& kPacket) {
  Kt::GUID kGuid;
  uint8_t mode = 0;
  uint8_t typing = 0;
  if (!kPacket.Pop(kGuid) || !kPacket.Pop(mode) || !kPacket.Pop(typing)) return false;
  QdActor* pkActor = ActorOf(kGuid);
  // False thus covers both a short packet and a sender who has no actor to carry the balloon.
  if (pkActor == nullptr) return false;
  if (typing != 0) {
    pkActor->ShowChatBalloon(mode, TTW(TYPING_TEXT), 0, true);
  } else {
    pkActor->HideChatBalloon();
  }
  return true;
}

bool QdChatMgrClient::RecvSystemNotice(Kt::Stream& kPacket) {
  Kt::CAutoLock kLock(m_kLock);
  uint32_t number = 0;
  if (!kPacket.Pop(number)) return EndNoticeBatch(kPacket);
  // A case that returns true must have popped all of its notice's fields, even when nothing is
  // shown, because the next notice of the batch starts where this one stops.
  switch (number) {
    case 71017: {
      uint8_t flag = 0;
      if (!kPacket.Pop(flag)) return EndNoticeBatch(kPacket);
      AddNoticeSystemLine(TTW(flag != 0 ? 70091 : 70092), 0);
      return true;
    }
    case 71018: {
      int64_t time = 0;
      int32_t iGrade = 0;
      std::wstring kFirstGuild;
      std::wstring kSecondGuild;
      if (!kPacket.Pop(time) || !kPacket.Pop(iGrade) || !kPacket.Pop(kFirstGuild) || !kPacket.Pop(kSecondGuild))
        return EndNoticeBatch(kPacket);
      // On quiet ground, or for a grade without a text, no line is added at all, not even to the
      // log. The result is still handed on below.
      if (const int32_t iText = OnQuietNoticeGround() ? 0 : EmporiaGradeText(iGrade)) {
        AddNoticeSystemLine(WithPlaceholder(71081, L"#GRADE#", TTW(iText)), 0);
      }
      if (const auto& fnResult = ChatSeams::Get().emporiaResult) fnResult(time, kFirstGuild, kSecondGuild);
      return true;
    }
    case 71022: {
      int32_t iSub = 0;
      if (!kPacket.Pop(iSub)) return EndNoticeBatch(kPacket);
      std::wstring kFirst;
      std::wstring kSecond;
      std::wstring kText;
      if (iSub == 3 || iSub == 4) {
        if (!kPacket.Pop(kFirst) || !kPacket.Pop(kSecond)) return EndNoticeBatch(kPacket);
        // Without a first name the text falls back to 70102, which sub-kinds 1 and 2 also use with
        // the guild's name alone. With one, sub-kind 3 takes 70104 and sub-kind 4 takes 70105.
        kText = TTW(kFirst.empty() ? 70102 : (iSub == 3 ? 70104 : 70105));
        ReplaceAll(kText, L"#USER#", Kt::vstring(kFirst));
        ReplaceAll(kText, L"#GUILDNAME#", Kt::vstring(kSecond));
      } else if (iSub == 5) {
        int32_t iPoint = 0;
        if (!kPacket.Pop(kFirst) || !kPacket.Pop(iPoint)) return EndNoticeBatch(kPacket);
        kText = WithPlaceholder(70103, L"#GUILDNAME#", kFirst);
        ReplaceAll(kText, L"#POINT#", Kt::vstring(std::to_wstring(iPoint)));
      } else if (iSub == 1 || iSub == 2) {
        if (!kPacket.Pop(kFirst)) return EndNoticeBatch(kPacket);
        kText = WithPlaceholder(70102, L"#GUILDNAME#", kFirst);
      }
      // On quiet ground the line is still logged, but it raises no notice.
      AddNoticeSystemLine(kText, 3, !OnQuietNoticeGround());
      return true;
    }
    case 80001: {
      std::wstring kName;
      uint32_t item = 0;
      uint32_t value = 0;
      uint8_t flag = 0;
      if (!kPacket.Pop(kName) || !kPacket.Pop(item) || !kPacket.Pop(value) || !kPacket.Pop(flag))
        return EndNoticeBatch(kPacket);
      const wchar_t* pwcItem = nullptr;
      std::wstring kText;
      // The order of the tests matters: GetItemName has to set pwcItem before the text is
      // formatted with it. With flag 0 the fields have been consumed and no line is added.
      if (flag != 0 && GetItemName(static_cast<int>(item), pwcItem) &&
          FormatTextNo(kText, 404008, kName.c_str(), pwcItem, value, TTW(404010).c_str())) {
        AddNoticeSystemLine(kText, 0);
      }
      return true;
    }
    case 71024: {
      // The emporia state board reads the rest.
      const auto& fnNotice = ChatSeams::Get().mercenaryNotice;
      // The handler pops the remaining fields itself. Without one, their length is unknown here,
      // so the batch has to end.
      if (!fnNotice || !fnNotice(kPacket)) return EndNoticeBatch(kPacket);
      return true;
    }
    case 80101: {
      uint32_t map = 0;
      std::wstring kText;
      if (!kPacket.Pop(map) || !kPacket.Pop(kText)) return EndNoticeBatch(kPacket);
      // A notice of a map is told under that map's name.
      const std::wstring kMapName = map != 0 ? BuildValueText(static_cast<int32_t>(map)) : std::wstring();
      // Map 0 and a map without a name leave the text as it came.
      if (!kMapName.empty()) kText = kMapName + L" " + kText;
      AddNoticeSystemLine(kText, 4);
      return true;
    }
    default:
      return EndNoticeBatch(kPacket);
  }
}
