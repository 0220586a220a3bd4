/*
 * Lends debug geometry to a reader as three arrays, each a pointer with its own count, and does
 * not own or free them.
 */
#pragma once
// Debug data of a scene: points, lines and triangles with 0xRRGGBB colours.
#include "platform/physics/NxTypes.h"

struct NxDebugPoint {
  NxVec3 p;
  NxU32 color;
};

struct NxDebugLine {
  NxVec3 p0, p1;
  NxU32 color;
};

struct NxDebugTriangle {
  NxVec3 p0, p1, p2;
  NxU32 color;
};

// Whoever fills this keeps the arrays alive while they are read. By default the counts are zero
// and the pointers null.
struct NxDebugRenderable {
  NxU32 numPoints = 0;
  const NxDebugPoint* points = nullptr;
  NxU32 numLines = 0;
  const NxDebugLine* lines = nullptr;
  NxU32 numTriangles = 0;
  const NxDebugTriangle* triangles = nullptr;

  NxU32 getNbPoints() const { return numPoints; }
  const NxDebugPoint* getPoints() const { return points; }
  NxU32 getNbLines() const { return numLines; }
  const NxDebugLine* getLines() const { return lines; }
  NxU32 getNbTriangles() const { return numTriangles; }
  const NxDebugTriangle* getTriangles() const { return triangles; }
};
