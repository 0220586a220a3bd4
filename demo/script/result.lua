-- The demo's boss result: R on the meadow asks the server to restart the
-- mission (13410), whose end the server plays: the boss result with the
-- player and the companion as its members, told by a notice while the
-- screen waits before it takes over. The meadow takes the boss ground's
-- mark (ground attribute 8) for it, as the result screen shows only there.
-- R again, before the screen holds the keys, asks for the next map move
-- (8244), which brings the player back onto the meadow, its marks as the
-- map's start sets them; so does the result form's exit. R after a boss
-- result's exit asks for the mission's result, whose reward roulette stops
-- on the won item; its exit, too, brings the player back onto the meadow.
-- R after the mission result plays the end of an expedition: its result,
-- then the bidding for its reward item; its Leave asks first and brings
-- the player back onto the meadow.

local Demo_MissionRestart = 13410
local Demo_BossGround = 0x1009
Demo_ResultAsked = false
Demo_BossLeft = false
Demo_MissionLeft = false
Demo_LeaveExpeditionBox = 84

local Demo_BossDownNotice = "FRM_DEMO_BOSS_DOWN"

-- The result screen hides every window and its exit moves the player.
function Demo_ToggleResult(world)
  if Demo_RefusedWhileDead("the result") then return end
  if Demo_ResultAsked then
    Demo_ResultAsked = false
    CloseUI(Demo_BossDownNotice)
    Net_RecentMapMove()
    ODS("[Demo] the result is left\n", false, 0)
    return
  end
  Demo_ResultAsked = true
  world:SetAttr(Demo_BossGround)
  local packet = NewPacket(Demo_MissionRestart)
  Net_Send(packet)
  DeletePacket(packet)
  if Demo_MissionLeft then
    Demo_MissionLeft = false
    ODS("[Demo] the expedition result is asked for\n", false, 0)
  elseif Demo_BossLeft then
    Demo_BossLeft = false
    ODS("[Demo] the mission result is asked for\n", false, 0)
  else
    -- The boss screen lets its fall be seen a while before it takes the
    -- screen over: the notice tells that its cubes follow.
    ActivateUI(Demo_BossDownNotice, false, nil)
    ODS("[Demo] the boss result is asked for\n", false, 0)
  end
end

-- The boss screen's form shows when the four cubes have landed, to pick
-- one of them.
function Demo_ResultFormShown()
  Demo_ResultExitTold = false
  ODS("[Demo] the result form shows\n", false, 0)
end

-- The exit draws once the reward has shown: told once a result.
function Demo_ResultExitDrawn()
  if Demo_ResultExitTold then return end
  Demo_ResultExitTold = true
  ODS("[Demo] the result's exit shows\n", false, 0)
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
  Demo_MissionLeft = true
  CMP_STATE_CHANGE(13)
  ODS("[Demo] the mission result's exit is pressed\n", false, 0)
end

-- The demo has no sound for an opened reward.
function GetRewardItemOpenSoundName()
  return ""
end

-- The result screens hold the global hot keys while they show. The demo's
-- windows open by the map's keys, which are held with them: no window
-- opens or closes over a result, and the screen comes back as it was. As
-- the keys come free the boss's notice goes: closed while the screen hides
-- it, it does not come back with the windows.
Demo_HotKeysHeld = false

function LockGlobalHotKey(lock)
  Demo_HotKeysHeld = lock
  if not lock then CloseUI(Demo_BossDownNotice) end
  ODS("[Demo] the global hot keys are " .. (lock and "held" or "free") .. "\n", false, 0)
end

-- The map's key slots call "Demo01_" and a word with the world and whether
-- the key went down. Each is wrapped once, so that it does nothing while a
-- result holds the keys; the map's script runs this once it is loaded. R
-- stays: pressed again, it leaves the result.
local Demo_HeldKeyWrappers = setmetatable({}, {__mode = "k"})
local Demo_KeysNotHeld = { Demo01_Init = true, Demo01_Result = true }

