#pragma once
// Geometry drawn with a shader that reads the time keeps one time
// controller, and it and its ancestors are updated selectively so that the
// controller runs.
class NiGeometry;

class ShaderTimeSync {
 public:
  // Adds the controller unless the geometry has one; marks the ancestors.
  static void Attach(NiGeometry& geometry);
};
