-- The demo's skill-set window (xml/UI/SkillSet.xml) and buff list
-- (xml/UI/Buff.xml): the O key opens and closes the window, with the buff
-- list and the cursor its icons are dragged by. A slot's delay buttons step
-- its delay by a tenth of a second between the slot's minimum and 25.5 s.

local Demo_SkillSetWindow = "SFRM_SKILLSET"
local Demo_BuffWindow = "FRM_BUFF"
local Demo_LongestDelay = 255
-- The buff list's first times, written to the log as they change.
local Demo_BuffLines = 0
local Demo_BuffShown = ""

function Demo_ToggleSkillSet()
  if IsVisible(Demo_SkillSetWindow) then
    SkillSetClose()
    ODS("[Demo] the skill-set window closes\n", false, 0)
    return
  end
  if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  if not IsVisible(Demo_BuffWindow) then ActivateUI(Demo_BuffWindow, false, nil) end
  ActivateUI(Demo_SkillSetWindow, false, nil)
  ODS("[Demo] the skill-set window opens\n", false, 0)
end

-- The delay shown as the window shows it: whole seconds and tenths.
local function Demo_DelayText(delay)
  if delay < 1 then return "0" end
  return string.format("%0.1f", delay / 10)
end

-- A press on a delay button: the button's own custom data holds the slot's
-- minimum (none: 0).
function Demo_StepSkillSetDelay(button, step)
  local time = button:GetParent():GetControl("IMG_TIME")
  local least = 0
  if button:GetCustomDataSize() > 0 then least = button:GetCustomDataAsInt() end
  local delay = 0
  if time:GetCustomDataSize() > 0 then delay = time:GetCustomDataAsInt() end
  local stepped = math.max(least, math.min(Demo_LongestDelay, delay + step))
  if stepped == delay then return end
  time:SetCustomDataAsInt(stepped)
  time:SetStaticText(Demo_DelayText(stepped))
  ChangeSaveState(true)
end

-- The list's times are counted down at each tick.
function Demo_BuffTick(window)
  UpdateBuffWnd()
  if Demo_BuffLines >= 3 then return end
  local text = window:GetControl("FRM_BUFF_TEXT0"):GetStaticText():GetStr()
  if text == Demo_BuffShown then return end
  Demo_BuffShown = text
  Demo_BuffLines = Demo_BuffLines + 1
  ODS("[Demo] the buff list shows effect " .. GetBuffEffectNo(0) .. " for " .. text .. "\n", false, 0)
end

-- The basic sets' shown flags: each is announced once a run, when ready
-- and when learned.
local Demo_BasicSetShown = {}

function GetLearnBasicSkill(set) return Demo_BasicSetShown["learned" .. set] == 1 end
function GetReadyBasicSkill(set) return Demo_BasicSetShown["ready" .. set] == 1 end
function SetLearnBasicSkill(set, value) Demo_BasicSetShown["learned" .. set] = value end
function SetReadyBasicSkill(set, value) Demo_BasicSetShown["ready" .. set] = value end

local Demo_BasicSetHelp = "FRM_HELP_BASIC_SKILLSET"
-- The quick-slot bar's position a learned basic set goes to.
local Demo_BasicSetBarPosition = 5

-- The skill-set window's Basic set button: the basic sets (world.lua's
-- InitBasicSkillSet) become the player's, and the first is announced as
-- learned when the player has all its skills, else as ready.
function Demo_AnnounceBasicSkillSet()
  ApplyBasicSkillSetToSkillSet()
  if not CallHelpBasicSkillSet(31, CheckUseSkillSetNo(31, true)) then
    ODS("[Demo] the basic set was announced before\n", false, 0)
    return
  end
  local window = GetUIWnd(Demo_BasicSetHelp)
  ODS("[Demo] the basic-set help window shows " .. window:GetControl("FRM_HELP_TITLE"):GetStaticText():GetStr() ..
      ": " .. window:GetControl("FRM_HELP_CONTENTS"):GetStaticText():GetStr() .. "\n", false, 0)
end

function Demo_BasicSkillSetHelpOk(window)
  if window:GetControl("FRM_HELP_AUTOSET"):GetCheckState() then
    SetQuickInvBasicSkillSet(Demo_BasicSetBarPosition, 0)
    ODS("[Demo] the basic-set help window puts set " .. GetHelpSkillSetNo(window) .. " on the bar\n", false, 0)
  end
  CloseUI(Demo_BasicSetHelp)
  ODS("[Demo] the basic-set help window closes\n", false, 0)
end
