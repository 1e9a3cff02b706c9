# Runs at install time: fills the launcher, the desktop entry, the metainfo
# and the man pages with the folders under the prefix actually installed to
# (`cmake --install --prefix` included), never with DESTDIR, which only
# stages the files.
foreach(kind GAMES PROGRAM DATA)
  set(dir "${VANTREL_INSTALL_${kind}DIR}")
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  # The launcher quotes the folders in single quotes.
  if(dir MATCHES "'")
    message(FATAL_ERROR "Vantrel cannot be installed under a path with a single quote: ${dir}")
  endif()
  set(VANTREL_${kind}_PATH "${dir}")
endforeach()
foreach(pair IN LISTS VANTREL_CONFIGURED)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 template)
  list(GET pair 1 output)
  configure_file("${template}" "${output}" @ONLY)
endforeach()
