#include <strings.h>
#include <tinyxml.h>

#include <cwctype>
#include <string>

#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"
#include "platform/win32/FileFinder.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableLog.h"

namespace {

bool IsUtf8Name(const char* encoding) { return strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "UTF8") == 0; }

// The extension after the first full stop, lower-cased.
std::wstring Extension(const std::wstring& name) {
  const size_t dot = name.find(L'.');
  std::wstring extension = dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
  return extension;
}

void LogFolderLoad(int line, const std::wstring& message) {
  tablelog::Post(tablelog::kInfoLog, 1, "CTableDataManager::LoadAllDefStringXMLInFolder", line, message);
}

}  // namespace

bool CTableDataManager::ParseDefStringNode(const TiXmlNode* node) {
  for (; node != nullptr; node = node->NextSibling()) {
    if (const TiXmlElement* element = node->ToElement()) {
      if (std::string(element->Value()) == "TEXT") {
        ParseTEXTElement(element->FirstAttribute());
      } else if (std::string(element->Value()) == "STRING_TABLE_LOCAL") {
        if (!ParseDefStringNode(element->FirstChild())) return false;
      }
    } else if (const TiXmlDeclaration* declaration = node->ToDeclaration()) {
      if (IsUtf8Name(declaration->Encoding())) m_bDefStringUtf8 = true;
    }
  }
  return true;
}

void CTableDataManager::ParseTEXTElement(const TiXmlAttribute* attribute) {
  tagTblDefStrings record;
  std::string text;
  for (; attribute != nullptr; attribute = attribute->Next()) {
    if (strcasecmp(attribute->Name(), "ID") == 0) {
      record.textNo = attribute->IntValue();
    } else if (strcasecmp(attribute->Name(), "Text") == 0) {
      text = attribute->Value();
    }
  }
  record.text = m_bDefStringUtf8 ? UTF8ToUNI(text) : UNI(text);
  if (record.textNo == 0 || record.text.empty()) return;

  const int number = record.textNo;
  auto& strings = Mutable<tablepos::kDefStrings>();
  if (!strings.emplace(tagTBL_KEY<int>(number), std::move(record)).second) {
    tablelog::Post(tablelog::kInfoLog, 1, "CTableDataManager::ParseTEXTElement", __LINE__,
                   L"DefString Duplicated StringNo[" + std::to_wstring(number) + L"]");
  }
}

bool CTableDataManager::LoadAllDefStringXMLInFolder(const std::wstring& folder) {
  win32::FileFinder finder;
  if (!finder.First(folder + L"*.xml")) {
    LogFolderLoad(__LINE__, L"Exist no file in directory");
    return false;
  }
  do {
    const win32::FindData& found = finder.Current();
    if (found.directory || Extension(found.name) != L"xml") continue;
    TiXmlDocument document;
    if (!Kt::LoadXmlFile(folder + found.name, document)) {
      LogFolderLoad(__LINE__, found.name + L" XML Load Error : " + UNI(document.ErrorDesc()) + L" Row : " +
                                  std::to_wstring(document.ErrorRow()) + L" Col : " +
                                  std::to_wstring(document.ErrorCol()));
      continue;
    }
    if (!ParseDefStringNode(document.FirstChild())) LogFolderLoad(__LINE__, L"XML Parsing Error : " + found.name);
  } while (finder.Next());
  return true;
}
