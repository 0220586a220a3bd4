#pragma once
// The cheap stand-ins drawn inside occlusion queries: the box around a
// geometry's model-space vertices, or a once-subdivided icosahedron sphere.
class NiColor;
class NiTriBasedGeom;
class NiTriShape;
class NiPoint3;

namespace Lumvexa::Renderer::OCuller::HW {

// With bDebugLook the mesh also shows itself: wireframe, unlit, in the
// colour as its emissive colour.
// 8 vertices, 12 triangles; null for geometry without vertices.
NiTriShape* BuildBoxProxy(const NiTriBasedGeom& kGeometry, const NiColor& kColor, bool bDebugLook);
// 72 vertices, 80 triangles.
NiTriShape* BuildSphereProxy(const NiPoint3& kCentre, float fRadius, const NiColor& kColor, bool bDebugLook);

}  // namespace Lumvexa::Renderer::OCuller::HW
