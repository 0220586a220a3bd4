#pragma once
// The game-log containers of one operation, by their second GUID (a
// player's unit GUID); records are added to them here and they are
// committed together.
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "rules/units/QdLogCont.h"

class QdLogContMap {
 public:
  QdLogContMap() : m_kGuid(Kt::GUID::Create()) {}

  const Kt::GUID& Guid() const { return m_kGuid; }
  // Keeps the first container of a GUID.
  bool Insert(const QdLogCont& container);
  // Appends to the container of the GUID; false when there is none.
  bool AddLog(const Kt::GUID& guid, const QdLog& record);
  // As AddLog, except that a record of main type 1000 given to a container
  // holding (1000, 6) replaces that record by (1000, 6) with the held first
  // three 64-bit values and the given last two.
  bool AddLogMerged(const Kt::GUID& guid, const QdLog& record);
  // In GUID order; the answers are not looked at.
  void CommitAll() const;
  QdLogCont* Find(const Kt::GUID& guid);
  const QdLogCont* Find(const Kt::GUID& guid) const;
  void CollectKeys(std::vector<Kt::GUID>& keys) const;
  bool Empty() const { return m_kConts.empty(); }
  // Every record of the other map, added to the container of its GUID here;
  // records of GUIDs without a container here are dropped.
  void AddLogsFrom(const QdLogContMap& other);

 private:
  std::map<Kt::GUID, QdLogCont> m_kConts;
  Kt::GUID m_kGuid;
};

// The game logs of a change to items, by owner GUID.
using CONT_LOG_CONT = QdLogContMap;
