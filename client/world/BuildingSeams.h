#pragma once
// What an emporium building asks of parts built beside the world: its
// scene objects (shown, hidden, faded), its sign balloon, the synchronised
// game clock and the font of signs. Those parts set the hooks; a hook left
// empty finds nothing, and the building skips that step.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;

// A scene object of the map that a building shows, hides or fades.
class IBuildingWorldObject {
 public:
  virtual ~IBuildingWorldObject() = default;
  virtual void SetHide(bool hide) = 0;
  virtual NiAVObject* GetNIFRoot() const = 0;
};

// The sign balloon above a building; text control 3 shows the time left.
class IBuildingSign {
 public:
  virtual ~IBuildingSign() = default;
  virtual void SetShow(bool show) = 0;
  virtual void SetPosition(const NiPoint3& position) = 0;
  virtual bool HasTimeText() const = 0;
  virtual void SetTimeText(const std::wstring& text, const std::string& font) = 0;
};

// A sign board as the map describes it: its picture, offset and scale, and
// its text lines (the text by number in the text table, the font by name).
struct BuildingSignBoard {
  struct Line {
    int32_t slot = 0;
    int32_t textId = 0;
    std::string font;
    float scale = 1.0f;
    NiColorA colour{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA outlineColour{0.0f, 0.0f, 0.0f, 0.0f};
    bool outline = false;
    NiPoint3 adjust{0.0f, 0.0f, 0.0f};
    int32_t limitWidth = -1;
  };
  std::string texture;
  NiPoint3 adjust{0.0f, 0.0f, 0.0f};
  float scale = 1.0f;
  std::vector<Line> lines;
};

struct BuildingSeams {
  // A new sign balloon for the board: its lines are added when the board
  // takes its picture; a null GUID when no balloon could be made.
  std::function<Kt::GUID(const BuildingSignBoard& board)> createSign;
  // The sign of the balloon, or null; valid only until the next findSign
  // call, so a caller uses it at once and keeps only the GUID.
  std::function<IBuildingSign*(const Kt::GUID& balloon)> findSign;
  // Takes the sign balloon out of the world and deletes it; nothing when no
  // balloon is filed under the GUID (the balloons may have gone first).
  std::function<void(const Kt::GUID& balloon)> removeSign;
  // Now on the synchronised game clock, in 100-nanosecond units.
  std::function<int64_t()> gameTimeNow;
  // The font registered under the sign font name.
  std::function<std::string()> signFont;

  static BuildingSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
