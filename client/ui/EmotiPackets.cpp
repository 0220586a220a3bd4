/*
 * Sorts two packet types by number: an answer is read here and may open a message box, while a
 * notice goes on unread to OnEmoticonNotify. Other types are ignored.
 */
#include "client/ui/EmotiPackets.h"

#include "base/text/Stream.h"
#include "client/ui/QdBalloonEmoticonMgr.h"
#include "client/ui/QdOverlayServices.h"

namespace {

constexpr uint16_t kEmotiAnswer = 19012;
constexpr uint16_t kEmotiNotice = 19013;
// The refusals that have a text: 0x8000440B to 0x8000440F, texts 403851 on.
constexpr int32_t kFirstRefusal = static_cast<int32_t>(0x8000440Bu);
constexpr int32_t kLastRefusal = static_cast<int32_t>(0x8000440Fu);
constexpr int32_t kFirstRefusalText = 403851;

void ReadAnswer(Kt::Stream& packet) {
  int32_t result = 0;
  // Both bounds are negative as int32_t, so the signed comparison still keeps the range in order.
  if (!packet.Pop(result) || result < kFirstRefusal || result > kLastRefusal) return;
  // The code's distance from the first refusal picks the text: 0x8000440D is 2 further on and
  // shows 403853.
  OverlayServices().ShowMessageBox(kFirstRefusalText + (result - kFirstRefusal));
}

}  // namespace

void RecvEmotiPacket(uint16_t type, Kt::Stream& packet) {
  if (type == kEmotiAnswer) ReadAnswer(packet);
  if (type == kEmotiNotice) OnEmoticonNotify(packet);
}
