/*
 * Turns one party entry from a stream into a tooltip text: the optional title block, the leader
 * line with its placeholders filled, the party kind and the optional note.
 */
#include "client/features/tooltips/ChannelPartyToolTip.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/SDungeonPartyInfo.h"

namespace {

// Class numbers come from the server: one far out of range names no text.
int32_t ClassTextNo(int32_t classNo) {
  // Added in 64 bits so that a class number near INT32_MAX cannot overflow: 5 gives text 30005,
  // and -40000 is held at 0.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{30000} + classNo, 0, INT32_MAX));
}

}  // namespace

void CallChannelPartyListToolTip(Kt::Stream* packet, POINT2 point) {
  if (packet == nullptr) return;
  uint16_t unused = 0;
  SDungeonPartyInfo entry;
  // The 16-bit value comes before the entry, so it has to be popped first although nothing uses
  // it.
  if (!packet->Pop(unused) || !entry.ReadFrom(*packet)) return;
  std::wstring text;
  if (!entry.title.empty()) text = TTW(401350) + L"\n" + entry.title + L"\n";
  std::wstring leader = TTW(401354);
  ReplaceAll(leader, L"$CLASS$", Kt::vstring(TTW(ClassTextNo(entry.value1))));
  ReplaceAll(leader, L"$CHAR_NAME$", Kt::vstring(entry.text1));
  ReplaceAll(leader, L"$LEVEL$", Kt::vstring(std::to_wstring(entry.value2)));
  text += leader + L"\n" + entry.KindText() + L"\n";
  if (!entry.text2.empty()) text += TTW(401353) + L" " + entry.text2;
  CallMutableToolTipText(text, point, 0, nullptr, false);
}
