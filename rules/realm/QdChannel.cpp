/*
 * Keeps one channel of a realm: its servers by identity, its user counts, its state and its texts,
 * and moves them to and from a packet. Servers come in through AddServer or a packet, and
 * TakeCenterServerInfo then derives the channel's name and number from them. Writer and reader
 * have to be given matching flags for servers and texts, because the packet does not carry the
 * flags.
 */
#include "rules/realm/QdChannel.h"

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "rules/units/RuleLog.h"

namespace {

void LogDuplicateServer(const char* function, int line, const SERVER_IDENTITY& key) {
  rulelog::VerifyInfo(3, function, line,
                      Kt::vstring(L"Server insert failed, Already Use RealmNo[")
                          << key.nRealm << L"] ServerNo[" << key.nServerNo << L"] ChannelNo[" << key.nChannel << L"]");
}

}  // namespace

// The base part starts fresh and is not copied; assignment likewise leaves it alone. A new field
// has to be added to CopyFields to be part of either.
QdChannel::QdChannel(const QdChannel& other) : QdRestrict() { CopyFields(other); }

QdChannel& QdChannel::operator=(const QdChannel& other) {
  if (this != &other) CopyFields(other);
  return *this;
}

void QdChannel::CopyFields(const QdChannel& other) {
  m_kServers = other.m_kServers;
  m_bAlive = other.m_bAlive;
  m_iMaxUsers = other.m_iMaxUsers;
  m_iUsers = other.m_iUsers;
  m_kName = other.m_kName;
  m_nChannelNo = other.m_nChannelNo;
  m_bPrime = other.m_bPrime;
  m_kLevelText = other.m_kLevelText;
  m_kNoticeText = other.m_kNoticeText;
}

bool QdChannel::AddServer(const TBL_SERVERLIST& server) {
  // On a duplicate identity the server already present stays and the new one is dropped.
  if (m_kServers.emplace(server.kIdentity, server).second) return true;
  LogDuplicateServer("QdChannel::AddServer", 64, server.kIdentity);
  return false;
}

void QdChannel::SetAlive(bool alive) {
  m_bAlive = alive;
  // A channel that goes down loses its users and its prime mark, but keeps its maximum, name and
  // servers.
  if (!alive) {
    m_iUsers = 0;
    m_bPrime = false;
  }
}

void QdChannel::SetUserCount(int32_t maxUsers, int32_t users) {
  m_iMaxUsers = maxUsers;
  m_iUsers = users;
  // A reported count is taken as a sign of life, even when it is 0 users.
  SetAlive(true);
}

Kt::HRESULT QdChannel::FindServerByType(int16_t type, SERVER_IDENTITY& out) const {
  for (const auto& [key, server] : m_kServers) {
    if (key.nServerType == type) {
      // The first match in map order wins. Without a match, out is left as it was.
      out = key;
      return 0;
    }
  }
  return Kt::E_FAIL;
}

void QdChannel::TakeCenterServerInfo() {
  for (const auto& [key, server] : m_kServers) {
    // The loop does not stop at a match, so the last server of type 1 decides. If there is none,
    // name and number stay unchanged.
    if (key.nServerType != 1) continue;
    m_kName = server.kChannelName;
    m_nChannelNo = key.nChannel;
  }
}

int32_t QdChannel::LoadPercent(int32_t maxUsers, int32_t users) {
  if (maxUsers <= 0 || users <= 0) return 0;
  if (users == maxUsers) return 100;
  // The + 1 keeps a channel with few users above 0: 1 of 1000 gives 1, and 50 of 200 gives 26. A
  // full channel is handled earlier, as it would give 101. The 64-bit product keeps large counts
  // from overflowing.
  return static_cast<int32_t>(static_cast<int64_t>(users) * 100 / maxUsers + 1);
}

uint32_t QdChannel::MinWireSize(uint8_t flags) {
  // Number, empty name, alive, maximum, users and prime: 16 bytes. Servers add their count and
  // texts two empty strings, 28 with both. Changes to WriteToPacket must be repeated here.
  uint32_t size = 2 + 4 + 1 + 4 + 4 + 1;
  if (flags & kWithServers) size += 4;
  if (flags & kWithTexts) size += 8;
  return size;
}

void QdChannel::WriteToPacket(Kt::Stream& stream, uint8_t flags) const {
  stream.Push(m_nChannelNo);
  stream.Push(m_kName);
  stream.Push(static_cast<uint8_t>(m_bAlive));
  // The percentage goes out as "users of 100" in the same two fields, so the reader needs no
  // separate case for it.
  if (flags & kLoadPercent) {
    stream.Push(int32_t{100});
    stream.Push(LoadPercent(m_iMaxUsers, m_iUsers));
  } else {
    stream.Push(m_iMaxUsers);
    stream.Push(m_iUsers);
  }
  stream.Push(static_cast<uint8_t>(m_bPrime));
  if (flags & kWithServers) {
    stream.Push(static_cast<uint32_t>(m_kServers.size()));
    for (const auto& [key, server] : m_kServers) {
      stream.Push(key);
      server.WriteToPacket(stream);
    }
  }
  if (flags & kWithTexts) {
    stream.Push(m_kLevelText);
    stream.Push(m_kNoticeText);
  }
}

bool QdChannel::ReadFromPacket(Kt::Stream& stream, uint8_t flags) {
  uint8_t alive = 0;
  uint8_t prime = 0;
  // The order mirrors WriteToPacket. On a short packet the fields read so far keep their new
  // values, so a false result means a partly changed channel.
  if (!stream.Pop(m_nChannelNo) || !stream.Pop(m_kName) || !stream.Pop(alive) || !stream.Pop(m_iMaxUsers) ||
      !stream.Pop(m_iUsers) || !stream.Pop(prime)) {
    return false;
  }
  m_bAlive = alive != 0;
  m_bPrime = prime != 0;
  if ((flags & kWithServers) && !ReadServers(stream)) return false;
  if (flags & kWithTexts) return stream.Pop(m_kLevelText) && stream.Pop(m_kNoticeText);
  return true;
}

bool QdChannel::ReadServers(Kt::Stream& stream) {
  // Emptied before the count is read, so a refused count leaves no old servers behind.
  m_kServers.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(SERVER_IDENTITY) + TBL_SERVERLIST::kMinWireSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    SERVER_IDENTITY key;
    TBL_SERVERLIST server;
    if (!stream.Pop(key) || !server.ReadFromPacket(stream)) return false;
    // A repeated key is logged but does not fail the read: its bytes are already taken, and the
    // next entry starts at the right place.
    if (!m_kServers.emplace(key, server).second) LogDuplicateServer("QdChannel::ReadFromPacket", 149, key);
  }
  return true;
}
