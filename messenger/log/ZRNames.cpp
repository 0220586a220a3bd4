/*
 * Turns numeric codes into symbolic names or Korean texts by scanning small constant tables. The
 * table lookups share one template, which returns the text of the matching row or a fallback
 * chosen by the public function; the short game-code lookup scans the head of its table itself.
 * Yes/no style names, genders and the disconnect text are worked out without a table. Nothing is
 * changed by a call, so the functions can be called in any order, and each result is a new string
 * that belongs to the caller.
 */
#include "messenger/log/ZRNames.h"

#include <iterator>

#include "messenger/object/ZRText.h"
#include "platform/crt/Format.h"

namespace {

// The key is signed because the messenger result table uses negative codes. The text points at a
// string literal, so a row owns nothing.
struct SZRName {
  int32_t value;
  const char16_t* text;
};

// N is deduced from the array, so a table can grow without a count to update. The scan is linear
// and the first match wins: rows need no sorting, but a second row with the same value would never
// be reached. The unknown text must not be null, since a string is built from it.
template <size_t N>
std::u16string FindName(const SZRName (&table)[N], int32_t value, const char16_t* unknown) {
  for (const SZRName& row : table) {
    if (row.value == value) return row.text;
  }
  return unknown;
}

// Shared by the locale and region lookups, so changing it changes what both return for an unlisted
// value.
constexpr const char16_t* kUnknownLocale = u"kLocaleID_Unknown";
// The game-code tables list the publisher's other products only; this game
// (0x01008006) has no row of its own, so each names it with its unknown
// text. The short table is the first five rows of the whole one.
constexpr const char16_t* kUnknownGame = u"kGameCode_Unknown";
constexpr const char16_t* kUnknownGameAll = u"kGameCodeAll_Unknown";
// Counts rows by position, not by value. It must not exceed the number of rows in the table,
// because the short lookup indexes with it directly.
constexpr size_t kShortGameTableRows = 5;

// Keep the first five rows in place: a row inserted among them would push another out of the short
// lookup. Since 0x01008006 has no row, the number in the name matches the low byte only up to G05;
// 0x01008007 is G06 and 0x0100802E, whose low byte is 46, is G45.
const SZRName kGameCodeNames[] = {
    {0x01008001, u"kGameCode_G01"}, {0x01008002, u"kGameCode_G02"}, {0x01008003, u"kGameCode_G03"},
    {0x01008004, u"kGameCode_G04"}, {0x01008005, u"kGameCode_G05"}, {0x01008007, u"kGameCode_G06"},
    {0x01008008, u"kGameCode_G07"}, {0x01008009, u"kGameCode_G08"}, {0x0100800A, u"kGameCode_G09"},
    {0x0100800B, u"kGameCode_G10"}, {0x0100800C, u"kGameCode_G11"}, {0x0100800D, u"kGameCode_G12"},
    {0x0100800E, u"kGameCode_G13"}, {0x0100800F, u"kGameCode_G14"}, {0x01008010, u"kGameCode_G15"},
    {0x01008011, u"kGameCode_G16"}, {0x01008012, u"kGameCode_G17"}, {0x01008013, u"kGameCode_G18"},
    {0x01008014, u"kGameCode_G19"}, {0x01008015, u"kGameCode_G20"}, {0x01008016, u"kGameCode_G21"},
    {0x01008017, u"kGameCode_G22"}, {0x01008018, u"kGameCode_G23"}, {0x01008019, u"kGameCode_G24"},
    {0x0100801A, u"kGameCode_G25"}, {0x0100801B, u"kGameCode_G26"}, {0x0100801C, u"kGameCode_G27"},
    {0x0100801D, u"kGameCode_G28"}, {0x0100801E, u"kGameCode_G29"}, {0x0100801F, u"kGameCode_G30"},
    {0x01008020, u"kGameCode_G31"}, {0x01008021, u"kGameCode_G32"}, {0x01008022, u"kGameCode_G33"},
    {0x01008023, u"kGameCode_G34"}, {0x01008024, u"kGameCode_G35"}, {0x01008025, u"kGameCode_G36"},
    {0x01008026, u"kGameCode_G37"}, {0x01008027, u"kGameCode_G38"}, {0x01008028, u"kGameCode_G39"},
    {0x01008029, u"kGameCode_G40"}, {0x0100802A, u"kGameCode_G41"}, {0x0100802B, u"kGameCode_G42"},
    {0x0100802C, u"kGameCode_G43"}, {0x0100802D, u"kGameCode_G44"}, {0x0100802E, u"kGameCode_G45"},
};

const SZRName kConfirmNames[] = {{1, u"kConfirmOK"}, {2, u"kConfirmDenied"}, {3, u"kConfirmLater"}};

const SZRName kLocaleNames[] = {
    {1, u"kLocaleID_KR"}, {256, u"kLocaleID_JP"}, {257, u"kLocaleID_CN"}, {258, u"kLocaleID_TW"}, {512, u"kLocaleID_US"},
};

const SZRName kRegionNames[] = {
    {1, u"kRegionCode_CT1"},    {2, u"kRegionCode_CT2"},    {3, u"kRegionCode_CT3"},  {4, u"kRegionCode_CT4"},
    {11, u"kRegionCode_CNC1"},  {12, u"kRegionCode_CNC2"},  {13, u"kRegionCode_CNC3"}, {14, u"kRegionCode_CNC4"},
    {200, u"kRegionCode_MVA1"}, {201, u"kRegionCode_MVA2"}, {504, u"kRegionCode_JP6"},
};

const SZRName kDataTypeNames[] = {
    {1, u"kType_MyInfo"},       {2, u"kType_UserDataList"}, {3, u"kType_MyGuildList"},
    {4, u"kType_TempNoteBox"}, {5, u"kType_PermNoteBox"},  {6, u"kType_GameList"},
};

// The codes have gaps, and a code in a gap, such as 20001, gets the general log-in failure text
// from GetLoginErrorText.
const SZRName kLoginErrorTexts[] = {
    {20000, u"인증서버에 접근할 수 없습니다. 잠시 후에 다시 시도해 주세요."},
    {20002, u"인증 서비스가 일시적으로 중단되었습니다. 홈페이지 공지사항을 확인해 주세요."},
    {20003, u"지역 정보가 맞지 않습니다. 고객상담실에 문의해 주세요."},
    {20006, u"잘못된 아이디 입니다. 다시 확인 후 로그인 해 주세요."},
    {20007, u"제한된 IP주소 입니다. 고객상담실에 문의해 주세요."},
    {20008, u"잘못된 비밀 번호입니다. 아이디 정보 보호를 위해 잠시 로그인을 제한합니다."},
    {20009, u"경고로 인하여 아이디 사용이 제한되었습니다."},
    {20010, u"관리자에 의해 아이디 사용이 영구정지 되었습니다."},
    {20015, u"패스포트 인증에 실패하였습니다. 잠시 후에 다시 시도해 주세요."},
    {20021, u"서버 인증에 실패했습니다. 잠시 후에 다시 시도해 주세요."},
    {20025, u"존재하지 않는 아이디 입니다. 다시 확인 후 로그인 해 주세요."},
    {20026, u"비밀번호가 틀렸습니다. 다시 확인 후 로그인 해 주세요."},
    {20027, u"현재 아이디는 탈퇴한 아이디로 확인되어 사용하실 수 없습니다."},
    {20028, u"현재 아이디는 본인 아님이 확인되어 사용하실 수 없습니다."},
    {30002, u"메신저 모듈이 초기화되지 않았습니다."},
    {30003, u"메신저 모듈 초기화에 실패했습니다."},
};

// Code 20015 is also in the log-in table with another text, so the two tables cannot be merged.
const SZRName kConnectionErrorTexts[] = {
    {2, u"네트워크 연결에 실패했습니다."},
    {20014, u"IP 주소가 Mirevo패스포트 정보와 일치하지 않습니다."},
    {20015, u"Mirevo패스포트가 맞지 않습니다."},
    {20018, u"다른 세션에 의해 로그아웃 되었습니다."},
};

// Both 0 and 1 give the connected text. Other codes listed here are negative, and an unlisted one,
// such as -1 or 2, reads as a failure to reach the server.
const SZRName kMessengerResultTexts[] = {
    {0, u"메신저에 접속했습니다"},
    {1, u"메신저에 접속했습니다"},
    {-2, u"아이디가 틀렸습니다. 다시 확인 후 로그인 해 주세요."},
    {-3, u"비밀번호가 틀렸습니다. 다시 확인 후 로그인 해 주세요."},
    {-4, u"메신저 버전이 맞지 않습니다."},
    {-5, u"메신저 버전이 맍지 않습니다."},
    {-6, u"서비스 점검중 입니다. 점검 시간이 끝난 후 이용해 주세요. 점검 시간은 홈페이지를 참고해 주세요."},
    {-7, u"이미 다른 아이디로 Mirevo 웹페이지에 로그인 중입니다."},
    {-9, u"현재 아이디는 본인 아님이 확인되어 사용하실 수 없습니다."},
    {-10, u"관리자에 의해 아이디 사용이 영구정지 되었습니다."},
    {-11, u"경고로 인하여 아이디 사용이 제한되었습니다."},
    {-12, u"잘못된 비밀 번호입니다. 아이디 정보 보호를 위해 잠시 로그인을 제한합니다."},
    {-15, u"특정 IP 및 운영체제에서는 로그인을 할 수 없습니다. 자세한 내용은 고객센터에 문의하세요."},
    {-17, u"인증 서버에 접속되어 있지 않습니다."},
};

}  // namespace

