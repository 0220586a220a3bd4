/*
 * Reads one visit-log entry into a local and assigns it whole, so a failed read leaves the old
 * entry in place.
 */
#include "client/features/housing/SMyhomeVisitLog.h"

#include "base/text/Stream.h"

bool SMyhomeVisitLog::ReadFrom(Kt::Stream& stream) {
  SMyhomeVisitLog read;
  if (!stream.Pop(read.guid) || !stream.Pop(read.visitor) || !stream.Pop(read.visitorName) ||
      !stream.Pop(read.comment) || !stream.Pop(read.time) || !stream.Pop(read.isPrivate)) {
    return false;
  }
  *this = std::move(read);
  return true;
}
