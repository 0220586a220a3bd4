-- The demo's boss result: R on the meadow asks the server to restart the
-- mission (13410), whose end the server plays: the boss result with the
-- player as its one member. The meadow takes the boss ground's mark (ground
-- attribute 8) for it, as the result screen shows only there. R again asks
-- for the next map move (8244), which brings the player back onto the
-- meadow, its marks as the map's start sets them; so does the result
-- form's exit. R after a boss result's exit asks for the mission's result,
-- whose reward roulette stops on the won item; its exit, too, brings the
-- player back onto the meadow.

local Demo_MissionRestart = 13410
local Demo_BossGround = 0x1009
Demo_ResultAsked = false
Demo_BossLeft = false

-- The result screen hides every window and its exit moves the player.
function Demo_ToggleResult(world)
  if Demo_RefusedWhileDead("the result") then return end
  if Demo_ResultAsked then
    Demo_ResultAsked = false
    Net_RecentMapMove()
    ODS("[Demo] the result is left\n", false, 0)
    return
  end
  Demo_ResultAsked = true
  world:SetAttr(Demo_BossGround)
  local packet = NewPacket(Demo_MissionRestart)
  Net_Send(packet)
  DeletePacket(packet)
  if Demo_BossLeft then
    Demo_BossLeft = false
    ODS("[Demo] the mission result is asked for\n", false, 0)
  else
    ODS("[Demo] the boss result is asked for\n", false, 0)
  end
end

-- The boss screen's form shows when the four cubes have landed, to pick
-- one of them.
function Demo_ResultFormShown()
  ODS("[Demo] the result form shows\n", false, 0)
end

-- The form's exit ends the result: the screen gives the map back and tells
-- the server, which moves the player back onto the meadow.
function Demo_LeaveResult()
  Demo_BossLeft = true
  Demo_ResultAsked = false
  CMP_STATE_CHANGE(13)
  ODS("[Demo] the result's exit is pressed\n", false, 0)
end

-- The mission result's exit: the screen gives the map back and asks for
-- the next map move, which brings the player back onto the meadow.
function Demo_LeaveMissionResult()
  Demo_ResultAsked = false
  CMP_STATE_CHANGE(13)
  ODS("[Demo] the mission result's exit is pressed\n", false, 0)
end

-- The demo has no sound for an opened reward.
function GetRewardItemOpenSoundName()
  return ""
end

-- The result screens hold the global hot keys while they show; the
-- demo's windows open by the map's keys, which stay, so it is only told.
function LockGlobalHotKey(lock)
  ODS("[Demo] the global hot keys are " .. (lock and "held" or "free") .. "\n", false, 0)
end

-- The mission result's first form, the player's block.
function Demo_MissionResultShown()
  ODS("[Demo] the mission result shows\n", false, 0)
end

-- The bonus panel, where the reward roulette turns.
function Demo_MissionBonusShown()
  ODS("[Demo] the mission's bonus panel shows\n", false, 0)
end

-- The result's points and the party's state after the result: the demo
-- shows neither.
function SetResultPointText(points)
end

function MissionCompletePartyStateChange(state)
end
