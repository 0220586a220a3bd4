/*
 * Parses an action request front to back into one struct: the header, target and extra-data
 * helpers run in wire order through &&, so the first failed read ends the parse and leaves the
 * request partly filled.
 */
#include "tools/testserver/ActionRequest.h"

#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// A 16-byte GUID and the one-byte shape.
constexpr uint32_t kActionTargetBytes = 17;

bool ReadActionHeader(Kt::Stream& body, ActionRequest& request) {
  return ReadClientValue(body, request.guid) && ReadClientValue(body, request.enable) && request.enable <= 1 &&
         ReadClientValue(body, request.direction) && ReadClientValue(body, request.moving) &&
         ReadClientValue(body, request.start) && ReadClientValue(body, request.pathNormal) &&
         ReadClientValue(body, request.term) && ReadClientValue(body, request.actionNo) &&
         ReadClientValue(body, request.instance) && ReadClientValue(body, request.actionParam) &&
         ReadClientValue(body, request.timeStamp) && ReadClientValue(body, request.unitState);
}

bool ReadActionTargets(Kt::Stream& body, std::vector<ActionTarget>& targets) {
  uint8_t count = 0;
  // The count is checked against the bytes left before the vector grows: 3 targets need 51 bytes,
  // so 50 left fail here.
  if (!ReadClientValue(body, count) || uint64_t{count} * kActionTargetBytes > body.RemainSize()) return false;
  targets.resize(count);
  for (ActionTarget& target : targets) {
    if (!ReadClientValue(body, target.guid) || !ReadClientValue(body, target.shape)) return false;
  }
  return true;
}

bool ReadActionExtra(Kt::Stream& body, std::vector<uint8_t>& extra) {
  uint8_t hasExtra = 0;
  if (!ReadClientValue(body, hasExtra) || hasExtra > 1) return false;
  // Without the flag, extra keeps whatever it held before the call.
  if (hasExtra == 0) return AtBodyEnd(body);
  const uint8_t* rest = body.Data().data() + body.RdPos();
  // A set flag with nothing behind it passes too and leaves extra empty.
  extra.assign(rest, rest + body.RemainSize());
  // The bytes were copied straight from the buffer, so the read position has to be moved past them
  // by hand.
  body.RdPos(body.RdPos() + static_cast<uint32_t>(extra.size()));
  return true;
}

}  // namespace

bool ReadActionRequest(Kt::Stream& body, ActionRequest& request) {
  return ReadActionHeader(body, request) && ReadClientValue(body, request.syncTime) &&
         ReadClientValue(body, request.findTarget) && ReadActionTargets(body, request.targets) &&
         ReadActionExtra(body, request.extra);
}

}  // namespace testserver
