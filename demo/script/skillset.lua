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
