#pragma once
// The help system: help objects shown when a named condition happens with
// their value, the help book browsed by page, and each character's progress
// kept in "HelpInfo.Dat" of the character's folder. One program-wide object,
// filled at start-up and emptied at shut-down; main thread only.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/ui/QdPageControl.h"

class QdHelpConditionUnit;
class QdHelpObject;
class TiXmlDocument;

class QdHelpSystem {
 public:
  using Presenter = std::function<void(QdHelpSystem&, QdHelpObject&)>;

  QdHelpSystem() = default;
  QdHelpSystem(const QdHelpSystem&) = delete;
  QdHelpSystem& operator=(const QdHelpSystem&) = delete;
  virtual ~QdHelpSystem();

  // Reads "HelpSystem.XML" (with conditions) and "HelpSystemMain.XML" (the
  // book) through the XML folder.
  void Initialize();
  void TerminateSystem() { Clear(); }
  void Clear();
  // The same reading from documents already loaded; a null document is one
  // that could not be read.
  void Initialize(const TiXmlDocument* pkObjects, const TiXmlDocument* pkBook);

  void ActivateByConditionString(const std::string& kName, const std::string& kValue);
  void ActivateByConditionInt(const std::string& kName, int32_t iValue);
  void ActivateNextObject();
  void ActivatePrevObject();
  QdHelpObject* GetActivatedObject() const { return m_pkActivated; }
  void SetActivatedObject(QdHelpObject* pkObject) { m_pkActivated = pkObject; }
  int32_t GetObjectIdByCondition(const std::string& kName, const std::string& kValue) const;
  // Never null: a program-wide empty object stands for a missing ID.
  QdHelpObject* GetHelpObject(int32_t iID, bool bFromHelpBook) const;
  void SortHelpBook();
  void GetHelpBookPage(std::list<QdHelpObject*>& kOut) const;
  QdPageControl& GetPageControl() { return m_kPageControl; }

  // Shows an activated object: the scripts' "HelpSystem_OnActivateObject".
  void SetPresenter(Presenter kPresenter) { m_kPresenter = std::move(kPresenter); }
  const Presenter& GetPresenter() const { return m_kPresenter; }
  void Present(QdHelpObject& kObject);

  void SetRealmNo(uint16_t usRealmNo) { m_usRealmNo = usRealmNo; }
  uint16_t GetRealmNo() const { return m_usRealmNo; }
  void SetHelperGuid(const Kt::GUID& kGuid) { m_kHelperGuid = kGuid; }
  const Kt::GUID& GetHelperGuid() const { return m_kHelperGuid; }
  const Kt::GUID& GetLoadedPlayerGuid() const { return m_kLoadedPlayerGuid; }
  // A null GUID lets the next LoadHelpInfoFile read again.
  void SetLoadedPlayerGuid(const Kt::GUID& kGuid) {
    if (kGuid != m_kLoadedPlayerGuid) m_kLoadedFolder.clear();
    m_kLoadedPlayerGuid = kGuid;
  }

  // The character's progress, read once per player until the counts are
  // reset; saved while a player's progress is loaded. The loaded player's
  // progress goes back to the folder it was read from: at the program's
  // end the world has taken the player's pilot, and its name, already.
  void LoadHelpInfoFile(const Kt::GUID& kPlayer);
  void SaveHelpInfoFile(const Kt::GUID& kPlayer);
  void ResetActivatingCount();

  const std::vector<QdHelpObject*>& GetObjects() const { return m_kObjects; }

 private:
  void ParseXML(const char* pcFile, const TiXmlDocument* pkDocument, bool bWithConditions);
  void AddToUnit(const std::string& kCondition, QdHelpObject* pkObject);
  QdHelpObject* FindObject(int32_t iID) const;
  void ReadHelpInfo(std::FILE* pkFile);

  std::map<std::string, QdHelpConditionUnit*> m_kConditions;
  std::vector<QdHelpObject*> m_kObjects;
  std::list<QdHelpObject*> m_kHelpBook;
  // Objects of ID 0 stand only in their condition's unit; they live here.
  std::vector<QdHelpObject*> m_kUnlisted;
  QdHelpObject* m_pkActivated = nullptr;
  uint16_t m_usRealmNo = 0;
  Kt::GUID m_kHelperGuid;
  Kt::GUID m_kLoadedPlayerGuid;
  std::wstring m_kLoadedFolder;
  QdPageControl m_kPageControl;
  Presenter m_kPresenter;
};

extern QdHelpSystem g_kHelpSystem;
