#pragma once
// A player in a PvP lobby as the lobby lists show one, the list of lobby
// users added, removed and updated by GUID, and the two lookups into the
// PvP ground table.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/player/tagPvPReport.h"

class QdPlayer;
namespace Kt {
class Stream;
}

struct SPvPLobbyUser {
  // Position, GUID, level, class, an empty name's count, guild GUID, report.
  static constexpr uint32_t kMinWireSize = 4 + 16 + 2 + 4 + 4 + 16 + tagPvPReport::kWireSize;

  int32_t iAbil65500 = 0;
  int32_t iClass = 0;
  uint16_t wLevel = 0;
  std::wstring kName;
  Kt::GUID kGuid;
  Kt::GUID kGuildGuid;
  tagPvPReport kReport;

  // 65500, GUID, level, class, name, guild GUID, report.
  void WriteToPacket(Kt::Stream& stream) const;
  // The same order; false, changing nothing, when the body is short.
  bool ReadFromPacket(Kt::Stream& stream);
};

void FillPvPLobbyUser(const QdPlayer* player, SPvPLobbyUser& out);
void WritePvPLobbyUser(const QdPlayer* player, Kt::Stream& stream);

class QdPvPLobbyUserChanges {
 public:
  static constexpr uint8_t kAdded = 1;
  static constexpr uint8_t kRemoved = 2;
  struct SChange {
    uint8_t byKind = 0;
    SPvPLobbyUser kUser;
  };

  // An addition and a removal of one GUID cancel; an update of a user added
  // here keeps the addition with the new summary. Always true.
  bool Add(const SPvPLobbyUser& user, uint8_t kind);
  void Merge(const QdPvPLobbyUserChanges& other);
  // A count, then per change its kind and the user (kinds 1, 4, 8) or the
  // GUID (kind 2); whether there was any change.
  bool WriteToPacket(Kt::Stream& stream) const;
  void Clear() { m_kChanges.clear(); }
  void Swap(QdPvPLobbyUserChanges& other) { m_kChanges.swap(other.m_kChanges); }
  const std::map<Kt::GUID, SChange>& GetChanges() const { return m_kChanges; }

 private:
  std::map<Kt::GUID, SChange> m_kChanges;
};

// The PvP ground table of the lobby: a type mask to the lists of grounds
// under keys.
using CONT_PVP_GROUND = std::map<uint32_t, std::map<int32_t, std::vector<int32_t>>>;
// The first entry whose type mask shares a bit with the mask; end when none.
CONT_PVP_GROUND::const_iterator FindPvPGroundByType(const CONT_PVP_GROUND* table, uint32_t typeMask);
// A random ground of the list under the key of that entry; 0 when none.
int32_t PickRandomPvPGround(const CONT_PVP_GROUND* table, uint32_t typeMask, int32_t key);
bool IsNegative(int32_t value);

// The player's state outside its unit record: random seed, front direction,
// play time, money, quick slots, inventory, PvP report and nine values.
void WritePlayerExtra(QdPlayer& player, Kt::Stream& stream);
// Reads every field in turn: one that does not read leaves the player's
// value as it was, and the reading goes on.
void ReadPlayerExtra(QdPlayer& player, Kt::Stream& stream);
