# <build>/assets holds links to the checked-in assets and, beside them, those that the build generates.
set(SOLVARY_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${SOLVARY_ASSETS})
foreach(entry art settings.json)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${SOLVARY_ASSETS}/${entry} SYMBOLIC)
endforeach()

# Targets that generate assets make themselves dependencies of this one.
add_custom_target(solvary_assets ALL)
