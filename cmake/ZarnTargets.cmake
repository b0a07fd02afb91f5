# Helpers shared by the program, test and benchmark targets.

set(ZARN_WARNING_FLAGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Wno-dangling-pointer)

# Compiles the given JUCE and zarn modules once into a static library and passes their include
# paths and definitions (but not their sources) on to whatever links the library. List every
# module the library needs, dependencies included.
function(zarn_add_module_library target)
    cmake_parse_arguments(ARG "" "" "MODULES;DEFINITIONS;LIBRARIES" ${ARGN})

    add_library(${target} STATIC)
    target_link_libraries(${target}
        PRIVATE ${ARG_MODULES}
        PUBLIC ${ARG_LIBRARIES} juce::juce_recommended_config_flags)
    target_compile_definitions(${target} PUBLIC ${ARG_DEFINITIONS})
    target_compile_options(${target} PRIVATE ${ZARN_WARNING_FLAGS})

    foreach(module IN LISTS ARG_MODULES)
        string(REGEX REPLACE "^.*::" "" module "${module}")
        target_include_directories(${target} INTERFACE
            "$<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>")
        target_compile_definitions(${target} INTERFACE
            "$<TARGET_PROPERTY:${module},INTERFACE_COMPILE_DEFINITIONS>")
    endforeach()
endfunction()

function(zarn_set_warnings target)
    target_compile_options(${target} PRIVATE ${ZARN_WARNING_FLAGS})
endfunction()
