/*
 * Builds a player's lobby summary, gathers summaries into a change list with one entry per GUID,
 * draws grounds from a table keyed by type mask, and moves a player's extra state through a
 * stream. The records carry no field tags, so the order and width of the pushes are the format,
 * and writer and reader must change together. Changes enter through Add, directly or by way of
 * Merge, where the new kind is combined with the one held. Writing the list sends that net result
 * and leaves the list filled.
 */
#include "rules/player/PvPLobbyUser.h"

#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "rules/player/QdPlayer.h"

namespace {

// Gives FindPvPGroundByType an end iterator to return for a null table. The map is static so that
// the iterator stays valid after the call.
const CONT_PVP_GROUND& EmptyPvPGrounds() {
  static const CONT_PVP_GROUND empty;
  return empty;
}

// One value of the extra record into its setter; a value that does not read
// leaves the player's as it was.
template <typename T, typename Setter>
void PopExtraValue(Kt::Stream& stream, Setter setter) {
  T value{};
  if (stream.Pop(value)) setter(value);
}

}  // namespace

void SPvPLobbyUser::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iAbil65500);
  stream.Push(kGuid);
  stream.Push(wLevel);
  stream.Push(iClass);
  stream.Push(kName);
  stream.Push(kGuildGuid);
  kReport.WriteToPacket(stream);
}

bool SPvPLobbyUser::ReadFromPacket(Kt::Stream& stream) {
  // Fields go into a local that replaces this object after the last one has been read. On a short
  // body the chain stops at the first failure, and what was already popped is not put back into
  // the stream.
  SPvPLobbyUser read;
  if (!stream.Pop(read.iAbil65500) || !stream.Pop(read.kGuid) || !stream.Pop(read.wLevel) || !stream.Pop(read.iClass) ||
      !stream.Pop(read.kName) || !stream.Pop(read.kGuildGuid) || !read.kReport.ReadFromPacket(stream)) {
    return false;
  }
  *this = read;
  return true;
}

// For a null player, out keeps whatever it held; it is not cleared.
void FillPvPLobbyUser(const QdPlayer* player, SPvPLobbyUser& out) {
  if (player == nullptr) return;
  out.iAbil65500 = player->GetAbil(65500);
  out.kGuid = player->GetID();
  out.wLevel = static_cast<uint16_t>(player->GetAbil(1));
  out.iClass = player->GetAbil(2);
  out.kName = player->GetName();
  out.kGuildGuid = player->GetGuildGuid();
  // QdPlayer has tagPvPReport as a base, so this copies the report part of the player.
  out.kReport = *player;
}

// A null player writes nothing, not even a placeholder, so the reading side must know by other
// means whether a record follows.
void WritePvPLobbyUser(const QdPlayer* player, Kt::Stream& stream) {
  if (player == nullptr) return;
  SPvPLobbyUser user;
  FillPvPLobbyUser(player, user);
  user.WriteToPacket(stream);
}

// The held kind decides the outcome. A removal followed by an addition leaves no entry, so the
// summary given with that addition is dropped. Kind 4 after an addition stays kind 1 with the new
// summary, while kind 4 after a removal replaces the removal.
bool QdPvPLobbyUserChanges::Add(const SPvPLobbyUser& user, uint8_t kind) {
  // emplace leaves an existing entry untouched and returns it, so the kind held before this call
  // can still be read below.
  const auto [entry, inserted] = m_kChanges.emplace(user.kGuid, SChange{kind, user});
  if (inserted) return true;
  const uint8_t held = entry->second.byKind;
  if ((kind == kAdded && held == kRemoved) || (kind == kRemoved && held == kAdded)) {
    m_kChanges.erase(entry);
  } else if (held == kAdded) {
    entry->second.kUser = user;
  } else {
    entry->second = SChange{kind, user};
  }
  return true;
}

// The other list counts as the later one. A held 4 merged with a 2 ends as 2; a held 2 merged with
// a 4 ends as 4.
void QdPvPLobbyUserChanges::Merge(const QdPvPLobbyUserChanges& other) {
  for (const auto& [guid, change] : other.m_kChanges) Add(change.kUser, change.byKind);
}

