-- The demo's fighting skills, through the skill library: each callback of
-- an action hands over to the library's, which plays the slots, runs the
-- hit timer, finds the targets, sends them and lands the server's results.

-- A skill of the player's skill tree may be used wherever the player is.
function IsActivitySkill()
  return true
end

-- Holding the attack key strikes again once the last blow has had half a
-- second, whatever the class.
function GetAutoFireDelayTime(class)
  return 0.5
end

-- The fighter's blows (xml/Action/a_fighter_*.xml).
function Skill_Demo_Melee_OnCheckCanEnter(actor, action)
  return SkillFunc_OnCheckCanEnter(actor, action)
end

function Skill_Demo_Melee_OnEnter(actor, action)
  return SkillFunc_OnEnter(actor, action)
end

function Skill_Demo_Melee_OnUpdate(actor, accumTime, frameTime, action)
  return SkillFunc_OnUpdate(actor, action, accumTime, frameTime)
end

function Skill_Demo_Melee_OnTimer(actor, tickTime, action, timerID)
  return SkillFunc_OnTimer(actor, action, tickTime, timerID)
end

function Skill_Demo_Melee_OnLeave(actor, nextAction, cancel)
  return SkillFunc_OnLeave(actor, nextAction, cancel)
end

function Skill_Demo_Melee_OnCleanUp(actor, nextAction)
  return SkillFunc_OnCleanUp(actor, nextAction)
end

function Skill_Demo_Melee_OnEvent(actor, textKey, sequence)
  return SkillFunc_OnEvent(actor, textKey, sequence)
end

function Skill_Demo_Melee_OnCastingCompleted(actor, action)
  SkillFunc_OnCastingCompleted(actor, action)
end

function Skill_Demo_Melee_OnTargetListModified(actor, action, isBefore)
  SkillFunc_OnTargetListModified(actor, action, isBefore)
end

-- The fighter's thrown dagger (xml/Action/a_fighter_dagger.xml): the
-- swing's start throws it through the skill library's fire step, which
-- reads the action's FIRE_PROJECTILE_ values; the hit is the projectile's.
-- Its other callbacks are the blows' own.
Skill_Demo_Dagger_OnCheckCanEnter = Skill_Demo_Melee_OnCheckCanEnter
Skill_Demo_Dagger_OnUpdate = Skill_Demo_Melee_OnUpdate
Skill_Demo_Dagger_OnLeave = Skill_Demo_Melee_OnLeave
Skill_Demo_Dagger_OnCleanUp = Skill_Demo_Melee_OnCleanUp
Skill_Demo_Dagger_OnEvent = Skill_Demo_Melee_OnEvent

function Skill_Demo_Dagger_OnEnter(actor, action)
  if not SkillFunc_OnEnter(actor, action) then
    return false
  end
  ProcessEtc(actor, action, 4)
  return true
end

-- The dagger in flight (xml/Projectile/PROJECTILE_DEMO_DAGGER.xml). The
-- unit it meets becomes its target, which the projectile reports; the
-- server's answer lands on it at once and ends the dagger.
function Projectile_Demo_Dagger_OnCollision(projectile, hitActor, targetList)
  local caster = GetPilotMan():FindPilot(projectile:GetParentPilotGuid())
  if caster:IsNil() or caster:GetActor():IsNil() then
    return 0
  end
  -- The caster's action lends its list to make the entry.
  local action = caster:GetActor():GetAction()
  if action:IsNil() then
    return 0
  end
  action:ClearTargetList()
  action:AddTarget(hitActor:GetPilotGuid(), 0, ActionResult())
  targetList:AddTarget(action:GetTargetList():GetTargetInfo(0))
  action:ClearTargetList()
  return 1
end

-- The answer took the transfer record of its targets: the dagger ends
-- here, so nothing else will.
function Projectile_Demo_Dagger_OnTargetListModified(projectile)
  SkillFunc_ProjectileHitOneTime(projectile)
  GetActionTargetTransferInfoMan():DeleteTransferInfo_Projectile(projectile:GetParentPilotGuid(),
    projectile:GetParentActionNo(), projectile:GetParentActionInstanceID(), projectile:GetUID())
  return false
end

-- At the end of its flight it is gone.
function Projectile_Demo_Dagger_OnArrivedAtTarget(projectile)
  return false
end

-- The slime's bite: played as the server tells it, its results landing on
-- the player when the bite's slot has played.
function Skill_Demo_Bite_OnEnter(actor, action)
  return true
end

function Skill_Demo_Bite_OnUpdate(actor, accumTime, frameTime, action)
  if not actor:IsAnimationDone() then
    return true
  end
  Act_Mon_Melee_DoDamage(actor, action)
  return false
end

function Skill_Demo_Bite_OnLeave(actor, nextAction, cancel)
  return true
end

function Skill_Demo_Bite_OnCleanUp(actor, nextAction)
end

-- Dying: the die slot plays once and holds; the action lasts until the
-- body is taken away or revived.
function Act_Die_OnEnter(actor, action)
  return true
end

function Act_Die_OnUpdate(actor, accumTime, frameTime, action)
  return true
end

function Act_Die_OnLeave(actor, nextAction, cancel)
  return true
end

function Act_Die_OnCleanUp(actor, nextAction)
end

-- Reviving ends at once: the effect stack then stands the actor again.
function Act_Revive_OnEnter(actor, action)
  return true
end

function Act_Revive_OnUpdate(actor, accumTime, frameTime, action)
  return false
end

function Act_Revive_OnLeave(actor, nextAction, cancel)
  return true
end

function Act_Revive_OnCleanUp(actor, nextAction)
end

-- The results a skill's hit would have on this client, worked out by the
-- rules as the server works them out; the server's answer replaces them.
local function Demo_SkillResult(caster, targets, actionNo, results)
  return CS_GetSkillResultDefault(actionNo, caster, targets, results)
end

GetSkillResult101000101 = Demo_SkillResult
GetSkillResult101000201 = Demo_SkillResult
GetSkillResult101000301 = Demo_SkillResult
