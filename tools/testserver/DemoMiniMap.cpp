/*
 * Answers a ping with a notice carrying the same two coordinates, keeping no state between calls.
 */
#include "tools/testserver/DemoMiniMap.h"

#include <string>

#include "tools/testserver/RoadReader.h"

namespace testserver {

void DemoMiniMap::Register(WorldPacketTable& table) { table.Add(kAlarmPing, &DemoMiniMap::OnPing); }

WorldAnswer DemoMiniMap::OnPing(WorldStep& step, Kt::Stream& body) {
  int32_t x = 0, y = 0;
  // The body must hold exactly x and y; a short or overlong one ends here, before any log or send.
  if (!ReadClientValue(body, x) || !ReadClientValue(body, y) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("alarm ping at (" + std::to_string(x) + ", " + std::to_string(y) + ") told back");
  Kt::Stream notice(kAlarmNotice);
  notice.Push(x);
  notice.Push(y);
  step.Send(std::move(notice));
  return WorldAnswer::Taken;
}

}  // namespace testserver
