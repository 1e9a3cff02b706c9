# The translations of the desktop entry and the metainfo, outside the build:
#
#   cmake -DMODE=update -DAPP_ID=ID -P DesktopTranslations.cmake
#     extracts the texts of both templates into po/vantrel-desktop.pot and
#     merges it into every po/<lang>.po named in po/LINGUAS (the
#     update_desktop_translations target);
#   cmake -DMODE=check -DAPP_ID=ID -DSCRATCH=DIR -P DesktopTranslations.cmake
#     fails unless the .pot is what the templates give today and every .po
#     translates every text of it, none fuzzy (a test).
#
# Both extract the same way, so a check passes right after an update.
cmake_minimum_required(VERSION 3.25)
if(NOT APP_ID OR NOT MODE)
  message(FATAL_ERROR "usage: cmake -DMODE=update|check -DAPP_ID=ID [-DSCRATCH=DIR] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
set(here ${CMAKE_CURRENT_LIST_DIR})
set(po_dir ${here}/po)
set(pot ${po_dir}/vantrel-desktop.pot)
foreach(tool xgettext msgmerge msginit msgfmt msgcmp)
  string(TOUPPER ${tool} var)
  find_program(${var} ${tool} REQUIRED)
endforeach()

# Every tool runs in this folder.
set(RUN_DIRECTORY ${here})
include(${here}/../cmake/RunChecked.cmake)

# Into OUTPUT: the desktop entry's Name, GenericName, Comment and Keywords,
# then what desktop/po/its/ marks translatable in the metainfo. Run in this
# folder, so the references name the templates relative to it.
function(extract output)
  set(common --from-code=UTF-8 --add-comments=Translators: --package-name=Vantrel
             "--copyright-holder=The Vantrel developers"
             --msgid-bugs-address=maintainers@vantrel.org --sort-by-file -o ${output})
  run(${XGETTEXT} ${common} -L Desktop ${APP_ID}.desktop.in)
  run(${XGETTEXT} ${common} -j --its=po/its/vantrel-metainfo.its ${APP_ID}.metainfo.xml.in)
endfunction()

file(STRINGS ${po_dir}/LINGUAS languages REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" languages "${languages}")
list(REMOVE_ITEM languages "")

if(MODE STREQUAL "update")
  extract(${pot})
  foreach(lang IN LISTS languages)
    if(EXISTS ${po_dir}/${lang}.po)
      run(${MSGMERGE} --quiet --update --backup=none --previous ${po_dir}/${lang}.po ${pot})
    else()
      run(${MSGINIT} --no-translator --locale=${lang} -i ${pot} -o ${po_dir}/${lang}.po)
    endif()
  endforeach()
  message(STATUS "Updated po/vantrel-desktop.pot and the .po files of: ${languages}")
elseif(MODE STREQUAL "check")
  if(NOT SCRATCH)
    message(FATAL_ERROR "MODE=check needs -DSCRATCH=DIR")
  endif()
  file(MAKE_DIRECTORY ${SCRATCH})
  set(fresh ${SCRATCH}/vantrel-desktop.pot)
  file(REMOVE ${fresh})
  extract(${fresh})
  # The .pot in the sources is the one the templates give, but for its date.
  file(READ ${fresh} fresh_text)
  file(READ ${pot} kept_text)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" fresh_text "${fresh_text}")
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" kept_text "${kept_text}")
  set(problems "")
  if(NOT fresh_text STREQUAL kept_text)
    string(APPEND problems "po/vantrel-desktop.pot is not what the templates give: build the update_desktop_translations target\n")
  endif()
  if(NOT languages)
    string(APPEND problems "po/LINGUAS names no language\n")
  endif()
  foreach(lang IN LISTS languages)
    set(po ${po_dir}/${lang}.po)
    if(NOT EXISTS ${po})
      string(APPEND problems "${lang}: po/LINGUAS names it, but po/${lang}.po is missing\n")
      continue()
    endif()
    # Well-formed, and nothing left untranslated or fuzzy.
    run(${MSGFMT} --check --statistics -o ${SCRATCH}/${lang}.mo ${po})
    if(run_out MATCHES "untranslated|fuzzy")
      string(STRIP "${run_out}" stats)
      string(APPEND problems "${lang}: ${stats}\n")
    endif()
    # Every text the templates have today, translated (msgcmp counts
    # untranslated and fuzzy entries as missing).
    execute_process(COMMAND ${MSGCMP} ${po} ${fresh} RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      string(APPEND problems "${lang}: texts of the templates it does not translate:\n${err}")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "The desktop entry's and metainfo's translations are incomplete:\n${problems}")
  endif()
  message(STATUS "Desktop entry and metainfo translated completely into: ${languages}")
else()
  message(FATAL_ERROR "MODE is update or check, not ${MODE}")
endif()
