/*
 * Reads players' chat lines and typing signals and queues notices for those who should see them.
 * OnChat parses the whole body before it acts, then goes by the mode: said lines go to all players
 * on the map, whispers and personal lines to one, and other modes are only logged. The character
 * set with AnswerAs gets scripted replies, sent when its name is said or when a personal line is
 * addressed to it while it is not on the map. Welcome sends the system notice once a session.
 */
#include "tools/testserver/ChatRoom.h"

#include <cstdio>
#include <cwctype>

#include "base/text/TextConvert.h"
#include "tools/testserver/DemoFireLove.h"
#include "tools/testserver/DemoMegaphone.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kWhisperByName = 4;
constexpr uint8_t kPersonal = 7;
constexpr uint8_t kWhisperByGuid = 10;
constexpr uint8_t kRefusalMode = 0;
constexpr uint8_t kNobodyOfThatName = 2;
// The kinds of a personal notice: the line as its receiver gets it, the echo for its speaker, and
// the failure to reach anyone.
constexpr uint8_t kPersonalLine = 0;
constexpr uint8_t kPersonalEcho = 1;
constexpr uint8_t kPersonalUnreachable = 2;
// The notice whose text is given whole: a map number (0, no map name
// before it) and the text.
constexpr uint32_t kTextNotice = 80101;
const wchar_t kGreeting[] = L"Hello! Shall we hunt together?";
const wchar_t kAgreement[] = L"Gladly! Meet me by the slime.";

