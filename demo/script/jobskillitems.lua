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

-- Each filled slot of a list window in the log: its book item's name,
-- then what it asks (led by the entry's save index when asked), and the
-- page.
function Demo_LogListSlots(windowName, slots, list, withEntry)
  local window = GetUIWnd(windowName)
  if window:IsNil() then return end
  local shadow = window:GetControl("SFRM_ITEM_SHADOW")
  for n = 0, slots - 1 do
    local slot = shadow:GetControl("FRM_ITEM" .. n)
    local text = slot:GetControl("SFRM_TEXT")
    local title = text:GetControl("FRM_TEXT_TITLE"):GetStaticText():GetStr()
    local info = text:GetControl("FRM_TEXT_INFO"):GetStaticText():GetStr()
    if info ~= "" then title = title .. ", " .. info end
    if title ~= "" and withEntry then
      title = slot:GetControl("SFRM_ICON"):GetControl("JS_Icon"):GetCustomDataAsInt() .. " " .. title
    end
    if title ~= "" then ODS("[Demo] the " .. list .. " shows " .. title .. "\n", false, 0) end
  end
  ODS("[Demo] the " .. list .. "'s page is " .. window:GetControl("FRM_PAGE_BG"):GetStaticText():GetStr() .. "\n",
      false, 0)
end

function Demo_LogGatherSlots()
  Demo_LogListSlots(Demo_GatherListWindow, Demo_GatherListSlots, "gathering list", false)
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

-- The grave key opens the job-skill view window and closes it again; the
-- client fills it from the player's job skills (their record on the test
-- server) and the expertness levels (tables/jobskill_expertness.txt).
local Demo_ViewWindow = "SFRM_JOB_SKILL_VIEW"

function Demo01_JobSkillView(world, pressed)
  if pressed then Demo_ToggleJobSkillView() end
  return true
end

function Demo_ToggleJobSkillView()
  if IsVisible(Demo_ViewWindow) then
    CloseUI(Demo_ViewWindow)
    ODS("[Demo] the job-skill view closes\n", false, 0)
    return
  end
  CallJobSkillViewUI()
  local window = GetUIWnd(Demo_ViewWindow)
  if window:IsNil() then return end
  if window:GetControl("FRM_NOT_HAVE_SKILL"):IsVisible() then
    ODS("[Demo] the job-skill view shows no job skill\n", false, 0)
    return
  end
  local shadow = window:GetControl("SFRM_VIEW_SHADOW")
  local shown = shadow:GetControl("FRM_MAJORSKILL_ICON"):GetControl("SFRM_ICON"):GetControl("JS_Icon"):IconKey()
  for n = 0, 7 do
    local text = shadow:GetControl("FRM_VIEW_" .. n):GetControl("SFRM_TEXT")
    shown = shown .. ", " .. text:GetControl("FRM_TEXT_TITLE"):GetStaticText():GetStr() .. " " ..
            text:GetControl("FRM_TEXT_INFO"):GetStaticText():GetStr()
  end
  local gauge = window:GetControl("FRM_TIRED"):GetControl("FRM_GAUGE")
  ODS("[Demo] the job-skill view shows " .. shown .. "; exhaustion left " .. gauge:GetStaticText():GetStr() .. "\n",
      false, 0)
end

-- The new-entry notice: the client opens it when an expertness rise has
-- made something gatherable; each entry shown is logged once, and Next
-- shows the next or closes the notice.
local Demo_NoticeWindow = "FRM_NFY_SAVEIDX"
local Demo_NoticeShown = ""

function Demo_JobSkillNoticeTick(window)
  local text = window:GetControl("FRM_TEXT"):GetStaticText():GetStr()
  if text == Demo_NoticeShown then return end
  Demo_NoticeShown = text
  ODS("[Demo] the new-entry notice shows " .. text .. "\n", false, 0)
end

function Demo_JobSkillNoticeNext()
  if JSNfySaveIdx_UpdateUI() then
    CloseUI(Demo_NoticeWindow)
    Demo_NoticeShown = ""
    ODS("[Demo] the new-entry notice closes\n", false, 0)
  end
