#pragma once
// The one way from the id of an XML definition to its parsed document and
// to the object it defines. "path.xml" maps ids to files (and types); a file
// is read loose from "../XML/" or from the XML pack, parsed once and kept in
// a cache by path; the factory makes the object the document's top element
// names, and the object reads that element.
//
// Ids, paths and types match without regard to case (they are kept upper
// case); an object keeps the id as its caller wrote it. Cached documents are
// shared: a release takes a document out of the cache, and it lives on for
// whoever still reads it. The path and type tables are written only while
// the loader is made; the cache has its own lock, and no lock is held while
// a file is read or parsed.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "client/app/QdIClientWorker.h"

class QdIXmlObject;
class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;
struct tagWorkerJob;

class QdXmlLoader : public QdIClientWorker {
 public:
  using Document = std::shared_ptr<const TiXmlDocument>;
  using NameTable = std::map<std::string, std::string>;

  // Job kinds of the documents the load group parses.
  static constexpr int32_t JOB_CACHE_ONLY = 0;
  static constexpr int32_t JOB_QUEST = 1;

  // The loader, made and initialised on first use; null when that failed
  // (the next call tries again).
  static QdXmlLoader* Get();
  static void Destroy();
  // The pack the loader reads ("../xml.dat").
  static const wchar_t* GetPackName() { return L"../xml.dat"; }

  bool Initialize();
  bool LoadPath(const char* pcFileName);
  void ParserXml_Path(const TiXmlElement* pkElement, NameTable& kPaths, NameTable& kTypes) const;

  // The object of an id: null for null, "" and "0", and when the id, its
  // file or its object cannot be had (reported).
  QdIXmlObject* CreateObject(const char* pcID, void* pvArgument = nullptr, QdIXmlObject* pkObject = nullptr,
                             const char* pcActorKind = nullptr, bool bImport = false);
  QdIXmlObject* CreateObject(const TiXmlElement* pkElement, void* pvArgument, QdIXmlObject* pkObject,
                             const char* pcActorKind, bool bUtf8);
  // Creates (and drops) the object of every id of the type, in id order.
  void CreateObjectByType(const char* pcType);
  QdIXmlObject* CreateObjectFromFile(const char* pcPath, void* pvArgument, QdIXmlObject* pkObject);
  // The object of an id or of a file, for a caller that keeps it: bNew tells
  // whether the caller owns it (false for a program-wide object).
  QdIXmlObject* CreateObject(const char* pcID, void* pvArgument, bool& bNew);
  QdIXmlObject* CreateObjectFromFile(const char* pcPath, void* pvArgument, bool& bNew);
  QdIXmlObject* CreateObjectFromBuffer(const char* pcName, const char* pcText, void* pvArgument,
                                       QdIXmlObject* pkObject);
  // The factory's object for an element name (and actor kind); bNew tells
  // whether the caller owns it.
  QdIXmlObject* CreateInstance(const char* pcElement, const char* pcActorKind, bool& bNew);
  // The document's first element; bUtf8 tells whether a declaration before
  // it names UTF-8.
  static const TiXmlElement* TopElement(const TiXmlDocument& kDocument, bool& bUtf8);

  // The stored (upper-case) path of an id, or null.
  const char* GetPathByID(const char* pcID) const;
  // The stored type of an id, or null.
  const char* GetTypeByID(const char* pcID) const;
  Document GetXmlDocumentByID(const char* pcID);
  Document GetXmlDocumentInCacheByPath(const char* pcPath, const char* pcID);
  void GetXmlIDListByType(const char* pcType, std::list<std::string>& kOut) const;
  // The text (no attribute given) or the attribute of the first element of
  // that name among the node, its siblings and, depth first, their children.
  static const char* GetXmlValue(const TiXmlNode* pkNode, const char* pcElement, const char* pcAttribute);

  // Loads a file of the XML folder, loose or from the pack.
  static bool LoadFile(TiXmlDocument& kDocument, const std::wstring& kPath);
  static bool IsExistXml(const char* pcPath);
  // Logs a pack entry that could not be read, whatever the reason, as one
  // that failed to parse.
  static void LogPackReadFailure(const std::string& kShown);

  // Queues every document of the path table on the load group.
  void LoadAllDocumentToCache();
  // Brings an ".xml" file into the cache, on the load group when
  // asynchronous, and hands it to the owner of its kind.
  bool PrepareXmlDocument(const char* pcPath, int32_t iKind, bool bAsync);
  bool PrepareObject(const char* pcID);
  bool ProcessXmlDocument(int32_t iKind, const Document& spDocument);
  bool DoWork(const tagWorkerJob& kJob) override;

  void ReleaseXmlDocumentInCacheByID(const char* pcID);
  void ReleaseXmlDocumentInCacheByPath(const char* pcPath);
  void ReleaseXmlDocumentInCacheByType(const char* pcType);
  size_t CacheSize() const;

  // Who reads a quest document parsed for job kind 1; none drops it.
  using QuestReader = bool (*)(const TiXmlElement* pkElement);
  static void SetQuestReader(QuestReader pfnReader);
  // Who records the icon of an actor document entering the cache by id
  // (actor name, path, icon id); none records nothing.
  using ActorIconReader = bool (*)(const std::wstring& kActor, const std::wstring& kPath, const std::wstring& kIcon);
  static void SetActorIconReader(ActorIconReader pfnReader);

 private:
  QdXmlLoader() = default;

  QdIXmlObject* MakeObject(const char* pcID, void* pvArgument, QdIXmlObject* pkObject, const char* pcActorKind,
                           bool bImport, bool& bNew);
  QdIXmlObject* MakeObject(const TiXmlElement* pkElement, void* pvArgument, QdIXmlObject* pkObject,
                           const char* pcActorKind, bool bUtf8, bool& bNew);
  QdIXmlObject* MakeObjectFromFile(const char* pcPath, void* pvArgument, QdIXmlObject* pkObject, bool& bNew);
  // The cached document of the key, or null.
  Document FindInCache(const std::string& kKey) const;
  // Inserts unless another thread was first; the cached document either way.
  Document InsertIntoCache(const std::string& kKey, Document spDocument);
  void ParseLocalBlock(const TiXmlElement* pkElement, NameTable& kPaths, NameTable& kTypes) const;
  void PostLoadJob(const std::string& kPath, const std::string& kName, int32_t iKind);

  NameTable m_kPaths;
  NameTable m_kTypes;
  std::map<std::string, std::shared_ptr<TiXmlDocument>> m_kCache;
  mutable std::mutex m_kCacheLock;
};

// The import store: id-to-path and path-to-text maps for the import mode.
// Its filling does nothing, so it stays empty in this client.
class QdImportData {
 public:
  static QdImportData& Instance();
  bool Import() { return true; }
  bool GetXmlPath(std::string kID, std::string& kPath) const;
  bool GetXmlCode(std::string kPath, std::string& kText) const;

 private:
  std::map<std::string, std::string> m_kPaths;
  std::map<std::string, std::string> m_kTexts;
};
