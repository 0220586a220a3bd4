/*
 * Builds event commands from XML attributes or a binary cache record, writes them back to that
 * record and runs their script update. SetAttr brings names and most values to one case on the XML
 * path, and the cache then carries the texts unchanged, so reading does not convert them again.
 * WriteBin and ReadBin must agree on the order: type, count, then name and value pairs.
 */
#include "client/script/feature/QdEventScriptCmd.h"

#include <array>
#include <istream>
#include <memory>
#include <ostream>

#include <tinyxml.h>

#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/feature/lwEventScriptCmd.h"

namespace {

// Changes only a to z, whatever the locale; other bytes stay as they are. Null gives an empty
// string.
std::string UpperAscii(const char* pcText) {
  std::string kText = pcText != nullptr ? pcText : "";
  for (char& c : kText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return kText;
}

// Expects a name already in upper case, as SetAttr passes it.
bool KeepsCase(const std::string& kName) {
  static const std::array<const char*, 5> kNames = {"FUNC", "FACEID", "OBJECTID", "CAMERAID", "COMMAND"};
  for (const char* pcName : kNames)
    if (kName == pcName) return true;
  return false;
}

// One length byte, then the bytes; false on a short read.
bool ReadCacheText(std::istream& kFile, std::string& kText) {
  // Held as an int, so a length such as 200 stays positive and differs from end of file.
  const int iLength = kFile.get();
  if (iLength == std::char_traits<char>::eof()) return false;
  kText.assign(static_cast<size_t>(iLength), '\0');
  return iLength == 0 || static_cast<bool>(kFile.read(&kText[0], iLength));
}

void WriteCacheText(std::ostream& kFile, const std::string& kText) {
  // Needs a text of at most 255 bytes, which FitsBin checks: a length of 256 would be stored as 0.
  kFile.put(static_cast<char>(kText.size()));
  kFile.write(kText.data(), static_cast<std::streamsize>(kText.size()));
}

bool ReadCacheCount(std::istream& kFile, uint16_t& usCount) {
  unsigned char aucBytes[2];
  if (!kFile.read(reinterpret_cast<char*>(aucBytes), 2)) return false;
  // Low byte first on any machine: the bytes 2 and 1 give 2 + 256 = 258.
  usCount = static_cast<uint16_t>(aucBytes[0] | (aucBytes[1] << 8));
  return true;
}

void WriteCacheCount(std::ostream& kFile, size_t uiCount) {
  kFile.put(static_cast<char>(uiCount & 0xFF));
  kFile.put(static_cast<char>((uiCount >> 8) & 0xFF));
}

constexpr size_t kLongestCacheText = 255;
constexpr size_t kMostCacheAttrs = 0xFFFF;

}  // namespace

QdEventScriptCmd* QdEventScriptCmd::CreateFromXml(const TiXmlAttribute* pkFirst, int32_t iEventNo, int32_t iCmdNo) {
  auto pkCmd = std::make_unique<QdEventScriptCmd>(iEventNo, iCmdNo);
  // The caller owns the released pointer; on failure the unique_ptr deletes the command.
  return pkCmd->ParseXml(pkFirst) ? pkCmd.release() : nullptr;
}

QdEventScriptCmd* QdEventScriptCmd::CreateFromBin(std::istream& kFile, int32_t iEventNo, int32_t iCmdNo) {
  auto pkCmd = std::make_unique<QdEventScriptCmd>(iEventNo, iCmdNo);
  return pkCmd->ReadBin(kFile) ? pkCmd.release() : nullptr;
}

bool QdEventScriptCmd::ParseXml(const TiXmlAttribute* pkFirst) {
  for (const TiXmlAttribute* pkAttr = pkFirst; pkAttr != nullptr; pkAttr = pkAttr->Next())
    SetAttr(pkAttr->Name(), pkAttr->Value());
  return true;
}

bool QdEventScriptCmd::ReadBin(std::istream& kFile) {
  uint16_t usCount = 0;
  if (!ReadCacheText(kFile, m_kType) || !ReadCacheCount(kFile, usCount)) return false;
  for (uint16_t i = 0; i < usCount; ++i) {
    std::string kName, kValue;
    // A short read leaves the command partly filled, so it must not be used after false;
    // CreateFromBin deletes it.
    if (!ReadCacheText(kFile, kName) || !ReadCacheText(kFile, kValue)) return false;
    m_kAttrs.emplace(std::move(kName), std::move(kValue));
  }
  return true;
}

bool QdEventScriptCmd::WriteBin(std::ostream& kFile) const {
  // Checked before the first byte, so a refused command leaves nothing in the stream. A type "A"
  // with the one attribute B = "C" takes 8 bytes: 2 for the type, 2 for the count and 2 for each
  // text.
  if (!FitsBin()) return false;
  WriteCacheText(kFile, m_kType);
  WriteCacheCount(kFile, m_kAttrs.size());
  for (const auto& [kName, kValue] : m_kAttrs) {
    WriteCacheText(kFile, kName);
    WriteCacheText(kFile, kValue);
  }
  return static_cast<bool>(kFile);
}

bool QdEventScriptCmd::FitsBin() const {
  if (m_kType.size() > kLongestCacheText || m_kAttrs.size() > kMostCacheAttrs) return false;
  for (const auto& [kName, kValue] : m_kAttrs)
    if (kName.size() > kLongestCacheText || kValue.size() > kLongestCacheText) return false;
  return true;
}

bool QdEventScriptCmd::Update(float fAccumTime, float fFrameTime, Params& kParams) {
  return lwEventScriptCmd::CallUpdate(*this, kParams, fAccumTime, fFrameTime);
}

// Runs while the members still exist, since they are destroyed after this body.
QdEventScriptCmd::~QdEventScriptCmd() { ScriptBorrowRegistry::Leave(this); }

void QdEventScriptCmd::SetAttr(const std::string& kName, const std::string& kValue) {
  const std::string kUpperName = UpperAscii(kName.c_str());
  // For example Func = "doIt" is kept as FUNC = "doIt", while Pos = "left" becomes POS = "LEFT".
  const std::string kStored = KeepsCase(kUpperName) ? kValue : UpperAscii(kValue.c_str());
  // A later TYPE replaces the earlier one, unlike the attributes, where emplace keeps the first.
  if (kUpperName == "TYPE")
    m_kType = kStored;
  else
    m_kAttrs.emplace(kUpperName, kStored);
}

const std::string& QdEventScriptCmd::GetAttr(const char* pcName) const {
  // Static, so the reference returned for an absent name stays valid. A found value's reference
  // lasts only as long as the command holds it.
  static const std::string s_kEmpty;
  const auto kFound = m_kAttrs.find(UpperAscii(pcName));
  return kFound == m_kAttrs.end() ? s_kEmpty : kFound->second;
}
