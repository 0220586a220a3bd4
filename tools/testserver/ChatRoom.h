#pragma once
// The chat module of the demo map: a chat line (50003) is logged and told
// to every player on the map as received chat (50004) under the speaker's
// name; a whisper reaches the named player on the map and is echoed to the
// speaker, a whisper to a name nobody on the map has gets the refusal; a
// person-to-person line goes to its partner in its own form, echoed to the
// speaker, and a partner not on the map is told unreachable. The map's
// second player answers person to person: to a said line naming it, and to
// a person-to-person line to it. A said line asking for fireworks brings
// the speaker the fire-love messages of DemoFireLove, one asking for the
// megaphone the server megaphone of DemoMegaphone. A
// typing notice (50001) is told to the others on the map (50002). A player
// is on the map from its first packet or the server's first timer round
// after it entered. When the map has a system notice, a player is told it
// (50406) once, after its first map entry is applied. Nothing is kept after
// a player leaves.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ChatRoom {
 public:
  static constexpr uint16_t kChatRequest = 50003;
  static constexpr uint16_t kChatNotice = 50004;
  static constexpr uint16_t kTypingRequest = 50001;
  static constexpr uint16_t kTypingNotice = 50002;
  static constexpr uint16_t kSystemNotice = 50406;
  // Said on the map by everyone (the mode of a plain chat line).
  static constexpr uint8_t kSaidMode = 2;
  static constexpr uint32_t kWhite = 0xFFFFFFFF;

  explicit ChatRoom(const MapPlayers& players) : m_kPlayers(players) {}

  void Register(WorldPacketTable& table);
  // The character that answers person to person.
  void AnswerAs(const Kt::GUID& character, const std::wstring& name);
  void SetNotice(const std::wstring& text) { m_kNotice = text; }
  // Tells the map's notice to the player the first time its map is ready.
  void Welcome(WorldStep& step);

  // The received chat line (50004): the mode, the speaker's GUID and name,
  // the text, its colour and its link list as it travels.
  static Kt::Stream MakeNotice(uint8_t mode, const Kt::GUID& speaker, const std::wstring& name,
                               const std::wstring& text, uint32_t color, const std::vector<uint8_t>& links);

 private:
  struct ChatLine {
    uint8_t mode = 0;
    std::wstring text;
    uint32_t color = 0;
    std::vector<uint8_t> links;  // as they came
    std::wstring target;  // whispers by name
    Kt::GUID targetGuid;  // whispers by GUID
    uint8_t windowKind = 0;  // of a person-to-person line
  };

  WorldAnswer OnChat(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnTyping(WorldStep& step, Kt::Stream& body);
  void Whisper(WorldStep& step, const ChatLine& line);
  void Personal(WorldStep& step, const ChatLine& line, const MapPlayer* pkTarget);
  bool IsAnswerer(const ChatLine& line) const;
  void Answer(WorldStep& step, const std::wstring& text);
  static Kt::Stream Notice(const WorldStep& step, uint8_t mode, const ChatLine& line);
  // The person-to-person form: the partner, the partner's line (0) or the
  // speaker's own echo (1) or unreachable (2, nothing more), the partner's
  // name, the window kind, the text and its colour.
  static Kt::Stream PersonalNotice(const Kt::GUID& partner, uint8_t kind, const std::wstring& name,
                                   const ChatLine& line);
  const MapPlayer* FindListener(const ChatLine& line) const;

  const MapPlayers& m_kPlayers;
  Kt::GUID m_kAnswerer;  // null: nobody answers
  std::wstring m_kAnswererName;
  std::wstring m_kNotice;  // empty: none
  std::set<Kt::GUID> m_kWelcomed;  // sessions told the notice
};

}  // namespace testserver
