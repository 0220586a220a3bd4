// The text shader scanner: token classes, ties, values, comments and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shaderlib/NSFLexer.h"

namespace {

// Feeds short texts to NSFLexer and checks the tokens, values, line numbers and errors that come
// back. ScanAllNsf calls Next until END_OF_INPUT and leaves that token out, and NsfTokenNames
// joins the names of the tokens so that a table row can state them as one string. The tests on
// lines and errors drive the lexer by hand, since GetLine and TakeErrors depend on how far Next
// has read.
std::vector<NSFLexer::Token> ScanAllNsf(const std::string& text) {
  NSFLexer lexer(text);
  std::vector<NSFLexer::Token> tokens;
  for (NSFLexer::Token token = lexer.Next(); token.id != NSFToken::END_OF_INPUT; token = lexer.Next()) {
    tokens.push_back(token);
  }
  return tokens;
}

std::string NsfTokenNames(const std::string& text) {
  std::string names;
  for (const NSFLexer::Token& token : ScanAllNsf(text)) {
    if (!names.empty()) names += ' ';
    names += NSFTokenName(token.id);
  }
  return names;
}

struct NsfScanCase {
  const char* text;
  const char* tokens;
};

TEST(NSFLexer, ClassifiesByLongestMatchAndOrder) {
  // The longest match wins, so NSFSHADERx is one string, and at equal length a keyword or boolean
  // beats a plain string. Characters that fit no rule vanish without a token, which explains the
  // splits: -.5 gives a minus and the integer 5, and v1.2.3 gives a version and the integer 3.
  // Without a dot 2e5 is a string, and 1.5e is longer as a path than as a float.
  const NsfScanCase cases[] = {
      {"NSFSHADER nsfshader NsfShader", "NSFSHADER NSFSHADER NSFSHADER"},
      {"NSFSHADERx", "N_STRING"},
      {"GLOBAL_ATTRIBUTES GLOBALATTRIBUTES", "GLOBALATTRIBUTES N_STRING"},
      {"TEXF_QUASSIANQUAD TEXF_GAUSSIANQUAD", "TEXF_GAUSSIANQUAD N_STRING"},
      {"TT_WORLDPARALLEL TT_WORLD_PARALLEL", "TT_WORLD_PARALLEL N_STRING"},
      {"PDP_DIFFUSE TSS_TEXTURETRANSFORMMATRIX TOP_BLENDFACTORAAPHA", "PDP_COLOR TSS_TEXTRANSMATRIX TOP_BLENDFACTORALPHA"},
      {"True false", "N_BOOL N_BOOL"},
      {"12 -3 +4 1.5 2. 3.e2 1.5e", "N_INT N_INT N_INT N_FLOAT N_FLOAT N_FLOAT PATH"},
      {"1-2", "N_INT N_INT"},
      {"-.5", "MINUS N_INT"},
      {"0x1F 0x 0x1Fg -0x1F", "N_HEX N_STRING N_STRING N_INT N_STRING"},
      {"v2.0 v2 v1.2.3", "N_VERSION N_STRING N_VERSION N_INT"},
      {"2e5 _ _a 9abc", "N_STRING UNDERSCORE N_STRING N_STRING"},
      {"shaders/glow.vsh glow.psh name. a.b.c", "PATH PATH PATH PATH N_STRING"},
      {"a\\b.c", "N_STRING PATH"},
      {"{ } ( ) [ ] < > | = , * / + -",
       "L_ACCOLADE R_ACCOLADE L_PARENTHESE R_PARENTHESE L_BRACKET R_BRACKET L_ANGLEBRACKET R_ANGLEBRACKET OR "
       "ASSIGN COMMA ASTERIK FORWARDSLASH PLUS MINUS"},
      {"abc//comment\nx", "N_STRING N_STRING"},
      {"a /* one\ntwo */ b", "N_STRING N_STRING"},
      {"\"quoted text\" @ # $ :", "N_QUOTE"},
      {"a \" b", "N_STRING N_STRING"},
  };
  for (const NsfScanCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NsfTokenNames(c.text), c.tokens);
  }
}

