#pragma once
// An item's list of optional extension records, keyed by record kind and
// holding each record's bytes.
#include <cstdint>
#include <map>

#include "base/text/Stream.h"

class QdItemExtendDataMgr {
 public:
  using CONT_EXTEND_DATA = std::map<uint16_t, Kt::Stream>;

  // Record: one of the packed records of ItemExtendRecords.h.
  template <class Record>
  void SetExtendData(const Record& record) {
    Kt::Stream& stream = m_kExtendData[record.kind];
    stream.Clear();
    stream.Push(record);
  }
  // False when the list holds no record of that kind or too few bytes.
  template <class Record>
  bool GetExtendData(Record& record) const {
    const auto found = m_kExtendData.find(Record::kKind);
    if (found == m_kExtendData.end()) return false;
    Kt::Stream stream = found->second;
    stream.PosAdjust();
    return stream.Pop(record);
  }

  bool IsEmptyExtendData() const { return m_kExtendData.empty(); }
  void ClearExtendData() { m_kExtendData.clear(); }
  const CONT_EXTEND_DATA& GetContExtendData() const { return m_kExtendData; }

  // Count, then per entry kind, byte count and bytes, in kind order.
  void WriteToPacket(Kt::Stream& stream) const;
  // A repeated kind keeps its first entry. False on any short or oversized read.
  bool ReadFromPacket(Kt::Stream& stream);

  // Every entry here has an equal entry of its kind in the other list.
  bool IsSubsetOf(const QdItemExtendDataMgr& other) const;

 protected:
  void SwapExtendData(QdItemExtendDataMgr& other) { m_kExtendData.swap(other.m_kExtendData); }

 private:
  CONT_EXTEND_DATA m_kExtendData;
};
