/*
 * Finds XML documents by ID or path, parses them once into a shared cache and builds objects from
 * their top elements. Get creates the loader and fills the ID tables from path.xml; a request then
 * goes from ID to path to cached document, and on a miss LoadFile reads a loose file or a pack
 * entry. MakeObject passes the top element to a given object or to one from the factory. Table
 * keys, table paths and cache keys are upper-cased through UpperXmlKey, which is what lets the
 * tables and the cache meet. The cache lock covers only map access, not loading or parsing.
 */
#include "client/app/QdXmlLoader.h"

#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "base/files/XmlText.h"
#include "base/filter/CLocal.h"
#include "base/log/ElapsedTimeLog.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdError.h"
#include "client/app/QdIXmlObject.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/tagWorkerJob.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "platform/win32/Paths.h"

namespace {

constexpr int kLoaderErrorChannel = 8;
constexpr int kLoaderWarningChannel = 9;
constexpr int kLoaderStatChannel = 15;
constexpr int kLoaderAssertChannel = 16;
constexpr uint32_t kLoaderTimeLog = 3;

// The readers are kept here and not in the loader, so they can be set before the loader exists and
// stay set after Destroy.
struct XmlLoaderHolder {
  std::mutex kCreationLock;
  QdXmlLoader* pkLoader = nullptr;
  QdXmlLoader::QuestReader pfnQuestReader = nullptr;
  QdXmlLoader::ActorIconReader pfnActorIcons = nullptr;
};

XmlLoaderHolder& LoaderHolder() {
  static XmlLoaderHolder kHolder;
  return kHolder;
}

void LoaderCheckFailed(const char* pcExpression) {
  NiLogger(kLoaderAssertChannel, "[ASSERT](%s-%d) %s\n", "QdXmlLoader", __LINE__, pcExpression);
}

// Null gives an empty key. The cast to unsigned char is needed because toupper is undefined for
// negative values, which bytes above 127 become where char is signed.
std::string UpperXmlKey(const char* pcText) {
  std::string kText = pcText ? pcText : "";
  for (char& c : kText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return kText;
}

Kt::ElapsedTimeLog LoaderTimer(const wchar_t* pcName, int32_t iLine) {
  return Kt::ElapsedTimeLog(&Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance(), kLoaderTimeLog, pcName, iLine, 0);
}

// Decides only what is tried first. With packs switched off, LoadFile and IsExistXml still turn to
// the pack when the loose file is missing.
bool ReadsLooseXmlFirst() { return !ClientSwitches().bUsePack || ClientSwitches().bUseFindFirstLocal; }

std::wstring LooseXmlPath(const std::string& kPath) { return UNI("../XML/" + kPath); }

// Reads the pack entry "./" + path; false (logged) when it cannot be read.
bool ReadPackedXml(const std::wstring& kPath, std::vector<uint8_t>& kBytes) {
  if (Kt::QdDataPackManager::LoadFile(QdXmlLoader::GetPackName(), L"./" + kPath, kBytes, true)) return true;
  QdXmlLoader::LogPackReadFailure(MB(kPath));
  return false;
}

// The first element among the top-level nodes; a declaration met before it
// that names UTF-8 sets the flag.
const TiXmlElement* TopElementOf(const TiXmlDocument& kDocument, bool& bUtf8) {
  bUtf8 = false;
  // The walk ends at the first element, so a declaration after it has no effect. Comments and
  // other nodes are passed over, and the encoding name is compared without regard to case.
  for (const TiXmlNode* pkNode = kDocument.FirstChild(); pkNode; pkNode = pkNode->NextSibling()) {
    if (const TiXmlElement* pkElement = pkNode->ToElement()) return pkElement;
    const TiXmlDeclaration* pkDeclaration = pkNode->ToDeclaration();
    if (!pkDeclaration) continue;
    const std::string kEncoding = UpperXmlKey(pkDeclaration->Encoding());
    if (kEncoding == "UTF-8" || kEncoding == "UTF8") bUtf8 = true;
  }
  return nullptr;
}

void LogDocumentError(const char* pcFormat, const char* pcName, const TiXmlDocument& kDocument) {
  NiLogger(kLoaderErrorChannel, pcFormat, pcName, kDocument.ErrorRow(), kDocument.ErrorCol(), kDocument.ErrorId(),
           kDocument.ErrorDesc());
}

}  // namespace

// The lock is held through Initialize, so nothing called from there may call Get: the mutex is not
// recursive and the thread would block on itself. After a failed Initialize the pointer is null
// again, and the next call makes a fresh attempt.
QdXmlLoader* QdXmlLoader::Get() {
  XmlLoaderHolder& kHolder = LoaderHolder();
  std::lock_guard<std::mutex> kGuard(kHolder.kCreationLock);
  if (kHolder.pkLoader) return kHolder.pkLoader;
  kHolder.pkLoader = new QdXmlLoader;
  if (!kHolder.pkLoader->Initialize()) {
    LoaderCheckFailed("QdXmlLoader initialing failed");
    delete kHolder.pkLoader;
    kHolder.pkLoader = nullptr;
  }
  return kHolder.pkLoader;
}

void QdXmlLoader::Destroy() {
  XmlLoaderHolder& kHolder = LoaderHolder();
  delete kHolder.pkLoader;
  kHolder.pkLoader = nullptr;
}

void QdXmlLoader::SetQuestReader(QuestReader pfnReader) { LoaderHolder().pfnQuestReader = pfnReader; }

void QdXmlLoader::SetActorIconReader(ActorIconReader pfnReader) { LoaderHolder().pfnActorIcons = pfnReader; }

NEUTRAL_HOOK(QdXmlLoader, SetQuestReader, [] { return LoaderHolder().pfnQuestReader != nullptr; });
NEUTRAL_HOOK(QdXmlLoader, SetActorIconReader, [] { return LoaderHolder().pfnActorIcons != nullptr; });

bool QdXmlLoader::Initialize() {
  Kt::ElapsedTimeLog kTimer = LoaderTimer(L"QdXmlLoader::Initialize", __LINE__);
  if (!LoadPath("path.xml")) return false;
  // ParserXml_Path leaves out ACTION entries under this same switch; such objects are then found
  // through the import store when MakeObject is called with bImport set.
  if (ClientSwitches().bUseImportActionData) QdImportData::Instance().Import();
  return true;
}

// --- path.xml ------------------------------------------------------------------

bool QdXmlLoader::LoadPath(const char* pcFileName) {
  TiXmlDocument kDocument;
  if (!LoadFile(kDocument, UNI(pcFileName ? pcFileName : ""))) {
    LoaderCheckFailed("failed to loading path.xml");
    return false;
  }
  const TiXmlElement* pkRoot = kDocument.RootElement();
  if (!pkRoot) {
    QdError("QdXmlLoader::LoadPath", "No [%s] Top Class Node", pcFileName);
    return false;
  }
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement(); pkChild; pkChild = pkChild->NextSiblingElement())
    ParserXml_Path(pkChild, m_kPaths, m_kTypes);
  return true;
}

