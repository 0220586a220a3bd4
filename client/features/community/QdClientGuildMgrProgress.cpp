// The guild answers about what the guild has and does: its emporia
// challenge, its level, and its inventory being made and changed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/text/SYSTEMTIME.h"
#include "base/text/vstring.h"
#include "base/util/TimeUnits.h"
#include "client/actor/QdActor.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildLevelDefs.h"
#include "client/features/community/GuildLog.h"
#include "client/features/community/GuildNpcTalk.h"
#include "client/features/community/GuildPlayer.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/net/state/ItemChangeEvents.h"
#include "client/script/DateTimeText.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwWString.h"
#include "client/uiscript/UIBagExpansion.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint8_t PROGRESS_RESULT_DONE = 1;
// The challenge's record shown again without its texts.
constexpr uint8_t RESULT_CHALLENGE_STATE = 28;
constexpr uint8_t EMPORIA_OPEN = 0;
constexpr uint8_t EMPORIA_CHALLENGED = 2;
// A day in units of 100 nanoseconds, the step that Windows file times count in: 24 * 60 * 60
// seconds times 10,000,000.
constexpr int64_t TICKS_PER_DAY = 864000000000;
constexpr int64_t COPPER_PER_POINT = 10000;
constexpr uint8_t COMMAND_INVENTORY_OPEN = 49;
// The item change that carries the guild inventory's gold.
constexpr int32_t MONEY_CHANGE = 99;
constexpr int32_t PROGRESS_WARN_LEVEL = 1;
constexpr int32_t LEVEL_UP_PARTICLE_SLOT = 8383;
constexpr float SOUND_NEAR = 80.0f;
constexpr float SOUND_FAR = 180.0f;

// Unlisted results give 0, which the caller takes as nothing to say and queues no line.
int32_t ChallengeRefusalText(uint8_t result) {
  switch (result) {
    case 8: return 700080;
    case 13: return 71003;
    case 14: return 71044;
    case 15: return 71577;
    case 21: return 71041;
    case 30: return 71579;
    case 32: return 71578;
    default: return 0;
  }
}

// The guild NPC's answer to a refused level-up; 0 says nothing.
int32_t LevelUpRefusalText(uint8_t result) {
  // Unlike the other two refusal tables, this one also speaks for unlisted results: 12 gives
  // 400819, an unlisted 40 gives the general 400810, and only 11 stays silent.
  switch (result) {
    case 11: return 0;
    case 12: return 400819;
    case 21: return 400840;
    default: return 400810;
  }
}

// As with the challenge refusals, an unlisted result gives 0 and the player is not warned.
int32_t InventoryChangeRefusalText(uint8_t result) {
  switch (result) {
    case 9: return 403408;
    case 15: return 403078;
    case 30: return 201506;
    case 31: return 20025;
    default: return 0;
  }
}

// The day before the battle, when the challenge closes; false when the
// battle time names no date.
bool ChallengeDeadline(int64_t battleTime, std::wstring& out) {
  win32::SYSTEMTIME date{};
  // The size check comes first because the difference is cast to unsigned: a battle time of 0
  // would otherwise turn into a huge value instead of a negative one. A time that the conversion
  // refuses ends the same way.
  if (battleTime < TICKS_PER_DAY ||
      !FileTimeUnitsToSystemTime(static_cast<uint64_t>(battleTime - TICKS_PER_DAY), date, 1)) {
    return false;
  }
  // Written only on success, so a caller that gets false finds its string unchanged.
  out = DateTimeText(date.wYear, date.wMonth, date.wDay, date.wHour, date.wMinute);
  return true;
}

// Until when the challenge may be made and what it costs: in the guild war
// window when it is open, else in the chat log.
void TellChallengeDeadline(int64_t battleTime, int64_t cost) {
  std::wstring date;
  // Without a date the whole message is dropped, the cost included.
  if (!ChallengeDeadline(battleTime, date)) return;
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  // This one answer picks both the text and where it goes, so the two cannot disagree: 70093 goes
  // to the message box, 71002 to the log.
  const bool board = manager != nullptr && manager->FindOpen(L"FRM_GUILDWAR") != nullptr;
  std::wstring text = TTW(board ? 70093 : 71002);
  // The division is between integers and drops the rest: a cost of 25000 is shown as 2.
  ReplaceAll(text, L"#CHALLENGE_POINT#", Kt::vstring(cost / COPPER_PER_POINT));
  ReplaceAll(text, L"#DAY#", Kt::vstring(date));
  if (board) {
    CallScript("CommonMiddleMsgBoxByText", lwWString(text));
  } else {
    GuildLog::Line(text);
  }
}

