# Every test source of the zarn_cloud_tests program by name (see zarn_add_test_suite in tests/CMakeLists.txt).
set(ZARN_TEST_SOURCES
    zarn_CloudProjectMetadataTests.cpp
    zarn_CloudProjectReaderTests.cpp
    zarn_CloudProjectValueTests.cpp
    zarn_CloudProjectWriterTests.cpp
    zarn_HttpExchangeTests.cpp
    zarn_ProfileRecordTests.cpp
    zarn_ProfileRecordTimeCodeTests.cpp
    zarn_RequestLogMaskTests.cpp
    zarn_RoleReferenceItemTests.cpp
    zarn_SignedInUserTests.cpp
    zarn_StorageTests.cpp
    zarn_TransportTests.cpp)
