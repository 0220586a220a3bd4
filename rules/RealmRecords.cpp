/*
 * Compares, prints and serialises the records that describe servers. Reading and writing a
 * TBL_SERVERLIST must go through the same fields in the same order, as the stream calls pass no
 * field names. Reading also fills gaps in the second and fourth addresses from the first and
 * third.
 */
#include "rules/RealmRecords.h"

#include <tuple>

#include "base/text/Stream.h"

bool SERVER_IDENTITY::operator<(const SERVER_IDENTITY& other) const {
  // Sorts by realm, then channel, server number and type; equality uses the same four fields, so
  // the two agree.
  return std::tie(nRealm, nChannel, nServerNo, nServerType) <
         std::tie(other.nRealm, other.nChannel, other.nServerNo, other.nServerType);
}

bool SERVER_IDENTITY::operator==(const SERVER_IDENTITY& other) const {
  return std::tie(nRealm, nChannel, nServerNo, nServerType) ==
         std::tie(other.nRealm, other.nChannel, other.nServerNo, other.nServerType);
}

std::wstring SERVER_IDENTITY::str() const {
  return L" SERVER.ID[R:" + std::to_wstring(nRealm) + L",C:" + std::to_wstring(nChannel) + L",S:" +
         std::to_wstring(nServerNo) + L",T:" + std::to_wstring(nServerType) + L"]";
}

void tagNetAddr::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(ip);
  stream.Push(wPort);
}

bool tagNetAddr::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(ip) && stream.Pop(wPort); }

namespace {

// Address and port are filled separately: an addr with ip 0 and port 5000 takes only the ip.
void TakeMissing(tagNetAddr& addr, const tagNetAddr& from) {
  if (addr.ip == 0) addr.ip = from.ip;
  if (addr.wPort == 0) addr.wPort = from.wPort;
}

}  // namespace

void TBL_SERVERLIST::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(kIdentity);
  stream.Push(kText);
  stream.Push(kChannelName);
  for (const tagNetAddr* addr : {&kAddr1, &kAddr2, &kAddr3, &kAddr4}) addr->WriteToPacket(stream);
}

bool TBL_SERVERLIST::ReadFromPacket(Kt::Stream& stream) {
  // A failed read returns at once, leaving the fields read so far changed.
  if (!stream.Pop(kIdentity) || !stream.Pop(kText) || !stream.Pop(kChannelName)) return false;
  for (tagNetAddr* addr : {&kAddr1, &kAddr2, &kAddr3, &kAddr4}) {
    if (!addr->ReadFromPacket(stream)) return false;
  }
  TakeMissing(kAddr2, kAddr1);
  TakeMissing(kAddr4, kAddr3);
  return true;
}
