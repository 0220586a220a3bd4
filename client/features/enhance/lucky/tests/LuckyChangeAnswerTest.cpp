/*
 * Pins the mapping from result code to text number: 0 and 0x80004415 to 0x80004417 give 50604 to
 * 50607, while the codes just outside that range give 0.
 */
#include "client/features/enhance/lucky/LuckyChangeAnswer.h"

#include <gtest/gtest.h>

namespace {

TEST(LuckyChangeAnswerTest, ResultsAndTheirTexts) {
  struct Case {
    uint32_t result;
    int32_t text;
  };
  for (const Case& c : {Case{0, 50604}, Case{0x80004415u, 50605}, Case{0x80004416u, 50606}, Case{0x80004417u, 50607},
                        Case{0x80004414u, 0}, Case{0x80004418u, 0}, Case{0x80004005u, 0}, Case{1, 0}}) {
    EXPECT_EQ(LuckyChangeAnswer::ResultText(static_cast<int32_t>(c.result)), c.text) << std::hex << c.result;
  }
}

}  // namespace
