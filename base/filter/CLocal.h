#pragma once
// The service locale of the running program: language, nation, service
// region and service type, read at start-up from section "LOCAL_INFO" of the
// client's settings. The language sets the C runtime's locale and names the
// locale of the plain log files; the service region also steers the text
// conversions. There is one instance, reached through
// Kt::TSingleton<LOCAL_MGR::CLocal>.
#include <cstdint>
#include <string>

class TiXmlElement;
class TiXmlNode;

namespace LOCAL_MGR {

// The children of a LOCAL element chosen for the client: the one meant for
// its service region and the one named DEFAULT.
struct SLocalNodePair {
  const TiXmlElement* pkMatch = nullptr;
  const TiXmlElement* pkDefault = nullptr;
};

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
  int32_t ServiceRegion() const { return m_serviceRegion; }
  bool IsServiceRegion(int32_t code) const { return m_serviceRegion == code; }
  bool IsServiceRegionName(const std::wstring& name) const { return NationCode(name) == m_serviceRegion; }
  bool IsValid() const { return !m_language.empty() && m_nationCode != 0 && m_serviceRegion != 0; }
  // Sets the numeric category when the text is one character long ("C").
  static void SetNumericLocale(const std::wstring& text);

  // Locale alternatives in XML: each child element of a LOCAL element names
  // the regions it is meant for in its first attribute ("JAPAN/EUROPE"), or
  // is the DEFAULT child. Names are case-blind, DEFAULT is exact. Mistakes
  // in a file are shown in a message box naming `caller`; the scan goes on.
  // With `anyName` every named child matches.
  static void ScanLocalNodes(SLocalNodePair& out, const CLocal& locale, const TiXmlNode* parent,
                             const char* caller, bool anyName);
  static bool IsLocalTag(const CLocal& locale, const std::wstring& value, bool anyName, const char* caller);
  // The child meant for the region, else the DEFAULT child, else null.
  static const TiXmlElement* FindLocalNode(const CLocal& locale, const TiXmlNode* parent, const char* caller,
                                           bool anyName);
  // The first child element of the child FindLocalNode chooses.
  static const TiXmlElement* FindLocalChildElement(const CLocal& locale, const TiXmlNode* node, bool anyName);

 private:
  struct Settings;

  // The settings of section "LOCAL_INFO" of the INI text of an encoded
  // settings file.
  static Settings ReadSettings(const std::wstring& text, const std::wstring& defaultLanguage);
  bool Apply(const Settings& settings);

  int32_t m_nationCode = 0;
  int32_t m_serviceRegion = 0;
  int32_t m_serviceType = 0;
  std::string m_language;
};

}  // namespace LOCAL_MGR
