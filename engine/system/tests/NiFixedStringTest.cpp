/*
 * Exercises interned strings: equal texts share one reference-counted entry in a table, so
 * comparing handles comes down to comparing addresses. The tests create, copy, move, reassign and
 * drop handles, then ask the static table for counts, buckets and entries to see what each step
 * did to it. Since the table is shared state, entry and collision counts are compared with a
 * baseline taken at the start of the test. Scopes and declaration order matter, because an entry
 * lives exactly as long as some handle refers to it.
 */
#include "engine/system/NiFixedString.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/system/tests/SharedStringTest.h"

namespace {

using NiFixedStringTest = SharedStringTest;
using NiFixedStringTableTest = SharedStringTest;

TEST_F(NiFixedStringTest, EqualTextsShareOneEntry) {
  NiFixedString kFirst("Bip01 Head");
  // The count reads one more than the number of handles: one handle gives 2, two give 3. The other
  // expected counts in these tests follow the same sum.
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kFirst), 2);
  NiFixedString kSecond("Bip01 Head");
  // The same address, not just the same characters, is what proves the entry is shared.
  EXPECT_EQ(static_cast<const char*>(kFirst), static_cast<const char*>(kSecond));
  EXPECT_TRUE(kFirst == kSecond);
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kFirst), 3);
  EXPECT_EQ(kFirst.GetLength(), 10u);
}

TEST_F(NiFixedStringTest, LetterCaseMakesDifferentEntries) {
  NiFixedString kLower("scene root");
  NiFixedString kUpper("Scene Root");
  EXPECT_TRUE(kLower != kUpper);
}

TEST_F(NiFixedStringTest, EqualsComparesWithAPlainText) {
  const NiFixedString kName("Bip01 Head");
  const NiFixedString kNull;
  char acCopy[] = "Bip01 Head";
  struct Case {
    // References are enough here because kName and kNull are declared before the array and outlive
    // it.
    const NiFixedString& kString;
    const char* pcText;
    bool bEqual;
  };
  // The first case passes the handle's own text, so both addresses are equal. acCopy is a separate
  // array with the same characters, so it matches only if the contents are compared. The trailing
  // space checks that a longer text with the same beginning is told apart, and the last two cases
  // keep null and the empty text distinct.
  const Case akCases[] = {
      {kName, kName, true},          {kName, acCopy, true},  {kName, "Bip01 head", false},
      {kName, "Bip01 Head ", false}, {kName, nullptr, false}, {kNull, nullptr, true},
      {kNull, "", false},
  };
  for (const Case& kCase : akCases) {
    EXPECT_EQ(kCase.kString.Equals(kCase.pcText), kCase.bEqual) << (kCase.pcText ? kCase.pcText : "(null)");
  }
}

TEST_F(NiFixedStringTest, LastHandleRemovesTheEntry) {
  uint32_t uiEntries = NiFixedStringTable::GetEntryCount();
  {
    NiFixedString kName("only once");
    NiFixedString kCopy(kName);
    EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries + 1);
    // Two handles plus one make 3; the copy adds a reference but no second entry.
    EXPECT_EQ(NiFixedStringTable::GetRefCount(kName), 3);
  }
  // Both handles died with the inner block, so the entry must be gone without any explicit
  // release.
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries);
  const char* pcText = "only once";
  // Find takes the length separately, here the 9 characters of the text. A lookup that misses adds
  // nothing, as the entry count after the next handle shows.
  EXPECT_EQ(NiFixedStringTable::Find(pcText, 9), nullptr);
  NiFixedString kAgain(pcText);
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kAgain), 2);
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries + 1);
}

TEST_F(NiFixedStringTest, EmptyTextIsAnEntryAndNullIsNot) {
  NiFixedString kEmpty("");
  NiFixedString kNull;
  NiFixedString kNullText(static_cast<const char*>(nullptr));
  EXPECT_TRUE(kEmpty.Exists());
  EXPECT_EQ(kEmpty.GetLength(), 0u);
  EXPECT_FALSE(kNull.Exists());
  EXPECT_FALSE(kNullText.Exists());
  // An empty text has an entry of its own, so a handle to it exists and differs from a null
  // handle, though its length is 0.
  EXPECT_TRUE(kEmpty != kNull);
  EXPECT_TRUE(kNull == kNullText);
}

