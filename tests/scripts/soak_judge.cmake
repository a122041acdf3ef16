# scripts/soak.sh judges a soak's memory curve by its rule: after the warm-up (a tenth of the
# days, at least ten) the highest RSS may be at most the limit above the warm-up's highest, and
# a run too short for a warm-up is not judged. Each case is a long run's curve in kB per day.
cmake_minimum_required(VERSION 3.25)

# case NAME DAYS BASE_KB WOBBLE_KB RISE_KB_PER_DAY EXPECTED_EXIT EXPECTED_TEXT
function(soak_case name days base wobble rise expected_code expected_text)
  set(out ${WORK}/${name})
  file(REMOVE_RECURSE ${out})
  file(MAKE_DIRECTORY ${out})
  set(csv "launch,day,wall_seconds,game_seconds,rss_kb,hwm_kb\n")
  set(peak 0)
  foreach(day RANGE 1 ${days})
    math(EXPR step "${day} % 3")
    math(EXPR rss "${base} + ${step} * ${wobble}")
    if(day GREATER 10)
      math(EXPR rss "${rss} + (${day} - 10) * ${rise}")
    endif()
    if(rss GREATER peak)
      set(peak ${rss})
    endif()
    string(APPEND csv "long,${day},${day}.0,60.00,${rss},${peak}\n")
  endforeach()
  file(WRITE ${out}/memory.csv "${csv}")
  file(WRITE ${out}/run.txt "preset=release\nseed=1\ndays=${days}\nrelaunches=0\n")
  file(WRITE ${out}/launches.txt "long ${days} ${days} ${days}.0 0 0\n")
  file(WRITE ${out}/failures.txt "")
  execute_process(COMMAND ${ROOT}/scripts/soak.sh --preset release --days ${days} --out ${out} --judge
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT code EQUAL expected_code OR NOT text MATCHES "${expected_text}")
    message(FATAL_ERROR "${name}: exit ${code} (expected ${expected_code}), expected to read \"${expected_text}\":\n${text}")
  endif()
endfunction()

# A level curve that sways by 0.5 MB a day passes, with the figures named.
soak_case(flat 100 24000 500 0 0 "memory: flat: the warm-up \\(days 1-10\\) peaks at 24.4 MB, the rest at 24.4 MB")
# 100 kB more every day after the warm-up: 8.8 MB in 90 days, over the release limit of 4.
soak_case(growing 100 24000 0 100 1 "memory: GROWING: .* \\(\\+8.8 MB; at most \\+4 allowed\\)")
# The slope is named per 100 days: 100 kB a day is 9.77 MB.
soak_case(slope 100 24000 0 100 1 "after the warm-up 9.77 MB per 100 days")
# Five days hold no warm-up: however they sway, they are not judged.
soak_case(short 5 24000 3000 0 0 "memory: too few days \\(5\\) to judge")
