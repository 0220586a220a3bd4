/*
 * Reads XML layouts into a tree of window templates under root_ and builds windows from templates
 * by way of registered prototypes. ParseNode and ParseElement call each other down the document,
 * collecting attributes, scripts and hot keys in templates, while modifiers and error entries go
 * straight to the global registry and the manager. A type has to be registered before Instantiate
 * can build it. True from ParseNode means that text has ended its template, which must not be
 * touched again.
 */
#include "xui/manager/CXUI_LayoutReader.h"

#include <tinyxml.h>

#include <vector>

#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"
#include "platform/crt/Integer.h"
#include "xui/ToUpper.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_Manager.h"

namespace XUI {
namespace {

// Layout text is UTF-8 whatever the program's locale is.
std::wstring Wide(const char* text) { return text != nullptr ? UTF8ToUNI(text) : std::wstring(); }

// Splits at each slash: "A/B" gives "A" and "B". Text without a slash comes back whole, and empty
// text gives one empty part.
std::vector<std::wstring> SplitTags(const std::wstring& tag) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    const size_t slash = tag.find(L'/', start);
    parts.push_back(tag.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start));
    if (slash == std::wstring::npos) return parts;
    start = slash + 1;
  }
}

// The tag of a locale section: its first attribute's value, upper-cased when
// that attribute is ID; none without attributes.
bool SectionTag(const TiXmlElement* section, std::wstring& tag) {
  const TiXmlAttribute* first = section->FirstAttribute();
  if (first == nullptr) return false;
  tag = Wide(first->Value());
  if (Wide(first->Name()) == L"ID") tag = Upper(tag);
  return true;
}

}  // namespace

CXUI_LayoutReader::CXUI_LayoutReader(CXUI_Manager& manager) : manager_(manager) {
  kinds_ = {{L"XUI", KIND_XUI},
            {L"ATTR", KIND_ATTR},
            {L"LOCAL", KIND_LOCAL},
            {L"HOTKEY_MODIFIER", KIND_HOTKEY_MODIFIER},
            {L"UNIQUE_UI_TYPE_TO_ERRNO", KIND_UNIQUE_ERRNO}};
}

// The cursor prototype is the library's one cursor, which lives on.
CXUI_LayoutReader::~CXUI_LayoutReader() { DestroyPrototypes(); }

bool CXUI_LayoutReader::RegistCustomType(const std::wstring& name, CXUI_Wnd& prototype) {
  // Names are stored upper-cased, but KindOf and Prototype look them up as given, so a layout has
  // to write its element names in upper case. A duplicate is refused before VCreate makes
  // anything.
  const std::wstring key = Upper(name);
  if (prototypes_.count(key) != 0) return false;
  // The table holds an object of its own from VCreate, not the caller's, and DestroyPrototypes
  // deletes it.
  prototypes_.emplace(key, prototype.VCreate());
  return kinds_.emplace(key, prototype.VType()).second;
}

int32_t CXUI_LayoutReader::KindOf(const std::wstring& name) const {
  const auto found = kinds_.find(name);
  return found != kinds_.end() ? found->second : KIND_NONE;
}

CXUI_Wnd* CXUI_LayoutReader::Prototype(const std::wstring& name) const {
  const auto found = prototypes_.find(name);
  return found != prototypes_.end() ? found->second : nullptr;
}

void CXUI_LayoutReader::DestroyPrototypes() {
  for (auto it = prototypes_.begin(); it != prototypes_.end();) {
    // A cursor's entry stays in the table, so Instantiate still finds it after this call; the
    // other names then give null.
    if (it->second != nullptr && it->second->VType() == TYPE_CURSOR) {
      ++it;
      continue;
    }
    delete it->second;
    it = prototypes_.erase(it);
  }
}

bool CXUI_LayoutReader::ParseDocument(const TiXmlDocument& document) {
  // Each document is added to the same root_, so several layouts build up one tree. The result is
  // always true, so a false from ParseText or LoadXml means that the XML could not be read.
  ParseNode(document.FirstChild(), root_);
  return true;
}

bool CXUI_LayoutReader::ParseText(const std::string& xml) {
  TiXmlDocument document;
  return Kt::ParseXmlText(xml, document) && ParseDocument(document);
}

bool CXUI_LayoutReader::LoadXml(const std::wstring& path) {
  TiXmlDocument document;
  return Kt::LoadXmlFile(path, document) && ParseDocument(document);
}