TEST_F(NiFixedStringTest, AssignmentMovesReferences) {
  NiFixedString kA("alpha");
  NiFixedString kB("beta");
  const NiFixedString& kSelf = kA;
  // Assigning a handle to itself must leave the count at 2. Releasing the old text before taking
  // the new reference would remove the entry while it is still needed.
  kA = kSelf;
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kA), 2);
  // This drops the last handle to "alpha", whose entry goes, and gives "beta" a second handle, so
  // its count rises from 2 to 3.
  kA = kB;
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kB), 3);
  EXPECT_EQ(NiFixedStringTable::Find("alpha", 5), nullptr);
  kA = static_cast<const char*>(kB);  // the held text itself: nothing changes
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kB), 3);
  // Assigning a plain text interns it and gives up the old reference, so "beta" falls back from 3
  // to 2.
  kA = "gamma";
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kB), 2);
  EXPECT_STREQ(kA, "gamma");
}

TEST_F(NiFixedStringTest, MovesHandTheReferenceOver) {
  NiFixedString kSource("delta");
  NiFixedString kTarget(std::move(kSource));
  // The source is read after the move on purpose: a moved-from handle is null. The count of 2
  // below shows that the reference changed hands, where a copy would have made it 3.
  EXPECT_FALSE(kSource.Exists());
  EXPECT_STREQ(kTarget, "delta");
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kTarget), 2);

  // Assignment releases what the target held: its last handle removes it.
  NiFixedString kOther("epsilon");
  kTarget = std::move(kOther);
  EXPECT_FALSE(kOther.Exists());
  EXPECT_EQ(NiFixedStringTable::Find("delta", 5), nullptr);
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kTarget), 2);

  // Source and target now hold the same entry, with a count of 3. The move must still give up one
  // of the two references, or the count would stay at 3 and the entry would outlive its handles.
  NiFixedString kSecond(kTarget);
  kTarget = std::move(kSecond);
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kTarget), 2);

  NiFixedString& kAlias = kTarget;
  // Moving a handle onto itself must keep its text; clearing the source after taking it over would
  // leave the handle null.
  kTarget = std::move(kAlias);
  EXPECT_STREQ(kTarget, "epsilon");
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kTarget), 2);

  std::vector<NiFixedString> kGrowing;
  for (int i = 0; i < 40; ++i) kGrowing.emplace_back(kTarget);
  // Doubling the capacity forces the vector to relocate its handles once more. Relocation must
  // neither lose nor add references: 40 elements, kTarget and the extra one make 42.
  kGrowing.reserve(kGrowing.capacity() * 2);
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kTarget), 42);
}

// The byte 0xE9 counts as -23, which wraps to 0xFFFFFFE9 and lands in bucket 458. Read as unsigned
// it would be 233 and land in bucket 233.
TEST_F(NiFixedStringTableTest, BucketOfText) {
  // The sum 97*33*33 + 98*33 + 99 is 108966, and 108966 % 513 leaves 210.
  EXPECT_EQ(NiFixedStringTable::HashBucket("abc"), 210u);
  // Characters count as signed bytes.
  EXPECT_EQ(NiFixedStringTable::HashBucket("\xE9"), static_cast<uint32_t>(0xFFFFFFE9u % 513u));
}

TEST_F(NiFixedStringTableTest, CollisionsAreCountedAndFound) {
  // "abc" and "acB" fall into the same bucket: 97*33*33 + 98*33 + 99 equals
  // 97*33*33 + 99*33 + 66.
  ASSERT_EQ(NiFixedStringTable::HashBucket("abc"), NiFixedStringTable::HashBucket("acB"));
  uint32_t uiCollisions = NiFixedStringTable::GetCollisionCount();
  NiFixedString kFirst("abc");
  NiFixedString kSecond("acB");
  EXPECT_EQ(NiFixedStringTable::GetCollisionCount(), uiCollisions + 1);
  // This size is absolute, not relative to a baseline, so the test needs bucket 210 to hold no
  // other text when it starts.
  EXPECT_EQ(NiFixedStringTable::GetBucketSize(210), 2u);
  EXPECT_EQ(NiFixedStringTable::Find("acB", 3), static_cast<const char*>(kSecond));
  // Another bucket may be fuller, so 2 is just the lower bound.
  EXPECT_GE(NiFixedStringTable::GetMaxBucketSize(), 2u);
}