// Turns one entry into a path and a type under the same key. For example, an ACTOR element with ID
// "hero" and text "data/hero.xml" gives HERO the path DATA/HERO.XML and the type ACTOR; a TYPE
// attribute would replace the element name as the type. Entries without an ID or a path are
// dropped.
void QdXmlLoader::ParserXml_Path(const TiXmlElement* pkElement, NameTable& kPaths, NameTable& kTypes) const {
  if (std::strcmp(pkElement->Value(), "LOCAL") == 0) {
    ParseLocalBlock(pkElement, kPaths, kTypes);
    return;
  }
  if (ClientSwitches().bUseImportActionData && std::strcmp(pkElement->Value(), "ACTION") == 0) return;
  std::string kID;
  std::string kType = pkElement->Value();
  for (const TiXmlAttribute* pkAttribute = pkElement->FirstAttribute(); pkAttribute; pkAttribute = pkAttribute->Next()) {
    if (std::strcmp(pkAttribute->Name(), "ID") == 0) {
      kID = pkAttribute->Value();
    } else if (std::strcmp(pkAttribute->Name(), "TYPE") == 0) {
      kType = pkAttribute->Value();
    } else {
      QdXmlError("QdXmlLoader::ParserXml_Path", pkElement, "XmlParse: Incoreect Attr '%s'", pkAttribute->Name());
    }
  }
  const char* pcPath = pkElement->GetText();
  if (kID.empty() || !pcPath || !*pcPath) return;
  const std::string kKey = UpperXmlKey(kID.c_str());
  // The first entry of an ID wins in both tables, because emplace leaves an existing key alone.
  // Path and type therefore stay those of the same entry when a duplicate turns up.
  if (!kPaths.emplace(kKey, UpperXmlKey(pcPath)).second)
    NiLogger(kLoaderErrorChannel, "[QdXmlLoader] LoadPath(%s,%s) failed\n", kID.c_str(), pcPath);
  kTypes.emplace(kKey, UpperXmlKey(kType.c_str()));
}

