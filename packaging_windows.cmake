# The Windows folder: horvane.exe with the Qt DLLs and plugins it loads and the
# compiler's runtime DLLs beside it, and the installer and zip made of it.

# Qt looks for plugins in folders named after their kind next to the program.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::Network>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)
install(FILES $<TARGET_FILE:Qt6::QSchannelBackendPlugin> DESTINATION tls)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# The C++ runtime the program and Qt were built with.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_dll}" OR NOT EXISTS "${runtime_dll}")
    message(FATAL_ERROR "The compiler's ${dll} was not found")
  endif()
  install(FILES ${runtime_dll} DESTINATION .)
endforeach()

set(CPACK_PACKAGE_FILE_NAME horvane-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Horvane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Horvane)
set(CPACK_NSIS_PACKAGE_NAME Horvane)
set(CPACK_NSIS_DISPLAY_NAME Horvane)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A Start-menu entry for the program, which lies at the top of the folder.
set(CPACK_PACKAGE_EXECUTABLES horvane Horvane)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME horvane.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
# A new version replaces the old one instead of asking.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for a 64-bit program (NSIS makes 32-bit ones by default,
# which a 64-bit-only Wine cannot run).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
