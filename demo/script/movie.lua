-- The demo's movie (xml/movie.xml): 8 on the map plays "glade" over the
-- whole window; the log tells whether it plays.

function Demo01_Movie(world, pressed)
  if not pressed then return true end
  local movies = GetMovieMgr()
  if movies:IsPlay() then return true end
  movies:Play("glade")
  if movies:IsPlay() then
    ODS("[Demo] the glade movie plays\n", false, 0)
  else
    ODS("[Demo] the glade movie does not play\n", false, 0)
  end
  return true
end
