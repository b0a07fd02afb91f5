# libFuzzer targets over the desktop program's and the plug-in's readers of outside input: the
# archive extractor, the report name function, the code reply reader, the plug-in's state block
# and its RIN import. Each target compiles only the few program sources it reaches, over the
# modules of the fuzz project; seed corpora in fuzz/corpus/<name>. Run one, e.g.:
#
#   mkdir -p build-fuzz/corpus-archive && build-fuzz/zarn_archive_extract_fuzzer \
#       build-fuzz/corpus-archive fuzz/corpus/archive_extract -max_total_time=1200
#
# The others: zarn_report_name_fuzzer (report_name), zarn_code_reply_fuzzer (code_reply),
# zarn_state_block_fuzzer (state_block), zarn_plugin_rin_import_fuzzer (plugin_rin_import, and
# the RIN seeds in rin_load), zarn_picture_decode_fuzzer (picture_decode; a picture may decode to
# its largest allowed size, so give it -rss_limit_mb=4096). A source the reached code comes to
# need is added to its list below.
set(ZARN_DESKTOP_SOURCE "${ZARN_ROOT}/desktop/Source")
set(ZARN_PLUGIN_SOURCE "${ZARN_ROOT}/plugin/Source")

add_library(zarn_fuzz_desktop STATIC
    "${ZARN_DESKTOP_SOURCE}/Exports/Files/zarn_ArchiveExtractor.cpp"
    "${ZARN_DESKTOP_SOURCE}/Exports/Files/zarn_ReportFileNames.cpp"
    "${ZARN_DESKTOP_SOURCE}/Codes/zarn_CodeRequests.cpp")
target_include_directories(zarn_fuzz_desktop PUBLIC "${ZARN_DESKTOP_SOURCE}")
target_link_libraries(zarn_fuzz_desktop PUBLIC zarn_fuzz_cloud)
zarn_set_warnings(zarn_fuzz_desktop)

add_library(zarn_fuzz_plugin STATIC
    "${ZARN_PLUGIN_SOURCE}/Processor/zarn_StateBlock.cpp"
    "${ZARN_PLUGIN_SOURCE}/Processor/zarn_StateTree.cpp"
    "${ZARN_PLUGIN_SOURCE}/Processor/zarn_StateXml.cpp"
    "${ZARN_PLUGIN_SOURCE}/Credits/Model/zarn_CreditTree.cpp"
    "${ZARN_PLUGIN_SOURCE}/Credits/Model/zarn_StudioRoleSave.cpp"
    "${ZARN_PLUGIN_SOURCE}/Credits/Model/zarn_SessionTypeKey.cpp"
    "${ZARN_PLUGIN_SOURCE}/Bridge/zarn_StateRinBridge.cpp")
target_include_directories(zarn_fuzz_plugin PUBLIC "${ZARN_PLUGIN_SOURCE}")
target_compile_definitions(zarn_fuzz_plugin PUBLIC ZARN_PLUGIN=1)
target_link_libraries(zarn_fuzz_plugin PUBLIC zarn_fuzz_cloud)
zarn_set_warnings(zarn_fuzz_plugin)

foreach(fuzzer archive_extract:ArchiveExtract:desktop report_name:ReportName:desktop code_reply:CodeReply:desktop
               state_block:StateBlock:plugin plugin_rin_import:PluginRinImport:plugin)
    string(REPLACE ":" ";" parts "${fuzzer}")
    list(GET parts 0 name)
    list(GET parts 1 file)
    list(GET parts 2 library)

    add_executable(zarn_${name}_fuzzer zarn_${file}Fuzzer.cpp)
    target_link_libraries(zarn_${name}_fuzzer PRIVATE zarn_fuzz_${library})
    target_link_options(zarn_${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    zarn_set_warnings(zarn_${name}_fuzzer)
endforeach()

# The picture decoder, over the framework's graphics module and the system's libpng and libjpeg.
zarn_add_module_library(zarn_fuzz_graphics
    MODULES
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        zarn::zarn_data_structures
    LIBRARIES
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS
    DEFINITIONS
        JUCE_USE_CURL=0
        JUCE_WEB_BROWSER=0
        JUCE_STRICT_REFCOUNTEDPOINTER=1
        JUCE_DISPLAY_SPLASH_SCREEN=0)

add_library(zarn_fuzz_pictures STATIC "${ZARN_DESKTOP_SOURCE}/Navigation/zarn_PictureDecoder.cpp")
target_include_directories(zarn_fuzz_pictures PUBLIC "${ZARN_DESKTOP_SOURCE}")
target_link_libraries(zarn_fuzz_pictures PUBLIC zarn_fuzz_graphics)
zarn_set_warnings(zarn_fuzz_pictures)

add_executable(zarn_picture_decode_fuzzer zarn_PictureDecodeFuzzer.cpp)
target_link_libraries(zarn_picture_decode_fuzzer PRIVATE zarn_fuzz_pictures)
target_link_options(zarn_picture_decode_fuzzer PRIVATE -fsanitize=fuzzer)
zarn_set_warnings(zarn_picture_decode_fuzzer)
