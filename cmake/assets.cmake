# Pictures, sounds and data go to <build>/assets, where the programs in <build>/bin look for them.
# The asset builder knows what is up to date, so it runs with every build. It keeps out of Ninja's
# console, which would hold back the compiler's lines until the assets were done, and shows its
# progress on the terminal itself.

set(asset_sources ${PROJECT_SOURCE_DIR}/assets)

# npm writes this file last, so it marks a finished installation.
set(installed_packages ${asset_sources}/node_modules/.package-lock.json)
add_custom_target(assets ALL
    COMMAND sh -c "test '${installed_packages}' -nt package-lock.json || npm ci --no-audit --no-fund"
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_SOURCE_DIR}
        node assets/build.js --out ${CMAKE_BINARY_DIR}/assets
    WORKING_DIRECTORY ${asset_sources}
    COMMENT "Building the assets"
    VERBATIM)

# Ninja starts the steps that are ready in the order of its build file, where CMake writes these
# custom steps after all the compiling; in a fresh build the assets would only start once every
# source had. So the compiler first waits for a stamp that comes after them in the file, and the
# two share the cores. Once the stamp is there, nothing waits for it.
set(assets_started_stamp ${CMAKE_BINARY_DIR}/assets_started.stamp)
add_custom_command(OUTPUT ${assets_started_stamp}
    COMMAND ${CMAKE_COMMAND} -E touch ${assets_started_stamp}
    COMMENT "Compiling beside the assets")
add_custom_target(assets_started DEPENDS ${assets_started_stamp})
