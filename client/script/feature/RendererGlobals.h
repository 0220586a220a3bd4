#pragma once
// Base globals that change how the client draws: shader constants, the post
// effects and the bloom's parameters, the loading screen, the renderer's
// default material, the world's texture filtering and the switches read when
// units and actors are added and updated. Post-effect globals do nothing
// before the renderer wrapper exists or when the wanted effect is not in its
// list.
#include <cstdint>

struct RendererGlobals {
  static void SetShaderConstant(const char* pcName, float fValue);
  // 0 for a name no shader registered.
  static float GetShaderConstant(const char* pcName);
  static void TogglePE(int32_t iType);
  // A parameter of the depth of field by name, in any case.
  static void SetDepthOfField(const char* pcName, float fValue);
  static void SetBloomGaussDeviation(float fValue);
  static void SetBloomGaussMultiplier(float fValue);
  static void SetBloomSceneIntensity(float fValue);
  static void SetBloomIntensity(float fValue);
  static void SetBloomHighlightIntensity(float fValue);
  static void StartScreenUpdate();
  static void EndScreenUpdate();
  static void SetAddUnitThread(uint32_t uiValue);
  static void SetVariableActorUpdate(bool bOn);
  static bool GetVariableActorUpdate();
  static void SetRendererToStandard();
  static void SetRendererToLegacy();
  static void SetFilteringMode(int32_t iMode);

  // The window mode through the application's display-mode change, at the
  // current screen size with the options' borderless and sync switches.
  static void ToggleFullScreen(bool bFullScreen);
  static void RecreateRenderer(bool bFullScreen, bool bBorderless, uint32_t uiWidth, uint32_t uiHeight,
                               uint32_t uiRefreshRate, bool bRefreshRateSync);
  // The planar occluders are tested only while this is on.
  static void SetOcclusionCulling(bool bOn);
  // Drops the cached effects of the effects runtime and reloads its bank.
  static void ReloadFxBank();
  // The snow of the loaded map; nothing without a world.
  static void ActivateSnow(bool bOn, bool bImmediate);
  // A crack over the picture at a screen fraction.
  static void AddNewBreak(float x, float y);

  // Gives the base table the bodies above.
  static void Install();
  static void InstallDisplay();
};
