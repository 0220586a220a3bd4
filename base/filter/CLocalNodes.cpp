/*
 * Chooses among the children of an XML element by the region names in their first attribute.
 * ScanLocalNodes walks the children and asks IsLocalTag about each value, collecting a match and a
 * DEFAULT child; FindLocalNode prefers the match, and FindLocalChildElement goes one level further
 * down. Mistakes in the file only raise message boxes, so a result is still returned after them.
 */
#include <tinyxml.h>

#include <cstring>
#include <list>

#include "base/filter/CLocal.h"
#include "base/text/SplitByString.h"
#include "base/text/TextConvert.h"
#include "platform/win32/MessageBox.h"

namespace LOCAL_MGR {
namespace {

const wchar_t kDefault[] = L"DEFAULT";

void ShowError(const std::wstring& text) { win32::MessageBoxW(nullptr, text, L"Error", win32::MB_OK); }

}  // namespace

void CLocal::ScanLocalNodes(SLocalNodePair& out, const CLocal& locale, const TiXmlNode* parent, const char* caller,
                            bool anyName) {
  // Cleared before the null check, so a null parent gives two null pointers and not an earlier
  // result.
  out = SLocalNodePair();
  if (parent == nullptr) return;
  for (const TiXmlElement* child = parent->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    const TiXmlAttribute* first = child->FirstAttribute();
    if (first == nullptr || first->Value() == nullptr) continue;
    const std::wstring value = UNI(first->Value());
    // Asked before the DEFAULT test: with anyName a DEFAULT child becomes the match and pkDefault
    // stays null.
    if (IsLocalTag(locale, value, anyName, caller)) {
      // The later child replaces the earlier one after the message.
      if (out.pkMatch != nullptr) ShowError(value + L"  local is duplicated. " + UNI(caller));
      out.pkMatch = child;
    } else if (std::strcmp(first->Value(), "DEFAULT") == 0) {
      out.pkDefault = child;
    }
  }
}

bool CLocal::IsLocalTag(const CLocal& locale, const std::wstring& value, bool anyName, const char* caller) {
  std::list<std::wstring> names;
  SplitByString(value, L"/", names, false);
  // DEFAULT is reported only beside other names. "DEFAULT/JAPAN" still matches region 7, but is no
  // default for other regions, because the scan compares the whole value.
  if (names.size() >= 2) {
    for (const std::wstring& name : names) {
      if (name != kDefault) continue;
      ShowError(L"'DEFAULT' is can't same use, other local tag in " + UNI(caller));
      break;
    }
  }
  for (const std::wstring& name : names) {
    if (anyName) return true;
    // A name that stands for no nation never matches, not even a locale
    // without a region.
    if (NationCode(name) != 0 && locale.IsServiceRegionName(name)) return true;
  }
  return false;
}

const TiXmlElement* CLocal::FindLocalNode(const CLocal& locale, const TiXmlNode* parent, const char* caller,
                                          bool anyName) {
  SLocalNodePair pair;
  ScanLocalNodes(pair, locale, parent, caller, anyName);
  return pair.pkMatch != nullptr ? pair.pkMatch : pair.pkDefault;
}

const TiXmlElement* CLocal::FindLocalChildElement(const CLocal& locale, const TiXmlNode* node, bool anyName) {
  // The caller name here is the text "NULL", not a null pointer, since it goes into the messages.
  const TiXmlElement* chosen = FindLocalNode(locale, node, "NULL", anyName);
  return chosen != nullptr ? chosen->FirstChildElement() : nullptr;
}

}  // namespace LOCAL_MGR
