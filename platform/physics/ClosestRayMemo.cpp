#include "platform/physics/ClosestRayMemo.h"

#include <cstdint>
#include <cstring>

static_assert(sizeof(ClosestRayMemo::Query) == 60, "a query's bytes are its fields");

bool ClosestRayMemo::Query::operator==(const Query& other) const {
  return std::memcmp(this, &other, sizeof(Query)) == 0;
}

size_t ClosestRayMemo::QueryHash::operator()(const Query& query) const {
  unsigned char bytes[sizeof(Query)];
  std::memcpy(bytes, &query, sizeof(Query));
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return static_cast<size_t>(hash);
}

const ClosestRayMemo::Answer* ClosestRayMemo::Find(const Query& query, unsigned long long version) {
  if (version != m_version) {
    m_answers.clear();
    m_version = version;
    return nullptr;
  }
  const auto found = m_answers.find(query);
  return found == m_answers.end() ? nullptr : &found->second;
}

void ClosestRayMemo::Keep(const Query& query, const Answer& answer) {
  if (m_answers.size() >= kMaxAnswers) m_answers.clear();
  m_answers[query] = answer;
}
