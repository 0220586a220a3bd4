/*
 * Pins the result codes and the bytes left behind by both NiMemcpy forms, the one with a separate
 * destination size and the one whose count serves as that size.
 */
#include "engine/system/NiMemcpy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

// A copy that fits lands whole; one that does not clears the destination
// and answers the error, as does a missing source.
TEST(NiMemcpy, CopiesWhatFitsAndClearsTheDestinationOtherwise) {
  const uint8_t aucSource[6] = {1, 2, 3, 4, 5, 6};
  struct Case {
    const char* pcName;
    size_t stDestinationSize;
    const void* pvSource;
    size_t stCount;
    int iResult;
    std::vector<uint8_t> kAfter;
  } const akCases[] = {
      {"fits", 4, aucSource, 4, 0, {1, 2, 3, 4, 9, 9}},
      {"shorter", 4, aucSource, 2, 0, {1, 2, 9, 9, 9, 9}},
      {"nothing", 4, aucSource, 0, 0, {9, 9, 9, 9, 9, 9}},
      {"too long", 4, aucSource, 5, ERANGE, {0, 0, 0, 0, 9, 9}},
      {"no source", 4, nullptr, 3, EINVAL, {0, 0, 0, 0, 9, 9}},
  };
  for (const Case& kCase : akCases) {
    // The buffer is two bytes longer than the stated size of 4 and starts as nines, so the last
    // two nines in kAfter show that neither copying nor clearing passes the stated size.
    std::vector<uint8_t> kDestination(6, 9);
    EXPECT_EQ(NiMemcpy(kDestination.data(), kCase.stDestinationSize, kCase.pvSource, kCase.stCount), kCase.iResult)
        << kCase.pcName;
    EXPECT_EQ(kDestination, kCase.kAfter) << kCase.pcName;
  }
  EXPECT_EQ(NiMemcpy(nullptr, 4, aucSource, 4), EINVAL);
}

TEST(NiMemcpy, TheThreeArgumentFormCopiesIntoExactlyThatMany) {
  const uint8_t aucSource[3] = {7, 8, 9};
  uint8_t aucDestination[4] = {1, 1, 1, 1};
  EXPECT_EQ(NiMemcpy(aucDestination, aucSource, 3), 0);
  EXPECT_EQ(aucDestination[0], 7);
  EXPECT_EQ(aucDestination[2], 9);
  EXPECT_EQ(aucDestination[3], 1);
  // The count 2 is also the destination size here, so a missing source clears indexes 0 and 1 and
  // leaves the 9 at index 2.
  EXPECT_EQ(NiMemcpy(aucDestination, nullptr, 2), EINVAL);
  EXPECT_EQ(aucDestination[1], 0);
  EXPECT_EQ(aucDestination[2], 9);
}

}  // namespace