// Thousands of names, then every other one released: the rest stay found
// under their first handles, the released ones are gone, and adding them
// again makes new entries.
TEST_F(NiFixedStringTableTest, ManyNamesStayFoundAcrossReleases) {
  const uint32_t uiEntries = NiFixedStringTable::GetEntryCount();
  std::vector<std::string> kTexts;
  // Quotient and remainder together make each name unique: 91 gives "Leaf1_1", and no two numbers
  // give the same pair.
  for (int i = 0; i < 6000; ++i) kTexts.push_back("Leaf" + std::to_string(i / 90) + "_" + std::to_string(i % 90));
  std::vector<NiFixedString> kHandles;
  for (const std::string& kText : kTexts) kHandles.emplace_back(kText.c_str());
  // Each handle converts to the address of its text. Once the even handles are released their
  // addresses here are stale; the checks below use just the odd ones.
  std::vector<const char*> kFirst(kHandles.begin(), kHandles.end());
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries + 6000);
  for (size_t i = 0; i < kHandles.size(); i += 2) kHandles[i] = nullptr;
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries + 3000);
  for (size_t i = 0; i < kTexts.size(); ++i) {
    const char* pcFound = NiFixedStringTable::Find(kTexts[i].c_str(), static_cast<uint32_t>(kTexts[i].size()));
    EXPECT_EQ(pcFound, i % 2 ? kFirst[i] : nullptr) << kTexts[i];
  }
  for (size_t i = 1; i < kHandles.size(); i += 2) {
    // The temporary handle ends with this statement, so the count checked next is back to 2.
    EXPECT_EQ(static_cast<const char*>(NiFixedString(kTexts[i].c_str())), kFirst[i]);
    EXPECT_EQ(NiFixedStringTable::GetRefCount(kHandles[i]), 2);
  }
  for (size_t i = 0; i < kHandles.size(); i += 2) kHandles[i] = kTexts[i].c_str();
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries + 6000);
  // The new entry is compared with its new handle and not with kFirst, because it may or may not
  // get its old address back.
  EXPECT_EQ(NiFixedStringTable::Find(kTexts[0].c_str(), static_cast<uint32_t>(kTexts[0].size())),
            static_cast<const char*>(kHandles[0]));
}

// Interning many texts at once ends where one at a time ends: equal texts
// share handles (also with a handle held outside), null stays null, and the
// handles replaced are released.
TEST_F(NiFixedStringTableTest, ManyAtOnceMatchOneAtATime) {
  const uint32_t uiEntries = NiFixedStringTable::GetEntryCount();
  NiFixedString kHeld("Root");
  const char* apcTexts[] = {"Root", "Leaf", nullptr, "Leaf", "", "Replaced"};
  NiFixedString akOne[6];
  for (int i = 0; i < 6; ++i) akOne[i] = apcTexts[i];
  NiFixedString akMany[6] = {"old 0", "old 1", "old 2", "old 3", "old 4", "old 5"};
  NiFixedString::AssignAll(akMany, apcTexts, 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<const char*>(akMany[i]), static_cast<const char*>(akOne[i])) << i;
  EXPECT_FALSE(akMany[2].Exists());
  // kHeld, akOne[0] and akMany[0] make three handles, so the count is 4. "Leaf" stands twice in
  // each array, which makes four handles and a count of 5.
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kHeld), 4);
  EXPECT_EQ(NiFixedStringTable::GetRefCount(akMany[1]), 5);
  EXPECT_EQ(NiFixedStringTable::Find("old 3", 5), nullptr);
  // The four entries are "Root", "Leaf", the empty text and "Replaced". Null adds none, and the
  // six old texts are gone.
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries + 4);

  NiFixedString::ReleaseAll(akOne, 6);
  for (const NiFixedString& kString : akOne) EXPECT_FALSE(kString.Exists());
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kHeld), 3);
  NiFixedString::ReleaseAll(akMany, 6);
  // Only the held text is left.
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kHeld), 2);
  EXPECT_EQ(NiFixedStringTable::Find("Leaf", 4), nullptr);
  EXPECT_EQ(NiFixedStringTable::Find("", 0), nullptr);
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries + 1);
}

