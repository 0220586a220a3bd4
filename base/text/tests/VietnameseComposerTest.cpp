#include "base/text/VietnameseComposer.h"

#include <gtest/gtest.h>

namespace {

const Kt::VietnameseComposer& Table() { return Kt::VietnameseComposer::Instance(); }

TEST(VietnameseComposer, HoldsEveryBaseWithEveryMark) {
  EXPECT_EQ(Table().size(), 120u);
  const struct {
    wchar_t precomposed, base, mark;
  } samples[] = {
      {0x00C0, L'A', 0x0300},    // À
      {0x1EC7, 0x00EA, 0x0323},  // ệ = ê + dot below
      {0x1EB6, 0x0102, 0x0323},  // Ặ = Ă + dot below
      {0x1EEF, 0x01B0, 0x0303},  // ữ = ư + tilde
      {0x1EF7, L'y', 0x0309},    // ỷ = y + hook above
      {0x0128, L'I', 0x0303},    // Ĩ
  };
  for (const auto& s : samples) {
    const Kt::VietnameseComposer::Letter* letter = Table().Find(s.precomposed);
    ASSERT_NE(letter, nullptr) << std::hex << static_cast<int>(s.precomposed);
    EXPECT_EQ(letter->base, s.base);
    EXPECT_EQ(letter->mark, s.mark);
  }
  EXPECT_EQ(Table().Find(L'a'), nullptr);
  EXPECT_EQ(Table().Find(0x00EA), nullptr);  // ê is a base letter
  EXPECT_EQ(Table().Find(0x0110), nullptr);  // Đ has no tone mark
}

TEST(VietnameseComposer, DecomposesOnlyTableLetters) {
  EXPECT_EQ(Table().Decompose(L"Vi\u1EC7t Nam \u0110\u00E0"),
            L"Vi\u00EA\u0323t Nam \u0110a\u0300");
  EXPECT_EQ(Table().Decompose(L""), L"");
}

}  // namespace
