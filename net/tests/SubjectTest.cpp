// Notifications from a subject to its observers.
#include <gtest/gtest.h>

#include <vector>

#include "base/util/CSubject.h"

namespace Kt {
namespace {

struct Recorder : CObserver<int> {
  void Update(CSubject<int>* subject, int cause) override { seen.push_back({subject, cause}); }
  std::vector<std::pair<CSubject<int>*, int>> seen;
};

TEST(SubjectTest, ObserversHearEveryCauseOncePerAttachment) {
  CSubject<int> subject;
  subject.Notify(1);  // nobody listens

  Recorder twice;
  Recorder once;
  // The same observer goes in two times, and both entries are kept: one Notify adds two records to
  // it and one to the other observer.
  subject.Attach(&twice);
  subject.Attach(&once);
  subject.Attach(&twice);
  subject.Notify(2);
  EXPECT_EQ(twice.seen.size(), 2u);
  ASSERT_EQ(once.seen.size(), 1u);
  EXPECT_EQ(once.seen[0].first, &subject);
  EXPECT_EQ(once.seen[0].second, 2);

  subject.Detach(&twice);  // the first entry only
  Recorder stranger;
  subject.Detach(&stranger);
  // One entry of the doubled observer is left, so its record grows from 2 to 3. Detaching the
  // stranger, which was not attached, disturbs nobody.
  subject.Notify(3);
  EXPECT_EQ(twice.seen.size(), 3u);
  EXPECT_EQ(once.seen.size(), 2u);
  EXPECT_TRUE(stranger.seen.empty());
}

}  // namespace
}  // namespace Kt
