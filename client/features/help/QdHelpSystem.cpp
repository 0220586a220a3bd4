/*
 * Loads the help objects from two XML documents, finds them by condition, ID or book page, and
 * activates them. Objects of the first document are filed under their condition's unit, where
 * ActivateByConditionString looks for a matching value; those of the second make up the book.
 * Activation runs through QdHelpObject, which calls back into SetActivatedObject and Present.
 * Objects are owned by three lists and referred to elsewhere by plain pointers, which Clear makes
 * invalid.
 */
#include "client/features/help/QdHelpSystem.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/help/QdHelpConditionUnit.h"
#include "client/features/help/QdHelpObject.h"
#include "client/script/InterfaceText.h"

QdHelpSystem g_kHelpSystem;

namespace {

struct IntAttribute {
  const char* pcName;
  int32_t QdHelpObject::*piField;
};

struct TextAttribute {
  const char* pcName;
  std::string QdHelpObject::*pkField;
};

// Maps attribute names to fields through member pointers, so a new number attribute needs just a
// row here.
constexpr IntAttribute kIntAttributes[] = {
    {"ID", &QdHelpObject::m_iID},
    {"UI_Type", &QdHelpObject::m_iUIType},
    {"Title", &QdHelpObject::m_iTitle},
    {"Message", &QdHelpObject::m_iMessage},
    {"HelperMsg", &QdHelpObject::m_iHelperMsg},
    {"Max_Activating_Count", &QdHelpObject::m_iMaxActivatingCount},
    {"CallEventID", &QdHelpObject::m_iCallEventID},
    {"MaxLevelLimit", &QdHelpObject::m_iMaxLevelLimit},
    {"Ex_Title", &QdHelpObject::m_iExTitle},
    {"Ex_Message", &QdHelpObject::m_iExMessage},
    {"Ex_BtnTTID", &QdHelpObject::m_iExBtnTTID},
    {"Ex_Type", &QdHelpObject::m_iExType},
};

const TextAttribute kTextAttributes[] = {
    {"Related_UI", &QdHelpObject::m_kRelatedUI},
    {"Value", &QdHelpObject::m_kConditionValue},
    {"Ex_Preview_ImgPath", &QdHelpObject::m_kExPreviewImgPath},
};

// False for a name outside the table.
bool ReadAttribute(QdHelpObject& kObject, const TiXmlAttribute& kAttribute, std::string& kCondition) {
  const char* pcName = kAttribute.Name();
  for (const IntAttribute& kInt : kIntAttributes) {
    // Names are compared with case: "id" is not "ID" and counts as unknown.
    if (std::strcmp(pcName, kInt.pcName) != 0) continue;
    // Text that does not start with a number reads as 0, and "12x" reads as 12. For the ID, 0
    // decides which list the object goes to, or whether it is kept.
    kObject.*kInt.piField = std::atoi(kAttribute.Value());
    return true;
  }
  for (const TextAttribute& kText : kTextAttributes) {
    if (std::strcmp(pcName, kText.pcName) != 0) continue;
    kObject.*kText.pkField = kAttribute.Value();
    return true;
  }
  // The condition is no field of the object; it goes back to ParseXML, which picks the unit by it.
  if (std::strcmp(pcName, "Condition") != 0) return false;
  kCondition = kAttribute.Value();
  return true;
}

bool LoadDocument(const char* pcFile, TiXmlDocument& kDocument) {
  return QdXmlLoader::LoadFile(kDocument, UNI(pcFile));
}

}  // namespace

QdHelpSystem::~QdHelpSystem() { Clear(); }

void QdHelpSystem::Initialize() {
  TiXmlDocument kObjects;
  TiXmlDocument kBook;
  const bool bObjects = LoadDocument("HelpSystem.XML", kObjects);
  const bool bBook = LoadDocument("HelpSystemMain.XML", kBook);
  // A document that failed to load is passed as null, so ParseXML reports it and the other one is
  // still read.
  Initialize(bObjects ? &kObjects : nullptr, bBook ? &kBook : nullptr);
}