// Picks the matching node of a LOCAL block, or the default node when none matches. The entries go
// into separate tables first, because each chosen file is checked before its ID enters the real
// tables.
void QdXmlLoader::ParseLocalBlock(const TiXmlElement* pkElement, NameTable& kPaths, NameTable& kTypes) const {
  const char* pcNation = pkElement->Attribute("NATION_CODE");
  const bool bAnyName = pcNation && std::strcmp(pcNation, "0") != 0;
  LOCAL_MGR::SLocalNodePair kPair;
  LOCAL_MGR::CLocal::ScanLocalNodes(kPair, Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(), pkElement, "LoadPath",
                                    bAnyName);
  const TiXmlElement* pkChosen = kPair.pkMatch ? kPair.pkMatch : kPair.pkDefault;
  const TiXmlElement* pkFallback = kPair.pkMatch ? kPair.pkDefault : nullptr;
  if (!pkChosen) return;
  NameTable kChosenPaths;
  NameTable kChosenTypes;
  NameTable kFallbackPaths;
  NameTable kFallbackTypes;
  for (const TiXmlElement* pkChild = pkChosen->FirstChildElement(); pkChild; pkChild = pkChild->NextSiblingElement())
    ParserXml_Path(pkChild, kChosenPaths, kChosenTypes);
  for (const TiXmlElement* pkChild = pkFallback ? pkFallback->FirstChildElement() : nullptr; pkChild;
       pkChild = pkChild->NextSiblingElement())
    ParserXml_Path(pkChild, kFallbackPaths, kFallbackTypes);
  // If the chosen node gives ID A a file that exists, that path is taken; if the file is missing,
  // the default node's path for A is used, and without one A is left out. IDs that appear only in
  // the default node are not added. An ID already in the target tables keeps its earlier entry.
  for (const auto& kEntry : kChosenPaths) {
    const NameTable& kFromPaths = IsExistXml(kEntry.second.c_str()) ? kChosenPaths : kFallbackPaths;
    // Comparing addresses tells which table was picked above, so the type comes from the same node
    // as the path.
    const NameTable& kFromTypes = &kFromPaths == &kChosenPaths ? kChosenTypes : kFallbackTypes;
    auto kPath = kFromPaths.find(kEntry.first);
    if (kPath != kFromPaths.end()) kPaths.emplace(kEntry.first, kPath->second);
    auto kType = kFromTypes.find(kEntry.first);
    if (kType != kFromTypes.end()) kTypes.emplace(kEntry.first, kType->second);
  }
}

// --- Files -----------------------------------------------------------------------

bool QdXmlLoader::LoadFile(TiXmlDocument& kDocument, const std::wstring& kPath) {
  if (kPath.empty()) {
    NiLogger(kLoaderWarningChannel, "[QdXmlLoader] filename is empty\n");
    return false;
  }
  if (ReadsLooseXmlFirst()) {
    const std::wstring kLoose = LooseXmlPath(MB(kPath));
    if (Kt::LoadXmlFile(kLoose, kDocument)) return true;
    // One byte more than getcwd may use, so the text stays terminated; a failed call leaves an
    // empty folder name in the message.
    char acFolder[261] = {};
    if (!::getcwd(acFolder, sizeof acFolder - 1)) acFolder[0] = 0;
    // A file that could not be read leaves the document without an error.
    const char* pcWhy = kDocument.Error() && kDocument.ErrorDesc() ? kDocument.ErrorDesc() : "not found";
    QdError("QdXmlLoader::LoadFile", "[QdXmlLoader] %s, %s %s\n", pcWhy, acFolder, MB(kLoose).c_str());
  }
  std::vector<uint8_t> kBytes;
  if (!ReadPackedXml(kPath, kBytes)) return false;
  if (kBytes.empty()) {
    NiLogger(kLoaderErrorChannel, "[QdXmlLoader] failed loading from Packed Data.\n");
    return false;
  }
  // A failed loose read may have left its error in the document. Callers test Error() after a
  // successful load, so an old error would make them reject a document that the pack supplied
  // correctly.
  kDocument.ClearError();
  if (Kt::ParseXmlFileBytes(std::string(kBytes.begin(), kBytes.end()), kDocument)) return true;
  NiLogger(kLoaderErrorChannel, "[QdXmlLoader] failed to loading %s(%d,%d)(%d, %d, %d, %s)\n", MB(kPath).c_str(),
           static_cast<int>(kBytes.size()), static_cast<int>(kBytes.size() + 1), kDocument.ErrorRow(),
           kDocument.ErrorCol(), kDocument.ErrorId(), kDocument.ErrorDesc());
  return false;
}

void QdXmlLoader::LogPackReadFailure(const std::string& kShown) {
  NiLogger(kLoaderErrorChannel, "[QdXmlLoader] LoadFromPack failed, %s xml parse failed\n", kShown.c_str());
}

