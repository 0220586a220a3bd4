#pragma once
// The emporia battle's script functions: the kill effect's landing, the
// core HP refresh, the area-full test and the automatic area choice.
struct lua_State;

void RegisterEmporiaBattleScripts(lua_State* L);
