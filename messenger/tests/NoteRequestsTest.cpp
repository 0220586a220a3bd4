#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/requests/ZRNoteRequests.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"
#include "testing/Fixture.h"

namespace {

std::vector<RequestCase> NoteRequestsCases() {
  CZRNoteInfo2 sentNote;
  sentNote.m_flag11 = 1;
  WireBuilder tenKeys;
  for (int i = 0; i < 10; ++i) tenKeys.U64(0);
  return {
      MakeRequestCase<CZRGetNoteBoxFunc>("note box empty", kOut, WireBuilder().U8(2).U32(0xFFFFFFFF).U32(0)),
      MakeRequestCase<CZRGetNoteBoxFunc>("note box two values", kOut, WireBuilder().U8(1).U32(5).U32(0), 1u, 5u),
      MakeRequestCase<CZRGetNoteBoxFunc>("note box back", kBack, WireBuilder().U32(0).U8(0)),
      MakeRequestCase<CZRGetNoteBox2Func>("note box 2", kOut, WireBuilder().U8(3).U32(4).U32(5), 3u, 4u, 5u),
      MakeRequestCase<CZRSendNoteMsgFunc>("send note empty", kOut, Then(WireBuilder().U8(0), NoteInfoFrame())),
      MakeRequestCase<CZRSendNoteInfoFunc>("send note info empty", kOut, Then(WireBuilder().U8(0), NoteInfo2Frame(1))),
      MakeRequestCase<CZRSendNoteExMsgFunc>("send note ex empty", kOut, NoteInfoExFrame()),
      MakeRequestCase<CZRProcessNoteFunc>("process", kOut, WireBuilder().U8(2).U32(9), 2u, 9u),
      MakeRequestCase<CZRCheckNewsFunc>("check news", kOut, WireBuilder().U32(1).U32(2).U32(3), 1u, 2u, 3u),
      MakeRequestCase<CZRRequestNewsFunc>("news out", kOut, WireBuilder()),
      MakeRequestCase<CZRRequestNewsFunc>("news back", kBack, WireBuilder()),
      MakeRequestCase<CZRSendRefreshMessageFunc>("refresh", kOut, WireBuilder().U32(4), 4u),
      MakeRequestCase<CZRSendReportMsgFunc>("report empty", kOut, ReportInfoFrame()),
      MakeRequestCase<CZRCustomNotifyFunc>("notice empty", kOut, CustomNotifyDataFrame()),
      MakeRequestCase<CZRRestrictedWordsFunc>("words empty", kOut, WireBuilder().U32(1).U32(0).Str(u"")),
      MakeRequestCase<CZRRestrictedWordsFunc>("words", kOut, WireBuilder().U32(2).U32(0).Str(u"w"), 2u, 0u, u"w"),
      MakeRequestCase<CZRRestrictedWordsFunc>("words mode 1 back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRLogReportSyncFunc>("log report", kOut, WireBuilder().U16(0xABCD), uint16_t{0xABCD}),
      MakeRequestCase<CZRGetMyGuildListExFunc>("guilds out", kOut, WireBuilder()),
      MakeRequestCase<CZRGetMyGuildListExFunc>("guilds back", kBack, GuildListExInfoFrame()),
      MakeRequestCase<CZRMonitorGuildOnlineInfoFunc>("monitor", kOut, WireBuilder().U32(1).U8(2).U32(3), 1u, 2u, 3u),
      MakeRequestCase<CZRMonitorGuildOnlineInfoFunc>("monitor two", kOut, WireBuilder().U32(1).U8(2).U32(0), 1u, 2u),
      MakeRequestCase<CZRMonitorGuildOnlineInfoExFunc>(
          "monitor ex halves", kOut, WireBuilder().U64(0x0000000300000002).U8(4).U32(0).U32(0).U32(0), 2u, 3u, 4u),
      MakeRequestCase<CZRMonitorGuildOnlineInfoExFunc>(
          "monitor ex halves and value", kOut, WireBuilder().U64(0x0000000300000002).U8(4).U32(5).U32(0).U32(0), 2u,
          3u, 4u, 5u),
      MakeRequestCase<CZRMonitorGuildOnlineInfoExFunc>("monitor ex", kOut,
                                                       WireBuilder().U64(7).U8(2).U32(3).U32(4).U32(5), uint64_t{7}, 2u,
                                                       3u, 4u, 5u),
      MakeRequestCase<CZRSendGuildChatMessageFunc>(
          "guild chat empty", kOut,
          Then(WireBuilder().U64(0).Raw(tenKeys.Get()).U8(0), ChatMessageFrame())),
      MakeRequestCase<CZRDownloadGuildMarkFileFunc>("mark file", kOut,
                                                    WireBuilder().U32(1).U64(0x0000000300000002).Str(u"p"), 1u, 2u, 3u,
                                                    u"p"),
  };
}

TEST(NoteRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : NoteRequestsCases()) CheckRequestCase(c);
}

TEST(NoteRequestsTest, DefaultNoteBoxIsTheSealedExample) {
  CZRGetNoteBoxFunc request;
  const vtest::Bytes frame = vtest::HexBytes("01 01 6F 66 0D 00 00 00 00 00 00 00 02 FF FF FF FF 00 00 00 00");
  EXPECT_EQ(EncodedFrame(request, kOut), frame);
  CZRStreamBuffer buffer;
  ASSERT_TRUE(request.Encode(buffer));
  const uint8_t* sealed = buffer.Seal();
  vtest::Bytes expected = vtest::HexBytes("34 CA 1F 00 15 00 00 00");
  expected.insert(expected.end(), frame.begin(), frame.end());
  const vtest::Bytes trailer = vtest::HexBytes("9E 11 8A 00");
  expected.insert(expected.end(), trailer.begin(), trailer.end());
  EXPECT_EQ(vtest::Bytes(sealed, sealed + buffer.GetTotalSize()), expected);
}

TEST(NoteRequestsTest, RestrictedWordsReadATextBackOnlyInModeTwo) {
  CZRRestrictedWordsFunc checkOnly(1, 0, u"sent");
  ASSERT_TRUE(DecodeRequestFrame(checkOnly, kBack, WireBuilder().U32(5)));
  EXPECT_EQ(checkOnly.m_outcome, 5u);
  EXPECT_EQ(std::u16string(checkOnly.m_text.GetText()), u"sent");

  CZRRestrictedWordsFunc replace(2, 0, u"sent");
  ASSERT_TRUE(DecodeRequestFrame(replace, kBack, WireBuilder().U32(1).Str(std::u16string(1500, u'r'))));
  EXPECT_EQ(std::u16string(replace.m_text.GetText()), std::u16string(1023, u'r'));
}

TEST(NoteRequestsTest, GuildChatTableIsCopiedWhole) {
  uint64_t keys[10];
  for (uint64_t i = 0; i < 10; ++i) keys[i] = i + 1;
  CZRSendGuildChatMessageFunc request(0x99, 0x1FF, keys, CZRChatMessage());
  WireBuilder fields;
  fields.U64(0x99);
  for (uint64_t key : keys) fields.U64(key);
  fields.U8(0xFF).Raw(ChatMessageFrame().Get());
  EXPECT_EQ(EncodedFrame(request, kOut), RequestFrame(fields).Get());
  EXPECT_EQ(CZRSendGuildChatMessageFunc(0, 0, nullptr, CZRChatMessage()).m_keys[9], 0u);
}

TEST(NoteRequestsTest, ConstructorsFillTheirRecords) {
  CZRSendNoteMsgFunc note(2, 3, u"a;b", u"text", u"x1", u"x2", 1);
  EXPECT_EQ(note.m_note.m_value2, 2u);
  EXPECT_EQ(note.m_note.m_firstKey, 0u);
  EXPECT_EQ(std::u16string(note.m_note.m_receivers), u"a;b");
  EXPECT_EQ(std::u16string(note.m_note.m_extraText2), u"x2");
  EXPECT_EQ(note.m_option, 1u);

  const std::u16string longText(2000, u't');
  CZRSendNoteExMsgFunc ex(4, longText.c_str());
  EXPECT_EQ(std::u16string(ex.m_note.m_text.GetText()), longText.substr(0, 1023));

  CZRSendReportMsgFunc report(1, 2, u"t", u"long", u"longest", 3, 4);
  EXPECT_EQ(report.m_report.m_value4, 4u);
  EXPECT_EQ(std::u16string(report.m_report.m_longestText.GetText()), u"longest");

  CZRCustomNotifyFunc notice(5, u"n", 6);
  EXPECT_EQ(notice.m_notice.m_value1, 5u);
  EXPECT_EQ(std::u16string(notice.m_notice.m_notifyText), u"n");
  EXPECT_EQ(notice.m_notice.m_value14, 6u);
}

}  // namespace