void QdHelpSystem::Initialize(const TiXmlDocument* pkObjects, const TiXmlDocument* pkBook) {
  // Empties the old lists first, so a second call replaces the objects instead of adding to them.
  Clear();
  ParseXML("HelpSystem.XML", pkObjects, true);
  ParseXML("HelpSystemMain.XML", pkBook, false);
  m_kLoadedPlayerGuid.Clear();
  m_kLoadedFolder.clear();
  m_kPageControl.Init(10, 5);
  // Has to follow the parsing, since the item count is the size of the book.
  m_kPageControl.SetMaxItem(static_cast<int32_t>(m_kHelpBook.size()), true);
}

void QdHelpSystem::Clear() {
  // Deletes the units alone; their objects belong to the lists below. Each object is in exactly
  // one of the three lists, so it is deleted once.
  for (auto& kEntry : m_kConditions) delete kEntry.second;
  m_kConditions.clear();
  for (QdHelpObject* pkObject : m_kObjects) delete pkObject;
  m_kObjects.clear();
  for (QdHelpObject* pkObject : m_kHelpBook) delete pkObject;
  m_kHelpBook.clear();
  for (QdHelpObject* pkObject : m_kUnlisted) delete pkObject;
  m_kUnlisted.clear();
  // The current object was one of those just deleted, so the pointer must not outlive them.
  m_pkActivated = nullptr;
}

void QdHelpSystem::ParseXML(const char* pcFile, const TiXmlDocument* pkDocument, bool bWithConditions) {
  const TiXmlElement* pkRoot = pkDocument != nullptr ? pkDocument->RootElement() : nullptr;
  if (pkRoot == nullptr) {
    QdError("QdHelpSystem::ParseXML", "Parse Failed [%s]", pcFile);
    return;
  }
  for (const TiXmlElement* pkElement = pkRoot->FirstChildElement("HELP_OBJECT"); pkElement != nullptr;
       pkElement = pkElement->NextSiblingElement("HELP_OBJECT")) {
    auto* pkObject = new QdHelpObject;
    std::string kCondition;
    for (const TiXmlAttribute* pkAttribute = pkElement->FirstAttribute(); pkAttribute != nullptr;
         pkAttribute = pkAttribute->Next()) {
      // An unknown attribute is reported and skipped; the object keeps its other values.
      if (!ReadAttribute(*pkObject, *pkAttribute, kCondition)) {
        QdXmlError("QdHelpSystem::ParseXML", pkElement, "XmlParse: Incoreect Attr '%s'", pkAttribute->Name());
      }
    }
    if (!bWithConditions) {
      // Book entries are reached by ID, so one without an ID is dropped. Its condition, if given,
      // is not used.
      if (pkObject->m_iID != 0) m_kHelpBook.push_back(pkObject);
      else delete pkObject;
      continue;
    }
    (pkObject->m_iID != 0 ? m_kObjects : m_kUnlisted).push_back(pkObject);
    // An element without a condition goes into the unit with the empty name.
    AddToUnit(kCondition, pkObject);
  }
}

void QdHelpSystem::AddToUnit(const std::string& kCondition, QdHelpObject* pkObject) {
  // The reference points into the map: a new name starts as a null entry, and the assignment below
  // fills it in place. Later objects of the same condition join that unit.
  QdHelpConditionUnit*& pkUnit = m_kConditions[kCondition];
  if (pkUnit == nullptr) {
    pkUnit = new QdHelpConditionUnit;
    pkUnit->m_kConditionName = kCondition;
  }
  pkUnit->m_kObjects.push_back(pkObject);
}

void QdHelpSystem::ActivateByConditionString(const std::string& kName, const std::string& kValue) {
  const auto kFound = m_kConditions.find(kName);
  if (kFound == m_kConditions.end()) return;
  // Every matching object is activated in file order, so the last one that gets past its level
  // limit stays the current one.
  for (QdHelpObject* pkObject : kFound->second->m_kObjects) {
    if (pkObject->IsMatch(kValue)) pkObject->Activate(true);
  }
}

void QdHelpSystem::ActivateByConditionInt(const std::string& kName, int32_t iValue) {
  // The number is compared as text: 5 matches a value of "5" but not "05".
  ActivateByConditionString(kName, std::to_string(iValue));
}

