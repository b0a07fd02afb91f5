# Checks that the shared modules and the desktop program's folders use only what stands under
# them, in the orders CONVENTIONS.md gives:
# - a module declares (and includes) only the zarn modules its row of the module table lets it
#   use, and those only through what they declare in turn;
# - a file under desktop/Source/<folder>/ includes only from its own folder and from folders
#   listed before it in the desktop folders' order; Main.cpp stands above them all.
# Run as a test: cmake -DZARN_ROOT=<checkout> -P cmake/ZarnCheckLayers.cmake
# Every arrow that points the wrong way is printed; any one fails the run.

cmake_minimum_required(VERSION 3.22)

if(NOT ZARN_ROOT)
    message(FATAL_ERROR "Give the checkout with -DZARN_ROOT=<folder>")
endif()

set(conventions "${ZARN_ROOT}/CONVENTIONS.md")
# One list item a line (";" and brackets would split or join CMake list items).
file(READ "${conventions}" text)
string(REGEX REPLACE "[][;]" "," text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(problems "")

# The module table: its rows, in order, name each module and what it may use.
set(modules "")
foreach(line IN LISTS lines)
    if(line MATCHES "^\\| `(zarn_[a-z_]+)` \\|.*\\|([^|]*)\\|[ ]*$")
        set(module "${CMAKE_MATCH_1}")
        list(APPEND modules "${module}")
        string(REGEX MATCHALL "`zarn_[a-z_]+`" uses "${CMAKE_MATCH_2}")
        string(REPLACE "`" "" uses "${uses}")
        set(may_use_${module} "${uses}")
    endif()
endforeach()

if(NOT modules)
    message(FATAL_ERROR "No module table found in ${conventions}")
endif()

foreach(module IN LISTS modules)
    set(header "${ZARN_ROOT}/Library/JUCEModules/${module}/${module}.h")
    if(NOT EXISTS "${header}")
        list(APPEND problems "${module}: no module header ${header}")
        continue()
    endif()

    file(STRINGS "${header}" declaration REGEX "^[ ]*dependencies:")
    string(REGEX MATCHALL "zarn_[a-z_]+" declared "${declaration}")

    # What its row lets it use, and what those use in turn.
    set(allowed "")
    foreach(used IN LISTS may_use_${module})
        list(APPEND allowed ${reachable_${used}})
    endforeach()

    # What the module's code may include: itself, what it declares, and what those may include.
    set(reachable_${module} "${module}")
    foreach(dependency IN LISTS declared)
        if(NOT dependency IN_LIST allowed)
            list(APPEND problems "${module} declares a dependency on ${dependency}, which its row of the module table does not let it use")
        endif()
        list(APPEND reachable_${module} ${reachable_${dependency}})
    endforeach()

    file(GLOB_RECURSE sources "${ZARN_ROOT}/Library/JUCEModules/${module}/*.h"
                              "${ZARN_ROOT}/Library/JUCEModules/${module}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ ]*#[ ]*include[ ]*<zarn_[a-z_]+/")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[ ]*#[ ]*include[ ]*<(zarn_[a-z_]+)/.*$" "\\1" used "${include}")
            if(NOT used IN_LIST reachable_${module})
                file(RELATIVE_PATH shown "${ZARN_ROOT}" "${source}")
                list(APPEND problems "${shown} includes ${used}, which ${module} does not depend on")
            endif()
        endforeach()
    endforeach()
endforeach()

# The desktop folders' order: the backquoted names of the bullet that begins with the marker.
set(marker "- Desktop folders, from the lowest up:")
set(folders "")
set(reading OFF)
foreach(line IN LISTS lines)
    if(line MATCHES "^- " OR line STREQUAL "")
        set(reading OFF)
    endif()
    string(FIND "${line}" "${marker}" at)
    if(at EQUAL 0)
        set(reading ON)
    endif()
    if(reading)
        string(REGEX MATCHALL "`[A-Za-z]+/`" names "${line}")
        string(REGEX REPLACE "[`/]" "" names "${names}")
        list(APPEND folders ${names})
    endif()
endforeach()

if(NOT folders)
    message(FATAL_ERROR "No line beginning \"${marker}\" found in ${conventions}")
endif()

set(source_root "${ZARN_ROOT}/desktop/Source")
list(LENGTH folders top)
set(rank_ "${top}")
set(index 0)
foreach(folder IN LISTS folders)
    set(rank_${folder} ${index})
    math(EXPR index "${index} + 1")
endforeach()

file(GLOB_RECURSE sources "${source_root}/*.h" "${source_root}/*.cpp")
foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${source_root}" "${source}")
    string(REGEX MATCH "^[^/]*/" from "${relative}")
    string(REPLACE "/" "" from "${from}")
    if(from AND NOT DEFINED rank_${from})
        list(APPEND problems "desktop/Source/${from}/ is not in the desktop folders' order in CONVENTIONS.md")
        set(rank_${from} -1)
    endif()

    get_filename_component(folder_of_source "${source}" DIRECTORY)
    file(STRINGS "${source}" includes REGEX "^[ ]*#[ ]*include[ ]*\"")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[ ]*#[ ]*include[ ]*\"([^\"]+)\".*$" "\\1" name "${include}")

        # Beside the including file first, then from desktop/Source (the include folder).
        get_filename_component(target "${name}" ABSOLUTE BASE_DIR "${folder_of_source}")
        if(NOT EXISTS "${target}")
            get_filename_component(target "${name}" ABSOLUTE BASE_DIR "${source_root}")
        endif()
        if(NOT EXISTS "${target}")
            continue()
        endif()

        file(RELATIVE_PATH into "${source_root}" "${target}")
        if(into MATCHES "^\\.\\./")
            continue()
        endif()
        string(REGEX MATCH "^[^/]*/" to "${into}")
        string(REPLACE "/" "" to "${to}")
        if(to STREQUAL from OR NOT DEFINED rank_${to})
            continue()
        endif()

        if(rank_${to} GREATER rank_${from})
            list(APPEND problems "desktop/Source/${relative} includes ${into}: ${to}/ stands above ${from}/")
        endif()
    endforeach()
endforeach()

if(problems)
    list(LENGTH problems count)
    foreach(problem IN LISTS problems)
        message("  ${problem}")
    endforeach()
    message(FATAL_ERROR "${count} layer rules broken")
endif()

list(LENGTH modules module_count)
message("Layers hold: ${module_count} modules, ${top} desktop folders")