// The count is written even when it is 0, so an empty list still adds to the stream although the
// result is false. A kind other than 1, 2, 4 and 8 goes out as its byte alone.
bool QdPvPLobbyUserChanges::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kChanges.size()));
  for (const auto& [guid, change] : m_kChanges) {
    stream.Push(change.byKind);
    if (change.byKind == kRemoved) {
      stream.Push(guid);
    } else if (change.byKind == kAdded || change.byKind == 4 || change.byKind == 8) {
      change.kUser.WriteToPacket(stream);
    }
  }
  return !m_kChanges.empty();
}

// The map is walked in ascending key order, so the lowest matching key wins: a mask of 6 against
// keys 1, 2 and 4 finds 2.
CONT_PVP_GROUND::const_iterator FindPvPGroundByType(const CONT_PVP_GROUND* table, uint32_t typeMask) {
  if (table == nullptr) return EmptyPvPGrounds().end();
  for (auto it = table->begin(); it != table->end(); ++it) {
    if ((it->first & typeMask) != 0) return it;
  }
  return table->end();
}

int32_t PickRandomPvPGround(const CONT_PVP_GROUND* table, uint32_t typeMask, int32_t key) {
  const auto entry = FindPvPGroundByType(table, typeMask);
  // The null test must come first: for a null table, entry belongs to the shared empty map and
  // there is no table whose end it could be compared with.
  if (table == nullptr || entry == table->end()) return 0;
  const auto list = entry->second.find(key);
  if (list == entry->second.end() || list->second.empty()) return 0;
  // The empty-list test above keeps the bound at 1 or more, so the drawn index lies within the
  // list.
  return list->second[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(list->second.size())))];
}

bool IsNegative(int32_t value) { return value < 0; }

void WritePlayerExtra(QdPlayer& player, Kt::Stream& stream) {
  stream.Push(player.GetRandomSeed());
  stream.Push(player.GetFrontDirection());
  player.QdPlayerPlayTime::WriteToPacket(stream);
  stream.Push(player.GetAbil64(513));
  stream.Push(player.GetAbil(103));
  player.GetQuickSlot().WriteToPacket(stream);
  player.GetInven()->WriteToPacket(stream, 1);
  player.tagPvPReport::WriteToPacket(stream);
  stream.Push(player.GetExtraByte1());
  stream.Push(player.GetExtraByte2());
  stream.Push(player.GetExtraByte3());
  stream.Push(player.GetExtraInt64A());
  stream.Push(player.GetExtraInt64B());
  stream.Push(player.GetExtraInt32());
  stream.Push(player.GetExtraWordA());
  stream.Push(player.GetExtraWordB());
  stream.Push(player.GetExtraWordC());
}

// The template arguments set how many bytes are taken, so they must match the types
// WritePlayerExtra pushes, in the same order. Results of the nested records are not looked at
// either.
void ReadPlayerExtra(QdPlayer& player, Kt::Stream& stream) {
  PopExtraValue<uint32_t>(stream, [&player](uint32_t seed) { player.SetRandomSeed(seed); });
  PopExtraValue<int32_t>(stream, [&player](int32_t front) { player.SetFrontDirection(front); });
  player.QdPlayerPlayTime::ReadFromPacket(stream);
  PopExtraValue<int64_t>(stream, [&player](int64_t money) { player.SetAbil64(513, money, false, false); });
  PopExtraValue<int32_t>(stream, [&player](int32_t value) { player.SetAbil(103, value, false, false); });
  player.GetQuickSlot().ReadFromPacket(stream);
  player.GetInven()->ReadFromPacket(stream, 1);
  player.tagPvPReport::ReadFromPacket(stream);
  PopExtraValue<uint8_t>(stream, [&player](uint8_t value) { player.SetExtraByte1(value); });
  PopExtraValue<uint8_t>(stream, [&player](uint8_t value) { player.SetExtraByte2(value); });
  PopExtraValue<uint8_t>(stream, [&player](uint8_t value) { player.SetExtraByte3(value); });
  PopExtraValue<int64_t>(stream, [&player](int64_t value) { player.SetExtraInt64A(value); });
  PopExtraValue<int64_t>(stream, [&player](int64_t value) { player.SetExtraInt64B(value); });
  PopExtraValue<int32_t>(stream, [&player](int32_t value) { player.SetExtraInt32(value); });
  PopExtraValue<uint16_t>(stream, [&player](uint16_t value) { player.SetExtraWordA(value); });
  PopExtraValue<uint16_t>(stream, [&player](uint16_t value) { player.SetExtraWordB(value); });
  PopExtraValue<uint16_t>(stream, [&player](uint16_t value) { player.SetExtraWordC(value); });
}
