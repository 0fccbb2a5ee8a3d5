# A cross build (Windows programs built on Debian) cannot run the tools it
# would build: the calendar files, pictures and documents come instead from
# the program folder of a host build of the same sources
# (ZUVURUV_HOST_DATA_DIR; scripts/windows-build.sh makes it), copied into
# this build's program folder under the same names and targets as the tools'
# own build, so that the tests that need the data wait for it in the same way.

include(${CMAKE_CURRENT_LIST_DIR}/DataFiles.cmake)

if(NOT IS_DIRECTORY "${ZUVURUV_HOST_DATA_DIR}")
    message(FATAL_ERROR "A cross build needs ZUVURUV_HOST_DATA_DIR: the program folder of a host "
        "build whose tools made the data files (scripts/windows-build.sh sets it)")
endif()

function(zuvuruv_copy_host_data target)
    set(outputs)
    foreach(name IN LISTS ARGN)
        set(output ${ZUVURUV_PROGRAM_DIR}/${name})
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E copy ${ZUVURUV_HOST_DATA_DIR}/${name} ${output}
            DEPENDS ${ZUVURUV_HOST_DATA_DIR}/${name}
            COMMENT "Copying ${name} from the host build"
            VERBATIM
        )
        list(APPEND outputs ${output})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
    install(FILES ${outputs} DESTINATION ${ZUVURUV_INSTALL_DIR} COMPONENT data)
endfunction()

zuvuruv_copy_host_data(zuvuruv_calendar_data ${ZUVURUV_CALENDAR_FILES})
zuvuruv_copy_host_data(zuvuruv_picture_data ${ZUVURUV_PICTURES})
zuvuruv_copy_host_data(zuvuruv_document_data ${ZUVURUV_DOCUMENTS})

add_custom_target(zuvuruv_program_data)
add_dependencies(zuvuruv_program_data zuvuruv_calendar_data zuvuruv_picture_data zuvuruv_document_data)
