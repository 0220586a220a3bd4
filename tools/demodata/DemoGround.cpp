/*
 * Builds the floor cell by cell, with four vertices and two triangles each, and lifts every vertex
 * by the hill's formula. HillHeight returns the height and sets the normal from the same slope, so
 * the shading agrees with the shape. Neighbouring cells share no vertices, since each corner
 * carries its own texture coordinates.
 */
#include "tools/demodata/DemoGround.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace demodata {

namespace {

constexpr float kGroundPi = 3.14159265f;

// The height of the hill and its normal at (x, y) from the middle.
float HillHeight(const DemoGroundSize& size, float x, float y, NiPoint3& normal) {
  normal = NiPoint3(0.0f, 0.0f, 1.0f);
  const float radius = std::min(size.width, size.depth) / 2.0f;
  const float distance = std::hypot(x, y);
  // A radius of 0 also returns here, so the divisions below have a radius above 0.
  if (size.hill == 0.0f || distance >= radius) return 0.0f;
  const float angle = kGroundPi * distance / radius;
  // The very middle has no direction to lean in, and the slope there is 0, so the normal stays
  // upright.
  if (distance > 0.0f) {
    // The height's derivative by distance: with hill 100, radius 200 and distance 100 the height
    // is 50 and the slope about -0.785, which tilts the normal away from the middle.
    const float slope = -size.hill * kGroundPi / (2.0f * radius) * std::sin(angle);
    normal = NiPoint3(-slope * x / distance, -slope * y / distance, 1.0f);
    normal.Unitize();
  }
  return size.hill * (1.0f + std::cos(angle)) / 2.0f;
}

}  // namespace

// Needs at least one column and one row and at most kMostGroundCells cells: 4 * 16383 = 65532
// vertices still fit the 16-bit indices.
NiTriShape* MakeGround(const DemoGroundSize& size) {
  const auto columns = static_cast<uint16_t>(size.columns), rows = static_cast<uint16_t>(size.rows);
  const auto cellCount = static_cast<uint16_t>(columns * rows);
  const auto vertexCount = static_cast<uint16_t>(4 * cellCount);
  auto* vertices = new NiPoint3[vertexCount];
  auto* normals = new NiPoint3[vertexCount];
  auto* uvs = new NiPoint2[vertexCount];
  auto* triangles = new uint16_t[6 * static_cast<size_t>(cellCount)];
  const float cellWidth = size.width / columns, cellDepth = size.depth / rows;
  // Each cell's corners as a quad's: south-west, south-east, north-east,
  // north-west, the texture upright as seen from the south.
  const float cornerX[4] = {0.0f, 1.0f, 1.0f, 0.0f}, cornerY[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  const NiPoint2 cornerUv[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
  for (uint16_t row = 0; row < rows; ++row) {
    for (uint16_t column = 0; column < columns; ++column) {
      // With 3 columns, the cell at row 1, column 2 is number 5: its vertices start at 20 and its
      // triangle indices at 30.
      const auto first = static_cast<uint16_t>(4 * (row * columns + column));
      for (uint16_t corner = 0; corner < 4; ++corner) {
        const float x = -size.width / 2.0f + cellWidth * (column + cornerX[corner]);
        const float y = -size.depth / 2.0f + cellDepth * (row + cornerY[corner]);
        const auto vertex = static_cast<uint16_t>(first + corner);
        vertices[vertex] = NiPoint3(x, y, HillHeight(size, x, y, normals[vertex]));
        uvs[vertex] = cornerUv[corner];
      }
      // Both triangles run counter-clockwise seen from above, so they face +z.
      const uint16_t corners[6] = {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                                   first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)};
      std::copy(corners, corners + 6, triangles + 6 * (row * columns + column));
    }
  }
  return new NiTriShape(new NiTriShapeData(vertexCount, vertices, normals, nullptr, uvs, 1, 0,
                                           static_cast<uint16_t>(2 * cellCount), triangles));
}

}  // namespace demodata
