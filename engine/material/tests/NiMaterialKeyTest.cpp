/*
 * Checks that a key prints its four words as hex text without its identifier, while equality
 * compares both. The tests build keys by hand, and the second also covers copying, self-assignment
 * and Clear().
 */
#include "engine/material/NiMaterialKey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(MaterialKeyTest, KeyTextIsFourHexWordsWithoutIdentifier) {
  NiMaterialKey kKey;
  char acText[NiMaterialKey::KEY_TEXT_SIZE];
  ASSERT_TRUE(kKey.GenerateKey(acText, sizeof(acText)));
  EXPECT_STREQ(acText, "00000000-00000000-00000000-00000000");

  kKey.SetIdentifier("NiStandardMaterialDescriptor");
  kKey.SetWord(0, 0x00011204);
  kKey.SetWord(1, 0x12);
  kKey.SetWord(2, 0xABCDEF01);
  kKey.SetWord(3, 0xFFFFFFFF);
  kKey.GenerateKey(acText, sizeof(acText));
  EXPECT_STREQ(acText, "00011204-00000012-ABCDEF01-FFFFFFFF");
  EXPECT_EQ(std::strlen(acText), 35u);

  char acShort[12];
  // Filling with x makes a missing terminator show up: the twelve bytes hold eleven characters and
  // the closing zero.
  std::memset(acShort, 'x', sizeof(acShort));
  kKey.GenerateKey(acShort, sizeof(acShort));
  EXPECT_STREQ(acShort, "00011204-00");
}

TEST(MaterialKeyTest, EqualityNeedsIdentifierAndWords) {
  NiMaterialKey kA;
  kA.SetIdentifier("NiStandardVertexProgramDescriptor");
  kA.SetWord(1, 7);
  NiMaterialKey kB = kA;
  EXPECT_TRUE(kA == kB);
  kB.SetIdentifier("NiStandardPixelProgramDescriptor");
  EXPECT_FALSE(kA == kB);
  char acA[NiMaterialKey::KEY_TEXT_SIZE];
  char acB[NiMaterialKey::KEY_TEXT_SIZE];
  // Only the identifiers differ here, so the two texts match although the keys compare unequal.
  // Text alone cannot tell such keys apart.
  kA.GenerateKey(acA, sizeof(acA));
  kB.GenerateKey(acB, sizeof(acB));
  EXPECT_STREQ(acA, acB);

  kB = kA;
  kB.SetWord(3, 1);
  EXPECT_TRUE(kA != kB);
  NiMaterialKey& kSelf = kA;
  kA = kSelf;
  EXPECT_STREQ(kA.GetIdentifier(), "NiStandardVertexProgramDescriptor");
  EXPECT_EQ(kA.GetWord(1), 7u);
  kA.Clear();
  EXPECT_FALSE(kA.GetIdentifier().Exists());
  EXPECT_EQ(kA.GetWord(1), 0u);
}

}  // namespace
