/*
 * Reads one invitation into a local first, so a failed read leaves the target unchanged.
 */
#include "client/features/housing/SHomeInvitation.h"

#include "base/text/Stream.h"

bool SHomeInvitation::ReadFrom(Kt::Stream& stream) {
  SHomeInvitation read;
  if (!stream.Pop(read.senderName) || !read.home.ReadFromPacket(stream) || !stream.Pop(read.date)) return false;
  *this = std::move(read);
  return true;
}
