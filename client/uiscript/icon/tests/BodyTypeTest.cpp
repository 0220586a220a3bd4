// The gender and body type the preview pictures are chosen by: a choice of
// 1 or 2 stands as it is, any other takes the player's own gender; the
// sturdy classes' body types follow the slender ones'.
#include <gtest/gtest.h>

#include "client/uiscript/icon/UIBodyType.h"
#include "client/uiscript/tests/UIScriptFixture.h"

namespace {

using uiscripttest::UIScriptTest;

class BodyTypeTest : public UIScriptTest {
 protected:
  void SetPlayer(int32_t gender, int32_t classNo) {
    player_.CAbilObject::SetAbil(3, gender);
    player_.CAbilObject::SetAbil(2, classNo);
  }
};

TEST_F(BodyTypeTest, TheChosenGenderAndTheClassGiveTheBodyType) {
  struct Case {
    int32_t choice, gender, classNo;
    bool two;
    int32_t index;
  };
  const Case cases[] = {
      {0, 2, 7, true, 3},     // the player's own gender, a sturdy class
      {1, 2, 7, false, 2},    // the choice wins over the player's gender
      {2, 1, 7, true, 3},
      {0, 1, 1, false, 0},    // a slender class
      {0, 2, 1, true, 1},
      {5, 1, 57, false, 2},   // any other choice: the player's gender; class 57 of the high word
      {0, 1, 56, false, 0},   // 56 lies between the sturdy 55 and 57
      {0, 1, 2, false, 2},    // the lowest sturdy class
      {0, 3, 7, false, 0},    // a gender that is neither
      {-1, 2, 64, true, 1},   // a class past the mask is no sturdy class
      {0, 2, -3, true, 1},
  };
  for (const Case& c : cases) {
    SetPlayer(c.gender, c.classNo);
    EXPECT_EQ(UIBodyType::IsGenderTwo(c.choice), c.two) << c.choice << " " << c.gender << " " << c.classNo;
    EXPECT_EQ(UIBodyType::GetBodyTypeIndex(c.choice), c.index) << c.choice << " " << c.gender << " " << c.classNo;
  }
}

TEST_F(BodyTypeTest, WithoutAPlayerBothAnswerNothing) {
  script_.player = nullptr;
  EXPECT_FALSE(UIBodyType::IsGenderTwo(2));
  EXPECT_EQ(UIBodyType::GetBodyTypeIndex(2), 0);
}

}  // namespace
