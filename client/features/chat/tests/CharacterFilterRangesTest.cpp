// The character filter's ranges come from the rows of the tables' range
// table: four bytes of filter types, the first and the last code (two bytes
// each) and a list byte (0 allowed, else blocked), read here from bytes
// written by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/filter/QdUnicodeFilter.h"
#include "base/text/Stream.h"
#include "client/features/chat/CharacterFilterRanges.h"

namespace {

std::vector<tagTblDefTable086> RowsOf(const std::string& kBytes) {
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), kBytes.size());
  std::vector<tagTblDefTable086> kRows;
  tagTblDefTable086 kRow;
  while (kRow.ReadFromPacket(kStream)) kRows.push_back(kRow);
  return kRows;
}

TEST(CharacterFilterRangesTest, RowsAllowAndBlockCodesForTheirFilterTypes) {
  const std::string kTable(
      "\x00\x08\x00\x00" "\x41\x00" "\x5A\x00" "\x00"   // chat (2048): A to Z allowed
      "\x01\x08\x00\x00" "\x58\x00" "\x58\x00" "\x01"   // names (1) and chat: X blocked
      "\x00\x08\x00\x00" "\x41\x00" "\x5A\x00" "\x00",  // the first row again
      27);
  const std::vector<tagTblDefTable086> kRows = RowsOf(kTable);
  ASSERT_EQ(kRows.size(), 3u);
  Kt::QdUnicodeFilter kFilter;
  FeedCharacterFilter(kRows, kFilter);

  struct Case {
    uint32_t kind;
    const wchar_t* text;
    bool bad;
  } const kCases[] = {
      {2048, L"ABC", false},     // inside the allowed range
      {2048, L"A\r\nB", false},  // line breaks never count
      {2048, L"AXB", true},      // allowed, but blocked
      {2048, L"abc", true},      // outside every allowed range of chat
      {1, L"abc", false},        // names have no allowed range: all but X
      {1, L"aXc", true},
      {4, L"aXc", false},        // a type no row names takes everything
  };
  for (const Case& kCase : kCases) {
    EXPECT_EQ(kFilter.HasBadChar(kCase.kind, kCase.text), kCase.bad) << kCase.kind << " " << kCase.text;
  }
  // The repeated row was not added twice: a second feed adds nothing new.
  EXPECT_FALSE(kFilter.AddRange(2048, false, u'A', u'Z'));
  EXPECT_FALSE(kFilter.AddRange(2049, true, u'X', u'X'));
}

}  // namespace
