# Installs the library, its public headers and the package behind `find_package(kxmisc)`.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/kxmisc)

install(TARGETS kxmisc EXPORT kxmiscTargets FILE_SET HEADERS)
install(EXPORT kxmiscTargets NAMESPACE kxmisc:: DESTINATION ${package_folder})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/kxmiscConfig.cmake.in kxmiscConfig.cmake
                              INSTALL_DESTINATION ${package_folder})
write_basic_package_version_file(kxmiscConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kxmiscConfig.cmake
              ${PROJECT_BINARY_DIR}/kxmiscConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/hide_exports.cmake
        DESTINATION ${package_folder})
