# Installs the build in BUILD_DIR into the fresh folder PREFIX and checks
# what lands there. Run by ctest as install_layout.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE _rc OUTPUT_QUIET)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${_rc})")
endif()

set(_expected
  bin/taldrin
  bin/taldrin-build
  bin/Delphi.LEX
  share/applications/taldrin.desktop
  share/mime/packages/taldrin.xml
  share/icons/hicolor/scalable/apps/taldrin.svg
  share/icons/hicolor/16x16/apps/taldrin.png
  share/icons/hicolor/48x48/apps/taldrin.png
  share/icons/hicolor/256x256/apps/taldrin.png
  share/taldrin/examples/Guide.qel)
foreach(_f ${_expected})
  if(NOT EXISTS ${PREFIX}/${_f})
    message(FATAL_ERROR "not installed: ${_f}")
  endif()
endforeach()

# The PNG of each size is as large as its folder says: width and height
# are the big-endian words at bytes 16 and 20.
foreach(_size 16 48 256)
  file(READ ${PREFIX}/share/icons/hicolor/${_size}x${_size}/apps/taldrin.png _head
    LIMIT 24 HEX)
  string(SUBSTRING "${_head}" 32 16 _dims)
  string(SUBSTRING "${_dims}" 0 8 _wh)
  string(SUBSTRING "${_dims}" 8 8 _hh)
  math(EXPR _w "0x${_wh}")
  math(EXPR _h "0x${_hh}")
  if(NOT _w EQUAL _size OR NOT _h EQUAL _size)
    message(FATAL_ERROR "${_size}x${_size} icon is ${_w}x${_h}")
  endif()
endforeach()

# The installed program answers as a command-line program does, without
# a display.
foreach(_option --version --help)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM ${PREFIX}/bin/taldrin ${_option}
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_QUIET)
  if(NOT _rc EQUAL 0 OR NOT _out MATCHES "^(Taldrin [0-9]+\\.[0-9]+\\.[0-9]+|Usage: taldrin)")
    message(FATAL_ERROR "taldrin ${_option}: ${_rc} '${_out}'")
  endif()
endforeach()

# The MIME database built from the installed type maps *.qel to it.
find_program(_update_mime update-mime-database)
if(_update_mime)
  execute_process(COMMAND ${_update_mime} ${PREFIX}/share/mime RESULT_VARIABLE _rc
    OUTPUT_QUIET ERROR_QUIET)
  file(READ ${PREFIX}/share/mime/globs2 _globs)
  if(NOT _rc EQUAL 0 OR NOT _globs MATCHES "application/x-taldrin-project:\\*\\.qel")
    message(FATAL_ERROR "*.qel is not mapped to application/x-taldrin-project")
  endif()
endif()

find_program(_validate desktop-file-validate)
if(NOT _validate)
  message("SKIPPED: desktop-file-validate is not installed (Debian package desktop-file-utils)")
  return()
endif()
execute_process(COMMAND ${_validate} ${PREFIX}/share/applications/taldrin.desktop
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0 OR NOT "${_out}${_err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${_out}${_err}")
endif()