// A loose file only has to resolve to a path, while a pack entry is read in full and counts as
// missing when empty. A miss in the pack is logged as a read failure, even though the caller only
// asked.
bool QdXmlLoader::IsExistXml(const char* pcPath) {
  if (!pcPath) return false;
  const std::string kPath = pcPath;
  if (ReadsLooseXmlFirst() && win32::ResolveExistingPath(LooseXmlPath(kPath))) return true;
  std::vector<uint8_t> kBytes;
  return ReadPackedXml(UNI(kPath), kBytes) && !kBytes.empty();
}

// --- The cache -------------------------------------------------------------------

QdXmlLoader::Document QdXmlLoader::FindInCache(const std::string& kKey) const {
  std::lock_guard<std::mutex> kGuard(m_kCacheLock);
  auto kIt = m_kCache.find(kKey);
  return kIt == m_kCache.end() ? nullptr : kIt->second;
}

// Two threads can miss the cache and parse the same file at once. The first insertion wins and the
// second caller gets that stored document back, so callers must go on with the returned pointer
// and not with the one they passed in.
QdXmlLoader::Document QdXmlLoader::InsertIntoCache(const std::string& kKey, Document spDocument) {
  std::lock_guard<std::mutex> kGuard(m_kCacheLock);
  auto kResult = m_kCache.emplace(kKey, std::const_pointer_cast<TiXmlDocument>(spDocument));
  if (!kResult.second) NiLogger(kLoaderWarningChannel, "[QdXmlLoader] %s xml inserted already\n", kKey.c_str());
  return kResult.first->second;
}

QdXmlLoader::Document QdXmlLoader::GetXmlDocumentInCacheByPath(const char* pcPath, const char* pcID) {
  if (!pcPath || std::strcmp(pcPath, ".") == 0) return nullptr;
  const std::string kKey = UpperXmlKey(pcPath);
  // A cached document that carries an error is logged but still returned, whereas a freshly loaded
  // one with an error is refused below and not cached.
  if (Document spCached = FindInCache(kKey)) {
    if (spCached->Error())
      LogDocumentError("[QdXmlLoader] GetXmlDocumentInCacheByPath %s(%d, %d, %d, %s)", pcPath, *spCached);
    return spCached;
  }
  auto spDocument = std::make_shared<TiXmlDocument>(kKey.c_str());
  if (!LoadFile(*spDocument, UNI(pcPath))) {
    NiLogger(kLoaderErrorChannel, "[QdXmlLoader] GetXmlDocumentInCacheByPath Load Failed '%s'\n", pcPath);
    return nullptr;
  }
  if (spDocument->Error()) {
    LogDocumentError("[QdXmlLoader] GetXmlDocumentInCache %s(%d, %d, %d, %s)", pcPath, *spDocument);
    return nullptr;
  }
  Document spCached = InsertIntoCache(kKey, spDocument);
  // Only the call whose document was inserted prepares the object, so racing loads do not prepare
  // it twice. The insertion must come first: PrepareObject asks for the document by ID and comes
  // back into this function, where the cache hit ends the recursion.
  if (spCached == spDocument && pcID && *pcID) PrepareObject(pcID);
  return spCached;
}

QdXmlLoader::Document QdXmlLoader::GetXmlDocumentByID(const char* pcID) {
  const char* pcPath = GetPathByID(pcID);
  return pcPath ? GetXmlDocumentInCacheByPath(pcPath, pcID) : nullptr;
}

// The pointer refers to the string inside the path table and is good only while that entry stays.
// The path is already upper-cased, so it also serves as a cache key.
const char* QdXmlLoader::GetPathByID(const char* pcID) const {
  if (!pcID) return nullptr;
  auto kIt = m_kPaths.find(UpperXmlKey(pcID));
  if (kIt != m_kPaths.end()) return kIt->second.c_str();
  NiLogger(kLoaderErrorChannel, "[QdXmlLoader] GetXmlDocumentById Can't find %s ID\n", pcID);
  return nullptr;
}

const char* QdXmlLoader::GetTypeByID(const char* pcID) const {
  auto kIt = pcID ? m_kTypes.find(UpperXmlKey(pcID)) : m_kTypes.end();
  return kIt == m_kTypes.end() ? nullptr : kIt->second.c_str();
}

