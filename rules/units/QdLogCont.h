#pragma once
// The game-log records of one owner, gathered while a change is made and
// handed to a sender on commit; without a sender (the client) a commit only
// empties the container.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "rules/units/QdLog.h"

class QdLogCont {
 public:
  using Sender = std::function<void(const Kt::GUID& owner, const std::vector<QdLog>& records)>;

  explicit QdLogCont(const Kt::GUID& owner = Kt::GUID(), Sender sender = nullptr)
      : m_kOwner(owner), m_kSender(std::move(sender)) {}

  void Add(const QdLog& record) { m_kRecords.push_back(record); }
  const std::vector<QdLog>& Records() const { return m_kRecords; }
  void Commit();

 private:
  Kt::GUID m_kOwner;
  Sender m_kSender;
  std::vector<QdLog> m_kRecords;
};

// The game logs of a change, by owner GUID.
using CONT_LOG_CONT = std::map<Kt::GUID, QdLogCont>;
