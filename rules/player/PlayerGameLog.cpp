/*
 * Turns player state and user records into game-log containers and commits them, or adds number
 * logs to a map the caller supplies. The chat and event functions share one path: check the input,
 * build a container whose header comes from the player or user, fill one QdLog, then add and
 * commit it. The AddIntLog functions take no player; they put logs under a GUID key into the given
 * map and commit nothing themselves.
 */
#include "rules/player/PlayerGameLog.h"

#include <algorithm>
#include <initializer_list>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "platform/crt/Format.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint16_t kChatLogType = 3009;
constexpr uint16_t kPlayerEventLogType = 2100;
constexpr uint16_t kPlayerEventSubType = 101;
constexpr int16_t kIntLogType = 1600;

// Regions 1 and 6 write no chat logs. Both Log overloads ask this before anything else, so in
// those regions an invalid sub type is not reported either.
bool IsChatLogSuppressed() {
  const int32_t region = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  return region == 1 || region == 6;
}

bool IsOneOf(uint16_t value, std::initializer_list<uint16_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The number in the text is a constant handed in by the caller, not a position in the source: 227
// marks the player overload and 182 the user overload.
void LogInvalidChatSubType(int line, uint16_t subType) {
  rulelog::PostText(3, 1,
                    L"[QdChatLogUtil::Log]-[" + std::to_wstring(line) + L"] ELogSubType[" + std::to_wstring(subType) +
                        L"] is invalid no");
}

void CommitOneLog(QdLogCont& cont, const QdLog& log) {
  cont.Add(log);
  cont.Commit();
}

// Indexes 0 and 2 are each set once with a string and once with a number, so the argument's type
// matters as much as the index. Changing a type here can select another overload of Set.
QdLog PlayerEventLog(const QdPlayer& player, int32_t value, const SIndexGuid& place, const std::wstring& text,
                     const Kt::GUID& guid, int16_t mainType, int16_t subType) {
  QdLog log(mainType, subType);
  const POINT3& pos = player.GetPos();
  log.Set(0, text);
  // Four decimals per axis: (1.5, 0, -2) becomes "1.5000, 0.0000, -2.0000".
  log.Set(1, crt::Format(L"%0.4f, %0.4f, %0.4f", pos.x, pos.y, pos.z));
  log.Set(0, value);
  log.Set(2, player.GetAbil(3));
  log.Set(2, place.kGuid.str());
  log.Set(3, guid.str());
  return log;
}

}  // namespace

// A snapshot by value, so the record stays usable after the player changes. Level and channel are
// cut to 16 bits and ability 3 to 8 bits: an ability 3 of 300 would be kept as 44.
SUserInfo SUserInfo::FromPlayer(const QdPlayer& player) {
  SUserInfo user;
  user.kName = player.GetName();
  user.kMemberGuid = player.GetMemberGuid();
  user.iValue = player.GetValueE();
  user.kCharGuid = player.GetID();
  user.sLevel = static_cast<int16_t>(player.GetAbil(1));
  user.byAbil3 = static_cast<uint8_t>(player.GetAbil(3));
  user.iClass = player.GetAbil(2);
  user.kPlace = player.GetRecentMapKey(0);
  user.sChannel = static_cast<int16_t>(player.GetChannel());
  user.kText2 = player.GetTitle();
  return user;
}

// The container keeps the player's address without owning it, so the player must outlive the
// container. Class (ability 2) is passed before level (ability 1), and value takes the argument
// that QdUserLogCont fills with the place index.
QdPlayerLogCont::QdPlayerLogCont(uint16_t orderType, uint16_t subType, const QdPlayer& player, int32_t value)
    : QdLogCont(static_cast<int16_t>(orderType), static_cast<int16_t>(subType), player.GetMemberGuid(), player.GetID(),
                player.GetTitle(), player.GetName(), static_cast<int16_t>(player.GetAbil(2)),
                static_cast<int16_t>(player.GetAbil(1)), value, player.GetAbil(3)),
      m_pkPlayer(&player) {
  SetChannel(static_cast<int16_t>(m_pkPlayer->GetChannel()));
  SetNumberA(m_pkPlayer->GetValueE());
}

// Keeps a pointer to the user record, so a temporary SUserInfo must not be used for a container
// that lives beyond the statement.
QdUserLogCont::QdUserLogCont(uint16_t orderType, uint16_t subType, const SUserInfo& user)
    : QdLogCont(static_cast<int16_t>(orderType), static_cast<int16_t>(subType), user.kMemberGuid, user.kCharGuid,
                user.kText2, user.kName, static_cast<int16_t>(user.iClass), user.sLevel, user.kPlace.iIndex,
                user.byAbil3),
      m_pkUser(&user) {
  SetChannel(m_pkUser->sChannel);
  SetNumberA(m_pkUser->iValue);
}

