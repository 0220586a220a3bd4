#pragma once
// The map icons: icon images (a picture cut into a grid of cells), icons (a
// cell of an image) from the "RESOURCE_ICON" document, and the icon of each
// actor name and object id, registered while object documents are prepared
// on the loader and worker threads. A shared lock keeps registrations and
// lookups apart.
#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>

#include "client/app/QdIXmlObject.h"

class QdResourceIcon : public QdIXmlObject {
 public:
  struct IconImage {
    std::wstring kID;
    uint32_t uiWidth = 0;
    uint32_t uiHeight = 0;
    uint32_t uiMaxX = 0;
    uint32_t uiMaxY = 0;
    std::wstring kPath;
  };
  struct Icon {
    std::wstring kID;
    std::wstring kImageID;
    int32_t iIndex = 0;
  };

  static QdResourceIcon& Instance();

  // The node and its following siblings; element names outside the format
  // are logged and skipped.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;

  bool GetIconImage(IconImage& kOut, const std::wstring& kImageID) const;
  // An unknown id gives the fallback icon ("NONE_ICON", cell 43 of
  // "ICON_PATH_MON"); always true.
  bool GetIcon(Icon& kOut, const std::wstring& kIconID) const;
  // Exact key first, then the first key in order that holds the key as a
  // part, without regard to case.
  bool FindIconByName(const std::wstring& kName, std::wstring& kOut) const;
  bool FindIconByObjectID(const std::wstring& kObjectID, std::wstring& kOut) const;
  // A key registered before keeps its icon.
  bool RegistObjectIcon(const std::wstring& kActorName, const std::wstring& kObjectID, const std::wstring& kIconID);
  // Every table emptied, as before the first document.
  void Clear();

 private:
  using IconTable = std::map<std::wstring, std::wstring>;
  bool Find(const IconTable& kTable, const std::wstring& kKey, std::wstring& kOut) const;
  void Read(const TiXmlNode* pkNode);
  void ReadImages(const TiXmlNode* pkNode);
  void ReadIcon(const TiXmlNode* pkElement);

  std::map<std::wstring, IconImage> m_kImages;
  std::map<std::wstring, Icon> m_kIcons;
  IconTable m_kIconsByObjectID;
  IconTable m_kIconsByName;
  mutable std::shared_mutex m_kLock;
};
