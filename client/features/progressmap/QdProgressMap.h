#pragma once
// The progress map of the loaded map: the picture's description, its marked
// places (nodes) and the routes between them (ways), and the node the
// player's group is at, shown in the window "SFRM_PROGRESS_MAP" (an icon per
// node, a line per way, markers on the current node). One for the program.
// Without the window's layout the map still keeps the nodes the world
// loader feeds and what scripts read and move; ways are drawn, so they need
// the window.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace XUI {
class CXUI_Wnd;
}

struct tagProgressMapDesc {
  int32_t iW = 0;
  int32_t iH = 0;
  uint8_t byShowNpcList = 0;
  std::wstring kImagePath;

  bool IsEmpty() const { return iW == 0 && iH == 0 && kImagePath.empty(); }
};

struct tagProgressNode {
  enum : uint8_t {
    NoIcon = 0x01,
    Current = 0x02,
    Visited = 0x04,
    Start = 0x08,
    MainRoute = 0x10,
    SubRoute = 0x20,
    Boss = 0x40,
  };
  int32_t iX = 0;
  int32_t iY = 0;
  int32_t iDirection = 1;  // 0 left, 1 right
  uint8_t byFlags = NoIcon;
};

struct tagProgressWay {
  enum : uint8_t { Walked = 0x01, MainRoute = 0x02, SubRoute = 0x04, CutRoute = 0x08 };
  int32_t iFrom = 0;
  int32_t iTo = 0;
  uint8_t byType = 0;
};

class QdProgressMap {
 public:
  static QdProgressMap& Get();

  // Start of a map load: nodes, ways and description go; the current node
  // stays until the next map's first node replaces it.
  void Reset();
  // False for an empty description.
  bool ShowMap(const tagProgressMapDesc& kDesc);
  // False when the id is taken. The first node of a map becomes current.
  bool AddNode(int32_t iId, const tagProgressNode& kNode);
  // False for a way from a node to itself, while the window is not active
  // or between unknown nodes, or when its line is missing; the way is kept
  // either way, as its index names its line.
  bool AddWay(const tagProgressWay& kWay);
  // Moves the group to the node, marking it visited and the way walked.
  // False when the current node or the target is unknown, or no way joins
  // them; flags already changed stay changed and the current node stays.
  bool SetCurrent(int32_t iId, bool bUpdateMarkers);
  // Flag 0 opens the window, 1 closes it when open and opens it otherwise;
  // false when the map has no progress map.
  bool Toggle(int32_t iFlag);

  int32_t GetCurrent() const { return m_iCurrent; }
  void SetCurrentId(int32_t iId) { m_iCurrent = iId; }
  const tagProgressMapDesc& GetDesc() const { return m_kDesc; }
  const tagProgressNode* FindNode(int32_t iId) const;
  const std::vector<tagProgressWay>& GetWays() const { return m_kWays; }

 private:
  tagProgressNode* MutableNode(int32_t iId);
  bool MarkWay(int32_t iId);

  // The window (QdProgressMapWindow.cpp): the active one, else a new one
  // made hidden; null without its layout.
  static XUI::CXUI_Wnd* GetWindow();
  static XUI::CXUI_Wnd* ActiveWindow();
  void ClearMap(XUI::CXUI_Wnd* pkWindow);
  void LayOut(XUI::CXUI_Wnd* pkWindow) const;
  static bool DrawNode(XUI::CXUI_Wnd* pkWindow, int32_t iId, const tagProgressNode& kNode);
  static bool DrawWay(XUI::CXUI_Wnd* pkWindow, size_t iIndex, const tagProgressWay& kWay, const tagProgressNode& kA,
                      const tagProgressNode& kB);
  static bool DrawMarkers(XUI::CXUI_Wnd* pkWindow, const tagProgressNode& kNode);
  // A node through DrawNode when the window exists.
  bool RedrawNode(int32_t iId);

  tagProgressMapDesc m_kDesc;
  std::map<int32_t, tagProgressNode> m_kNodes;
  std::vector<tagProgressWay> m_kWays;
  int32_t m_iCurrent = 0;
};
