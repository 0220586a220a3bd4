/*
 * Parses the layout texts once, then walks each top window's tree depth first and collects the
 * controls that stick out of an ancestor. The walk carries a stack of frames, one for each window
 * from the top down to the current one; children, builder copies and list items all go through the
 * same visit, which places a window against the last frame, checks it, pushes it and descends.
 * Boxes can be compared only when their frames share a run number. The top windows are indexed by
 * id over all the texts before any walk starts, so a list can find its item in another file.
 */
#include "tools/demodata/tests/ReachWalk.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <set>

#include "base/files/XmlText.h"

namespace demodata {
namespace {

// Buttons, check buttons, edits, combos, icons, lists, and any window with
// a press script.
bool IsPressedByAPerson(const TiXmlElement& window) {
  static const std::set<std::string> pressed = {"BUTTON", "CHECK_BUTTON", "EDIT", "EDIT_MULTILINE",
                                                "COMBO",  "ICON",         "LIST"};
  if (pressed.count(window.Value()) == 1) return true;
  for (const TiXmlElement* script = window.FirstChildElement("SCRIPT"); script != nullptr;
       script = script->NextSiblingElement("SCRIPT")) {
    // A std::string must not be built from a null pointer, so a script without an ID counts as an
    // empty name.
    const std::string event = script->Attribute("ID") != nullptr ? script->Attribute("ID") : "";
    if (event.rfind("ON_L_BTN_", 0) == 0 || event.rfind("ON_R_BTN_", 0) == 0) return true;
  }
  return false;
}

// The query leaves the value alone when the attribute is missing or not a number, so the fallback
// stands.
int ReachAttribute(const TiXmlElement& element, const char* name, int fallback) {
  int value = fallback;
  element.QueryIntAttribute(name, &value);
  return value;
}

std::string ReachId(const TiXmlElement& element) {
  return element.Attribute("ID") != nullptr ? element.Attribute("ID") : "";
}

bool HasSize(const TiXmlElement& window) { return window.Attribute("W") != nullptr && window.Attribute("H") != nullptr; }

// Where a window's edge lies along one axis in its parent: ALIGN puts it at
// its share of the free space, which needs both sizes.
bool PlaceOnAxis(const TiXmlElement& window, const char* place, const char* align, int64_t own, bool parentSized,
                 int64_t parentSize, int64_t& at) {
  // -1 stands for no alignment. With a share of 50, a window 120 wide in a parent of 400 lies at
  // 50 * 280 / 100 = 140.
  const int share = ReachAttribute(window, align, -1);
  at = ReachAttribute(window, place, 0);
  if (share < 0) return true;
  if (!parentSized || !HasSize(window)) return false;
  at = share * (parentSize - own) / 100;
  return true;
}

}  // namespace

ReachWalk::ReachWalk(const std::vector<std::pair<std::string, std::string>>& layouts) {
  for (const auto& [file, text] : layouts) {
    auto document = std::make_unique<TiXmlDocument>();
    if (!Kt::ParseXmlText(text, *document) || document->RootElement() == nullptr) {
      ADD_FAILURE() << file << " does not parse";
      continue;
    }
    for (const TiXmlElement* window = document->RootElement()->FirstChildElement(); window != nullptr;
         window = window->NextSiblingElement()) {
      // Of top windows with the same id, the last one read wins. The pointers stay good because
      // the document is held on the heap, and only its owner moves into the list.
      if (window->Attribute("ID") != nullptr) windows_[window->Attribute("ID")] = window;
    }
    documents_.emplace_back(file, std::move(document));
  }
}

// Defined here, where the document's type is complete; the header only declares it, and the owning
// pointers need the whole type to delete it.
ReachWalk::~ReachWalk() = default;

std::vector<UnreachableControl> ReachWalk::Walk() {
  found_.clear();
  // The run counter may go on from the last walk, since runs are only compared for equality.
  controls_ = 0;
  for (const auto& [file, document] : documents_) {
    for (const TiXmlElement* window = document->RootElement()->FirstChildElement(); window != nullptr;
         window = window->NextSiblingElement()) {
      if (std::string(window->Value()) == "CONFIG") continue;
      std::vector<Frame> frames;
      Visit(*window, ReachId(*window), file, nullptr, frames);
    }
  }
  return found_;
}

// `given` is the place a builder or a list puts the window at, in place of
// its own.
void ReachWalk::Visit(const TiXmlElement& window, const std::string& id, const std::string& file,
                      const int64_t* given, std::vector<Frame>& frames) {
  // Stops a list whose item leads back to the list itself, which would otherwise recurse without
  // end.
  if (frames.size() > 16) {
    ADD_FAILURE() << file << ": " << id << " lies deeper than any window may";
    return;
  }
  const Frame* parent = frames.empty() ? nullptr : &frames.back();
  // A missing W or H counts as 0, so a control without either is checked as a point.
  const int64_t width = ReachAttribute(window, "W", 0), height = ReachAttribute(window, "H", 0);
  int64_t x = 0, y = 0;
  bool known = parent != nullptr;
  if (given != nullptr) {
    x = given[0];
    y = given[1];
  } else if (parent != nullptr) {
    const LayoutBox& p = parent->box;
    known = PlaceOnAxis(window, "X", "ALIGN_X", width, parent->sized, p.right - p.left, x) &&
            PlaceOnAxis(window, "Y", "ALIGN_Y", height, parent->sized, p.bottom - p.top, y);
  }
  // A window whose place is unknown starts a new run with its own corner at 0, 0, so what lies
  // inside it can still be checked against it.
  Frame frame{id, {0, 0, width, height}, HasSize(window), known ? parent->run : ++runs_};
  if (known) {
    const LayoutBox& p = parent->box;
    frame.box = {p.left + x, p.top + y, p.left + x + width, p.top + y + height};
  }
  if (IsPressedByAPerson(window) && ReachAttribute(window, "IGNORE_PARENT_RECT", 0) == 0) {
    ++controls_;
    // Checked before its own frame is pushed, so the stack holds ancestors only.
    Check(frame, frames, file);
  }
  frames.push_back(frame);
  VisitChildren(window, file, frames);
  const std::string element = window.Attribute("ELEMENT_ID") != nullptr ? window.Attribute("ELEMENT_ID") : "";
  const auto item = windows_.find(element);
  if (std::string(window.Value()) == "LIST" && item != windows_.end()) {
    // The first item stands at the list's item place; the rest follow it
    // down as the list scrolls.
    const int64_t at[2] = {ReachAttribute(window, "ITEM_X", 0), ReachAttribute(window, "ITEM_Y", 0)};
    Visit(*item->second, element, file, at, frames);
  }
  frames.pop_back();
}

void ReachWalk::VisitChildren(const TiXmlElement& window, const std::string& file, std::vector<Frame>& frames) {
  for (const TiXmlElement* child = window.FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
    const std::string tag = child->Value();
    if (tag == "SCRIPT" || tag == "BUILD") continue;
    const std::string id = ReachId(*child);
    // A builder's template is taken away once its copies are made.
    bool built = false;
    for (const TiXmlElement* builder = window.FirstChildElement("BUILD"); builder != nullptr;
         builder = builder->NextSiblingElement("BUILD")) {
      if (builder->Attribute("TARGET_ID") == nullptr || id != builder->Attribute("TARGET_ID")) continue;
      built = true;
      VisitCopies(*child, *builder, file, frames);
    }
    if (!built) Visit(*child, id, file, nullptr, frames);
  }
}

// A builder's copies stand on its grid: columns X_GAB apart, rows Y_GAB
// apart, from the builder's place.
void ReachWalk::VisitCopies(const TiXmlElement& window, const TiXmlElement& builder, const std::string& file,
                            std::vector<Frame>& frames) {
  const int columns = ReachAttribute(builder, "X_COUNT", 0), rows = ReachAttribute(builder, "Y_COUNT", 0);
  if (columns < 0 || rows < 0 || columns > 64 || rows > 64) {
    ADD_FAILURE() << file << ": " << ReachId(builder) << " builds " << columns << " x " << rows << " copies";
    return;
  }
  // The number runs on from row to row: from 0 with 3 columns, the second row starts at 3.
  int64_t number = ReachAttribute(builder, "START_INDEX", 0);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column, ++number) {
      const int64_t at[2] = {ReachAttribute(builder, "X", 0) + int64_t{column} * ReachAttribute(builder, "X_GAB", 0),
                             ReachAttribute(builder, "Y", 0) + int64_t{row} * ReachAttribute(builder, "Y_GAB", 0)};
      Visit(window, ReachId(window) + std::to_string(number), file, at, frames);
    }
  }
}

// Against each ancestor of the same run, innermost first; an ancestor sized
// at run time is passed over.
void ReachWalk::Check(const Frame& control, const std::vector<Frame>& ancestors, const std::string& file) {
  // A run is handed down from parent to child, so its frames lie together on the stack and the
  // first different run ends the search.
  for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend() && ancestor->run == control.run; ++ancestor) {
    if (!ancestor->sized) continue;
    const LayoutBox& a = ancestor->box;
    const LayoutBox& c = control.box;
    // Touching edges count as inside.
    if (c.left >= a.left && c.top >= a.top && c.right <= a.right && c.bottom <= a.bottom) continue;
    std::string path;
    for (const Frame& frame : ancestors) path += frame.id + " / ";
    // An ancestor from 100 to 200 and a control from 180 to 230 give 80 to 130 against a width of
    // 100: 30 stick out. The path names every ancestor, those of other runs too.
    found_.push_back({file, path + control.id, ancestor->id,
                      {c.left - a.left, c.top - a.top, c.right - a.left, c.bottom - a.top}, a.right - a.left,
                      a.bottom - a.top});
    return;
  }
}

}  // namespace demodata
