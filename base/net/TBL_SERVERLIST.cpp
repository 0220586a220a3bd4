/*
 * Writes and reads a server list entry in one fixed field order, which both methods must share,
 * then fills gaps in two of its addresses.
 */
#include "base/net/TBL_SERVERLIST.h"

#include "base/text/Stream.h"

namespace {

void TakeMissingAddressFields(Tesk::tagAddress& addr, const Tesk::tagAddress& from) {
  if (addr.IP == 0) addr.IP = from.IP;
  if (addr.Port == 0) addr.Port = from.Port;
}

}  // namespace

void TBL_SERVERLIST::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(kIdentity);
  stream.Push(kText);
  stream.Push(kChannelName);
  for (const Tesk::tagAddress* addr : {&kAddr1, &kAddr2, &kAddr3, &kAddr4}) addr->WriteToPacket(stream);
}

bool TBL_SERVERLIST::ReadFromPacket(Kt::Stream& stream) {
  // A failed read leaves the fields already popped in place.
  if (!stream.Pop(kIdentity) || !stream.Pop(kText) || !stream.Pop(kChannelName)) return false;
  for (Tesk::tagAddress* addr : {&kAddr1, &kAddr2, &kAddr3, &kAddr4}) {
    if (!addr->ReadFromPacket(stream)) return false;
  }
  TakeMissingAddressFields(kAddr2, kAddr1);
  TakeMissingAddressFields(kAddr4, kAddr3);
  return true;
}
