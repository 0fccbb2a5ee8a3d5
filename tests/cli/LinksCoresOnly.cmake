# Fails when the executable EXE needs Qt Widgets or Qt Print Support at run
# time: zuvuruv-cli must run on a machine without them.
execute_process(COMMAND ldd ${EXE} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd ${EXE} failed")
endif()
if(NOT libraries MATCHES "libQt6Gui")
    message(FATAL_ERROR "ldd did not list the Qt libraries of ${EXE}:\n${libraries}")
endif()
if(libraries MATCHES "libQt6Widgets|libQt6PrintSupport")
    message(FATAL_ERROR "${EXE} links a desktop Qt library:\n${libraries}")
endif()
message(STATUS "${EXE} links the cores only")
