-- The skill extension of the demo (xml/UI/MonsterCard.xml): D opens the
-- working slot of the slime card (workslots.lua); the list, the choice,
-- the request and the result are the client's own; the demo's log is told
-- what the windows say.

-- D opens the working slot and closes it with the windows.
function Demo01_MonsterCard(world, pressed)
  if not pressed then return true end
  if IsVisible("InvCardWork") then
    CloseUI("SFRM_USE_MONSTERCARD")
    CloseUI("SFRM_USE_MONSTERCARD_RESULT")
    CloseUI("InvCardWork")
    ODS("[Demo] the monster card's slot closes\n", false, 0)
  else
    ActivateUI("InvCardWork", false, nil)
    ODS("[Demo] the monster card's slot opens\n", false, 0)
  end
  return true
end

function Demo_CardTick(window)
  Demo_TellTexts(window, "monster card", {"SFRM_TOP"})
end

-- A row's mark chooses its skill; the log is told the row's level and
-- class.
function Demo_ChooseSkill(row)
  SelectSkillExtend(row)
  local level = row:GetControl("IMG_SKILL_INFO_BG"):GetStaticText():GetStr()
  local class = row:GetControl("SFRM_CLASS"):GetStaticText():GetStr()
  ODS("[Demo] the monster card window chose the skill of " .. level .. " for the " .. class .. "\n", false, 0)
end

function Demo_CardResultTick(window)
  Demo_TellTexts(window, "skill extension result", {"IMG_SKILL_INFO_BG", "SFRM_TEXT"})
end