// Appends to kOut without clearing it, and the IDs come out in their upper-case form. It takes the
// cache lock, so it must not be called with that lock held.
void QdXmlLoader::GetXmlIDListByType(const char* pcType, std::list<std::string>& kOut) const {
  if (!pcType) return;
  const std::string kType = UpperXmlKey(pcType);
  std::lock_guard<std::mutex> kGuard(m_kCacheLock);
  for (const auto& kEntry : m_kTypes) {
    if (kEntry.second == kType) kOut.push_back(kEntry.first);
  }
}

// Searches depth first through the node, its later siblings and their children, comparing names
// with case. A matching element is not searched inside: without the wanted attribute the search
// moves to the next sibling. With a null pcAttribute the first match decides, even if its text is
// null. The result points into the document, which must outlive it.
const char* QdXmlLoader::GetXmlValue(const TiXmlNode* pkNode, const char* pcElement, const char* pcAttribute) {
  for (; pkNode; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    if (!pkElement) continue;
    if (std::strcmp(pkElement->Value(), pcElement) == 0) {
      if (!pcAttribute) return pkElement->GetText();
      if (const char* pcValue = pkElement->Attribute(pcAttribute)) return pcValue;
      continue;
    }
    if (const char* pcFound = GetXmlValue(pkElement->FirstChild(), pcElement, pcAttribute)) return pcFound;
  }
  return nullptr;
}

// Does its work only for IDs of type ACTOR, passing name, path and icon to the registered reader.
// False covers another type, a missing value and a missing reader as well as a failed load, so it
// is not by itself an error.
bool QdXmlLoader::PrepareObject(const char* pcID) {
  Document spDocument = GetXmlDocumentByID(pcID);
  if (!spDocument) {
    NiLogger(kLoaderErrorChannel, "[QdXmlLoader::PrepareObject] Get %s xml document failed!\n", pcID);
    return false;
  }
  const char* pcType = GetTypeByID(pcID);
  if (!pcType || !GetPathByID(pcID)) {
    NiLogger(kLoaderErrorChannel, "[QdXmlLoader::PrepareObject] Get type of %s xml failed!\n", pcID);
    return false;
  }
  // Types are stored in upper case, so "actor" in path.xml matches here too.
  if (std::strcmp(pcType, "ACTOR") != 0) return false;
  const TiXmlNode* pkFirst = spDocument->FirstChild();
  const char* pcName = GetXmlValue(pkFirst, "ACTOR", "NAME");
  const char* pcIcon = GetXmlValue(pkFirst, "ICON", "ID");
  ActorIconReader pfnReader = LoaderHolder().pfnActorIcons;
  if (!pcName || !pcIcon || !pfnReader) return false;
  return pfnReader(UNI(pcName), UNI(GetPathByID(pcID)), UNI(pcIcon));
}

// Removes only the cache's own reference. The next request for the path loads and parses the file
// again.
void QdXmlLoader::ReleaseXmlDocumentInCacheByPath(const char* pcPath) {
  if (!pcPath) return;
  std::lock_guard<std::mutex> kGuard(m_kCacheLock);
  m_kCache.erase(UpperXmlKey(pcPath));
}

void QdXmlLoader::ReleaseXmlDocumentInCacheByID(const char* pcID) {
  auto kIt = pcID ? m_kPaths.find(UpperXmlKey(pcID)) : m_kPaths.end();
  if (kIt == m_kPaths.end()) return;
  std::lock_guard<std::mutex> kGuard(m_kCacheLock);
  // The table's path is used as the key unchanged, because both were upper-cased in the same way.
  m_kCache.erase(kIt->second);
}

void QdXmlLoader::ReleaseXmlDocumentInCacheByType(const char* pcType) {
  std::list<std::string> kIDs;
  // The IDs are collected first, so the lock taken by the listing is free again when each release
  // takes it.
  GetXmlIDListByType(pcType, kIDs);
  for (const std::string& kID : kIDs) ReleaseXmlDocumentInCacheByID(kID.c_str());
}

size_t QdXmlLoader::CacheSize() const {
  std::lock_guard<std::mutex> kGuard(m_kCacheLock);
  return m_kCache.size();
}

// --- Objects ---------------------------------------------------------------------

QdIXmlObject* QdXmlLoader::CreateObject(const char* pcID, void* pvArgument, QdIXmlObject* pkObject,
                                        const char* pcActorKind, bool bImport) {
  bool bNew = false;
  return MakeObject(pcID, pvArgument, pkObject, pcActorKind, bImport, bNew);
}

