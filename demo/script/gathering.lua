-- Gathering at the meadow's herbs (xml/World/w_demo_01.xml, "trg_herbs").
-- Standing in the herbs' spot, 6 asks to gather them with the herb skill
-- (World_JobSkill); the server starts the gathering, whose timer window
-- (xml/UI/JobSkill.xml) counts its seconds, and ends it with its result.
-- The demo's request carries the job skill and the spot's trigger name.

local Demo_GatherRequest = 20005
local Demo_HerbSkill = 700000101
local Demo_GatherSpot = 21
local Demo_GatherTimerWindow = "FRM_JOBSKILL_GATHER_TIMER"

function Demo01_Gather(world, pressed)
  if not pressed then return true end
  local actor = GetMyActor()
  if actor:IsNil() then return true end
  local trigger = actor:GetCurrentTrigger()
  if trigger:IsNil() or trigger:GetTriggerType() ~= Demo_GatherSpot then
    ODS("[Demo] there is nothing to gather here\n", false, 0)
    return true
  end
  World_JobSkill(trigger, actor, Demo_HerbSkill, 1)
  return true
end

function World_JobSkill(trigger, actor, skill, start)
  local packet = NewPacket(Demo_GatherRequest)
  packet:PushInt(skill)
  packet:PushString(trigger:GetID())
  Net_Send(packet)
  DeletePacket(packet)
  ODS("[Demo] the player asks to gather at " .. trigger:GetID() .. "\n", false, 0)
end

-- Leaving the spot: the demo's server keeps no gathering to cancel.
function JobSkill_Net_ReqCancelJobSkill(actor)
end

function CallJobSkillGatherTimer(seconds, expertise, exhaustion, maxExhaustion)
  local window = ActivateUI(Demo_GatherTimerWindow, false, nil)
  if window == nil or window:IsNil() then return end
  local shown = "Gathering: " .. seconds .. " s"
  window:GetControl("FRM_TIME"):SetStaticText(shown)
  window:GetControl("FRM_EXPERTISE"):SetStaticText("Expertise " .. expertise .. ", tiredness " .. exhaustion ..
                                                   " / " .. maxExhaustion)
  ODS("[Demo] the gather timer shows " .. shown .. "\n", false, 0)
  -- The cast gauge under the player fills as the gathering goes on.
  SetCoolTime(seconds, "Gathering")
end

function CloseJobSkillGatherTimer()
  if not IsVisible(Demo_GatherTimerWindow) then return end
  CloseUI(Demo_GatherTimerWindow)
  ODS("[Demo] the gather timer closes\n", false, 0)
end

-- The gathering's action (xml/Action/a_gather_herb.xml): it bows over the
-- herbs until the result moves it on.
function Act_Gather_OnEnter(actor, action)
  ODS("[Demo] the player gathers the herbs\n", false, 0)
  return true
end

function Act_Gather_OnUpdate(actor, accumTime, frameTime, action)
  return true
end

-- A result that stops the gathering moves it on at once, past its leave:
-- its end is told as it is cleaned up, by the action that carries the
-- result.
function Act_Gather_OnLeave(actor, nextAction, cancel)
  return true
end

function Act_Gather_OnCleanUp(actor, nextAction)
  local gathering = actor:GetAction()
  if gathering:IsNil() or gathering:GetID() ~= "a_gather_herb" then gathering = nextAction end
  local result = "nothing"
  if not gathering:IsNil() and gathering:GetParam(20010) == "SUCCESS" then result = "a success" end
  ODS("[Demo] the gathering ends: " .. result .. "\n", false, 0)
end
