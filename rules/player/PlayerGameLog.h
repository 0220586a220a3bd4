#pragma once
// The game-log records of players: chat lines (order type 3009), player
// events (2100), numbers (1600), and the containers built straight from a
// player or from a user record.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/SIndexGuid.h"
#include "rules/units/QdLogContMap.h"

class QdPlayer;

// A user as the chat logs name one, made from a player by the player side.
struct SUserInfo {
  std::wstring kName;
  Kt::GUID kMemberGuid;
  int32_t iValue = 0;
  Kt::GUID kCharGuid;
  int16_t sLevel = 0;
  uint8_t byAbil3 = 0;
  int32_t iClass = 0;  // the low 16 bits are logged
  SIndexGuid kPlace;
  int16_t sChannel = 0;
  std::wstring kText2;

  // Empty name or a null GUID.
  bool IsIncomplete() const { return kName.empty() || kMemberGuid.IsNull() || kCharGuid.IsNull(); }
  static SUserInfo FromPlayer(const QdPlayer& player);
};

class QdPlayerLogCont : public QdLogCont {
 public:
  QdPlayerLogCont(uint16_t orderType, uint16_t subType, const QdPlayer& player, int32_t value);

 private:
  const QdPlayer* m_pkPlayer;
};

class QdUserLogCont : public QdLogCont {
 public:
  QdUserLogCont(uint16_t orderType, uint16_t subType, const SUserInfo& user);

 private:
  const SUserInfo* m_pkUser;
};

namespace QdChatLogUtil {
// Sub types 1000, 1005, 1008, 1009, 1010.
void Log(uint16_t subType, const QdPlayer* player, const std::wstring& text, int32_t value);
// Sub types 1001 and 1007 name the receiver; 1002, 1003, 1004, 1006 and 1011
// do not read it.
void Log(uint16_t subType, const SUserInfo& from, const SUserInfo& to, const std::wstring& text);
}  // namespace QdChatLogUtil

void LogPlayerEvent(const QdPlayer* player, int32_t value, const SIndexGuid& place, const std::wstring& text,
                    const Kt::GUID& guid);
void LogPlayerEvent64(const QdPlayer* player, int32_t value, const SIndexGuid& place, const std::wstring& text,
                      const Kt::GUID& guid, int64_t before, int64_t after);

void AddIntLog(QdLogContMap& logs, uint16_t subType, const Kt::GUID& key, int32_t value);
void AddIntLog4(QdLogContMap& logs, uint16_t subType, const Kt::GUID& key, int32_t a, int32_t b, int32_t c, int32_t d);
void AddIntLog4Skip1(QdLogContMap& logs, uint16_t subType, const Kt::GUID& key, int32_t a, int32_t b, int32_t c,
                     int32_t d);
// One number log per value, values equal to skip left out.
void AddIntLogs(QdLogContMap& logs, uint16_t subType, const Kt::GUID& key, const std::vector<int32_t>& values,
                int32_t skip);