bool CXUI_LayoutReader::ParseNode(const TiXmlNode* node, tagWndTemplate& into) {
  for (; node != nullptr; node = node->NextSibling()) {
    if (node->Type() == TiXmlNode::TINYXML_TEXT) {
      // The root has no parent to hand text to, so stray text at the top level is passed over.
      if (&into == &root_) continue;
      // The text takes its template out of the tree, so nothing more is
      // read into it.
      ParseText(Wide(node->Value()), into);
      return true;
    } else if (node->Type() == TiXmlNode::TINYXML_ELEMENT) {
      if (ParseElement(node, into)) return true;
    }
  }
  return false;
}

void CXUI_LayoutReader::ParseText(const std::wstring& text, tagWndTemplate& into) {
  if (into.parent == nullptr) return;
  tagWndTemplate& parent = *into.parent;
  // The id is copied and the parent fetched first, because the erase below destroys into. A SCRIPT
  // with ID "X" thus ends as an entry "X" in its parent's scripts, with no child template left.
  const std::wstring id = into.ID();
  if (into.name == L"HOTKEY" || into.name == L"SCRIPT") {
    parent.scripts.emplace(id, text);
  } else if (into.name == L"GLOBAL_HOTKEY") {
    parent.globalHotKeys.emplace(id, text);
  }
  parent.children.erase(id);
}

bool CXUI_LayoutReader::ParseElement(const TiXmlNode* node, tagWndTemplate& into) {
  const std::wstring name = Wide(node->Value());
  switch (KindOf(name)) {
    case KIND_XUI:
    case KIND_ATTR:
      ReadAttributes(node, into);
      // XUI and ATTR make no template of their own: their attributes and children go to the
      // enclosing one. The result is passed on because it speaks of that same template.
      return ParseNode(node->FirstChild(), into);
    case KIND_HOTKEY:
      ParseHotKey(node, into);
      return false;
    case KIND_LOCAL:
      return ParseLocal(node, into);
    case KIND_HOTKEY_MODIFIER:
      ParseModifier(node);
      return false;
    case KIND_UNIQUE_ERRNO:
      ParseUniqueErrNo(node);
      return false;
    default:
      break;
  }
  auto made = std::make_unique<tagWndTemplate>();
  made->name = name;
  ReadAttributes(node, *made);
  // The id is taken after the attributes are read and before the move, which leaves made empty.
  const std::wstring id = made->ID();
  tagWndTemplate* child = into.AddChildTemplate(id, std::move(made));
  // The result is dropped on purpose: if text removed the child, into itself is still there and
  // its next nodes can be read. child may dangle from here on.
  ParseNode(node->FirstChild(), *child);
  return false;
}

void CXUI_LayoutReader::ReadAttributes(const TiXmlNode* node, tagWndTemplate& into) {
  const TiXmlElement* element = node->ToElement();
  if (element == nullptr) return;
  for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
    const std::wstring name = Wide(a->Name());
    std::wstring value = Wide(a->Value());
    // Only the ID value is upper-cased; other values keep their case.
    if (name == L"ID") value = Upper(value);
    into.attributes.emplace_back(name, value);
  }
}

void CXUI_LayoutReader::ParseHotKey(const TiXmlNode* node, tagWndTemplate& into) {
  const TiXmlElement* element = node->ToElement();
  CXUI_HotKeyModifier* modifiers = Globals().hotKeyModifier;
  auto hotKey = std::make_unique<tagWndTemplate>();
  hotKey->name = Wide(node->Value());
  const TiXmlAttribute* first = element->FirstAttribute();
  const std::wstring firstName = first != nullptr ? Wide(first->Name()) : std::wstring();
  std::wstring id;
  for (const TiXmlAttribute* a = first; a != nullptr; a = a->Next()) {
    const std::wstring name = Wide(a->Name());
    if (name == L"ID") {
      id = Wide(a->Value());
    } else if (modifiers == nullptr || !modifiers->SetModifierFlag(name, true)) {
      if (modifiers != nullptr) modifiers->ClearModifierFlags();
      return;
    }
  }
  std::wstring key = id;
  if (modifiers != nullptr) {
    // The prefix follows registration order, not attribute order: with CTRL registered before
    // SHIFT, SHIFT and CTRL on ID "A" give "CTRLSHIFTA". The flags are then cleared so they do not
    // leak into the next hot key.
    key = modifiers->GetModifierPrefix() + id;
    modifiers->ClearModifierFlags();
  }
  hotKey->attributes.emplace_back(firstName, key);
  const std::wstring hotKeyId = hotKey->ID();
  tagWndTemplate* child = into.AddChildTemplate(hotKeyId, std::move(hotKey));
  ParseNode(node->FirstChild(), *child);
}

