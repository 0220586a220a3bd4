/*
 * Turns the settings of section LOCAL_INFO into the program's locale state. Init reads a plain
 * file and InitFromEncodedFile an encoded one; both fill a Settings and end in Apply, which stores
 * the members, hands the service region to the text conversions and sets the C runtime's locale.
 * That locale and the text region belong to the whole process, so a second call changes them for
 * everyone, not just for this object.
 */
#include "base/filter/CLocal.h"

#include <clocale>
#include <string_view>
#include <vector>

#include "base/files/EncodedFile.h"
#include "base/files/IniText.h"
#include "base/files/ProfileString.h"
#include "base/filter/RuntimeLocale.h"
#include "base/text/ServiceRegion.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "platform/crt/WideString.h"

namespace LOCAL_MGR {

// Nation and region are kept as the names read from the file; Apply turns them into codes.
struct CLocal::Settings {
  std::wstring language;
  std::wstring nation;
  std::wstring region;
  std::wstring numeric;
  int32_t serviceType = 0;
};

namespace {

constexpr const wchar_t* kLocalSection = L"LOCAL_INFO";
// Texts are read into buffers of 260 wide characters.
constexpr size_t kMaxTextUnits = 259;

struct Nation {
  const wchar_t* name;
  int32_t code;
};

// A code is not a position: 23 is skipped and DEVELOP is 63. No entry may use 0, which NationCode
// returns for an unknown name.
constexpr Nation kNations[] = {
    {L"KOREA", 1},     {L"CHINA", 2},        {L"TAIWAN", 3},       {L"THAILAND", 4},   {L"HONGKONG", 5},
    {L"AMERICA", 6},   {L"JAPAN", 7},        {L"EUROPE", 8},       {L"SINGAPORE", 9},  {L"FRANCE", 10},
    {L"GERMANY", 11},  {L"MALAYSIA", 12},    {L"PHILIPPINES", 13}, {L"AUSTRALIA", 14}, {L"INDONESIA", 15},
    {L"VIETNAM", 16},  {L"NEW_ZEALAND", 17}, {L"LAOS", 18},        {L"CAMBODIA", 19},  {L"MACAO", 20},
    {L"CANADA", 21},   {L"MEXICO", 22},      {L"ENGLAND", 24},     {L"RUSSIA", 25},    {L"DEVELOP", 63},
};

// Keeps at most the first 259 UTF-16 code units, never half a character.
std::wstring CutText(const std::wstring& text) {
  size_t units = 0;
  size_t kept = 0;
  for (; kept < text.size(); ++kept) {
    // A character beyond U+FFFF counts as two units: after 258 plain characters it brings the sum
    // to 260, so the loop stops and 258 are kept.
    units += crt::Utf16Length(std::wstring_view(&text[kept], 1));
    if (units > kMaxTextUnits) break;
  }
  return text.substr(0, kept);
}

std::wstring TextOf(const std::vector<uint8_t>& bytes) { return UNI(std::string(bytes.begin(), bytes.end())); }

}  // namespace

// The plain settings file is an INI file, read as the profile functions do.
bool CLocal::Init(const std::wstring& path, const std::wstring& defaultLanguage) {
  std::wstring text;
  Kt::ReadProfileText(path, text);
  const auto read = [&](const wchar_t* key, const std::wstring& defaultValue) {
    // Passes the buffer size of 260, whereas CutText applies the limit of 259 units itself.
    return Kt::ProfileStringFromText(text, kLocalSection, key, defaultValue, kMaxTextUnits + 1);
  };
  Settings settings;
  settings.language = read(L"LANGUAGE", defaultLanguage);
  settings.nation = read(L"NATION_CODE", L"");
  settings.region = read(L"SERVICE_REGION", L"");
  settings.numeric = read(L"LC_NUMERIC", L"");
  settings.serviceType = Kt::ProfileIntFromText(text, kLocalSection, L"SERVICE_TYPE", 0);
  return Apply(settings);
}

bool CLocal::InitFromEncodedFile(const std::wstring& path, const std::wstring& defaultLanguage) {
  std::vector<uint8_t> bytes;
  // Bytes of a failed read are dropped, so the keys take their defaults and Apply still runs.
  if (!Kt::ReadEncodedFile(path, bytes)) bytes.clear();
  return Apply(ReadSettings(TextOf(bytes), defaultLanguage));
}

CLocal::Settings CLocal::ReadSettings(const std::wstring& text, const std::wstring& defaultLanguage) {
  const auto read = [&](const wchar_t* key, const std::wstring& defaultValue) {
    Kt::vstring value;
    Kt::ReadIniText(kLocalSection, key, value, Kt::vstring(defaultValue), text);
    return CutText(value.str());
  };
  Settings settings;
  settings.language = read(L"LANGUAGE", defaultLanguage);
  settings.nation = read(L"NATION_CODE", L"");
  settings.region = read(L"SERVICE_REGION", L"");
  settings.numeric = read(L"LC_NUMERIC", L"");
  Kt::vstring serviceType;
  // The number is the return value; the text put into serviceType is not used.
  settings.serviceType = Kt::ReadIniText(kLocalSection, L"SERVICE_TYPE", serviceType, Kt::vstring(L"0"), text);
  return settings;
}

bool CLocal::Apply(const Settings& settings) {
  m_language = MB(settings.language);
  m_nationCode = NationCode(settings.nation);
  // Regions share the nation table, so "japan" gives 7 for either key.
  m_serviceRegion = NationCode(settings.region);
  m_serviceType = settings.serviceType;
  Kt::SetTextServiceRegion(m_serviceRegion);
  // The members and the text region are already changed when this fails; nothing is rolled back.
  if (!Kt::SetRuntimeLocale(LC_ALL, m_language)) return false;
  // Must follow LC_ALL, which would overwrite the numeric category. The final IsValid can still
  // give false with the locale set, for example when the region name is unknown and its code is 0.
  SetNumericLocale(settings.numeric);
  return IsValid();
}

int32_t CLocal::NationCode(const std::wstring& name) {
  for (const Nation& nation : kNations) {
    if (crt::_wcsicmp(nation.name, name.c_str()) == 0) return nation.code;
  }
  return 0;
}

void CLocal::SetNumericLocale(const std::wstring& text) {
  // Any other length, empty included, leaves the numeric category as LC_ALL set it.
  if (crt::Utf16Length(text) != 1) return;
  Kt::SetRuntimeLocale(LC_NUMERIC, MB(text));
}

}  // namespace LOCAL_MGR