// Resolves the ID to a path, gets the document from the cache or loads it, and leaves the building
// to the overload that takes an element. An empty ID or "0" means no object and gives null without
// a message, while a null ID is logged.
QdIXmlObject* QdXmlLoader::MakeObject(const char* pcID, void* pvArgument, QdIXmlObject* pkObject,
                                      const char* pcActorKind, bool bImport, bool& bNew) {
  bNew = false;
  if (!pcID) {
    LoaderCheckFailed("pcID");
    return nullptr;
  }
  if (!*pcID || std::strcmp(pcID, "0") == 0) return nullptr;
  const std::string kKey = UpperXmlKey(pcID);
  // Both the argument and the switch are needed. Import mode takes path and text from
  // QdImportData; otherwise they come from the path table and LoadFile.
  const bool bImportMode = bImport && ClientSwitches().bUseImportActionData;
  std::string kPath;
  if (bImportMode) {
    if (!QdImportData::Instance().GetXmlPath(kKey, kPath)) return nullptr;
  } else {
    Kt::ElapsedTimeLog kTimer = LoaderTimer(L"QdXmlLoader::CreateObject", __LINE__);
    auto kIt = m_kPaths.find(kKey);
    if (kIt == m_kPaths.end()) {
      QdError("QdXmlLoader::CreateObject", "[QdXmlLoader] CreateObject(%s) failed, can't find xml path\n", pcID);
      return nullptr;
    }
    kPath = kIt->second;
  }
  Document spDocument = FindInCache(kPath);
  if (!spDocument) {
    Kt::ElapsedTimeLog kTimer = LoaderTimer(L"QdXmlLoader::CreateObject", __LINE__);
    auto spNew = std::make_shared<TiXmlDocument>(kPath.c_str());
    if (bImportMode) {
      std::string kText;
      if (!QdImportData::Instance().GetXmlCode(kPath, kText) || kText.empty()) {
        QdError("QdXmlLoader::CreateObject", "[QdXmlLoader] CreateObject(%s) failed, %s CODE xml parse failed\n", pcID,
                kPath.c_str());
        return nullptr;
      }
      // The result is not looked at here, because the Error() test below covers this branch and
      // the file branch alike.
      Kt::ParseXmlText(kText, *spNew);
    } else if (!LoadFile(*spNew, UNI(kPath))) {
      QdError("QdXmlLoader::CreateObject", "[QdXmlLoader] CreateObject(%s) failed, %s xml parse failed\n", pcID,
              kPath.c_str());
      return nullptr;
    }
    if (spNew->Error()) {
      NiLogger(kLoaderErrorChannel, "[QdXmlLoader] failed create From Buffer %s(%s)(%d, %d, %d, %s)", pcID,
               kPath.c_str(), spNew->ErrorRow(), spNew->ErrorCol(), spNew->ErrorId(), spNew->ErrorDesc());
      return nullptr;
    }
    // Unlike GetXmlDocumentInCacheByPath, this route does not call PrepareObject.
    spDocument = InsertIntoCache(kPath, spNew);
  }
  bool bUtf8 = false;
  const TiXmlElement* pkTop = TopElementOf(*spDocument, bUtf8);
  if (!pkTop) {
    QdError("QdXmlLoader::CreateObject", "No [%s] Top Class Node", kPath.c_str());
    return nullptr;
  }
  Kt::ElapsedTimeLog kTimer = LoaderTimer(L"QdXmlLoader::CreateObject", __LINE__);
  QdIXmlObject* pkMade = MakeObject(pkTop, pvArgument, pkObject, pcActorKind, bUtf8, bNew);
  if (!pkMade) {
    QdError("QdXmlLoader::CreateObject", "creating %s QdXmlObject failed", pcID);
    return nullptr;
  }
  // Set after parsing, and in the caller's spelling rather than the upper-case key.
  pkMade->SetID(pcID);
  return pkMade;
}

QdIXmlObject* QdXmlLoader::CreateObject(const TiXmlElement* pkElement, void* pvArgument, QdIXmlObject* pkObject,
                                        const char* pcActorKind, bool bUtf8) {
  bool bNew = false;
  return MakeObject(pkElement, pvArgument, pkObject, pcActorKind, bUtf8, bNew);
}

// Parses the element into pkObject, or into an instance from the factory when none is given. bNew
// is true on return only if the factory reported a new object and parsing succeeded, so it is
// never true together with a null result.
QdIXmlObject* QdXmlLoader::MakeObject(const TiXmlElement* pkElement, void* pvArgument, QdIXmlObject* pkObject,
                                      const char* pcActorKind, bool bUtf8, bool& bNew) {
  bNew = false;
  if (!pkElement) {
    LoaderCheckFailed("pkNode");
    return nullptr;
  }
  if (!pkElement->Value() || !*pkElement->Value()) {
    LoaderCheckFailed("is root name blanked?");
    return nullptr;
  }
  if (!pkObject) {
    pkObject = CreateInstance(pkElement->Value(), pcActorKind, bNew);
    if (!pkObject) {
      NiLogger(kLoaderErrorChannel, "XmlObject %s instancing failed", pkElement->Value());
      return nullptr;
    }
  }
  if (pkObject->ParseXml(pkElement, pvArgument, bUtf8)) return pkObject;
  LoaderCheckFailed("XmlObject parsing failed");
  // Only an object made new in this call is deleted. One passed in by the caller, or an existing
  // one returned by the factory, belongs to someone else and remains after a failed parse.
  if (bNew) delete pkObject;
  bNew = false;
  return nullptr;
}