void CXUI_LayoutReader::ParseModifier(const TiXmlNode* node) {
  int32_t code = 0;
  std::wstring name;
  for (const TiXmlAttribute* a = node->ToElement()->FirstAttribute(); a != nullptr; a = a->Next()) {
    const std::wstring attribute = Wide(a->Name());
    if (attribute == L"ID") code = crt::_wtoi(Wide(a->Value()).c_str());
    if (attribute == L"ADD_STR") name = Wide(a->Value());
  }
  // A code or text registered before is refused by the registry, so the first definition stands.
  if (Globals().hotKeyModifier != nullptr) Globals().hotKeyModifier->AddModifier(code, name);
}

void CXUI_LayoutReader::ParseUniqueErrNo(const TiXmlNode* node) {
  std::wstring type;
  tagUniqueErrInfo info;
  for (const TiXmlAttribute* a = node->ToElement()->FirstAttribute(); a != nullptr; a = a->Next()) {
    const std::wstring attribute = Wide(a->Name());
    if (attribute == L"ID") type = Wide(a->Value());
    if (attribute == L"ERR_NO") info.ERR_NO = crt::_wtoi(Wide(a->Value()).c_str());
    if (attribute == L"ERR_SOUND") info.ERR_SOUND = Wide(a->Value());
  }
  manager_.AddUniqueErrInfo(type, info);
}

bool CXUI_LayoutReader::ParseLocal(const TiXmlNode* node, tagWndTemplate& into) {
  const std::vector<std::wstring> parts = SplitTags(GetLocalName());
  const auto matches = [&parts](const std::wstring& tag) {
    for (const std::wstring& part : parts) {
      if (part == tag) return true;
    }
    return false;
  };
  const TiXmlElement* chosen = nullptr;
  const TiXmlElement* fallback = nullptr;
  for (const TiXmlElement* section = node->FirstChildElement(); section != nullptr;
       section = section->NextSiblingElement()) {
    std::wstring tag;
    // A section without content is skipped even if its tag matches, so DEFAULT can still take its
    // place.
    if (section->FirstChild() == nullptr || !SectionTag(section, tag)) continue;
    // The first match in document order wins, not the first part of the local name: for "TW/EN",
    // an EN section placed before TW is chosen.
    if (chosen == nullptr && matches(tag)) chosen = section;
    if (fallback == nullptr && tag == L"DEFAULT") fallback = section;
  }
  if (chosen == nullptr) chosen = fallback;
  // The section's children go directly into the enclosing template; without a match or a DEFAULT
  // nothing is added.
  return chosen != nullptr && ParseNode(chosen->FirstChild(), into);
}

CXUI_Wnd* CXUI_LayoutReader::Instantiate(const tagWndTemplate* wndTemplate, CXUI_Wnd* parent) {
  if (wndTemplate == nullptr) return nullptr;
  CXUI_Wnd* prototype = Prototype(wndTemplate->name);
  // An unknown type gives null, and its whole subtree is skipped with it.
  if (prototype == nullptr) return nullptr;
  CXUI_Wnd* window = prototype->VCreate();
  window->SetParent(parent);
  for (const auto& attribute : wndTemplate->attributes) window->VRegistAttr(attribute.first, attribute.second);
  for (const auto& script : wndTemplate->scripts) window->RegistScript(script.first, script.second);
  // Global hot keys go to the manager, not to the window whose template holds them.
  for (const auto& hotKey : wndTemplate->globalHotKeys) manager_.RegistScript(hotKey.first, hotKey.second);
  for (const auto& child : wndTemplate->children) {
    CXUI_Wnd* made = Instantiate(child.second.get(), window);
    // Each child is complete, with its own children, before it is offered to its parent. A refused
    // child still belongs to this code and is deleted here.
    if (made != nullptr && !window->VRegistChild(made)) delete made;
  }
  return window;
}

}  // namespace XUI