// Works one wide character at a time, for finding a name inside a line; whole names are compared
// with FoldCase instead.
std::wstring Folded(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// The modes 4, 7 and 10 are not among these because they address one listener and go through
// Whisper.
bool IsSaidMode(uint8_t mode) {
  switch (mode) {
    case 2: case 3: case 5: case 6: case 8: case 32: case 39:
      return true;
    default:
      return false;
  }
}

// A link list: groups of entries, each a key, a value and a byte block;
// every count is held against the bytes left before anything is taken.
bool SkipLinks(Kt::Stream& body) {
  uint32_t groups = 0;
  // A group takes at least the four bytes of its entry count, so 40 bytes left allow no more than
  // 10 groups. Dividing the rest, not multiplying the count, keeps a huge count from overflowing.
  if (!ReadClientValue(body, groups) || groups > body.RemainSize() / 4) return false;
  for (uint32_t g = 0; g < groups; ++g) {
    uint32_t entries = 0;
    // An entry is reckoned at 12 bytes or more, so 60 bytes left allow up to 5.
    if (!ReadClientValue(body, entries) || entries > body.RemainSize() / 12) return false;
    for (uint32_t e = 0; e < entries; ++e) {
      uint32_t bytes = 0;
      if (!SkipClientText(body) || !SkipClientText(body) || !ReadClientValue(body, bytes) ||
          bytes > body.RemainSize()) {
        return false;
      }
      // The block is stepped over unread; the check above keeps the new position inside the body.
      body.RdPos(body.RdPos() + bytes);
    }
  }
  return true;
}

void AppendUnit(std::string& hex, uint32_t unit) {
  // Room for the longest result, a space and \"48 00\" with the terminator, which is 7 characters.
  char bytes[8];
  std::snprintf(bytes, sizeof(bytes), "%s%02X %02X", hex.empty() ? "" : " ", unit & 0xFF, (unit >> 8) & 0xFF);
  hex += bytes;
}

// The text's UTF-16 units as they travel, little end first.
std::string HexUnits(const std::wstring& text) {
  std::string hex;
  for (wchar_t c : text) {
    const uint32_t code = static_cast<uint32_t>(c);
    if (code < 0x10000) {
      AppendUnit(hex, code);
    } else {
      // A code above 0xFFFF becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives
      // 0xD83D and 0xDE00, written as 3D D8 00 DE.
      AppendUnit(hex, 0xD800 + ((code - 0x10000) >> 10));
      AppendUnit(hex, 0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return hex;
}

}  // namespace

void ChatRoom::Register(WorldPacketTable& table) {
  table.Add(kChatRequest, [this](WorldStep& step, Kt::Stream& body) { return OnChat(step, body); });
  table.Add(kTypingRequest, [this](WorldStep& step, Kt::Stream& body) { return OnTyping(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kWelcomed.erase(session); });
}

void ChatRoom::Welcome(WorldStep& step) {
  // The insert both tests and marks the session, and it is not reached while the notice is empty,
  // so a session is marked only when the notice goes out.
  if (m_kNotice.empty() || !m_kWelcomed.insert(step.key.SessionGuid).second) return;
  Kt::Stream notice(kSystemNotice);
  notice.Push(uint32_t{1});
  notice.Push(kTextNotice);
  notice.Push(uint32_t{0});
  notice.Push(m_kNotice);
  step.Send(std::move(notice));
  step.Log("system notice sent (50406): \"" + MB(m_kNotice) + "\"");
}

void ChatRoom::AnswerAs(const Kt::GUID& character, const std::wstring& name) {
  m_kAnswerer = character;
  m_kAnswererName = name;
}

WorldAnswer ChatRoom::OnChat(WorldStep& step, Kt::Stream& body) {
  ChatLine line;
  if (!ReadClientValue(body, line.mode) || !ReadClientText(body, line.text) || !ReadClientValue(body, line.color)) {
    return WorldAnswer::Malformed;
  }
  // SkipLinks checks the links' shape, but they are kept as raw bytes from here to where it stops,
  // so that the notice can pass them on unchanged.
  const uint32_t linksAt = body.RdPos();
  if (!SkipLinks(body)) return WorldAnswer::Malformed;
  line.links.assign(body.Data().begin() + linksAt, body.Data().begin() + body.RdPos());
  uint8_t personalTarget = 0;
  // What follows the links depends on the mode: a name for 4, a GUID for 10, and for 7 a byte that
  // chooses the GUID (0) or the name, then the window kind. A said line has nothing more, so
  // leftover bytes make it malformed.
  const bool bTargetRead = line.mode == kWhisperByName   ? ReadClientText(body, line.target)
                           : line.mode == kWhisperByGuid ? ReadClientValue(body, line.targetGuid)
                           : line.mode == kPersonal      ? ReadClientValue(body, personalTarget) &&
                                                          (personalTarget == 0 ? ReadClientValue(body, line.targetGuid)
                                                                               : ReadClientText(body, line.target)) &&
                                                          ReadClientValue(body, line.windowKind)
                                                         : true;
  if (!bTargetRead || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("chat mode " + std::to_string(line.mode) + " \"" + MB(line.text) + "\" (" + HexUnits(line.text) + ")");
  if (IsSaidMode(line.mode)) {
    // The speaker's own session is not left out here, as it is in OnTyping.
    for (const MapPlayer* listener : m_kPlayers.All()) {
      step.out.push_back({listener->key, Notice(step, line.mode, line), false, 0});
    }
    // The name counts wherever it stands in the line, even inside a longer word: \"Ann\" is found
    // in \"channel\".
    if (!m_kAnswerer.IsNull() && Folded(line.text).find(Folded(m_kAnswererName)) != std::wstring::npos) {
      Answer(step, kGreeting);
    }
    DemoFireLove::Answer(step, line.text);
    DemoMegaphone::Answer(step, line.text);
  } else if (line.mode == kWhisperByName || line.mode == kWhisperByGuid || line.mode == kPersonal) {
    Whisper(step, line);
  } else {
    step.Log("chat mode " + std::to_string(line.mode) + " refused: not spoken on the demo map");
  }
  return WorldAnswer::Taken;
}

void ChatRoom::Whisper(WorldStep& step, const ChatLine& line) {
  const MapPlayer* pkTarget = FindListener(line);
  if (line.mode == kPersonal) {
    Personal(step, line, pkTarget);
    return;
  }
  if (pkTarget == nullptr) {
    step.Log("whisper to " + MB(line.target.empty() ? line.targetGuid.str() : line.target) +
             " refused: nobody of that name on the map");
    Kt::Stream refusal(kChatNotice);
    refusal.Push(kRefusalMode);
    refusal.Push(kNobodyOfThatName);
    step.Send(std::move(refusal));
    return;
  }
  // Sent in mode 4 even when the whisper was addressed by GUID in mode 10. The speaker gets the
  // same notice as an echo, except when whispering to itself, which would show the line twice.
  step.out.push_back({pkTarget->key, Notice(step, kWhisperByName, line), false, 0});
  if (pkTarget->key.SessionGuid != step.key.SessionGuid) step.Send(Notice(step, kWhisperByName, line));
}

bool ChatRoom::IsAnswerer(const ChatLine& line) const {
  if (m_kAnswerer.IsNull()) return false;
  return line.target.empty() ? line.targetGuid == m_kAnswerer : FoldCase(line.target) == FoldCase(m_kAnswererName);
}

// The answerer's own line to the speaker, in a window of the first kind.
void ChatRoom::Answer(WorldStep& step, const std::wstring& text) {
  step.Log(MB(m_kAnswererName) + " answers person to person");
  ChatLine answer;
  answer.text = text;
  answer.color = kWhite;
  step.Send(PersonalNotice(m_kAnswerer, kPersonalLine, m_kAnswererName, answer));
}

void ChatRoom::Personal(WorldStep& step, const ChatLine& line, const MapPlayer* pkTarget) {
  // A player found on the map comes first; the scripted answer stands in only while the answerer's
  // character is not there.
  if (pkTarget == nullptr && IsAnswerer(line)) {
    // The echo goes ahead of the reply, so the speaker's own line arrives before the answer to it.
    step.Send(PersonalNotice(m_kAnswerer, kPersonalEcho, m_kAnswererName, line));
    Answer(step, kAgreement);
    return;
  }
  if (pkTarget == nullptr) {
    step.Log("person-to-person line to " + MB(line.target.empty() ? line.targetGuid.str() : line.target) +
             " refused: nobody of that name on the map");
    Kt::Stream unreachable(kChatNotice);
    unreachable.Push(kPersonal);
    // When the line was addressed by name, nothing has filled this GUID.
    unreachable.Push(line.targetGuid);
    unreachable.Push(kPersonalUnreachable);
    step.Send(std::move(unreachable));
    return;
  }
  // Each side is told of the other: the receiver gets the speaker's GUID and name, the speaker's
  // echo the receiver's.
  step.out.push_back(
      {pkTarget->key, PersonalNotice(step.character.guid, kPersonalLine, step.character.name, line), false, 0});
  if (pkTarget->key.SessionGuid != step.key.SessionGuid) {
    step.Send(PersonalNotice(pkTarget->character.guid, kPersonalEcho, pkTarget->character.name, line));
  }
}

Kt::Stream ChatRoom::PersonalNotice(const Kt::GUID& partner, uint8_t kind, const std::wstring& name,
                                    const ChatLine& line) {
  Kt::Stream notice(kChatNotice);
  notice.Push(kPersonal);
  notice.Push(partner);
  notice.Push(kind);
  notice.Push(name);
  notice.Push(line.windowKind);
  notice.Push(line.text);
  notice.Push(line.color);
  return notice;
}

const MapPlayer* ChatRoom::FindListener(const ChatLine& line) const {
  // An empty name means the line was addressed by GUID; IsAnswerer and the log texts go by the
  // same rule.
  return line.target.empty() ? m_kPlayers.OfCharacter(line.targetGuid) : m_kPlayers.Named(line.target);
}

Kt::Stream ChatRoom::Notice(const WorldStep& step, uint8_t mode, const ChatLine& line) {
  return MakeNotice(mode, step.character.guid, step.character.name, line.text, line.color, line.links);
}

Kt::Stream ChatRoom::MakeNotice(uint8_t mode, const Kt::GUID& speaker, const std::wstring& name,
                                const std::wstring& text, uint32_t color, const std::vector<uint8_t>& links) {
  Kt::Stream notice(kChatNotice);
  notice.Push(mode);
  notice.Push(speaker);
  notice.Push(name);
  notice.Push(text);
  notice.Push(color);
  // The links go last and without a length before them, since the copied bytes begin with their
  // own group count.
  notice.Push(links.data(), links.size());
  return notice;
}

WorldAnswer ChatRoom::OnTyping(WorldStep& step, Kt::Stream& body) {
  uint8_t mode = 0;
  uint8_t typing = 0;
  if (!ReadClientValue(body, mode) || !ReadClientValue(body, typing) || !AtBodyEnd(body) || typing > 1) {
    return WorldAnswer::Malformed;
  }
  step.Log("typing mode " + std::to_string(mode) + (typing != 0 ? " on" : " off"));
  for (const MapPlayer* listener : m_kPlayers.All()) {
    if (listener->key.SessionGuid == step.key.SessionGuid) continue;
    // Built anew for each listener because the queue takes the stream over.
    Kt::Stream notice(kTypingNotice);
    notice.Push(step.character.guid);
    notice.Push(mode);
    notice.Push(typing);
    step.out.push_back({listener->key, std::move(notice), false, 0});
  }
  return WorldAnswer::Taken;
}

}  // namespace testserver
