# Debian has no compiled Boost for Windows. The `windows` preset points Boost_DIR here, and gets the
# real Boost headers with a stand-in for the seven compiled functions that kxmisc calls.
# It is for this project's tests and example. It is never installed.

if(NOT TARGET Boost::headers)
    # The host's whole include folder must stay off the cross compiler's path.
    set(headers ${CMAKE_BINARY_DIR}/boost_headers)
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK /usr/include/boost ${headers}/boost SYMBOLIC)

    add_library(Boost::headers INTERFACE IMPORTED GLOBAL)
    target_include_directories(Boost::headers INTERFACE ${headers})

    foreach(component filesystem thread)
        add_library(boost_${component}_stand_in STATIC ${CMAKE_CURRENT_LIST_DIR}/${component}.cpp)
        target_link_libraries(boost_${component}_stand_in PRIVATE Boost::headers)
        add_library(Boost::${component} INTERFACE IMPORTED GLOBAL)
        target_link_libraries(Boost::${component} INTERFACE boost_${component}_stand_in)
    endforeach()
endif()