end

-- Pause opens the crafting window on the copper ring (save index 4 of
-- tables/jobskill_saveidx.txt), as a click on its list icon would select
-- it, and closes it again. The client registers the ores the bag holds;
-- Make runs the creation, which sends the request once its arrow has
-- played, and the server's result shows in the centred slot.
local Demo_CreateWindow = "SFRM_JL3_ITEM_CREATE"
local Demo_RingSaveIdx = 4
local Demo_CreateShown = ""

function Demo01_JobSkillCreate(world, pressed)
  if pressed then Demo_ToggleJobSkillCreate() end
  return true
end

function Demo_ToggleJobSkillCreate()
  if IsVisible(Demo_CreateWindow) then
    CloseUI(Demo_CreateWindow)
    Demo_CreateShown = ""
    ODS("[Demo] the crafting window closes\n", false, 0)
    return
  end
  ActivateUI(Demo_CreateWindow, false, nil)
  JobSkillItem3_SelectMakeItem(Demo_RingSaveIdx)
  local window = GetUIWnd(Demo_CreateWindow)
  local need = window:GetControl("FRM_NEED_SLOT0"):GetStaticText():GetStr()
  ODS("[Demo] the crafting window opens: " .. need .. "\n", false, 0)
end

-- The rate line's image of a result's chance in 1/10000: one step a fifth.
function Get_JS3ResultRateUVIdx(rate)
  return math.floor(rate / 2000)
end

function Demo_JobSkillCreateOk(window)
  ODS("[Demo] the crafting window's Make\n", false, 0)
  JobSkillItem3_DoActionCreateItem(window)
end

-- Every frame: the preview's rebuild, the creation's send while its arrow
-- plays, and the bottom line logged as it changes.
function Demo_JobSkillCreateTick(window)
  JobSkillItem3_Tick(window)
  if window:GetControl("IMG_ARROW_PLAY"):IsVisible() then JobSkillItem3_UpdateSendCreateItem(window) end
  local text = window:GetControl("IMG_BOTTOM_BG"):GetStaticText():GetStr()
  if text == Demo_CreateShown then return end
  Demo_CreateShown = text
  local made = window:GetControl("DMY_TRG_ITEM"):GetControl("FMA_JS3_TRG_SLOT0")
  local item = 0
  if not made:IsNil() then item = made:GetControl("ICON_TRG_SLOT"):GetCustomDataAsInt() end
  ODS("[Demo] the crafting window says " .. text .. ", its first result " .. item .. "\n", false, 0)
end

-- The crafting window's List button opens the crafting list beside it and
-- closes it again. The client fills it with the crafting entries of the
-- save-index table, two a page, what the player can make first; its arrows
-- page it, and a click on an entry's icon selects the entry into the
-- crafting window, whose need then shows the entry's recipe.
local Demo_SelectListWindow = "SFRM_JL3_ITEM_SELECT"
local Demo_SelectListSlots = 2

function Demo_LogSelectSlots()
  Demo_LogListSlots(Demo_SelectListWindow, Demo_SelectListSlots, "crafting list", true)
end

function Demo_ToggleJobSkillSelect()
  if IsVisible(Demo_SelectListWindow) then
    CloseJobSkill3ItemUI()
    ODS("[Demo] the crafting list closes\n", false, 0)
    return
  end
  CallJobSkill3ItemUI()
  Demo_LogSelectSlots()
  ODS("[Demo] the crafting list opens\n", false, 0)
end

function Demo_CraftTypePicked(row)
  JobSkillItem3_SetGatherType(row:GetStaticText(), row:GetCustomDataAsInt())
  Demo_LogSelectSlots()
end

-- After a click on an entry's icon: what the crafting window now holds.
function Demo_JobSkillSelectPicked()
  local window = GetUIWnd(Demo_CreateWindow)
  if window:IsNil() then return end
  local need = window:GetControl("FRM_NEED_SLOT0"):GetStaticText():GetStr()
  ODS("[Demo] the crafting window holds entry " .. window:GetCustomDataAsInt() .. ": " .. need .. "\n", false, 0)
end