const TiXmlElement* QdXmlLoader::TopElement(const TiXmlDocument& kDocument, bool& bUtf8) {
  return TopElementOf(kDocument, bUtf8);
}

QdIXmlObject* QdXmlLoader::CreateInstance(const char* pcElement, const char* pcActorKind, bool& bNew) {
  return QdXmlObjectFactory::Instance().Create(pcElement, pcActorKind, bNew);
}

// Works on a copied ID list, so the cache lock is not held while objects are made and documents
// loaded.
void QdXmlLoader::CreateObjectByType(const char* pcType) {
  std::list<std::string> kIDs;
  GetXmlIDListByType(pcType, kIDs);
  for (const std::string& kID : kIDs) {
    bool bNew = false;
    QdIXmlObject* pkObject = MakeObject(kID.c_str(), nullptr, nullptr, nullptr, false, bNew);
    // The documents of a type feed one program-wide owner; an object made
    // new for this call only is let go.
    if (bNew) delete pkObject;
  }
}

// When bNew comes back true the caller has to dispose of the object, as CreateObjectByType does;
// when false it must leave it alone.
QdIXmlObject* QdXmlLoader::CreateObject(const char* pcID, void* pvArgument, bool& bNew) {
  return MakeObject(pcID, pvArgument, nullptr, nullptr, false, bNew);
}

QdIXmlObject* QdXmlLoader::CreateObjectFromFile(const char* pcPath, void* pvArgument, QdIXmlObject* pkObject) {
  bool bNew = false;
  return MakeObjectFromFile(pcPath, pvArgument, pkObject, bNew);
}

QdIXmlObject* QdXmlLoader::CreateObjectFromFile(const char* pcPath, void* pvArgument, bool& bNew) {
  return MakeObjectFromFile(pcPath, pvArgument, nullptr, bNew);
}

QdIXmlObject* QdXmlLoader::MakeObjectFromFile(const char* pcPath, void* pvArgument, QdIXmlObject* pkObject,
                                              bool& bNew) {
  bNew = false;
  // No ID is known for a bare path, so the null skips PrepareObject, and the finished object gets
  // no SetID call. A null path also ends here, since the lookup returns null for it.
  Document spDocument = GetXmlDocumentInCacheByPath(pcPath, nullptr);
  if (!spDocument) {
    NiLogger(kLoaderErrorChannel, "[QdXmlLoader] CreateObjectFromFile: Load Failed '%s'\n", pcPath ? pcPath : "");
    return nullptr;
  }
  bool bUtf8 = false;
  const TiXmlElement* pkTop = TopElementOf(*spDocument, bUtf8);
  if (!pkTop) {
    QdError("QdXmlLoader::CreateObjectFromFile", "No [%s] Top Class Node", pcPath);
    return nullptr;
  }
  QdIXmlObject* pkMade = MakeObject(pkTop, pvArgument, pkObject, nullptr, bUtf8, bNew);
  if (!pkMade) LoaderCheckFailed("creating QdXmlObject failed");
  return pkMade;
}

// The name acts as the cache key, in the same map as file paths. If it is already cached, pcText
// is ignored: a second call with the same name and new text builds from the old document until
// that name is released with ReleaseXmlDocumentInCacheByPath.
QdIXmlObject* QdXmlLoader::CreateObjectFromBuffer(const char* pcName, const char* pcText, void* pvArgument,
                                                  QdIXmlObject* pkObject) {
  const std::string kKey = UpperXmlKey(pcName);
  Document spDocument = FindInCache(kKey);
  if (!spDocument) {
    auto spNew = std::make_shared<TiXmlDocument>(kKey.c_str());
    if (!Kt::ParseXmlText(pcText ? pcText : "", *spNew)) {
      NiLogger(kLoaderErrorChannel, "[QdXmlLoader] failed create From Buffer %s(%d, %d, %d, %s)", pcName ? pcName : "",
               spNew->ErrorRow(), spNew->ErrorCol(), spNew->ErrorId(), spNew->ErrorDesc());
      return nullptr;
    }
    spDocument = InsertIntoCache(kKey, spNew);
  }
  bool bUtf8 = false;
  const TiXmlElement* pkTop = TopElementOf(*spDocument, bUtf8);
  if (!pkTop) {
    QdError("QdXmlLoader::CreateObjectFromBuffer", "No [%s] Top Class Node", pcName ? pcName : "");
    return nullptr;
  }
  QdIXmlObject* pkMade = CreateObject(pkTop, pvArgument, pkObject, nullptr, bUtf8);
  if (!pkMade) LoaderCheckFailed("creating QdXmlObject from buffer failed");
  return pkMade;
}

