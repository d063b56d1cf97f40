# The program finds share/wembleton from its own place, so the folders' names are fixed and the
# prefix is free, even after the installation.

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(app_id com.quillmere.wembleton)

install(TARGETS wembleton DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/wembleton REGEX "/\\.[^/]*$" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/assets/wembleton.png DESTINATION share/icons/hicolor/256x256/apps
    RENAME ${app_id}.png)
install(FILES ${packaging}/${app_id}.desktop DESTINATION share/applications)
install(FILES ${packaging}/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging}/wembleton.6 DESTINATION share/man/man6)
install(FILES ${PROJECT_SOURCE_DIR}/CREDITS.md DESTINATION share/doc/wembleton)
