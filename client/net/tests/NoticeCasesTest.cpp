// Warning notices, notices, chat lines and small answers.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"

namespace {

using nettest::PutText;

// Builds a body from u32 values followed by single bytes. Numbers({700037}, {2}) gives five bytes:
// the text number and then the level.
vtest::Bytes Numbers(std::initializer_list<uint32_t> values, std::initializer_list<uint8_t> tail = {}) {
  vtest::Bytes body;
  for (uint32_t value : values) vtest::PutU32(body, value);
  body.insert(body.end(), tail);
  return body;
}

class NoticeCasesTest : public nettest::DispatchTest {};

TEST_F(NoticeCasesTest, WarningTextsWithTheirLevelAndOne1WhenMissing) {
  vtest::Bytes empty;
  PutText(empty, u"");
  // An empty text is still shown, with its level of 3. The second packet ends behind its text and
  // gets level 1.
  empty.push_back(3);
  Dispatch(14016, empty);
  vtest::Bytes noLevel;
  PutText(noLevel, u"ready");
  Dispatch(14016, noLevel);
  EXPECT_EQ(ports.Log(), "warn(|3,0) | warn(ready|1,0)");
}

TEST_F(NoticeCasesTest, NumberedWarningsByTextChatModeAndShop) {
  Texts({20028, 700037, 25001, 400715, 5});
  // In shop mode 2 the text 700037 shows nothing, while in mode 1 the same packet gives a warning.
  // Text 20028 goes to a mode line, and its level of 9 does not appear there.
  ports.shopMode = 2;
  Dispatch(14021, Numbers({700037}, {2}));
  Dispatch(14021, Numbers({20028}, {9}));
  ports.shopMode = 1;
  Dispatch(14021, Numbers({700037}, {2}));
  Dispatch(14021, Numbers({25001}, {1}));
  Dispatch(14021, Numbers({400715}, {1}));
  EXPECT_EQ(ports.Log(), "modeline9(T20028|1,1) | warn(T700037|2,0) | warn(T25001|1,0) | uisound(05.messager) | "
                         "warn(T400715|1,0) | playersound(Full_Inven)");
}

TEST_F(NoticeCasesTest, WarningWithANumberOrAQuestTitle) {
  Text(699991, L"quest %s done");
  Text(40000, L"%d left");
  Text(40001, L"%s left");
  // For text 699991 the second number is a quest: 77 leads to title text 123 and so to "Wolves".
  // Quest 78 has no title, and the warning comes out empty.
  ports.questTitles[77] = 123;
  Text(123, L"Wolves");
  Dispatch(14022, Numbers({699991, 77}, {1}));
  Dispatch(14022, Numbers({699991, 78}, {1}));
  Dispatch(14022, Numbers({40000, 5}, {2}));
  Dispatch(14022, Numbers({40001, 5}, {2}));
  EXPECT_EQ(ports.Log(), "warn(quest Wolves done|1,0) | warn(|1,0) | warn(5 left|2,0)")
      << "a text that does not fit its number shows nothing";
}

// Writes the text number, the block's size in bytes, the block and the level. The size lets a
// reader find the level whatever the block holds: a block of five numbers is 20 bytes, and the
// level follows at byte 28 of the body.
vtest::Bytes ParamWarning(int32_t textNo, const vtest::Bytes& block, uint8_t level) {
  vtest::Bytes body;
  vtest::PutU32(body, static_cast<uint32_t>(textNo));
  vtest::PutU32(body, static_cast<uint32_t>(block.size()));
  body.insert(body.end(), block.begin(), block.end());
  body.push_back(level);
  return body;
}

TEST_F(NoticeCasesTest, ParameterBlocksByTextNumber) {
  Text(680001, L"items: #NAME#");
  Text(8020, L"hi #NAME#");
  Text(18198, L"#TIME# #HOUR#h#MIN#m");
  // The block is a count, that many item numbers and the text number of a separator. With
  // separator 0 slashes part the items, and item 11 adds no name.
  Dispatch(14023, ParamWarning(680001, Numbers({3, 12, 11, 13, 0}), 1));
  vtest::Bytes name;
  PutText(name, u"Ann");
  Dispatch(14023, ParamWarning(8020, name, 2));
  // The three numbers fill the tags in order: 7 for the time, 2 for the hours, 30 for the minutes.
  Dispatch(14023, ParamWarning(18198, Numbers({7, 2, 30}), 0));
  Text(680002, L"#NAME#");
  Text(9, L", ");
  // Separator 9 names the text ", ", and the items keep the order of the packet, 13 before 12.
  Dispatch(14023, ParamWarning(680002, Numbers({2, 13, 12, 9}), 1));
  EXPECT_EQ(ports.Log(), "warn(items: Iron(12)//Gold(13)|1,0) | warn(hi Ann|2,0) | warn(7 2h30m|0,0) | "
                         "warn(Gold(13), Iron(12)|1,0)");
}

TEST_F(NoticeCasesTest, NamedNoticeReadsTheNameOnlyWhenBytesFollow) {
  RecordScripts({"ReduRiruDevozUZO"});
  Text(74105, L"%Name% joined %Name%");
  // Nothing follows the byte behind the text number, so the tags stay in the line as they are. The
  // second packet carries a name, and both tags take it.
  Dispatch(15758, Numbers({74105}, {1}));
  vtest::Bytes named = Numbers({74105}, {0});
  PutText(named, u"Bo");
  Dispatch(15758, named);
  EXPECT_EQ(ports.Log(), "chat12(%Name% joined %Name%|1,1,1,0,0) | chat12(Bo joined Bo|1,1,1,0,0)");
  EXPECT_EQ(ScriptCalls(), "ReduRiruDevozUZO()");
}

TEST_F(NoticeCasesTest, BroadcastKindTwoTakesTheNextText) {
  Text(500, L"a #NAME#");
  Text(501, L"b #NAME#");
  vtest::Bytes body = Numbers({500}, {1});
  // Kind 2 with text 500 shows text 501, "b Cy". Kind 1 below stays with text 500, and its empty
  // name leaves the tag standing.
  vtest::PutU32(body, 2);
  PutText(body, u"Cy");
  Dispatch(15907, body);
  body = Numbers({500}, {0});
  vtest::PutU32(body, 1);
  PutText(body, u"");
  Dispatch(15907, body);
  EXPECT_EQ(ports.Log(), "notice23(b Cy) | modeline23(a #NAME#|1,1)");
}

TEST_F(NoticeCasesTest, ServerMessageReadsTheNameOnlyWithItsFlag) {
  Texts({99101, 99102, 99103});
  Text(99104, L"<%s>");
  // A byte, a u32 and a zero name flag are six bytes, which behind the type ends at 8. The 0xEE
  // stays unread.
  Dispatch(8257, {1, 3, 0, 0, 0, 0, 0xEE});
  EXPECT_EQ(ReadPosition(), 8u) << "no name read";
  vtest::Bytes named{2, 35, 0, 0, 0, 1};
  PutText(named, u"Di");
  Dispatch(8257, named);
  named = {1, 9, 0, 0, 0, 1};
  PutText(named, std::u16string(300, u'z'));
  Dispatch(8257, named);
  // The opening bracket and 258 letters make 259 characters, which leaves one place for the
  // terminator. The closing bracket is cut off with the rest.
  EXPECT_EQ(ports.Log(), "warn(T99101|4,0) | warn(T99103|1,0) | warn(<" + std::string(258, 'z') + "|4,0)")
      << "cut to the 260-character buffer";
}

TEST_F(NoticeCasesTest, FormattedLinesFromTextNumbersAndDifferences) {
  Text(1990, L"lost %d");
  Text(1991, L"won %d");
  Text(31, L"plain");
  Text(32, L"needs %d");
  Dispatch(13513, Numbers({31}));
  // Text 32 asks for a number this packet does not carry, so no line appears.
  Dispatch(13513, Numbers({32}));
  // A difference of zero shows nothing. The sign picks the text and the number is shown without
  // it: -5 gives "lost 5", 7 gives "won 7".
  Dispatch(16203, Numbers({0}));
  Dispatch(16203, Numbers({static_cast<uint32_t>(-5)}));
  Dispatch(16203, Numbers({7}));
  EXPECT_EQ(ports.Log(), "chat13(plain|0,0,1,0,0) | chat30(lost 5|0,0,1,0,0) | chat30(won 7|0,0,1,0,0)");
}

TEST_F(NoticeCasesTest, ConfirmBoxOwnsItsAnswerAndTheInputLocksAlways) {
  Text(61, L"sure?");
  // Stores the answer packet in a Lua global, so that it can be read after Dispatch has returned.
  RunScript("function CommonMsgBoxCancel(text, answer, flag) boxText = text keptAnswer = answer end");
  // Text number 0 still locks the input, which is why the lock is logged twice.
  Dispatch(12609, Numbers({42, 0}));
  Dispatch(12609, Numbers({42, 61}));
  EXPECT_EQ(ports.Log(), "lockinput(100,0) | lockinput(100,0)");
  // Each pop moves the read position, so the order has to be that of the packet: type 12608, a
  // zero byte, then the 42 taken from the request.
  RunScript("answerOk = keptAnswer:PopWord() == 12608 and keptAnswer:PopByte() == 0 and keptAnswer:PopInt() == 42");
  RecordScripts({"Check"});
  RunScript("Check(boxText, answerOk)");
  EXPECT_EQ(ScriptCalls(), "Check(sure?,true)") << "the answer packet outlives the case";
  // Drops the last script reference and forces a collection, so that the packet is released within
  // this test.
  RunScript("keptAnswer = nil collectgarbage('collect')");
}

TEST_F(NoticeCasesTest, SmallAnswers) {
  Texts({401611});
  Dispatch(182);
  Dispatch(191, {1, 2, 3});
  // Two of the three bytes are read. Type 12610 below reads none of its four and is still handled.
  EXPECT_EQ(ReadPosition(), 4u);
  Dispatch(8239, {22});
  EXPECT_TRUE(Dispatch(12610, {1, 2, 3, 4}));
  EXPECT_EQ(ReadPosition(), 2u);
  EXPECT_TRUE(Dispatch(21401));
  EXPECT_EQ(ports.Log(), "skillsetsave(0) | modeline1(T401611|1,1) | resultbycode(22)");
}

}  // namespace
