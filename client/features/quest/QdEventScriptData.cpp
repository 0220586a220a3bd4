/*
 * Loads an event's commands from a binary cache or from XML, and writes the cache after an XML
 * load. LoadFromFile compares the file times, tries the cache and falls back to the XML; both
 * readers add their commands through AddNewCmd. The event number is shared state that the readers,
 * the time check and Reload depend on, so it is set before them. The instance count guards the
 * command list against a reload while it is in use.
 */
#include "client/features/quest/QdEventScriptData.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>

#include <tinyxml.h>

#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/script/feature/QdEventScriptCmd.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/Paths.h"

namespace {

// Each byte becomes one wide character. This is right for the plain ASCII paths built here, but it
// does not decode UTF-8.
std::wstring WidenPath(const std::string& kPath) { return std::wstring(kPath.begin(), kPath.end()); }

// The last-write time of an existing file.
std::optional<timespec> EventFileTime(const std::string& kPath) {
  const std::optional<std::string> kOnDisk = win32::ResolveExistingPath(WidenPath(kPath));
  struct stat kStat {};
  if (!kOnDisk || stat(kOnDisk->c_str(), &kStat) != 0 || !S_ISREG(kStat.st_mode)) return std::nullopt;
  return kStat.st_mtim;
}

bool IsLaterTime(const timespec& kLeft, const timespec& kRight) {
  // Nanoseconds decide only within the same second. Equal times are not later, so a cache as old
  // as its source is still used.
  return kLeft.tv_sec != kRight.tv_sec ? kLeft.tv_sec > kRight.tv_sec : kLeft.tv_nsec > kRight.tv_nsec;
}

bool EqualsCmdTag(const char* pcName) {
  static const char kTag[] = "cmd";
  // A short name stops the loop at its terminator, which matches no letter, so nothing past the
  // end is read. "CMD" and "Cmd" pass, "cmds" fails at the last test.
  for (size_t i = 0; i < 3; ++i) {
    char c = pcName[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kTag[i]) return false;
  }
  return pcName[3] == '\0';
}

bool ReadCacheHeader(std::istream& kFile, uint16_t& usCount) {
  unsigned char aucBytes[6];
  if (!kFile.read(reinterpret_cast<char*>(aucBytes), 6)) return false;
  // The first four bytes must be zero; the count follows with its low byte first, so 0x2C 0x01 is
  // 300.
  if ((aucBytes[0] | aucBytes[1] | aucBytes[2] | aucBytes[3]) != 0) return false;
  usCount = static_cast<uint16_t>(aucBytes[4] | (aucBytes[5] << 8));
  return true;
}

constexpr size_t kMostCacheCmds = 0xFFFF;

}  // namespace

QdEventScriptData::QdEventScriptData() = default;

// Defined here because the header only declares QdEventScriptCmd, and unique_ptr needs the whole
// type to delete it.
QdEventScriptData::~QdEventScriptData() = default;

std::string QdEventScriptData::BinPath(int32_t iEventNo) {
  return "../XML/EventScript/Event" + std::to_string(iEventNo) + ".BIN";
}

std::string QdEventScriptData::XmlPath(int32_t iEventNo) {
  return "EventScript/Event" + std::to_string(iEventNo) + ".XML";
}

QdEventScriptCmd* QdEventScriptData::AddNewCmd(QdEventScriptCmd* pkCmd) {
  if (pkCmd == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) pkCmd\n", "QdEventScriptData::AddNewCmd", __LINE__);
    return nullptr;
  }
  // The list owns the command from here on; the returned pointer is valid until Clear.
  m_kCmds.emplace_back(pkCmd);
  return pkCmd;
}

bool QdEventScriptData::LoadFromFile(int32_t iEventNo) {
  m_iEventNo = iEventNo;
  if (!IsXmlNewer() && LoadFromBin(BinPath(iEventNo))) return true;
  // A damaged cache leaves part of its commands behind.
  Clear();
  if (!LoadFromXml(XmlPath(iEventNo))) return false;
  // The result does not depend on the cache: if it cannot be written, the load still succeeds.
  WriteBin(BinPath(iEventNo));
  return true;
}

