#pragma once
// Reads XML layouts into window templates and makes windows from them. The
// element type registry maps element names to prototype windows; special
// elements declare hot-key modifiers, unique-window errors and locale
// sections.
#include <cstdint>
#include <map>
#include <string>

#include "xui/base/CXUI_Globals.h"
#include "xui/manager/tagWndTemplate.h"

class TiXmlDocument;
class TiXmlNode;

namespace XUI {

class CXUI_Manager;
class CXUI_Wnd;

class CXUI_LayoutReader {
 public:
  enum Kind : int32_t {
    KIND_NONE = 0,
    KIND_XUI = 1,
    KIND_HOTKEY = 17,
    KIND_ATTR = 18,
    KIND_LOCAL = 29,
    KIND_HOTKEY_MODIFIER = 30,
    KIND_UNIQUE_ERRNO = 31
  };

  explicit CXUI_LayoutReader(CXUI_Manager& manager);
  CXUI_LayoutReader(const CXUI_LayoutReader&) = delete;
  CXUI_LayoutReader& operator=(const CXUI_LayoutReader&) = delete;
  ~CXUI_LayoutReader();

  // Keeps a copy (VCreate) of the prototype under the upper-cased name.
  bool RegistCustomType(const std::wstring& name, CXUI_Wnd& prototype);
  int32_t KindOf(const std::wstring& name) const;
  CXUI_Wnd* Prototype(const std::wstring& name) const;
  // Destroys every prototype but the cursor's.
  void DestroyPrototypes();

  bool ParseDocument(const TiXmlDocument& document);
  bool ParseLayout(const TiXmlDocument& document) { return ParseDocument(document); }
  // Reads a layout from an XML text.
  bool ParseText(const std::string& xml);
  bool LoadXml(const std::wstring& path);
  void ClearTemplates() { root_.Clear(); }

  CXUI_Wnd* Instantiate(const tagWndTemplate* wndTemplate, CXUI_Wnd* parent);
  tagWndTemplate* FindTemplate(const std::wstring& id) const { return root_.FindChild(id); }
  const tagWndTemplate& Root() const { return root_; }

  // The library's locale tag (its region text).
  std::wstring GetLocalName() const { return Globals().serviceRegion; }
  void SetLocalName(const std::wstring& tag) { Globals().serviceRegion = tag; }

 private:
  // These return true once a text has taken `into` out of the tree.
  bool ParseNode(const TiXmlNode* node, tagWndTemplate& into);
  void ParseText(const std::wstring& text, tagWndTemplate& into);
  bool ParseElement(const TiXmlNode* node, tagWndTemplate& into);
  void ParseHotKey(const TiXmlNode* node, tagWndTemplate& into);
  void ParseModifier(const TiXmlNode* node);
  void ParseUniqueErrNo(const TiXmlNode* node);
  bool ParseLocal(const TiXmlNode* node, tagWndTemplate& into);
  void ReadAttributes(const TiXmlNode* node, tagWndTemplate& into);

  CXUI_Manager& manager_;
  tagWndTemplate root_;
  std::map<std::wstring, CXUI_Wnd*> prototypes_;
  std::map<std::wstring, int32_t> kinds_;
};

}  // namespace XUI
