/*
 * Hands Set a local buffer, changes the buffer and still reads the old text back, which holds only
 * if Set copies the characters.
 */
#include "engine/render/ShaderSharedText.h"

#include <gtest/gtest.h>

namespace {

TEST(ShaderSharedText, KeepsItsOwnCopyUntilReplacedOrCleared) {
  EXPECT_EQ(ShaderSharedText::Get(), nullptr);
  char acGiven[] = "first";
  ShaderSharedText::Set(acGiven);
  acGiven[0] = 'F';
  EXPECT_STREQ(ShaderSharedText::Get(), "first");
  ShaderSharedText::Set("second");
  EXPECT_STREQ(ShaderSharedText::Get(), "second");
  ShaderSharedText::Set(nullptr);
  EXPECT_EQ(ShaderSharedText::Get(), nullptr);
}

}  // namespace