// Only exactly 1 is TRUE; 2 or -1 gives FALSE, unlike the nonzero test in GetResultName.
std::u16string GetBoolName(int32_t value) { return value == 1 ? u"TRUE" : u"FALSE"; }

// Zero is the failure here. A negative value also gives OK, so negative messenger results belong
// in GetMessengerResultText instead.
std::u16string GetResultName(int32_t value) { return value != 0 ? u"OK" : u"Failed"; }

std::u16string GetGenderName(int32_t value) {
  if (value == 1) return u"남자";
  if (value == 2) return u"여자";
  // An unlisted value is shown as its decimal digits, so 3 gives "3" and the number is not lost.
  return WideToZRText(crt::Format(L"%d", value));
}

std::u16string GetConfirmName(int32_t value) { return FindName(kConfirmNames, value, u"kConfirmUnknown"); }

std::u16string GetLocaleIDName(int32_t value) { return FindName(kLocaleNames, value, kUnknownLocale); }

std::u16string GetRegionCodeName(int32_t value) { return FindName(kRegionNames, value, kUnknownLocale); }

std::u16string GetDataTypeName(int32_t value) { return FindName(kDataTypeNames, value, u"kType_NULL"); }

// Searches the leading rows only: 0x01008005 gives kGameCode_G05, while 0x01008007 in the sixth
// row gives kGameCode_Unknown, although GetGameCodeNameAll finds it as kGameCode_G06.
std::u16string GetGameCodeName(int32_t value) {
  for (size_t row = 0; row < kShortGameTableRows; ++row) {
    if (kGameCodeNames[row].value == value) return kGameCodeNames[row].text;
  }
  return kUnknownGame;
}

std::u16string GetGameCodeNameAll(int32_t value) { return FindName(kGameCodeNames, value, kUnknownGameAll); }

std::u16string GetLoginErrorText(int32_t value) {
  return FindName(kLoginErrorTexts, value, u"로그인에 실패했습니다.");
}

std::u16string GetConnectionErrorText(int32_t value) {
  return FindName(kConnectionErrorTexts, value, u"서비스가 중지되었습니다.");
}

std::u16string GetMessengerResultText(int32_t value) {
  return FindName(kMessengerResultTexts, value, u"메신저 서버에 접속할 수 없습니다.");
}

// The code is ignored; every value gives the same text.
std::u16string GetDisconnectText(int32_t) { return u"메신저서버와 연결이 끊어졌습니다."; }
