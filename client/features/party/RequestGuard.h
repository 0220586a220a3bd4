#pragma once
// The guard against repeating a party or expedition request: the requests
// sent, each with the time it went out.
#include <list>

// False while a matching request is younger than the seconds; matching
// ones that are older are let go.
template <typename TRequest, typename TMatch>
bool MayRequestAgain(std::list<TRequest>& kSent, float fNow, float fSeconds, TMatch fnMatches) {
  for (auto kIt = kSent.begin(); kIt != kSent.end();) {
    if (!fnMatches(*kIt)) {
      ++kIt;
    } else if (fNow - kIt->fTime < fSeconds) {
      return false;
    } else {
      kIt = kSent.erase(kIt);
    }
  }
  return true;
}
