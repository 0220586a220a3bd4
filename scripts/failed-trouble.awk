# Prints, for each failed entry of a CTest log, its sanitizer reports, the
# frames of their stacks and the client's crash lines, each after the
# entry's name.
/^[0-9]+\/[0-9]+ Testing: / { name = $3; kept = 0 }
/ERROR: [A-Za-z]+Sanitizer|runtime error:|^SUMMARY: |emergency stop|^ *#[0-9]+ 0x/ { lines[kept++] = $0 }
/^Test Failed\./ {
  for (i = 0; i < kept; ++i) print name ": " lines[i]
  kept = 0
}
