# OCCT 7.6 from Debian. Its package config accepts only an exact version, so it is found without
# one and checked here. Debian's -dev package lacks NCollection_AliasedArray.hxx; scripts/deps.sh
# takes it from the source package of the same version into a cache, and it is copied into the
# build tree here.
find_package(OpenCASCADE CONFIG REQUIRED)
if(NOT OpenCASCADE_VERSION VERSION_GREATER_EQUAL 7.6 OR OpenCASCADE_VERSION VERSION_GREATER_EQUAL 7.7)
    message(FATAL_ERROR "OCCT 7.6 is required, found ${OpenCASCADE_VERSION}")
endif()

set(KAVO_OCCT_INCLUDES ${OpenCASCADE_INCLUDE_DIR})
if(NOT EXISTS ${OpenCASCADE_INCLUDE_DIR}/NCollection_AliasedArray.hxx)
    set(KAVO_OCCT_EXTRA_CACHE "/var/cache/kavogeom/occt-include" CACHE PATH
        "Folder holding NCollection_AliasedArray.hxx from the OCCT source package")
    if(DEFINED ENV{KAVO_OCCT_EXTRA})
        set(KAVO_OCCT_EXTRA_CACHE $ENV{KAVO_OCCT_EXTRA})
    endif()
    set(extra ${KAVO_OCCT_EXTRA_CACHE}/NCollection_AliasedArray.hxx)
    if(NOT EXISTS ${extra})
        message(FATAL_ERROR "NCollection_AliasedArray.hxx is missing from the OCCT headers; "
                            "run scripts/deps.sh as root once")
    endif()
    file(COPY ${extra} DESTINATION ${CMAKE_BINARY_DIR}/occt-extra)
    list(APPEND KAVO_OCCT_INCLUDES ${CMAKE_BINARY_DIR}/occt-extra)
endif()

add_library(kavo_occt INTERFACE)
target_include_directories(kavo_occt SYSTEM INTERFACE ${KAVO_OCCT_INCLUDES})
target_link_libraries(kavo_occt INTERFACE
    ${OpenCASCADE_ModelingAlgorithms_LIBRARIES}
    ${OpenCASCADE_ModelingData_LIBRARIES}
    ${OpenCASCADE_FoundationClasses_LIBRARIES})