// Plays on the player's own actor, whoever raised the level, and does nothing while there is no
// actor.
void CelebrateLevelUp() {
  QdActor* actor = GuildPlayer::Actor();
  if (actor == nullptr) return;
  actor->AttachToSound(0, "Guild_LV_UP", 0.0f, SOUND_NEAR, SOUND_FAR);
  actor->AttachNamedParticle("e_guild_level_up", LEVEL_UP_PARTICLE_SLOT, "char_root", actor->GetEffectScale());
}

// Gives an empty name when there is no registry or no player pilot.
std::wstring PlayerName() {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* player = registry != nullptr ? registry->GetPlayerPilot() : nullptr;
  return player != nullptr ? player->GetName() : std::wstring();
}

// A closed window is left alone: this redraws what is on screen and never opens it.
void RedrawOpenInventory(uint8_t type) {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  if (manager != nullptr && manager->FindOpen(L"SFRM_GUILD_INVENTORY") != nullptr) {
    UIBagExpansion::ShowGuildInvExtendGuide(type);
  }
}

}  // namespace

// Returns false only when an accepted answer is too short to read. A refusal is a handled answer
// and returns true.
bool QdClientGuildMgr::RecvEmporiaChallenge(uint8_t result, Kt::Stream& stream) {
  if (result != PROGRESS_RESULT_DONE && result != RESULT_CHALLENGE_STATE) {
    if (const int32_t text = ChallengeRefusalText(result)) CallOut([text] { GuildLog::Text(text); });
    return true;
  }
  // Tried on a copy first: an answer that ends early keeps the record.
  Kt::Stream probe = stream;
  SGuildEmporiaInfo tried;
  int64_t unused = 0;
  int64_t cost = 0;
  // These reads must take the same fields in the same order as the three below, or the check
  // proves nothing about them. The middle number is read only because the cost lies behind it.
  if (!tried.ReadFromPacket(probe) || !probe.Pop(unused) || !probe.Pop(cost)) return false;
  ReadEmporiaInfo(stream);
  stream.Pop(unused);
  stream.Pop(cost);
  // The state result has now refreshed the record, and it stops here so that the player is not
  // told again.
  if (result != PROGRESS_RESULT_DONE) return true;
  if (m_kEmporia.state == EMPORIA_OPEN) {
    CallOut([] { GuildLog::Text(71001); });
  } else if (m_kEmporia.state == EMPORIA_CHALLENGED && IPilotRegistry::CurrentPlayerUnit() != nullptr) {
    // The battle time is captured by value, so the message shows the time of this answer even if
    // the record changes before the call runs.
    CallOut([battleTime = m_kEmporia.battleTime, cost] { TellChallengeDeadline(battleTime, cost); });
  }
  return true;
}

bool QdClientGuildMgr::RecvLevelUp(uint8_t result, Kt::Stream& stream) {
  if (result != PROGRESS_RESULT_DONE) {
    if (const int32_t text = LevelUpRefusalText(result)) CallOut([text] { GuildNpcTalk::Show(text); });
    return true;
  }
  Kt::GUID character;
  SGuildBasicInfo info;
  // Both parts are read before anything is stored, so a short answer leaves the guild's level and
  // other basic data as they were.
  if (!stream.Pop(character) || !info.ReadFromPacket(stream)) return false;
  SetBasicInfo(info);
  // Both conditions must hold for the guild NPC to answer. Other members, and a player who is not
  // master, get the log line with the new level instead.
  const bool raisedByMe = GuildPlayer::Is(character) && IsGuildMaster(character);
  CallOut([level = info.level, raisedByMe] {
    if (raisedByMe) {
      GuildNpcTalk::Show(GuildLevelResultText(level));
    } else {
      const std::wstring text = FormatTTWOrEmpty(400809, 0, static_cast<int32_t>(level));
      // An empty result means the text could not be formatted, and no blank line is logged for it.
      if (!text.empty()) GuildLog::Line(text);
    }
    CelebrateLevelUp();
  });
  return true;
}

