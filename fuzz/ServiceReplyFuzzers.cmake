# libFuzzer targets for the service's JSON replies (entry, cloud-project, profile and account
# replies); seed corpora in fuzz/corpus/<name>_reply. Run one, e.g.:
#
#   mkdir -p build-fuzz/corpus-account && build-fuzz/zarn_account_reply_fuzzer \
#       build-fuzz/corpus-account fuzz/corpus/account_reply -max_total_time=1800
juce_add_modules(
    ALIAS_NAMESPACE zarn
    "${ZARN_ROOT}/Library/JUCEModules/zarn_cloud")

zarn_add_module_library(zarn_fuzz_cloud
    MODULES
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        zarn::zarn_data_structures
        zarn::zarn_rin
        zarn::zarn_cloud
    LIBRARIES
        curl
        sodium
    DEFINITIONS
        JUCE_USE_CURL=0
        JUCE_WEB_BROWSER=0
        JUCE_STRICT_REFCOUNTEDPOINTER=1
        JUCE_DISPLAY_SPLASH_SCREEN=0)

foreach(reply entry cloud_project profile account)
    string(REPLACE "_" ";" words "${reply}")
    set(name "")
    foreach(word IN LISTS words)
        string(SUBSTRING "${word}" 0 1 first)
        string(TOUPPER "${first}" first)
        string(SUBSTRING "${word}" 1 -1 rest)
        string(APPEND name "${first}${rest}")
    endforeach()

    add_executable(zarn_${reply}_reply_fuzzer zarn_${name}ReplyFuzzer.cpp)
    target_link_libraries(zarn_${reply}_reply_fuzzer PRIVATE zarn_fuzz_cloud)
    target_link_options(zarn_${reply}_reply_fuzzer PRIVATE -fsanitize=fuzzer)
    zarn_set_warnings(zarn_${reply}_reply_fuzzer)
endforeach()
