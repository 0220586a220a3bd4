/*
 * Collects the manager's requests in one locked list. A static initializer registers the observer,
 * which appends a copy of each request, and Take empties the list.
 */
#include "client/features/sound/tests/SoundRequestRecorder.h"

#include <mutex>

namespace {

struct RecordedSoundRequests {
  std::mutex kLock;
  std::vector<QdSoundMan::Request> kRequests;
};

// Never destroyed: a sound played while the program ends still finds it.
RecordedSoundRequests& Recorded() {
  static auto* pkRecorded = new RecordedSoundRequests;
  return *pkRecorded;
}

void RecordSoundRequest(const QdSoundMan::Request& kRequest) {
  RecordedSoundRequests& kRecorded = Recorded();
  std::lock_guard<std::mutex> kGuard(kRecorded.kLock);
  kRecorded.kRequests.push_back(kRequest);
}

const bool kSoundRequestsObserved = [] {
  QdSoundMan::Instance().SetRequestObserver(&RecordSoundRequest);
  return true;
}();

}  // namespace

std::vector<QdSoundMan::Request> SoundRequestRecorder::Take() {
  (void)kSoundRequestsObserved;
  RecordedSoundRequests& kRecorded = Recorded();
  std::lock_guard<std::mutex> kGuard(kRecorded.kLock);
  std::vector<QdSoundMan::Request> kOut;
  // The swap hands over the list and leaves an empty one while the lock is held, so no request is
  // lost or returned twice.
  kOut.swap(kRecorded.kRequests);
  return kOut;
}
