# The install tests' set-up: builds the Debian package from the build tree with CPack and
# unpacks it with dpkg-deb into ROOT, as a user's system would hold it. Without the
# Debian package tools, the install tree goes into ROOT with cmake --install instead.
#   cmake -DBUILD_DIR=... -DOUT_DIR=... -DCPACK=... -P make_package.cmake
# OUT_DIR/root is the root; OUT_DIR/package.txt names the package, or is empty.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR}/root)

find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_DEB AND DPKG_SHLIBDEPS)
    execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT_DIR}/package
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(GLOB packages ${OUT_DIR}/package/kelamor_*.deb)
    list(LENGTH packages count)
    if(NOT status EQUAL 0 OR NOT count EQUAL 1)
        message(FATAL_ERROR "cpack failed (${status}):\n${output}")
    endif()
    execute_process(COMMAND ${DPKG_DEB} -x ${packages} ${OUT_DIR}/root COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${OUT_DIR}/package.txt ${packages})
    message(STATUS "Unpacked ${packages} into ${OUT_DIR}/root")
else()
    set(ENV{DESTDIR} ${OUT_DIR}/root)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                    COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${OUT_DIR}/package.txt "")
    message(STATUS "No dpkg-deb or dpkg-shlibdeps: installed the tree into ${OUT_DIR}/root")
endif()
