#include "client/ui/SSnapedWndState.h"

namespace {

// The fewest bytes one (id, state) pair takes: an empty id, the byte, four
// empty lists and the location.
constexpr uint64_t kMinEntryBytes = 4 + 4 + 1 + 4 * 4 + 12;
// An empty id.
constexpr uint64_t kMinIdBytes = 4;

}  // namespace

void SSnapedWndState::WriteToStream(Kt::Stream& kStream) const {
  kStream.Push(kHolderID);
  kStream.Push(static_cast<uint8_t>(bSnapped ? 1 : 0));
  for (const std::list<std::wstring>& kList : akChildren) {
    kStream.Push(static_cast<uint32_t>(kList.size()));
    for (const std::wstring& kID : kList) kStream.Push(kID);
  }
  kStream.Push(kLocation.x);
  kStream.Push(kLocation.y);
  kStream.Push(kLocation.z);
}

bool SSnapedWndState::ReadFromStream(Kt::Stream& kStream) {
  uint8_t uiSnapped = 0;
  if (!kStream.Pop(kHolderID) || !kStream.Pop(uiSnapped)) return false;
  bSnapped = uiSnapped != 0;
  for (std::list<std::wstring>& kList : akChildren) {
    uint32_t uiCount = 0;
    if (!kStream.PopCount(uiCount, kMinIdBytes)) return false;
    kList.clear();
    for (uint32_t i = 0; i < uiCount; ++i) {
      std::wstring kID;
      if (!kStream.Pop(kID)) return false;
      kList.push_back(kID);
    }
  }
  return kStream.Pop(kLocation.x) && kStream.Pop(kLocation.y) && kStream.Pop(kLocation.z);
}

void WriteSnapGroupLayout(Kt::Stream& kStream, const SnapGroupLayout& kLayout) {
  kStream.Push(static_cast<uint32_t>(kLayout.size()));
  for (const auto& [kID, kState] : kLayout) {
    kStream.Push(kID);
    kState.WriteToStream(kStream);
  }
}

bool ReadSnapGroupLayout(Kt::Stream& kStream, SnapGroupLayout& kLayout) {
  uint32_t uiCount = 0;
  if (!kStream.PopCount(uiCount, kMinEntryBytes)) return false;
  SnapGroupLayout kRead;
  for (uint32_t i = 0; i < uiCount; ++i) {
    std::wstring kID;
    SSnapedWndState kState;
    if (!kStream.Pop(kID) || !kState.ReadFromStream(kStream)) return false;
    kRead.emplace(kID, kState);
  }
  kLayout = std::move(kRead);
  return true;
}