function Demo_HoldMapKeysDuringResults()
  for name, handler in pairs(_G) do
    if type(handler) == "function" and string.find(name, "^Demo01_%u%a*$") ~= nil and not Demo_KeysNotHeld[name] and
        not Demo_HeldKeyWrappers[handler] then
      local wrapped = function(world, pressed)
        if Demo_HotKeysHeld then return true end
        return handler(world, pressed)
      end
      Demo_HeldKeyWrappers[wrapped] = true
      _G[name] = wrapped
    end
  end
end

-- The mission result's first form, the player's block.
function Demo_MissionResultShown()
  Demo_MissionAbilityShareTold = false
  ODS("[Demo] the mission result shows\n", false, 0)
end

-- The ability share, the block's second share, shows once its percentage
-- is written: told once.
function Demo_MissionAbilityShareDrawn()
  if Demo_MissionAbilityShareTold then return end
  Demo_MissionAbilityShareTold = true
  ODS("[Demo] the mission's ability share shows\n", false, 0)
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

-- A click on a row of the mission ranking tells what the row shows.
function Demo_TellRankRow(row)
  local texts = {}
  for _, control in ipairs({"SFRM_RANK_NUM", "SFRM_NAME_TEXT", "SFRM_CLASS", "SFRM_LEVEL_NUM", "SFRM_TIME_NUM",
                            "SFRM_POINT_NUM", "SFRM_MEMO_TEXT"}) do
    texts[#texts + 1] = row:GetControl(control):GetStaticText():GetStr()
  end
  ODS("[Demo] rank row: " .. table.concat(texts, " | ") .. "\n", false, 0)
end

-- The expedition result's form: team 1's rewards are listed.
function Demo_ExpeditionResultShown(form)
  form:GetControl("FRM_EXPEDITION_REWARD"):GetControl("CHK_TEAM1"):CheckState(true)
  ODS("[Demo] the expedition result shows\n", false, 0)
end

local function Demo_Texts(window, path)
  local texts = {}
  for _, names in ipairs(path) do
    local control = window
    for name in string.gmatch(names, "[^/]+") do control = control:GetControl(name) end
    texts[#texts + 1] = control:GetStaticText():GetStr()
  end
  return table.concat(texts, " | ")
end

function Demo_TellExpeditionBest(block)
  ODS("[Demo] expedition best: " .. Demo_Texts(block, {"FRM_BESTTEAM/FRM_TEAM", "FRM_BESTTEAM/FRM_DP",
      "FRM_BESTPLAYER/FRM_PLAYER", "FRM_BESTPLAYER/FRM_DP", "FRM_BESTSUPPORTER/FRM_SUPPORTER"}) .. "\n", false, 0)
end

function Demo_TellExpeditionReward(row)
  local mark = row:GetControl("FRM_HIGHLIGHT"):IsVisible() and " (the player)" or ""
  ODS("[Demo] expedition reward row: " .. Demo_Texts(row, {"FRM_USER_ID"}) .. mark .. "\n", false, 0)
end

function Demo_TellTenderRow(row)
  ODS("[Demo] tender row: " .. Demo_Texts(row, {"FRM_WINNER"}) .. "\n", false, 0)
end

-- Leave asks first; its OK leads the screen out and leaves the expedition,
-- after which R starts with the boss result again.
function Demo_AskLeaveExpedition()
  Demo_ResultAsked = false
  CallYesNoMsgBox(GetTT(902153), GUID("00000000-0000-0000-0000-000000000000"), Demo_LeaveExpeditionBox, 0, false)
  ODS("[Demo] leaving the expedition is asked\n", false, 0)
end

-- A click on the block of another member of the boss result tells it.
function Demo_TellOtherMember(block)
  ODS("[Demo] other member: " .. block:GetStaticText():GetStr() .. " | " ..
      Demo_Texts(block, {"FRM_TOTAL_EXP/FRM_NUM", "FRM_CLEAR_EXP/FRM_NUM"}) .. "\n", false, 0)
end

-- The demo has no expedition windows to refresh or close, nor its bar.
function UpdateExpeditionInfo()
end

function OnCall_ExpeditionMainBar()
end

function UpdateExpeditionMainbar()
end

function AllCloseExpeditionWindow()
end