// --- Background loading ----------------------------------------------------------

void QdXmlLoader::PostLoadJob(const std::string& kPath, const std::string& kName, int32_t iKind) {
  tagWorkerJob kJob;
  kJob.iKind = iKind;
  kJob.kPath = kPath;
  kJob.kName = kName;
  QdClientWorkerThread::Group(QdClientWorkerThread::LOAD).DoLoadResource(this, kJob, 0);
}

void QdXmlLoader::LoadAllDocumentToCache() {
  const float fStart = NiSystemSeconds();
  int iCount = 0;
  // The ID travels as the job's name and reaches GetXmlDocumentInCacheByPath in DoWork, so actor
  // documents are also prepared. Time and count describe the posting loop, not documents that were
  // loaded successfully.
  for (const auto& kEntry : m_kPaths) {
    PostLoadJob(kEntry.second, kEntry.first, JOB_CACHE_ONLY);
    ++iCount;
  }
  NiLogger(kLoaderStatChannel, "[QdXmlLoader] LoadAllDocumentToCache %f time %d count, prepare %f, %d \n",
           static_cast<double>(NiSystemSeconds() - fStart), iCount, 0.0, 0);
}

// Returns true even when loading failed; the failure shows only in the log. Jobs from
// PrepareXmlDocument carry an empty name, which skips PrepareObject.
bool QdXmlLoader::DoWork(const tagWorkerJob& kJob) {
  Document spDocument = GetXmlDocumentInCacheByPath(kJob.kPath.c_str(), kJob.kName.c_str());
  ProcessXmlDocument(kJob.iKind, spDocument);
  return true;
}

// Only JOB_QUEST documents go to a reader. False can also mean a null document, another kind or no
// reader set, which is why both callers ignore the result.
bool QdXmlLoader::ProcessXmlDocument(int32_t iKind, const Document& spDocument) {
  if (!spDocument || iKind != JOB_QUEST) return false;
  QuestReader pfnReader = LoaderHolder().pfnQuestReader;
  return pfnReader && pfnReader(spDocument->FirstChildElement());
}

bool QdXmlLoader::PrepareXmlDocument(const char* pcPath, int32_t iKind, bool bAsync) {
  if (!pcPath) {
    LoaderCheckFailed("pcPath");
    return false;
  }
  const std::string kPath = pcPath;
  const size_t uiDot = kPath.rfind('.');
  // The text from the last dot on must be .xml in any case: "quest/a.Xml" passes,
  // "quest/a.xml.bak" does not.
  if (kPath == "." || uiDot == std::string::npos || UpperXmlKey(kPath.substr(uiDot).c_str()) != ".XML") return false;
  // True means only that the job was posted. Without bAsync it means that the document was loaded,
  // whatever the reader made of it.
  if (bAsync) {
    PostLoadJob(kPath, std::string(), iKind);
    return true;
  }
  Document spDocument = GetXmlDocumentInCacheByPath(pcPath, nullptr);
  if (!spDocument) return false;
  ProcessXmlDocument(iKind, spDocument);
  return true;
}

// --- The import store ------------------------------------------------------------

QdImportData& QdImportData::Instance() { return Kt::TSingleton<QdImportData>::Instance(); }

// First half of the import lookup: MakeObject turns the ID into a path here and gives that path to
// GetXmlCode for the text. The output is cleared first, so a miss leaves it empty. Keys are looked
// up in upper case, so the store has to hold them that way.
bool QdImportData::GetXmlPath(std::string kID, std::string& kPath) const {
  kPath.clear();
  auto kIt = m_kPaths.find(UpperXmlKey(kID.c_str()));
  if (kIt == m_kPaths.end()) return false;
  kPath = kIt->second;
  return true;
}

bool QdImportData::GetXmlCode(std::string kPath, std::string& kText) const {
  kText.clear();
  auto kIt = m_kTexts.find(UpperXmlKey(kPath.c_str()));
  if (kIt == m_kTexts.end()) return false;
  kText = kIt->second;
  return true;
}
