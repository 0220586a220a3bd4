#pragma once
// The controls of a set of layouts that a person cannot click all over.
//
// Every open window's tree is offered a press, and each window takes it only
// inside its own rectangle cut by each ancestor's (a control that sets
// IGNORE_PARENT_RECT keeps its whole rectangle): the part of a control lying
// outside any ancestor can never be clicked. Only what the files tell is
// checked: a builder's copies and a list's items keep their template's size
// and stand where the builder's grid or the list's item place puts them; an
// ancestor without W and H is sized at run time and is not guessed, nor is a
// place aligned in a parent of unknown size.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

namespace demodata {

struct LayoutBox {
  int64_t left, top, right, bottom;
};

struct UnreachableControl {
  std::string file;
  std::string control;   // the ids from the top window down, " / " apart
  std::string ancestor;  // the innermost one it sticks out of
  LayoutBox box;         // in the ancestor's coordinates
  int64_t ancestorWidth, ancestorHeight;
};

class ReachWalk {
 public:
  // Layout texts by file name; a text that does not parse is a failure.
  explicit ReachWalk(const std::vector<std::pair<std::string, std::string>>& layouts);
  ~ReachWalk();

  std::vector<UnreachableControl> Walk();
  // The controls a person clicks that the last walk checked.
  int Controls() const { return controls_; }

 private:
  // A window on the way down a layout. Its box is in the coordinates of its
  // run: windows of one run have places known against each other; a place
  // the file leaves to run time starts a new run.
  struct Frame {
    std::string id;
    LayoutBox box;
    bool sized;
    int run;
  };

  void Visit(const TiXmlElement& window, const std::string& id, const std::string& file, const int64_t* given,
             std::vector<Frame>& frames);
  void VisitChildren(const TiXmlElement& window, const std::string& file, std::vector<Frame>& frames);
  void VisitCopies(const TiXmlElement& window, const TiXmlElement& builder, const std::string& file,
                   std::vector<Frame>& frames);
  void Check(const Frame& control, const std::vector<Frame>& ancestors, const std::string& file);

  std::vector<std::pair<std::string, std::unique_ptr<TiXmlDocument>>> documents_;
  std::map<std::string, const TiXmlElement*> windows_;
  std::vector<UnreachableControl> found_;
  int controls_ = 0;
  int runs_ = 0;
};

}  // namespace demodata
