#pragma once
// What components cull into: the camera and the culling process whose
// visible set receives their geometry.
class NiCamera;
class NiCullingProcess;

struct NiRenderContext {
  NiCamera* m_pkCamera = nullptr;
  NiCullingProcess* m_pkCullingProcess = nullptr;
};
