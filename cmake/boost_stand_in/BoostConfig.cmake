# Debian has no compiled Boost for Windows. The Windows presets point Boost_DIR here, and get the
# real Boost headers with a stand-in for the few compiled functions that kxmisc and its tests call.
# It is for this project's tests and example. It is never installed.

if(NOT TARGET Boost::headers)
    # The host's whole include folder must stay off the cross compiler's path.
    set(headers ${CMAKE_BINARY_DIR}/boost_headers)
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK /usr/include/boost ${headers}/boost SYMBOLIC)

    add_library(Boost::headers INTERFACE IMPORTED GLOBAL)
    target_include_directories(Boost::headers INTERFACE ${headers})

    # Imported as archives, like the real ones, they stand in a link line where the user names them.
    foreach(component filesystem thread)
        set(stand_in boost_${component}_stand_in)
        add_library(${stand_in} STATIC ${CMAKE_CURRENT_LIST_DIR}/${component}.cpp)
        target_compile_features(${stand_in} PRIVATE cxx_std_17)
        target_link_libraries(${stand_in} PRIVATE Boost::headers)
        add_library(Boost::${component} STATIC IMPORTED GLOBAL)
        set_target_properties(Boost::${component} PROPERTIES
                              IMPORTED_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/lib${stand_in}.a)
        add_dependencies(Boost::${component} ${stand_in})
    endforeach()
    target_sources(boost_thread_stand_in PRIVATE ${CMAKE_CURRENT_LIST_DIR}/thread_callback.cpp)
endif()
