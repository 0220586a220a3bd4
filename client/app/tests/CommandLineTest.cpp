/*
 * Checks how a command line is split into tokens and how lookups use them up. Tokens are numbered
 * from 1, so a lookup can return 0 for failure, and the argument count is one more than the number
 * of tokens. A successful lookup uses up its tokens, while a failed one leaves them for a later
 * call and sets the error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/app/NiAppCommandLine.h"

namespace {

TEST(CommandLineTest, AQuotedValueKeepsItsBlankAndEveryTokenIsUsedOnce) {
  NiAppCommandLine kLine("-config \"my file.ini\" -full");
  EXPECT_EQ(kLine.GetArgumentCount(), 4);
  char acValue[260];
  EXPECT_EQ(kLine.GetStringOption("config", acValue, sizeof acValue), 1);
  EXPECT_STREQ(acValue, "my file.ini");
  // -config is token 1 and the quoted text token 2, so -full is 3.
  EXPECT_EQ(kLine.FindSwitch("full"), 3);
  EXPECT_EQ(kLine.FindSwitch("full"), 0);
  EXPECT_STREQ(kLine.GetLastError(), "option not found");
  EXPECT_EQ(kLine.GetStringOption("config", acValue, sizeof acValue), 0);
}

TEST(CommandLineTest, AValueStartingWithADashIsNoValue) {
  const char* const apcLines[] = {"-config -full", "-config -5", "-config"};
  for (const char* pcLine : apcLines) {
    NiAppCommandLine kLine(pcLine);
    char acValue[260] = "unchanged";
    EXPECT_EQ(kLine.GetStringOption("config", acValue, sizeof acValue), 0) << pcLine;
    EXPECT_STREQ(kLine.GetLastError(), "option requires an argument") << pcLine;
    EXPECT_STREQ(acValue, "unchanged");
  }
  NiAppCommandLine kLine("-config -full");
  char acValue[260];
  kLine.GetStringOption("config", acValue, sizeof acValue);
  // -full was refused as a value, yet it stays unused and can still be found as token 2.
  EXPECT_EQ(kLine.FindSwitch("full"), 2);
}

TEST(CommandLineTest, SwitchesAreCaseSensitiveAndABlankStartMakesAnEmptyToken) {
  NiAppCommandLine kLine(" -Full\r\n-refrast");
  // Place 0, the empty token, -Full and -refrast make 4; the CR LF pair separates without adding
  // another empty token.
  EXPECT_EQ(kLine.GetArgumentCount(), 4);
  EXPECT_EQ(kLine.FindSwitch("full"), 0);
  EXPECT_EQ(kLine.FindSwitch("Full"), 2);
  EXPECT_EQ(kLine.FindSwitch("refrast"), 3);
}

TEST(CommandLineTest, AValueLongerThanTheBufferIsRefusedAndLeftUnused) {
  for (size_t uiLength : {size_t{127}, size_t{128}, size_t{129}}) {
    NiAppCommandLine kLine("-initscript " + std::string(uiLength, 'a'));
    char acValue[128] = {};
    const int iFound = kLine.GetStringOption("initscript", acValue, sizeof acValue);
    // The terminator needs room too: 127 characters fill the 128 bytes exactly, 128 no longer fit.
    if (uiLength < sizeof acValue) {
      EXPECT_EQ(iFound, 1);
      EXPECT_EQ(std::string(acValue).size(), uiLength);
    } else {
      EXPECT_EQ(iFound, 0) << uiLength;
      EXPECT_STREQ(kLine.GetLastError(), "option value too long");
      char acLarger[256];
      EXPECT_EQ(kLine.GetStringOption("initscript", acLarger, sizeof acLarger), 1);
    }
  }
}

TEST(CommandLineTest, NoTextMakesNoObject) {
  // Removes what an earlier test may have left, so the null results come from CreateFromText.
  NiAppCommandLine::DestroyCommand();
  NiAppCommandLine::CreateFromText("");
  EXPECT_EQ(NiAppCommandLine::GetCommand(), nullptr);
  NiAppCommandLine::CreateFromText(nullptr);
  EXPECT_EQ(NiAppCommandLine::GetCommand(), nullptr);
}

}  // namespace