bool QdEventScriptData::LoadFromXml(const std::string& kPath) {
  TiXmlDocument kDocument;
  if (!QdXmlLoader::LoadFile(kDocument, WidenPath(kPath))) {
    QdError("QdEventScriptData::LoadFromXml", "QdEventScriptData::LoadFromXml LoadFile() Failed [%s]",
            kPath.c_str());
    return false;
  }
  ReadXml(kDocument);
  return true;
}

void QdEventScriptData::ReadXml(const TiXmlDocument& kDocument) {
  const TiXmlElement* pkRoot = kDocument.RootElement();
  if (pkRoot == nullptr) return;
  // Counts cmd elements, not children: cmd, other, cmd get the numbers 0 and 1.
  int32_t iCmdNo = 0;
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    if (!EqualsCmdTag(pkChild->Value())) {
      QdXmlError("QdEventScriptData::LoadFromXml", pkChild, "XmlParse: Incoreect Tag '%s'", pkChild->Value());
      continue;
    }
    AddNewCmd(QdEventScriptCmd::CreateFromXml(pkChild->FirstAttribute(), m_iEventNo, iCmdNo));
    ++iCmdNo;
  }
}

bool QdEventScriptData::LoadFromBin(const std::string& kPath) {
  Clear();
  const std::optional<std::string> kOnDisk = win32::ResolveExistingPath(WidenPath(kPath));
  if (!kOnDisk) return false;
  std::ifstream kFile(*kOnDisk, std::ios::binary);
  uint16_t usCount = 0;
  if (!kFile || !ReadCacheHeader(kFile, usCount)) return false;
  for (uint16_t i = 0; i < usCount; ++i) {
    // A command that cannot be read ends the load; those before it stay in the list until
    // LoadFromFile clears them.
    if (AddNewCmd(QdEventScriptCmd::CreateFromBin(kFile, m_iEventNo, i)) == nullptr) return false;
  }
  return true;
}

void QdEventScriptData::WriteBin(const std::string& kPath) const {
  // The header has two bytes for the count; 65536 commands would be stored as 0.
  if (m_kCmds.size() > kMostCacheCmds) return;
  // All commands are checked before the file is opened, because opening truncates it and a late
  // refusal would leave a partial cache.
  for (const auto& pkCmd : m_kCmds)
    if (!pkCmd->FitsBin()) return;
  const std::optional<std::string> kOnDisk = win32::ResolvePathForCreate(WidenPath(kPath));
  if (!kOnDisk) return;
  std::ofstream kFile(*kOnDisk, std::ios::binary | std::ios::trunc);
  if (!kFile) return;
  const char acHeader[6] = {0, 0, 0, 0, static_cast<char>(m_kCmds.size() & 0xFF),
                            static_cast<char>((m_kCmds.size() >> 8) & 0xFF)};
  kFile.write(acHeader, sizeof acHeader);
  for (const auto& pkCmd : m_kCmds) pkCmd->WriteBin(kFile);
}

bool QdEventScriptData::IsXmlNewer() const {
  // In pack mode the archive's time stands for every event, so a newer archive makes each older
  // cache count as outdated.
  const std::string kSource = ClientSwitches().bUsePack
                                  ? std::string("../xml.dat")
                                  : "../XML/EventScript/Event" + std::to_string(m_iEventNo) + ".XML";
  const std::optional<timespec> kSourceTime = EventFileTime(kSource);
  // Without a source to compare, the cache is tried; without a cache, the source counts as newer.
  if (!kSourceTime) return false;
  const std::optional<timespec> kCacheTime = EventFileTime(BinPath(m_iEventNo));
  return !kCacheTime || IsLaterTime(*kSourceTime, *kCacheTime);
}

bool QdEventScriptData::Reload() {
  // GetCmd hands out bare pointers, which Clear would leave dangling for a running instance.
  if (m_iInstanceCount != 0) {
    _QdMessageBox("QdEventScriptData::Reload Failed", "InstanceCount of Event %d should be 0. current : %d",
                  m_iEventNo, m_iInstanceCount);
    return false;
  }
  Clear();
  return LoadFromFile(m_iEventNo);
}

void QdEventScriptData::Clear() { m_kCmds.clear(); }

void QdEventScriptData::DecInstanceCount() {
  // The count stops at 0, since a negative one would block Reload.
  if (m_iInstanceCount > 0) --m_iInstanceCount;
}