void QdHelpSystem::ActivateNextObject() {
  const auto kAt = std::find(m_kObjects.begin(), m_kObjects.end(), m_pkActivated);
  // An object of ID 0 can be the current one but is not in m_kObjects, so stepping from it does
  // nothing.
  if (m_pkActivated == nullptr || kAt == m_kObjects.end()) return;
  // After the last object comes the first again. The step is uncounted, so browsing neither uses
  // up showings nor applies the level limit.
  const auto kNext = std::next(kAt);
  (kNext == m_kObjects.end() ? m_kObjects.front() : *kNext)->Activate(false);
}

// The mirror of ActivateNextObject: before the first object comes the last.
void QdHelpSystem::ActivatePrevObject() {
  const auto kAt = std::find(m_kObjects.begin(), m_kObjects.end(), m_pkActivated);
  if (m_pkActivated == nullptr || kAt == m_kObjects.end()) return;
  (kAt == m_kObjects.begin() ? m_kObjects.back() : *std::prev(kAt))->Activate(false);
}

int32_t QdHelpSystem::GetObjectIdByCondition(const std::string& kName, const std::string& kValue) const {
  const auto kFound = m_kConditions.find(kName);
  if (kFound == m_kConditions.end()) return 0;
  for (const QdHelpObject* pkObject : kFound->second->m_kObjects) {
    // IsMatch also applies the progress, so an object that is used up or switched off is passed
    // over. If the first match has ID 0, the result is 0, the same as no match.
    if (pkObject->IsMatch(kValue)) return pkObject->m_iID;
  }
  return 0;
}

// With duplicate IDs the first in file order wins.
QdHelpObject* QdHelpSystem::FindObject(int32_t iID) const {
  for (QdHelpObject* pkObject : m_kObjects) {
    if (pkObject->m_iID == iID) return pkObject;
  }
  return nullptr;
}

QdHelpObject* QdHelpSystem::GetHelpObject(int32_t iID, bool bFromHelpBook) const {
  // One shared object serves all misses; callers recognise it by its ID of 0 and must not write to
  // it, as the change would show up in later misses.
  static QdHelpObject s_kEmpty;
  QdHelpObject* pkFound = nullptr;
  if (bFromHelpBook) {
    const auto kAt = std::find_if(m_kHelpBook.begin(), m_kHelpBook.end(),
                                  [iID](const QdHelpObject* pkObject) { return pkObject->m_iID == iID; });
    if (kAt != m_kHelpBook.end()) pkFound = *kAt;
  } else {
    pkFound = FindObject(iID);
  }
  return pkFound != nullptr ? pkFound : &s_kEmpty;
}

void QdHelpSystem::SortHelpBook() {
  // Compares the displayed titles, not their IDs. The list's sort is stable, so equal titles keep
  // their order, and pointers to the objects stay valid.
  m_kHelpBook.sort(
      [](const QdHelpObject* pkLeft, const QdHelpObject* pkRight) { return TTW(pkLeft->m_iTitle) < TTW(pkRight->m_iTitle); });
}

void QdHelpSystem::GetHelpBookPage(std::list<QdHelpObject*>& kOut) const {
  kOut.clear();
  // Page 2 at ten a page skips 20 entries; of a book of 25 it returns the last 5. A page past the
  // end returns an empty list.
  const size_t uiFirst = static_cast<size_t>(m_kPageControl.GetCurrentPage()) * m_kPageControl.GetItemsPerPage();
  auto kAt = m_kHelpBook.begin();
  for (size_t i = 0; i < uiFirst && kAt != m_kHelpBook.end(); ++i) ++kAt;
  for (int32_t i = 0; i < m_kPageControl.GetItemsPerPage() && kAt != m_kHelpBook.end(); ++i, ++kAt) {
    kOut.push_back(*kAt);
  }
}

void QdHelpSystem::Present(QdHelpObject& kObject) {
  // Without a presenter nothing is shown, though the object has already become the current one.
  if (m_kPresenter) m_kPresenter(*this, kObject);
}

NEUTRAL_HOOK(QdHelpSystem, SetPresenter, [] { return static_cast<bool>(g_kHelpSystem.GetPresenter()); });
