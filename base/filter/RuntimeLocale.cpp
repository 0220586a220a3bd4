/*
 * Sets a category of the C runtime's locale from a Windows language name or a native locale name.
 * SetRuntimeLocale tries the name as given, then its POSIX counterpart from the table, then plain
 * C.UTF-8. True therefore means that some locale was set, not that it is the one for the language.
 * The setting is shared by the whole process.
 */
#include "base/filter/RuntimeLocale.h"

#include <strings.h>

#include <clocale>

namespace Kt {
namespace {

constexpr const char* kUtf8 = "C.UTF-8";

struct LanguageName {
  const char* windows;
  const char* posix;
};

// Full names and abbreviations of the Windows runtime for the languages of
// the service regions.
constexpr LanguageName kLanguages[] = {
    {"kor", "ko_KR"},     {"korean", "ko_KR"},
    {"chs", "zh_CN"},     {"chinese", "zh_CN"},      {"chinese-simplified", "zh_CN"},
    {"cht", "zh_TW"},     {"chinese-traditional", "zh_TW"},
    {"jpn", "ja_JP"},     {"japanese", "ja_JP"},
    {"tha", "th_TH"},     {"thai", "th_TH"},
    {"enu", "en_US"},     {"english", "en_US"},      {"english-us", "en_US"}, {"american", "en_US"},
    {"eng", "en_GB"},     {"english-uk", "en_GB"},
    {"ena", "en_AU"},     {"english-aus", "en_AU"},
    {"enc", "en_CA"},     {"english-can", "en_CA"},
    {"enz", "en_NZ"},     {"english-nz", "en_NZ"},
    {"fra", "fr_FR"},     {"french", "fr_FR"},
    {"deu", "de_DE"},     {"german", "de_DE"},
    {"rus", "ru_RU"},     {"russian", "ru_RU"},
    {"esm", "es_MX"},     {"spanish-mexican", "es_MX"},
    {"vit", "vi_VN"},     {"vietnamese", "vi_VN"},
    {"ind", "id_ID"},     {"indonesian", "id_ID"},
    {"msl", "ms_MY"},     {"malay", "ms_MY"},
};

const char* PosixLanguage(const std::string& name) {
  for (const LanguageName& language : kLanguages) {
    // Names are compared whole: "ENG" gives en_GB, while "english" gives en_US. An unlisted name
    // gives null.
    if (strcasecmp(language.windows, name.c_str()) == 0) return language.posix;
  }
  return nullptr;
}

// When setlocale returns null it has left the locale as it was, so the next candidate can be
// tried.
bool Set(int category, const char* name) { return std::setlocale(category, name) != nullptr; }

}  // namespace

bool SetRuntimeLocale(int category, const std::string& name) {
  // An empty name asks setlocale for the locale of the environment.
  if (name.empty()) return Set(category, "") || Set(category, kUtf8);
  // The C library would read a name with a slash as a path to locale files.
  if (name.find('/') != std::string::npos) return false;
  if (Set(category, name.c_str())) return true;
  const char* posix = PosixLanguage(name);
  if (posix == nullptr) return false;
  // "Korean" becomes "ko_KR.UTF-8"; where that is not installed, C.UTF-8 takes its place.
  return Set(category, (std::string(posix) + ".UTF-8").c_str()) || Set(category, kUtf8);
}

}  // namespace Kt
