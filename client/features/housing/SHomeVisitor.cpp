/*
 * Reads one visit into a local and assigns it only when complete, so a failure changes nothing.
 */
#include "client/features/housing/SHomeVisitor.h"

#include "base/text/Stream.h"

bool SHomeVisitor::ReadFrom(Kt::Stream& stream) {
  SHomeVisitor read;
  if (!stream.Pop(read.visitorGuid) || !stream.Pop(read.name) || !stream.Pop(read.date) ||
      !read.home.ReadFromPacket(stream)) {
    return false;
  }
  *this = std::move(read);
  return true;
}
