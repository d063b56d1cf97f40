# Pictures, sounds and data go to <build>/assets, where the programs in <build>/bin look for them.
# The asset builder knows what is up to date, so it runs with every build.

set(asset_sources ${PROJECT_SOURCE_DIR}/assets)

# npm writes this file last, so it marks a finished installation.
set(installed_packages ${asset_sources}/node_modules/.package-lock.json)
add_custom_target(assets ALL
    COMMAND sh -c "test '${installed_packages}' -nt package-lock.json || npm ci --no-audit --no-fund"
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_SOURCE_DIR}
        node assets/build.js --out ${CMAKE_BINARY_DIR}/assets
    WORKING_DIRECTORY ${asset_sources}
    COMMENT "Building the assets"
    USES_TERMINAL VERBATIM)
