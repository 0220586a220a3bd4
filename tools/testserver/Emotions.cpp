/*
 * Answers an emotion or balloon request at once with two packets, the result and then the notice
 * that names the player's character; no state is kept between requests.
 */
#include "tools/testserver/Emotions.h"

#include <string>

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void Emotions::Register(WorldPacketTable& table) { table.Add(kEmotionRequest, &Emotions::OnRequest); }

WorldAnswer Emotions::OnRequest(WorldStep& step, Kt::Stream& body) {
  uint8_t kind = 0;
  int32_t number = 0;
  float place[3] = {};
  // The three floats are read only so that AtBodyEnd can tell a whole body from a wrong one;
  // nothing uses them afterwards.
  if (!ReadClientValue(body, kind) || !ReadClientValue(body, number) || !ReadClientValue(body, place) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  // Only the kind is checked; the number is echoed as it came.
  if (kind != kEmotionKind && kind != kBalloonKind) {
    step.Log("emotion kind " + std::to_string(kind) + " refused: no such kind");
    return WorldAnswer::Taken;
  }
  step.Log((kind == kBalloonKind ? "balloon " : "emotion ") + std::to_string(number) + " of " +
           MB(step.character.guid.str()) + " granted");
  Kt::Stream result(kEmotionResult);
  result.Push(kGranted);
  step.Send(std::move(result));
  Kt::Stream notice(kEmotionNotice);
  notice.Push(step.character.guid);
  notice.Push(kind);
  notice.Push(number);
  step.Send(std::move(notice));
  return WorldAnswer::Taken;
}

}  // namespace testserver
