#pragma once
// "ZoneDrawer": scripts switch the zone-grid debug view on and off. The
// values carry nothing; all act on the one zone drawing.
struct lua_State;

class lwZoneDrawing {
 public:
  static bool RegisterWrapper(lua_State* L);

  void SetZoneDraw(bool on);
  void SetWholeDraw(bool on);
};

// Adds the registration to the script hub.
void InstallWorldScriptLibrary();
