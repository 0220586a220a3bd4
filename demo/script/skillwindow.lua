-- The demo's skill window (xml/UI/Skill.xml) and quick-slot bar
-- (xml/UI/QuickSlot.xml): F6 opens and closes both, with the cursor the
-- strike's icon is dragged by. The window shows the strike as the player's
-- skill tree knows it: its icon, and whether it is learned.

local Demo_SkillWindow = "SFRM_SKILL_WINDOW"
local Demo_QuickSlotBar = "QuickInv"
local Demo_Strike = 101000101

local function Demo_ShowStrike(window)
  local tree = GetSkillTree()
  window:GetControl("ICN_SKILL"):SetIconResNo(tree:GetSkillIconKey(Demo_Strike))
  return tree:IsLearnedSkill(Demo_Strike)
end

function Demo_ToggleSkillWindow()
  if IsVisible(Demo_SkillWindow) then
    CloseUI(Demo_SkillWindow)
    CloseUI(Demo_QuickSlotBar)
    ODS("[Demo] the skill window closes\n", false, 0)
    return
  end
  if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  if not IsVisible(Demo_QuickSlotBar) then ActivateUI(Demo_QuickSlotBar, false, nil) end
  local learned = Demo_ShowStrike(ActivateUI(Demo_SkillWindow, false, nil))
  ODS("[Demo] the skill window opens, the strike " .. (learned and "learned" or "not learned") .. "\n", false, 0)
end

-- A right click on a bar position uses what it holds.
function Demo_UseQuickSlot(icon)
  ODS("[Demo] quick slot " .. icon:IconKey() .. " used\n", false, 0)
  icon:IconDoAction()
end
