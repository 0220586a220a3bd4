#include "client/app/QdErrorCodeTable.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/text/TextConvert.h"
#include "client/app/QdError.h"

QdErrorCodeTable* g_pkErrorCodeTable = nullptr;

namespace {

// The code and name of the ERRNO being read, shared by every parse: a
// DESCRIPTION outside an ERRNO uses what the last ERRNO left.
struct ErrnoInProgress {
  uint32_t uiCode = 0;
  bool bNamed = false;
};

ErrnoInProgress& CurrentErrno() {
  static ErrnoInProgress kCurrent;
  return kCurrent;
}

constexpr char kErrorTableFunction[] = "QdErrorCodeTable::ParseXml";

// The text read as a 32-bit long, saturating as the C library does there.
int32_t ErrorCodeOf(const char* pcText) {
  const long long llValue = std::strtoll(pcText, nullptr, 10);
  if (llValue > INT32_MAX) return INT32_MAX;
  if (llValue < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(llValue);
}

}  // namespace

bool QdErrorCodeTable::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  if (!pkNode || pkNode->Type() != TiXmlNode::TINYXML_ELEMENT) return true;
  for (const TiXmlNode* pkWalk = pkNode; pkWalk; pkWalk = pkWalk->NextSibling()) {
    const TiXmlElement* pkElement = pkWalk->ToElement();
    if (!pkElement) continue;
    const char* pcName = pkElement->Value();
    if (std::strcmp(pcName, "ERROR") == 0) {
      if (!ParseXml(pkElement->FirstChild())) return false;
    } else if (std::strcmp(pcName, "ERRNO") == 0) {
      ErrnoInProgress& kCurrent = CurrentErrno();
      kCurrent = ErrnoInProgress{};
      for (const TiXmlAttribute* pkAttribute = pkElement->FirstAttribute(); pkAttribute;
           pkAttribute = pkAttribute->Next()) {
        if (std::strcmp(pkAttribute->Name(), "value") == 0) {
          kCurrent.uiCode = static_cast<uint32_t>(ErrorCodeOf(pkAttribute->Value()));
        } else if (std::strcmp(pkAttribute->Name(), "name") == 0) {
          kCurrent.bNamed = true;
        } else {
          // An attribute name from the file is text, never a format.
          QdError(kErrorTableFunction, "%s", pkAttribute->Name());
        }
      }
      if (!ParseXml(pkElement->FirstChild())) return false;
    } else if (std::strcmp(pcName, "DESCRIPTION") == 0) {
      const ErrnoInProgress& kCurrent = CurrentErrno();
      if (m_kTexts.count(kCurrent.uiCode) != 0)
        QdError(kErrorTableFunction, "Same Text Table ID [%u] Exist", kCurrent.uiCode);
      const char* pcText = pkElement->GetText();
      if (kCurrent.bNamed && pcText) m_kTexts[kCurrent.uiCode] = UNI(pcText);
    }
  }
  return true;
}

const std::wstring& QdErrorCodeTable::GetTextW(uint32_t uiCode) const {
  static const std::wstring kEmpty;
  auto kIt = m_kTexts.find(uiCode);
  return kIt == m_kTexts.end() ? kEmpty : kIt->second;
}