// Thousands of texts at once, some repeated, into a table that grows many
// times over for them: every text is found under its handle, the buckets
// hold what one-at-a-time interning puts there, and releasing them all at
// once leaves the table as it was.
TEST_F(NiFixedStringTableTest, ThousandsAtOnceKeepTheBucketsAndComeOut) {
  std::vector<uint32_t> kBucketsBefore(NiFixedStringTable::BUCKET_COUNT);
  for (uint32_t b = 0; b < NiFixedStringTable::BUCKET_COUNT; ++b) kBucketsBefore[b] = NiFixedStringTable::GetBucketSize(b);
  const uint32_t uiEntries = NiFixedStringTable::GetEntryCount();
  std::vector<std::string> kTexts;
  for (int i = 0; i < 9000; ++i) kTexts.push_back(i % 7 == 3 ? "Repeated" : "Node" + std::to_string(i));
  std::vector<const char*> kStarts;
  // The pointers are taken after kTexts is complete, since a growing vector may move its strings
  // and leave earlier pointers dangling.
  for (const std::string& kText : kTexts) kStarts.push_back(kText.c_str());
  std::vector<NiFixedString> kMany(kTexts.size());
  NiFixedString::AssignAll(kMany.data(), kStarts.data(), static_cast<uint32_t>(kStarts.size()));

  std::vector<uint32_t> kBuckets = kBucketsBefore;
  std::set<std::string> kUnique(kTexts.begin(), kTexts.end());
  // Each distinct text adds one to its bucket however often it repeats, which gives the expected
  // sizes without asking the table.
  for (const std::string& kText : kUnique) ++kBuckets[NiFixedStringTable::HashBucket(kText.c_str())];
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries + kUnique.size());
  for (size_t i = 0; i < kTexts.size(); ++i) {
    ASSERT_STREQ(kMany[i], kTexts[i].c_str());
    ASSERT_EQ(NiFixedStringTable::Find(kStarts[i], static_cast<uint32_t>(kTexts[i].size())),
              static_cast<const char*>(kMany[i]));
  }
  // "Repeated" stands at 3, 10, 17 and so on up to 8998, which is 9000 / 7 + 1 = 1286 handles; one
  // more makes 1287.
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kMany[3]), 1 + 9000 / 7 + 1);
  for (uint32_t b = 0; b < NiFixedStringTable::BUCKET_COUNT; ++b) ASSERT_EQ(NiFixedStringTable::GetBucketSize(b), kBuckets[b]) << b;

  NiFixedString::ReleaseAll(kMany.data(), static_cast<uint32_t>(kMany.size()));
  EXPECT_EQ(NiFixedStringTable::GetEntryCount(), uiEntries);
  for (uint32_t b = 0; b < NiFixedStringTable::BUCKET_COUNT; ++b) ASSERT_EQ(NiFixedStringTable::GetBucketSize(b), kBucketsBefore[b]) << b;
  for (const std::string& kText : kUnique) {
    ASSERT_EQ(NiFixedStringTable::Find(kText.c_str(), static_cast<uint32_t>(kText.size())), nullptr) << kText;
  }
}

TEST_F(NiFixedStringTest, HandlesAreSharedAcrossThreads) {
  NiFixedString kShared("shared between threads");
  std::vector<std::thread> kThreads;
  for (int t = 0; t < 8; ++t) {
    // kShared is captured by reference and outlives the threads, while t is copied because the
    // loop changes it.
    kThreads.emplace_back([&kShared, t] {
      const char* apcNames[] = {"shared between threads", "per thread a", "per thread b"};
      for (int i = 0; i < 2000; ++i) {
        NiFixedString kCopy(kShared);
        // Adding t starts the threads at different names. The two "per thread" entries can lose
        // their last handle in one thread while another interns the same text, whereas kShared
        // keeps its own entry alive throughout.
        NiFixedString kInterned(apcNames[(i + t) % 3]);
        NiFixedString kAgain(kInterned);
        kAgain = kCopy;
      }
    });
  }
  // The counts mean something only after every thread has ended and dropped its local handles.
  for (auto& kThread : kThreads) kThread.join();
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kShared), 2);
  EXPECT_EQ(NiFixedStringTable::Find("per thread a", 12), nullptr);
  EXPECT_EQ(NiFixedStringTable::Find("per thread b", 12), nullptr);
}

}  // namespace
