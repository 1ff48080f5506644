# The program's folder, where the window, its printing module, halvex-cli's
# sheet module, the help and the licence agreement are installed: on Linux
# halvex/ in the library folder (lib/halvex, or lib/x86_64-linux-gnu/halvex on
# Debian under /usr); elsewhere the installation's bin folder. The way there
# from bin is kept relative, so that it follows a prefix given at install time.
include(GNUInstallDirs)

if(UNIX AND NOT APPLE)
  set(HALVEX_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/halvex)
  set(program_dir_full ${CMAKE_INSTALL_FULL_LIBDIR}/halvex)
else()
  set(HALVEX_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
  set(program_dir_full ${CMAKE_INSTALL_FULL_BINDIR})
endif()
file(RELATIVE_PATH HALVEX_PROGRAM_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${program_dir_full})
if(HALVEX_PROGRAM_FROM_BINDIR STREQUAL "")
  set(HALVEX_PROGRAM_FROM_BINDIR .)
endif()
