-- The gathering list (xml/UI/JobSkill.xml): the minus key opens it on its
-- page and closes it again. The client fills it from the job-skill
-- save-index table (tables/jobskill_saveidx.txt): what the player can
-- gather first, then what asks for more expertise, with the skill and the
-- expertise it asks. Its arrows page it, a row of its type picker lists
-- that kind only, its check only what the player can gather.
-- The equals key opens the learn window with the icons of the eight job
-- skills a player can learn, and closes it again.

local Demo_GatherListWindow = "SFRM_JOB_SKILL_ITEM"
local Demo_GatherListSlots = 6

function Demo01_JobSkillItems(world, pressed)
  if pressed then Demo_ToggleJobSkillItems() end
  return true
end

-- Each filled slot in the log: its book item's name, then what it asks.
function Demo_LogGatherSlots()
  local window = GetUIWnd(Demo_GatherListWindow)
  if window:IsNil() then return end
  local shadow = window:GetControl("SFRM_ITEM_SHADOW")
  for n = 0, Demo_GatherListSlots - 1 do
    local text = shadow:GetControl("FRM_ITEM" .. n):GetControl("SFRM_TEXT")
    local title = text:GetControl("FRM_TEXT_TITLE"):GetStaticText():GetStr()
    local info = text:GetControl("FRM_TEXT_INFO"):GetStaticText():GetStr()
    if info ~= "" then title = title .. ", " .. info end
    if title ~= "" then ODS("[Demo] the gathering list shows " .. title .. "\n", false, 0) end
  end
  ODS("[Demo] the gathering list's page is " .. window:GetControl("FRM_PAGE_BG"):GetStaticText():GetStr() .. "\n",
      false, 0)
end

function Demo_ToggleJobSkillItems()
  if IsVisible(Demo_GatherListWindow) then
    CloseJobSkillItemUI()
    ODS("[Demo] the gathering list closes\n", false, 0)
    return
  end
  CallJobSkillItemUI()
  if not IsVisible(Demo_GatherListWindow) then
    ODS("[Demo] the gathering list has nothing to show\n", false, 0)
    return
  end
  Demo_LogGatherSlots()
  ODS("[Demo] the gathering list opens\n", false, 0)
end

function Demo_GatherTypePicked(row)
  SetGatherType(row:GetStaticText(), row:GetCustomDataAsInt())
  Demo_LogGatherSlots()
end

function Demo_GatherOnlyLearn(check)
  LearnFilter_JobSkillItem(check:GetCheckState())
  Demo_LogGatherSlots()
end

local Demo_LearnWindow = "SFRM_JOB_SKILL_LEARN"

function Demo01_JobSkillLearn(world, pressed)
  if pressed then Demo_ToggleJobSkillLearn() end
  return true
end

function Demo_ToggleJobSkillLearn()
  if IsVisible(Demo_LearnWindow) then
    CloseUI(Demo_LearnWindow)
    ODS("[Demo] the learn window closes\n", false, 0)
    return
  end
  CallJobSkillLearnUI()
  local shadow = GetUIWnd(Demo_LearnWindow):GetControl("SFRM_LEARN_SHADOW")
  local skills = ""
  for n = 0, 7 do
    skills = skills .. " " .. shadow:GetControl("SFRM_ICON" .. n):GetControl("JS_Icon"):IconKey()
  end
  ODS("[Demo] the learn window shows the job skills" .. skills .. "\n", false, 0)
end
