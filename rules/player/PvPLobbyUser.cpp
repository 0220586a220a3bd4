#include "rules/player/PvPLobbyUser.h"

#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "rules/player/QdPlayer.h"

namespace {

const CONT_PVP_GROUND& EmptyPvPGrounds() {
  static const CONT_PVP_GROUND empty;
  return empty;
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
  SPvPLobbyUser read;
  if (!stream.Pop(read.iAbil65500) || !stream.Pop(read.kGuid) || !stream.Pop(read.wLevel) || !stream.Pop(read.iClass) ||
      !stream.Pop(read.kName) || !stream.Pop(read.kGuildGuid) || !read.kReport.ReadFromPacket(stream)) {
    return false;
  }
  *this = read;
  return true;
}

void FillPvPLobbyUser(const QdPlayer* player, SPvPLobbyUser& out) {
  if (player == nullptr) return;
  out.iAbil65500 = player->GetAbil(65500);
  out.kGuid = player->GetID();
  out.wLevel = static_cast<uint16_t>(player->GetAbil(1));
  out.iClass = player->GetAbil(2);
  out.kName = player->GetName();
  out.kGuildGuid = player->GetGuildGuid();
  out.kReport = *player;
}

void WritePvPLobbyUser(const QdPlayer* player, Kt::Stream& stream) {
  if (player == nullptr) return;
  SPvPLobbyUser user;
  FillPvPLobbyUser(player, user);
  user.WriteToPacket(stream);
}

bool QdPvPLobbyUserChanges::Add(const SPvPLobbyUser& user, uint8_t kind) {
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

void QdPvPLobbyUserChanges::Merge(const QdPvPLobbyUserChanges& other) {
  for (const auto& [guid, change] : other.m_kChanges) Add(change.kUser, change.byKind);
}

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

CONT_PVP_GROUND::const_iterator FindPvPGroundByType(const CONT_PVP_GROUND* table, uint32_t typeMask) {
  if (table == nullptr) return EmptyPvPGrounds().end();
  for (auto it = table->begin(); it != table->end(); ++it) {
    if ((it->first & typeMask) != 0) return it;
  }
  return table->end();
}

int32_t PickRandomPvPGround(const CONT_PVP_GROUND* table, uint32_t typeMask, int32_t key) {
  const auto entry = FindPvPGroundByType(table, typeMask);
  if (table == nullptr || entry == table->end()) return 0;
  const auto list = entry->second.find(key);
  if (list == entry->second.end() || list->second.empty()) return 0;
  return list->second[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(list->second.size())))];
}

bool IsNegative(int32_t value) { return value < 0; }

void WritePlayerExtra(QdPlayer& player, Kt::Stream& stream) {
  stream.Push(player.GetRandomSeed());
  const SPackedDir& front = player.GetFrontDir();
  stream.Push(front.x);
  stream.Push(front.y);
  stream.Push(front.z);
  stream.Push(uint8_t{0});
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

bool ReadPlayerExtra(QdPlayer& player, Kt::Stream& stream) {
  uint32_t seed = 0;
  SPackedDir front;
  uint8_t pad = 0;
  if (!stream.Pop(seed) || !stream.Pop(front.x) || !stream.Pop(front.y) || !stream.Pop(front.z) || !stream.Pop(pad)) {
    return false;
  }
  player.SetRandomSeed(seed);
  player.SetFrontDir(front);
  int64_t money = 0;
  int32_t abil103 = 0;
  if (!player.QdPlayerPlayTime::ReadFromPacket(stream) || !stream.Pop(money) || !stream.Pop(abil103)) return false;
  player.SetAbil64(513, money, false, false);
  player.SetAbil(103, abil103, false, false);
  if (!player.GetQuickSlot().ReadFromPacket(stream) || !player.GetInven()->ReadFromPacket(stream, 1) ||
      !player.tagPvPReport::ReadFromPacket(stream)) {
    return false;
  }
  uint8_t bytes[3] = {};
  int64_t wide[2] = {};
  int32_t value = 0;
  uint16_t words[3] = {};
  if (!stream.Pop(bytes) || !stream.Pop(wide) || !stream.Pop(value) || !stream.Pop(words)) return false;
  player.SetExtraByte1(bytes[0]);
  player.SetExtraByte2(bytes[1]);
  player.SetExtraByte3(bytes[2]);
  player.SetExtraInt64A(wide[0]);
  player.SetExtraInt64B(wide[1]);
  player.SetExtraInt32(value);
  player.SetExtraWordA(words[0]);
  player.SetExtraWordB(words[1]);
  player.SetExtraWordC(words[2]);
  return true;
}