// The sub type is tested before the player, so a wrong sub type is reported even when the player
// is null; a null player with a valid sub type is skipped silently.
void QdChatLogUtil::Log(uint16_t subType, const QdPlayer* player, const std::wstring& text, int32_t value) {
  if (IsChatLogSuppressed()) return;
  if (!IsOneOf(subType, {1000, 1005, 1008, 1009, 1010})) {
    LogInvalidChatSubType(227, subType);
    return;
  }
  if (player == nullptr) return;
  QdPlayerLogCont cont(kChatLogType, subType, *player, value);
  // The log's own type pair stays 0, 0, as the container already carries 3009 and the sub type.
  // Event logs differ: their QdLog has a pair of its own.
  QdLog log(0, 0);
  log.Set(1, text);
  CommitOneLog(cont, log);
}

void QdChatLogUtil::Log(uint16_t subType, const SUserInfo& from, const SUserInfo& to, const std::wstring& text) {
  if (IsChatLogSuppressed()) return;
  const bool twoParties = IsOneOf(subType, {1001, 1007});
  if (!twoParties && !IsOneOf(subType, {1002, 1003, 1004, 1006, 1011})) {
    LogInvalidChatSubType(182, subType);
    return;
  }
  // The receiver has to be complete just for 1001 and 1007. Sub type 1002 with an empty receiver
  // is still logged, while 1001 with one is dropped without a message.
  if (from.IsIncomplete() || (twoParties && to.IsIncomplete())) return;
  QdUserLogCont cont(kChatLogType, subType, from);
  QdLog log(0, 0);
  log.Set(1, text);
  // The receiver's strings go around the text, which holds index 1 for every sub type.
  if (twoParties) {
    log.Set(0, to.kName);
    log.Set(2, to.kMemberGuid.str());
    log.Set(3, to.kCharGuid.str());
  }
  CommitOneLog(cont, log);
}

// The container receives the place index, while value goes into the log, so the two numbers must
// not be swapped.
void LogPlayerEvent(const QdPlayer* player, int32_t value, const SIndexGuid& place, const std::wstring& text,
                    const Kt::GUID& guid) {
  if (player == nullptr) return;
  QdPlayerLogCont cont(kPlayerEventLogType, kPlayerEventSubType, *player, place.iIndex);
  CommitOneLog(cont, PlayerEventLog(*player, value, place, text, guid, 800, 7));
}

void LogPlayerEvent64(const QdPlayer* player, int32_t value, const SIndexGuid& place, const std::wstring& text,
                      const Kt::GUID& guid, int64_t before, int64_t after) {
  if (player == nullptr) return;
  QdPlayerLogCont cont(kPlayerEventLogType, kPlayerEventSubType, *player, place.iIndex);
  QdLog log = PlayerEventLog(*player, value, place, text, guid, 900, 8);
  log.Set(0, before);
  log.Set(1, after);
  // Before minus after, so a decrease is positive: 500 to 300 logs 200, and 300 to 500 logs -200.
  log.Set(2, before - after);
  CommitOneLog(cont, log);
}

void AddIntLog(QdLogContMap& logs, uint16_t subType, const Kt::GUID& key, int32_t value) {
  QdLog log(kIntLogType, static_cast<int16_t>(subType));
  log.Set(0, value);
  logs.AddLog(key, log);
}

void AddIntLog4(QdLogContMap& logs, uint16_t subType, const Kt::GUID& key, int32_t a, int32_t b, int32_t c, int32_t d) {
  QdLog log(kIntLogType, static_cast<int16_t>(subType));
  log.Set(0, a);
  log.Set(1, b);
  log.Set(2, c);
  log.Set(3, d);
  logs.AddLog(key, log);
}

// Index 1 is left unset: a, b, c and d land at 0, 2, 3 and 4, where AddIntLog4 uses 0 to 3.
void AddIntLog4Skip1(QdLogContMap& logs, uint16_t subType, const Kt::GUID& key, int32_t a, int32_t b, int32_t c,
                     int32_t d) {
  QdLog log(kIntLogType, static_cast<int16_t>(subType));
  log.Set(0, a);
  log.Set(2, b);
  log.Set(3, c);
  log.Set(4, d);
  logs.AddLog(key, log);
}

// Duplicates are kept and positions are not recorded: {5, 0, 5} with skip 0 makes two AddIntLog
// calls, both with 5.
void AddIntLogs(QdLogContMap& logs, uint16_t subType, const Kt::GUID& key, const std::vector<int32_t>& values,
                int32_t skip) {
  for (const int32_t value : values) {
    if (value != skip) AddIntLog(logs, subType, key, value);
  }
}
