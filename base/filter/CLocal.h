#pragma once
// The service locale of the running program: language, nation, service
// region and service type, read at start-up from section "LOCAL_INFO" of the
// client's settings. The language sets the C runtime's locale and names the
// locale of the plain log files; the service region also steers the text
// conversions. There is one instance, reached through
// Kt::TSingleton<LOCAL_MGR::CLocal>.
#include <cstdint>
#include <string>

namespace LOCAL_MGR {

class CLocal {
 public:
  CLocal() = default;
  virtual ~CLocal() = default;

  // Reads the settings file; true when the locale was applied and IsValid.
  // A missing file or key gives the defaults (the given language, no nation,
  // no region, service type 0).
  bool Init(const std::wstring& path, const std::wstring& defaultLanguage);
  // The same from an encoded settings file.
  bool InitFromEncodedFile(const std::wstring& path, const std::wstring& defaultLanguage);

  std::string GetLanguage() const { return m_language; }
  // The code of a nation name ("KOREA" 1 ... "DEVELOP" 63), case-blind; 0
  // for any other name.
  static int32_t NationCode(const std::wstring& name);
  int32_t ServiceType() const { return m_serviceType; }
  bool IsServiceType(int32_t bits) const { return (m_serviceType & bits) != 0; }
  bool IsServiceRegionName(const std::wstring& name) const { return NationCode(name) == m_serviceRegion; }
  bool IsValid() const { return !m_language.empty() && m_nationCode != 0 && m_serviceRegion != 0; }
  // Sets the numeric category when the text is one character long ("C").
  static void SetNumericLocale(const std::wstring& text);

 private:
  struct Settings;

  // The settings of section "LOCAL_INFO" of INI text; the profile reader of
  // a plain settings file also drops the blanks after a value.
  static Settings ReadSettings(const std::wstring& text, const std::wstring& defaultLanguage, bool trimTrailing);
  bool Apply(const Settings& settings);

  int32_t m_nationCode = 0;
  int32_t m_serviceRegion = 0;
  int32_t m_serviceType = 0;
  std::string m_language;
};

}  // namespace LOCAL_MGR
