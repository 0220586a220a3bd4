-- The GM petition of the demo (xml/UI/Petition.xml): F12 asks how many
-- reports remain, whose answer opens the window; Send hands the title and
-- the note to the client's petition. The count, the checks, the requests
-- and the answers are the client's own.

-- The client's petition, through its script class.
local function Demo_Petition()
  return PetitionDlg(GetPetitionUI())
end

-- F12 asks for the count, or closes the open window.
function Demo01_Petition(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_PETITIONDLG") then
    CloseUI("SFRM_PETITIONDLG")
    ODS("[Demo] the petition window closes\n", false, 0)
  else
    local asked = Demo_Petition():Remainder_Petition()
    ODS("[Demo] the petition asks what remains: " .. tostring(asked) .. "\n", false, 0)
  end
  return true
end

function Demo_SendPetition()
  local handled = Demo_Petition():Send_Petition_To_GM()
  ODS("[Demo] the petition's Send: " .. tostring(handled) .. "\n", false, 0)
end
