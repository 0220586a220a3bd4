/*
 * Fills a number-to-text map from XML and answers lookups from it. Each TEXT element goes through
 * line-feed conversion, then placeholder expansion, then Insert, which keeps the first text of a
 * number. A thread-local pointer can redirect the filling to another table for the length of a
 * scope. A reload empties the program's table before the documents are read again.
 */
#include "client/ui/QdTextTable.h"

#include <tinyxml.h>

#include <cstring>

#include "base/text/TextConvert.h"
#include "client/ui/QdBalloonImageMng.h"
#include "client/ui/QdStitchImageMng.h"
#include "client/ui/QdTextDialogMng.h"
#include "client/ui/QdTextReplacerClient.h"
#include "client/ui/QdUIReport.h"
#include "client/ui/XmlDefinitionReload.h"
#include "platform/crt/Integer.h"
#include "rules/tables/DecoratedTexts.h"

namespace {

// The longest formatted text, as the formatter's buffer of 260 units holds it.
constexpr size_t kMaxFormattedUnits = 259;

thread_local QdTextTable* t_pkTextTableToFill = nullptr;

bool IsTableElement(const char* pcName) {
  return std::strcmp(pcName, "TEXT_TABLE") == 0 || std::strcmp(pcName, "QUEST_TEXT_TABLE") == 0 ||
         std::strcmp(pcName, "MAP_TEXT_TABLE") == 0;
}

}  // namespace

std::wstring ConvertEscapedLineFeeds(std::wstring text) {
  size_t at = text.find(L'\\');
  // With a\nb\tc\nd only the first pair is converted: the backslash before t ends the loop, so the
  // later \n stays as written.
  while (at != std::wstring::npos && at + 1 < text.size() && text[at + 1] == L'n') {
    text.replace(at, 2, 1, L'\n');
    at = text.find(L'\\', at);
  }
  return text;
}

bool QdTextTable::ParseXml(const TiXmlNode* pkNode, void* pvArgument, bool bUtf8) {
  for (; pkNode; pkNode = pkNode->NextSibling()) {
    if (pkNode->Type() != TiXmlNode::TINYXML_ELEMENT) continue;
    const char* pcName = pkNode->Value();
    if (IsTableElement(pcName)) {
      // An element without children passes null here, which the loop treats as an empty list and
      // accepts.
      if (!ParseXml(pkNode->FirstChild(), pvArgument, bUtf8)) return false;
    } else if (std::strcmp(pcName, "TEXT") == 0) {
      ReadText(pkNode, bUtf8);
    }
  }
  return true;
}

void QdTextTable::ReadText(const TiXmlNode* pkElement, bool bUtf8) {
  uint32_t number = 0;
  std::string kNarrow;
  // Both attributes are collected before either is used, so their order in the element does not
  // matter. A missing ID leaves the number at 0.
  for (const TiXmlAttribute* pkAttr = pkElement->ToElement()->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "ID") == 0) {
      number = static_cast<uint32_t>(crt::_wtoi(UNI(pkAttr->Value()).c_str()));
    } else if (std::strcmp(pkAttr->Name(), "Text") == 0) {
      kNarrow = pkAttr->Value();
    }
  }
  std::wstring text = ConvertEscapedLineFeeds(bUtf8 ? UTF8ToUNI(kNarrow) : UNI(kNarrow));
  // Expansion runs before the number is checked, so an error in a text without an ID is reported
  // under number 0.
  text = QdTextReplacerClient(number, text).Result();
  // Number 0 stands for no text, which GetTextW answers without a report; a text that is empty
  // after expansion is dropped as well.
  if (number != 0 && !text.empty()) Insert(number, text);
}

void QdTextTable::Insert(uint32_t number, const std::wstring& text) {
  if (!m_kTexts.emplace(number, text).second)
    QdUIReport::Error("QdTextTable::ParseXml", "Same Text Table ID [%u] Exist", number);
}

void QdTextTable::Merge(const QdTextTable& kOther) {
  for (const auto& [number, text] : kOther.m_kTexts) Insert(number, text);
}

const std::wstring& QdTextTable::GetTextW(int32_t number) const {
  if (const std::wstring* text = Find(number)) return DecorateTextTableText(number, *text);
  if (number != 0) QdUIReport::Error("QdTextTable::GetTextW", "%d TextTable is not exist", number);
  return EmptyText();
}

std::wstring QdTextTable::FinishFormat(int32_t number, std::wstring text, bool formatted) {
  if (!formatted) QdUIReport::Error("QdTextTable::FormatText", "TextID %d does not fit its arguments", number);
  if (text.size() > kMaxFormattedUnits) text.resize(kMaxFormattedUnits);
  return text;
}

QdTextTable* InterfaceTextTable() { return dynamic_cast<QdTextTable*>(g_pkTT); }

QdTextTable* TextTableToFill() { return t_pkTextTableToFill ? t_pkTextTableToFill : InterfaceTextTable(); }

// Scopes nest: each one remembers the pointer it replaced and its destructor puts it back. A scope
// must end on the thread that began it, because the pointer is thread-local.
ScopedTextTableToFill::ScopedTextTableToFill(QdTextTable& kTable) : m_pkPrevious(t_pkTextTableToFill) {
  t_pkTextTableToFill = &kTable;
}

ScopedTextTableToFill::~ScopedTextTableToFill() { t_pkTextTableToFill = m_pkPrevious; }

namespace {

void (*g_pfnInterfaceReload)() = nullptr;

}  // namespace

void SetInterfaceReloadHook(void (*pfnReload)()) { g_pfnInterfaceReload = pfnReload; }

InterfaceReloadHook GetInterfaceReloadHook() { return g_pfnInterfaceReload; }

void ReloadInterfaceTexts() {
  BalloonUtil::QdBalloonImageMng::Instance().Clear();
  // Must come before the documents are read: Insert never overwrites, so texts left in place would
  // survive and each reread number would be reported as a duplicate.
  if (QdTextTable* pkTable = InterfaceTextTable()) pkTable->Clear();
  ClearDecoratedTexts();
  ReloadXmlDefinition("TEXT_TABLE");
  ReloadXmlDefinitionsOfType("QUEST_TEXT_TABLE");
  ReloadXmlDefinition("MAP_TEXT_TABLE");
  ReloadXmlDefinition("BALLOON_FORM");
  QdStitchImageMng::Instance().Reload();
  QdTextDialogMng::Instance().Reload();
  if (g_pfnInterfaceReload != nullptr) g_pfnInterfaceReload();
}