TEST(NSFLexer, ConvertsValues) {
  std::vector<NSFLexer::Token> tokens = ScanAllNsf("0x1F 0x123456789 -17 2.5e1 v2.0 v1.1 TRUE FALSE \"a b\"");
  ASSERT_EQ(tokens.size(), 9u);
  EXPECT_EQ(tokens[0].uintValue, 31u);
  // Nine hex digits do not fit into 32 bits; the leading 1 falls away and the low eight digits
  // remain.
  EXPECT_EQ(tokens[1].uintValue, 0x23456789u);
  EXPECT_EQ(tokens[2].intValue, -17);
  EXPECT_EQ(tokens[3].floatValue, 25.0f);
  // Versions pack into 0xFFFE0000 plus major times 256 plus minor, so v2.0 ends in 0200 and v1.1
  // in 0101.
  EXPECT_EQ(tokens[4].uintValue, 0xFFFE0200u);
  EXPECT_EQ(tokens[5].uintValue, 0xFFFE0101u);
  EXPECT_TRUE(tokens[6].boolValue);
  EXPECT_FALSE(tokens[7].boolValue);
  EXPECT_EQ(tokens[8].text, "a b");
}

TEST(NSFLexer, CountsLines) {
  NSFLexer lexer("a\n\"two\nlines\"\n// comment\n/* x\ny */ b\r\nc");
  EXPECT_EQ(lexer.Next().text, "a");
  EXPECT_EQ(lexer.GetLine(), 1);
  EXPECT_EQ(lexer.Next().text, "two\nlines");
  // Line feeds inside quotes are not counted.
  EXPECT_EQ(lexer.GetLine(), 2);
  EXPECT_EQ(lexer.Next().text, "b");
  EXPECT_EQ(lexer.GetLine(), 5);
  EXPECT_EQ(lexer.Next().text, "c");
  EXPECT_EQ(lexer.GetLine(), 6);
  EXPECT_EQ(lexer.Next().id, NSFToken::END_OF_INPUT);
}

TEST(NSFLexer, EndsAtTheEndOrAtByte0xFF) {
  NSFLexer lexer("a // last line without line feed");
  EXPECT_EQ(lexer.Next().id, NSFToken::N_STRING);
  EXPECT_EQ(lexer.Next().id, NSFToken::END_OF_INPUT);
  // The line comment counts as a finished line even though no line feed follows it.
  EXPECT_EQ(lexer.GetLine(), 2);
  EXPECT_TRUE(lexer.TakeErrors().empty());

  // Scanning stops at the byte 0xFF, so c and d are never seen.
  EXPECT_EQ(NsfTokenNames(std::string("a b\xff c d", 8)), "N_STRING N_STRING");
}

TEST(NSFLexer, ReportsUnendedCommentsAndLongVersionsInsteadOfEnding) {
  NSFLexer comment("a /* never closed");
  EXPECT_EQ(comment.Next().id, NSFToken::N_STRING);
  EXPECT_EQ(comment.Next().id, NSFToken::END_OF_INPUT);
  // TakeErrors hands over the collected messages and empties the list, which is why the last check
  // below finds none.
  EXPECT_EQ(comment.TakeErrors(), std::vector<std::string>{"EOF in comment"});

  // The first version has 35 characters and brings one error. The second has 34 and is accepted,
  // its leading zeros adding nothing: it reads as 2.1.
  NSFLexer version("v" + std::string(32, '1') + ".0 v" + std::string(30, '0') + "2.1");
  version.Next();
  EXPECT_EQ(version.TakeErrors().size(), 1u);
  EXPECT_EQ(version.Next().uintValue, 0xFFFE0201u);
  EXPECT_TRUE(version.TakeErrors().empty());
}

}  // namespace
