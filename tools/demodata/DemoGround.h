#pragma once
// The ground of a map: a floor W wide along x and D deep along y, centred on
// its origin and facing +z, cut into X by Y cells that each carry the whole
// texture (the texture repeats its tile itself, and its sampling is clamped
// at the edges, so the tile repeats cell by cell). With a hill of H the
// floor rises in its middle to a round hill H high: at the distance d from
// the middle it stands H (1 + cos(pi d / r)) / 2 high within r, the half of
// the smaller side, and flat beyond; the normals follow the slope.
class NiTriShape;

namespace demodata {

struct DemoGroundSize {
  float width = 0.0f;
  float depth = 0.0f;
  int columns = 1;  // cells along x
  int rows = 1;     // cells along y
  float hill = 0.0f;
};

// The most cells: four vertices a cell, 65535 at most.
constexpr int kMostGroundCells = 16383;

NiTriShape* MakeGround(const DemoGroundSize& size);

}  // namespace demodata
