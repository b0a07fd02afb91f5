# Helpers shared by the program, test and benchmark targets.

# Warnings for our own code. JUCE is not ours: its headers are included as system headers and its
# module sources are compiled without warnings (zarn_quiet_juce), so these flags see our code only.
# CI makes them errors; a build of one's own only warns.
option(ZARN_WARNINGS_AS_ERRORS "Make warnings in the project's own code errors" OFF)
set(ZARN_WARNING_FLAGS -Wall -Wextra)
# GCC 12's dangling pointers: those used on every path (level 1; -Wall's level 2 adds paths it
# cannot tell apart). JUCE's ListenerList::call, inlined into our code, is reported even so: the
# file that calls it says so itself.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    list(APPEND ZARN_WARNING_FLAGS -Wdangling-pointer=1)
endif()
if(ZARN_WARNINGS_AS_ERRORS)
    list(APPEND ZARN_WARNING_FLAGS -Werror)
endif()

# JUCE's modules, the plug-in wrappers included: their include folder becomes a system folder for
# whoever uses them, and their sources are listed for zarn_set_warnings to compile quietly.
function(zarn_quiet_juce)
    get_property(modules GLOBAL PROPERTY _juce_module_names)
    set(sources "")
    set(folders "")
    foreach(module IN LISTS modules)
        if(NOT module MATCHES "^juce_")
            continue()
        endif()
        get_target_property(path ${module} INTERFACE_JUCE_MODULE_PATH)
        target_include_directories(${module} SYSTEM INTERFACE "${path}")
        list(APPEND folders "${path}")
    endforeach()
    # The plug-in formats' SDK headers that juce_audio_processors brings.
    foreach(headers juce_vst3_headers juce_lilv_headers juce_ara_headers)
        if(TARGET ${headers})
            get_target_property(paths ${headers} INTERFACE_INCLUDE_DIRECTORIES)
            set_property(TARGET ${headers} APPEND PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${paths})
            list(APPEND folders ${paths})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set_property(GLOBAL PROPERTY ZARN_JUCE_INCLUDE_DIRECTORIES "${folders}")
    foreach(target IN LISTS modules ITEMS juce_audio_plugin_client_utils juce_audio_plugin_client_VST3
                   juce_audio_plugin_client_VST juce_audio_plugin_client_AAX juce_audio_plugin_client_LV2
                   juce_audio_plugin_client_Standalone juce_audio_plugin_client_Unity)
        if(target MATCHES "^juce_" AND TARGET ${target})
            get_target_property(target_sources ${target} INTERFACE_SOURCES)
            if(target_sources)
                list(APPEND sources ${target_sources})
            endif()
        endif()
    endforeach()
    list(FILTER sources INCLUDE REGEX "\\.(c|cpp|mm)$")
    set_property(GLOBAL PROPERTY ZARN_JUCE_SOURCES "${sources}")
endfunction()

# Our warnings for the target's own sources; the JUCE sources compiled into it (the module
# libraries, the plug-in and its wrapper) get none.
function(zarn_set_warnings target)
    target_compile_options(${target} PRIVATE ${ZARN_WARNING_FLAGS})
    get_property(juce_sources GLOBAL PROPERTY ZARN_JUCE_SOURCES)
    if(juce_sources)
        set_source_files_properties(${juce_sources} TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS -w)
    endif()
endfunction()

# For a target that takes the plug-in's include folders over by hand (its tests and benchmarks):
# JUCE's among them are system folders there too.
function(zarn_include_juce_as_system target)
    get_property(folders GLOBAL PROPERTY ZARN_JUCE_INCLUDE_DIRECTORIES)
    target_include_directories(${target} SYSTEM PRIVATE ${folders})
endfunction()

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
    zarn_set_warnings(${target})

    foreach(module IN LISTS ARG_MODULES)
        string(REGEX REPLACE "^.*::" "" module "${module}")
        target_include_directories(${target} INTERFACE
            "$<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>")
        target_include_directories(${target} SYSTEM INTERFACE
            "$<TARGET_PROPERTY:${module},INTERFACE_SYSTEM_INCLUDE_DIRECTORIES>")
        target_compile_definitions(${target} INTERFACE
            "$<TARGET_PROPERTY:${module},INTERFACE_COMPILE_DEFINITIONS>")
    endforeach()
endfunction()
