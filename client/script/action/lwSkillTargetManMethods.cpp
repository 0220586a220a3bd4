/*
 * Passes script calls on to two global skill target managers. The script value is an unnamed
 * parameter throughout, since nothing is read from it. The two switches go to both managers and so
 * keep them in step, while the area shapes go to g_kMonSkillTargetMan alone.
 */
#include "client/script/action/lwSkillTargetManMethods.h"

#include "client/script/LuaClass.h"
#include "client/world/skill/QdMonSkillTargetMan.h"
#include "client/world/skill/QdSkillTargetMan.h"

namespace lwSkillTargetManMethods {

lwSkillTargetMan GetSkillTargetMan() { return lwSkillTargetMan(); }

void EnableTargetAreaDisplay(const lwSkillTargetMan&, bool on) {
  g_kSkillTargetMan.EnableTargetAreaDisplay(on);
  g_kMonSkillTargetMan.EnableTargetAreaDisplay(on);
}

void SetDrawTargetMark(const lwSkillTargetMan&, bool on) {
  g_kSkillTargetMan.SetDrawTargetMark(on);
  g_kMonSkillTargetMan.SetDrawTargetMark(on);
}

void SetTargetAreaCircle(const lwSkillTargetMan&, lwPoint3 centre, float radius) {
  // The wrapper's call operator gives the native point that the manager takes.
  g_kMonSkillTargetMan.SetTargetAreaCircle(centre(), radius);
}

void SetTargetAreaRectangle(const lwSkillTargetMan&, lwPoint3 origin, lwPoint3 direction, float width, float length) {
  g_kMonSkillTargetMan.SetTargetAreaRectangle(origin(), direction(), width, length);
}

// The angle is passed on as the script gave it, with no change of unit.
void SetTargetAreaTriangle(const lwSkillTargetMan&, lwPoint3 origin, lwPoint3 direction, float angle, float length) {
  g_kMonSkillTargetMan.SetTargetAreaTriangle(origin(), direction(), angle, length);
}

bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetSkillTargetMan", &GetSkillTargetMan);
  // A script may also construct the value itself; it works the same as the one from the global,
  // because no function here looks at it.
  lua_tinker::ClassChain<lwSkillTargetMan>(L, "SkillTargetMan")
      .SetConstructor<>()
      .AddFunction<&EnableTargetAreaDisplay>("EnableTargetAreaDisplay")
      .AddFunction<&SetDrawTargetMark>("SetDrawTargetMark")
      .AddFunction<&SetTargetAreaCircle>("SetTargetAreaCircle")
      .AddFunction<&SetTargetAreaRectangle>("SetTargetAreaRectangle")
      .AddFunction<&SetTargetAreaTriangle>("SetTargetAreaTriangle");
  return true;
}

}  // namespace lwSkillTargetManMethods
