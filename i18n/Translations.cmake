# The game's .ts files, outside the build:
#
#   cmake -DMODE=update -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... \
#         -DHELP_TEXTS=help_texts.cpp -DLANGUAGES=de,fr -P Translations.cmake
#     runs lupdate over the game's sources and the help's texts into every
#     vantrel_<lang>.ts, and the plural forms into vantrel_en.ts (the
#     update_translations target);
#   the same with -DMODE=check -DSCRATCH=DIR
#     fails unless lupdate would leave every .ts as it is and lrelease finds
#     every text of every language translated (a test).
cmake_minimum_required(VERSION 3.25)
foreach(var MODE LUPDATE LRELEASE SOURCE_DIR HELP_TEXTS LANGUAGES)
  if(NOT ${var})
    message(FATAL_ERROR "Translations.cmake: ${var} is not set")
  endif()
endforeach()
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
set(i18n ${SOURCE_DIR}/i18n)
# Where the player's texts live; engine/ and rules/ have none, and the
# command line's --help stays English like the man pages.
set(folders app game view net platform state)
list(TRANSFORM folders PREPEND ${SOURCE_DIR}/)
# No source locations in the files: they would change with every edit and
# with the build folder the help's texts are written to.
set(common -silent -locations none -no-obsolete -source-language en -extensions cpp,h)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/RunChecked.cmake)

# Brings the .ts files in DIR up to date.
function(update dir)
  set(ts_files)
  foreach(lang IN LISTS LANGUAGES)
    list(APPEND ts_files ${dir}/vantrel_${lang}.ts)
  endforeach()
  run(${LUPDATE} ${common} ${folders} ${HELP_TEXTS} -ts ${ts_files})
  run(${LUPDATE} ${common} -pluralonly -target-language en ${folders} -ts ${dir}/vantrel_en.ts)
endfunction()

if(MODE STREQUAL "update")
  update(${i18n})
  message(STATUS "Updated the .ts files of: en ${LANGUAGES}")
elseif(MODE STREQUAL "check")
  if(NOT SCRATCH)
    message(FATAL_ERROR "Translations.cmake: SCRATCH is not set")
  endif()
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH})
  set(problems "")
  foreach(lang IN LISTS LANGUAGES ITEMS en)
    set(ts vantrel_${lang}.ts)
    if(NOT EXISTS ${i18n}/${ts})
      string(APPEND problems "i18n/${ts} is missing\n")
      continue()
    endif()
    file(COPY ${i18n}/${ts} DESTINATION ${SCRATCH})
  endforeach()
  update(${SCRATCH})
  foreach(lang IN LISTS LANGUAGES ITEMS en)
    set(ts vantrel_${lang}.ts)
    if(NOT EXISTS ${i18n}/${ts})
      continue()
    endif()
    file(READ ${i18n}/${ts} before)
    file(READ ${SCRATCH}/${ts} after)
    if(NOT before STREQUAL after)
      string(APPEND problems "i18n/${ts} is not what lupdate makes of the sources: build the update_translations target\n")
    endif()
    run(${LRELEASE} ${i18n}/${ts} -qm ${SCRATCH}/vantrel_${lang}.qm)
    if(NOT run_out MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR run_out MATCHES "untranslated")
      string(APPEND problems "i18n/${ts} has texts left untranslated or unfinished:\n${run_out}\n")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "${problems}")
  endif()
  message(STATUS "Every .ts file is up to date and complete: en ${LANGUAGES}")
else()
  message(FATAL_ERROR "Translations.cmake: MODE must be update or check")
endif()
