/*
 * Gives scripts a read-only view of skill definitions. The global looks a definition up by number
 * and wraps the pointer, and the methods read through that pointer. Each reader tests the pointer
 * first, so a value over nothing gives 0, false or an empty text instead of a crash.
 */
#include "client/script/action/lwSkillDefMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/world/actions/ActionDefs.h"
#include "rules/skills/CSkillDef.h"

namespace {

constexpr uint16_t kSkillAttributeAbil = 2011;

}  // namespace

namespace lwSkillDefMethods {

lwSkillDef GetSkillDefByNo(int32_t skillNo) { return lwSkillDef(ActionSkillDef(skillNo)); }

lwSkillDef GetSkillDef(const lwSkillDef& self) { return self; }

bool IsNil(const lwSkillDef& self) { return self.IsNil(); }

int32_t GetAbil(const lwSkillDef& self, int32_t type) {
  // The cast keeps the low 16 bits, so a type of 65536 + 2011 reads ability 2011.
  return self.Get() != nullptr ? self.Get()->GetAbil(static_cast<uint16_t>(type)) : 0;
}

bool GetSkillType(const lwSkillDef& self, int32_t mask) {
  // One shared bit is enough: attributes 6 and mask 3 share bit 2 and give true, where IsSkillAtt
  // would want both bits of the mask. A mask of 0 gives false here.
  return self.Get() != nullptr && (self.Get()->GetAbil(kSkillAttributeAbil) & mask) != 0;
}

bool IsSkillAtt(const lwSkillDef& self, int32_t mask) { return self.Get() != nullptr && self.Get()->IsSkillAtt(mask); }

int32_t GetEffectNo(const lwSkillDef& self) { return self.Get() != nullptr ? self.Get()->GetEffectNo() : 0; }

lwWString GetActionName(const lwSkillDef& self) {
  return self.Get() != nullptr ? lwWString(self.Get()->GetActionName()) : lwWString();
}

bool RegisterWrapper(lua_State* L) {
  // The global and the method share a name but differ: the global takes a skill number, while the
  // method returns the value it is called on.
  lua_tinker::def(L, "GetSkillDef", &GetSkillDefByNo);
  lua_tinker::ClassChain<lwSkillDef>(L, "SkillDef")
      .SetCall(&actionscript::ConstructFromHandle<lwSkillDef, const CSkillDef>)
      .AddFunction<&GetSkillDef>("GetSkillDef")
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetAbil>("GetAbil")
      .AddFunction<&GetSkillType>("GetSkillType")
      .AddFunction<&IsSkillAtt>("IsSkillAtt")
      .AddFunction<&GetEffectNo>("GetEffectNo")
      .AddFunction<&GetActionName>("GetActionName");
  return true;
}

}  // namespace lwSkillDefMethods
