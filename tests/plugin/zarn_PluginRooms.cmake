# Checks that the plug-in's includes point down: each folder of plugin/Source (a room; Credits
# has three) includes only what stands below it in ROOMS. The one arrow up is JUCE's pair: the
# processor makes its editor. A file in a folder missing from ROOMS fails too, so a new folder
# is given its place here.
#
#   cmake -DSOURCE_DIR=<plugin/Source> -P zarn_PluginRooms.cmake

cmake_minimum_required(VERSION 3.20)

set(ROOMS
    Editor
    Account
    SongInfo
    Credits/Pages
    Credits/Parts
    Frame
    Widgets
    Bridge
    Credits/Model
    Processor
    Service)
set(ARROWS_UP "Processor>Editor")

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

function(zarn_room_of path out)
    string(REGEX MATCH "^Credits/[^/]+/" room "${path}")
    if(NOT room)
        string(REGEX MATCH "^[^/]+/" room "${path}")
    endif()
    string(REGEX REPLACE "/$" "" room "${room}")
    set(${out} "${room}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(file IN LISTS files)
    zarn_room_of("${file}" from)
    list(FIND ROOMS "${from}" fromIndex)
    if(fromIndex LESS 0)
        string(APPEND faults "\n  ${file} stands in no room of the list")
        continue()
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
        # As the compiler looks: beside the file first, then from plugin/Source.
        set(target "")
        if(EXISTS "${SOURCE_DIR}/${folder}/${included}")
            cmake_path(SET target NORMALIZE "${folder}/${included}")
        elseif(EXISTS "${SOURCE_DIR}/${included}")
            cmake_path(SET target NORMALIZE "${included}")
        endif()
        if(NOT target)
            continue()
        endif()
        zarn_room_of("${target}" to)
        list(FIND ROOMS "${to}" toIndex)
        if(toIndex LESS 0 OR toIndex GREATER fromIndex)
            continue()
        endif()
        if(toIndex LESS fromIndex AND NOT "${from}>${to}" IN_LIST ARROWS_UP)
            string(APPEND faults "\n  ${file} includes ${target}: ${from} stands below ${to}")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes pointing up in plugin/Source:${faults}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, every include points down")
