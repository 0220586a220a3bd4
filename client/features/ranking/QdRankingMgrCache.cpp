// "./RANK.DAT": the lists in the base library's encoded-file form. The file
// is outside input: every count is checked against the bytes left in 64
// bits and the texts are cut to their field sizes.
#include <climits>
#include <vector>

#include "base/files/EncodedFile.h"
#include "base/files/IFStream.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/ranking/QdRankingMgr.h"
#include "platform/crt/WideString.h"
#include "rules/time/QdGameClock.h"

namespace {

int64_t RankingCacheNow() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1); }

bool WriteRankingStream(const std::wstring& kPath, const Kt::Stream& kStream) {
  return Kt::WriteEncodedFile(kPath, kStream.Data().data(), kStream.Size());
}

// The order of the fields is the file format: PopRankingItem() must read them in this same order.
void PushRankingItem(Kt::Stream& kStream, const SRankingItem& kItem) {
  kStream.Push(kItem.usOrderNo);
  kStream.Push(kItem.kCharacterID);
  kStream.Push(kItem.kName);
  kStream.Push(kItem.kGuildName);
  kStream.Push(kItem.usLevel);
  kStream.Push(kItem.i64Value);
  kStream.Push(kItem.usClass);
}

// Fields whose bytes ran out stay zero or empty.
SRankingItem PopRankingItem(Kt::Stream& kStream) {
  SRankingItem kItem;
  kStream.Pop(kItem.usOrderNo);
  kStream.Pop(kItem.kCharacterID);
  kStream.Pop(kItem.kName);
  crt::TruncateUtf16(kItem.kName, SRankingItem::kMaxName);
  kStream.Pop(kItem.kGuildName);
  crt::TruncateUtf16(kItem.kGuildName, SRankingItem::kMaxGuildName);
  kStream.Pop(kItem.usLevel);
  kStream.Pop(kItem.i64Value);
  kStream.Pop(kItem.usClass);
  return kItem;
}

}  // namespace

bool QdRankingMgr::WriteCacheFile() {
  if (m_i64SaveTime == 0) m_i64SaveTime = RankingCacheNow();
  // The expiry is counted from the last download, not from the moment of writing. Lists fetched at
  // 23:00 and saved at 07:00 get 06:00 as their refresh time, so the next read finds them expired.
  SetRefreshTime(m_i64SaveTime);
  Kt::Stream kStream;
  kStream.Push(m_i64RefreshTime);
  kStream.Push(m_i64SaveTime);
  kStream.Push(static_cast<uint32_t>(m_kRankingCont.size()));
  for (const auto& [kKey, kList] : m_kRankingCont) {
    kStream.Push(kKey.iRealm);
    kStream.Push(kKey.iType);
    kStream.Push(kKey.iClass);
    kStream.Push(static_cast<uint32_t>(kList.size()));
    for (const SRankingItem& kItem : kList) PushRankingItem(kStream, kItem);
  }
  return WriteRankingStream(m_kCachePath, kStream);
}

bool QdRankingMgr::ReadCacheFile() {
  m_kRankingCont.clear();
  m_i64SaveTime = 0;
  m_i64RefreshTime = 0;
  if (!Kt::IFStream().Open(m_kCachePath)) {
    Kt::Stream kExpired;
    // A missing file is created with the lowest possible refresh time as its only field, so the
    // read below takes the expired path and counts as a success.
    kExpired.Push(static_cast<int64_t>(INT64_MIN));
    if (!WriteRankingStream(m_kCachePath, kExpired)) return false;
  }
  std::vector<uint8_t> kContent;
  if (!Kt::ReadEncodedFile(m_kCachePath, kContent)) return false;
  Kt::Stream kStream;
  kStream.Push(kContent.data(), kContent.size());
  int64_t i64Refresh = 0;
  kStream.Pop(i64Refresh);
  m_i64RefreshTime = i64Refresh;
  const int64_t i64Now = RankingCacheNow();
  // An expired file's lists are not read at all; the save time stays zero and a new period starts
  // from now.
  if (i64Now >= m_i64RefreshTime) {
    SetRefreshTime(i64Now);
    return true;
  }
  uint32_t uiLists = 0;
  kStream.Pop(m_i64SaveTime);
  kStream.Pop(uiLists);
  // The announced number of lists is only an upper limit, as the loop also ends with the bytes.
  for (uint32_t i = 0; i < uiLists && kStream.RemainSize() > 0; ++i) {
    SRankingKey kKey;
    uint32_t uiEntries = 0;
    kStream.Pop(kKey.iRealm);
    kStream.Pop(kKey.iType);
    kStream.Pop(kKey.iClass);
    kStream.Pop(uiEntries);
    CONT_RANKING_ITEM kList;
    // An entry takes at least 38 bytes: 2 for the order, 16 for the GUID, 4 for the length of each
    // text, 2 for the level, 8 for the value and 2 for the class. The product is taken in 64 bits,
    // since a large count times 38 would wrap in 32.
    if (uint64_t{uiEntries} * kMinCachedEntryBytes <= kStream.RemainSize()) {
      for (uint32_t j = 0; j < uiEntries; ++j) kList.push_back(PopRankingItem(kStream));
    }
    m_kRankingCont.emplace(kKey, std::move(kList));
  }
  // Bytes left over mean that the counts did not describe the content, so every list is dropped.
  // The times read from the file stay.
  if (kStream.RemainSize() > 0) m_kRankingCont.clear();
  return true;
}
