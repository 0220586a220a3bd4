/*
 * Reads the briefing pages of both sides from XML into two tables keyed by map number, and opens
 * and closes the pop-up windows that pages show. LoadFile empties the tables and lets ParseNode
 * walk the elements, after which GetBattleMap answers from the table that SetAttacker chose.
 * CallPopUI and ClosePopUIs share a list of instance ids rather than window pointers, so each use
 * asks the window manager whether a copy is still open.
 */
#include "client/features/briefing/QdBriefingLoadUIMgr.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/text/TextConvert.h"
#include "client/app/QdXmlLoader.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A missing attribute and text that is not a number both read as 0, so a BRIEFING without TICK is
// filed under key 0.
int32_t IntAttribute(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue != nullptr ? std::atoi(pcValue) : 0;
}

std::wstring TextAttribute(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue != nullptr ? UNI(pcValue) : std::wstring();
}

bool Named(const TiXmlElement* pkElement, const char* pcName) { return std::strcmp(pkElement->Value(), pcName) == 0; }

XUI::CXUI_Wnd* FindOpen(const std::wstring& kId) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  return pkWindows != nullptr ? pkWindows->FindOpen(kId) : nullptr;
}

XUI::CXUI_Wnd* Call(const std::wstring& kLayout, const std::wstring& kInstance) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  return pkWindows != nullptr ? pkWindows->Call(kLayout, false, kInstance) : nullptr;
}

}  // namespace

QdBriefingLoadUIMgr& QdBriefingLoadUIMgr::Instance() {
  static QdBriefingLoadUIMgr s_kInstance;
  return s_kInstance;
}

void QdBriefingLoadUIMgr::Clear() {
  m_kAttacker.clear();
  m_kDefender.clear();
}

bool QdBriefingLoadUIMgr::LoadFile(const std::string& kFile) {
  Clear();
  TiXmlDocument kDocument;
  if (!QdXmlLoader::LoadFile(kDocument, UNI(kFile))) return false;
  const TiXmlElement* pkRoot = kDocument.FirstChildElement();
  if (pkRoot == nullptr || !Named(pkRoot, "BATTLE_MAP_LOAD_BRIEFING_TABLE")) return false;
  for (const TiXmlElement* pkSide = pkRoot->FirstChildElement(); pkSide != nullptr;
       pkSide = pkSide->NextSiblingElement()) {
    // A second ATTACKER element adds to the same table, where a map number already taken keeps its
    // first map.
    if (Named(pkSide, "ATTACKER")) ParseNode(pkSide->FirstChildElement(), &m_kAttacker, nullptr, nullptr);
    if (Named(pkSide, "DEFENDER")) ParseNode(pkSide->FirstChildElement(), &m_kDefender, nullptr, nullptr);
  }
  return true;
}

// Each element lands only in the target its parent gave; a misplaced one is
// read with its subtree and dropped. The first of a repeated key stays.
void QdBriefingLoadUIMgr::ParseNode(const TiXmlElement* pkFirst, MapTable* pkMaps,
                                    std::map<int32_t, SBriefingPage>* pkPages, std::list<SBriefingPopUI>* pkPopUIs) {
  for (const TiXmlElement* pkElement = pkFirst; pkElement != nullptr; pkElement = pkElement->NextSiblingElement()) {
    if (Named(pkElement, "BATTLE_MAP")) {
      SBattleMapBriefing kMap;
      kMap.iMapNo = IntAttribute(pkElement, "MAPNO");
      kMap.kImgPath = TextAttribute(pkElement, "IMG_PATH");
      kMap.iWidth = IntAttribute(pkElement, "IMG_W");
      kMap.iHeight = IntAttribute(pkElement, "IMG_H");
      // The children are read into the local kMap first, because the line below moves it into the
      // table with its pages.
      ParseNode(pkElement->FirstChildElement(), nullptr, &kMap.kPages, nullptr);
      if (pkMaps != nullptr) pkMaps->emplace(kMap.iMapNo, std::move(kMap));
    } else if (Named(pkElement, "BRIEFING")) {
      SBriefingPage kPage;
      kPage.iTick = IntAttribute(pkElement, "TICK");
      kPage.iIdx = IntAttribute(pkElement, "IDX");
      kPage.iTitleTTW = IntAttribute(pkElement, "TITLE_TTW");
      kPage.iContentTTW = IntAttribute(pkElement, "CONTENT_TTW");
      ParseNode(pkElement->FirstChildElement(), nullptr, nullptr, &kPage.kPopUIs);
      if (pkPages != nullptr) pkPages->emplace(kPage.iTick, std::move(kPage));
    } else if (Named(pkElement, "POP_UI")) {
      SBriefingPopUI kPopUI;
      kPopUI.iX = IntAttribute(pkElement, "X");
      kPopUI.iY = IntAttribute(pkElement, "Y");
      kPopUI.bIsCopy = IntAttribute(pkElement, "IS_COPY") != 0;
      kPopUI.kName = TextAttribute(pkElement, "NAME");
      if (pkPopUIs != nullptr) pkPopUIs->push_back(std::move(kPopUI));
    }
  }
}

// Copies the whole map, so a later LoadFile does not touch what the caller holds; kOut is left as
// it was when the number is unknown.
bool QdBriefingLoadUIMgr::GetBattleMap(int32_t iMapNo, SBattleMapBriefing& kOut) const {
  const MapTable& kTable = m_bAttacker ? m_kAttacker : m_kDefender;
  const auto kFound = kTable.find(iMapNo);
  if (kFound == kTable.end()) return false;
  kOut = kFound->second;
  return true;
}

// Copies can also be closed from outside this class. Without this their ids would stay in the list
// and count towards kMostCopies.
void QdBriefingLoadUIMgr::ForgetClosedCopies() {
  m_kCopies.remove_if([](const std::wstring& kId) { return FindOpen(kId) == nullptr; });
}

XUI::CXUI_Wnd* QdBriefingLoadUIMgr::CallPopUI(const std::wstring& kId, bool bIsCopy) {
  ForgetClosedCopies();
  if (!bIsCopy) {
    XUI::CXUI_Wnd* pkOpen = FindOpen(kId);
    return pkOpen != nullptr ? pkOpen : Call(kId, std::wstring());
  }
  if (m_kCopies.size() >= static_cast<size_t>(kMostCopies)) return nullptr;
  // Takes the lowest number whose window is not open: with FRM_BRIEFING_OBJ0 and FRM_BRIEFING_OBJ2
  // open, the new copy becomes FRM_BRIEFING_OBJ1. The window manager is asked, not m_kCopies, so
  // an open window of that name is passed over even when it is not in the list.
  for (int32_t i = 0; i < kMostCopies; ++i) {
    const std::wstring kInstance = L"FRM_BRIEFING_OBJ" + std::to_wstring(i);
    if (FindOpen(kInstance) != nullptr) continue;
    XUI::CXUI_Wnd* pkCopy = Call(kId, kInstance);
    // An id is listed only once its window exists, so a failed call uses up no number.
    if (pkCopy == nullptr) return nullptr;
    m_kCopies.push_back(kInstance);
    return pkCopy;
  }
  return nullptr;
}

// Closes the numbered copies only; a window called with bIsCopy false is not in the list and stays
// open.
void QdBriefingLoadUIMgr::ClosePopUIs() {
  for (const std::wstring& kId : m_kCopies) {
    if (XUI::CXUI_Wnd* pkCopy = FindOpen(kId)) pkCopy->VClose();
  }
  m_kCopies.clear();
}
