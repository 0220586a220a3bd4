/*
 * Reads one chat member into a local and assigns it only after all seven fields were read, in wire
 * order.
 */
#include "client/features/housing/SMyhomeChatMember.h"

#include "base/text/Stream.h"

bool SMyhomeChatMember::ReadFrom(Kt::Stream& stream) {
  SMyhomeChatMember read;
  if (!stream.Pop(read.guid) || !stream.Pop(read.name) || !stream.Pop(read.firstFlag) || !stream.Pop(read.nameMark) ||
      !stream.Pop(read.roomMaster) || !stream.Pop(read.classIcon) || !stream.Pop(read.genderIcon)) {
    return false;
  }
  *this = std::move(read);
  return true;
}
