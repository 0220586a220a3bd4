#pragma once
// One window template read from a layout: element name, attributes in order,
// child templates by ID, and the script and global hot-key texts of the
// elements inside it.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace XUI {

struct tagWndTemplate {
  std::wstring name;
  std::vector<std::pair<std::wstring, std::wstring>> attributes;
  std::map<std::wstring, std::unique_ptr<tagWndTemplate>> children;
  std::map<std::wstring, std::wstring> scripts;
  std::map<std::wstring, std::wstring> globalHotKeys;
  tagWndTemplate* parent = nullptr;

  // The value of the first ID attribute; empty without one.
  std::wstring ID() const;
  tagWndTemplate* FindChild(const std::wstring& id) const;
  // Adopts `child` under `id` unless a child has that ID already; returns
  // the child kept under the ID.
  tagWndTemplate* AddChildTemplate(const std::wstring& id, std::unique_ptr<tagWndTemplate> child);
  void Clear();
};

}  // namespace XUI
