#pragma once
// The answers of closest-shape ray casts while the scene stays as it was:
// actors standing still cast the same rays down each frame.
#include <cstddef>
#include <unordered_map>

#include "platform/physics/NxGeometry.h"

class NxShape;

class ClosestRayMemo {
 public:
  // Every field four bytes: the bytes are the key.
  struct Query {
    NxRay ray;
    NxU32 shapeType = 0;
    NxU32 groups = 0;
    NxReal maxDist = 0;
    NxU32 hintFlags = 0;
    NxU32 masked = 0;
    NxGroupsMask mask;
    bool operator==(const Query& other) const;
  };
  struct Answer {
    NxShape* shape = nullptr;
    NxRaycastHit hit;
  };

  // Null when the query was not answered since the scene's version changed.
  const Answer* Find(const Query& query, unsigned long long version);
  void Keep(const Query& query, const Answer& answer);

 private:
  struct QueryHash {
    size_t operator()(const Query& query) const;
  };
  // Bounds the memory of a scene whose rays never repeat.
  static constexpr size_t kMaxAnswers = 4096;

  std::unordered_map<Query, Answer, QueryHash> m_answers;
  unsigned long long m_version = 0;
};