bool QdClientGuildMgr::RecvInventoryCreated(uint8_t result, Kt::Stream& stream) {
  if (result != PROGRESS_RESULT_DONE) {
    if (result == 14 || result == 15) CallOut([result] { GuildNpcTalk::Show(result == 14 ? 401078 : 403078); });
    return true;
  }
  // All three tables are read into locals first. If any of them is cut short, neither the basic
  // data nor the inventory is touched.
  std::array<uint8_t, SGuildBasicInfo::INV_TABLE_SIZE> sizes{};
  std::array<uint8_t, SGuildBasicInfo::INV_TABLE_SIZE> extensions{};
  std::array<uint8_t, 4> authority{};
  if (!stream.Pop(sizes.data(), sizes.size()) || !stream.Pop(extensions.data(), extensions.size()) ||
      !stream.Pop(authority.data(), authority.size())) {
    return false;
  }
  m_kBasicInfo.invSizes = sizes;
  m_kBasicInfo.invExtensions = extensions;
  // The sizes and extensions are held twice, in the basic data and in the inventory, and both must
  // be set together to stay in step.
  m_kInventory.SetSlotTables(sizes.data(), extensions.data());
  // Four authority bytes are sent and must all be read, but only the entries for putting in and
  // taking out are copied.
  m_kBasicInfo.invAuthority[SGuildBasicInfo::AUTHORITY_IN] = authority[SGuildBasicInfo::AUTHORITY_IN];
  m_kBasicInfo.invAuthority[SGuildBasicInfo::AUTHORITY_OUT] = authority[SGuildBasicInfo::AUTHORITY_OUT];
  Kt::GUID own;
  // Other members get the new tables without a message, and so does a client that has no player
  // guid yet.
  if (IPilotRegistry::CurrentPlayerGuid(own) && IsGuildMaster(own)) CallOut([] { GuildNpcTalk::Show(401071); });
  return true;
}

bool QdClientGuildMgr::RecvInventoryChange(uint8_t result, Kt::Stream& stream) {
  if (result != PROGRESS_RESULT_DONE) {
    if (const int32_t text = InventoryChangeRefusalText(result)) {
      CallOut([text] { QdChatMgrClient::Instance().AddWarnData(TTW(text), PROGRESS_WARN_LEVEL, 0); });
    }
    return true;
  }
  std::wstring actorName;
  ItemChangeEventList events;
  // The name and the complete list of events are read before the first one is applied, so a
  // malformed packet changes nothing.
  if (!stream.Pop(actorName) || !ReadItemChangeEvents(stream, events)) return false;
  bool applied = false;
  uint8_t lastType = 0;
  for (const QdItemChangeEvent& event : events) {
    // A gold event carries its amount in the extra bytes rather than in an item. It skips the rest
    // of the loop, so a packet with gold alone asks for no redraw here.
    if (event.GetKind() == MONEY_CHANGE) {
      Kt::Stream payload(event.kExtra);
      int64_t money = 0;
      // A negative amount is stored as 0, and a payload too short for the number keeps the gold as
      // it was.
      if (payload.Pop(money)) m_kInventory.SetMoney(std::max<int64_t>(money, 0));
      continue;
    }
    const QdItemWrapper& after = event.GetItemAfter();
    // Events are applied in the order they came. The first one that does not fit ends the loop:
    // those before it stay applied and those after it are not tried.
    if (!m_kInventory.ApplyItem(after.Pos(), &after)) {
      // What the client holds no longer matches the server's: the whole
      // container is asked for again, or without a player the window goes.
      m_bAnswerFailed = true;
      if (IPilotRegistry::CurrentPlayerUnit() != nullptr) {
        // The x of the item's position is the container's type, so only the container that failed
        // is requested.
        CallOut([guild = m_kBasicInfo.guild, type = after.Pos().x] {
          GuildCommand command(COMMAND_INVENTORY_OPEN);
          command.Body().Push(guild);
          command.Body().Push(type);
          command.Send();
        });
      } else {
        CallOut([] {
          QdChatMgrClient::Instance().AddWarnData(TTW(3075), PROGRESS_WARN_LEVEL, 0);
          if (XUI::CXUI_Manager* manager = XUI::Globals().manager) manager->Close(L"SFRM_GUILD_INVENTORY");
        });
      }
      // The packet itself was read in full, so this still counts as handled. The mismatch is
      // reported through the flag set above.
      return true;
    }
    applied = true;
    lastType = after.Pos().x;
  }
  // Only the player's own change redraws the window from here, and with the type of the last item
  // applied: items in types 1 and then 2 redraw with 2.
  if (applied && actorName == PlayerName()) CallOut([lastType] { RedrawOpenInventory(lastType); });
  return true;
}
