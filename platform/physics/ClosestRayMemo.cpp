/*
 * Remembers ray-cast answers for one scene version at a time. Find empties the table when handed
 * another version, while Keep takes no version, so an answer is kept after a Find with the version
 * it was cast at.
 */
#include "platform/physics/ClosestRayMemo.h"

#include <cstdint>
#include <cstring>

static_assert(sizeof(ClosestRayMemo::Query) == 60, "a query's bytes are its fields");

bool ClosestRayMemo::Query::operator==(const Query& other) const {
  // Bits, not values: 0 and -0 make different keys, which costs one more cast, and equal keys hash
  // alike.
  return std::memcmp(this, &other, sizeof(Query)) == 0;
}

// Word by word: a frame's casts hash every query, and byte by byte is a
// chain of sixty multiplications.
size_t ClosestRayMemo::QueryHash::operator()(const Query& query) const {
  uint32_t words[sizeof(Query) / 4];
  std::memcpy(words, &query, sizeof(Query));
  uint64_t hash = 14695981039346656037ull;
  for (uint32_t word : words) hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(hash ^ (hash >> 29));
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
  // A full table is emptied whole, which ends the pointers Find gave out.
  if (m_answers.size() >= kMaxAnswers) m_answers.clear();
  m_answers[query] = answer;
}
