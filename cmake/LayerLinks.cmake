# The layers' links, checked when the build is configured: a library may
# link only the targets named for it (gsa_ layers and Qt modules), directly
# or through any gsa_ layer it links. A link that runs against the layers
# (the answer sheets through the window, the solution through the widgets)
# stops the configuration with the path it took.
function(gsa_allow_links target)
    set(allowed ${ARGN})
    set(queue ${target})
    set(seen ${target})
    while(queue)
        list(POP_FRONT queue current)
        set(links)
        get_target_property(type ${current} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(own ${current} LINK_LIBRARIES)
            if(own)
                list(APPEND links ${own})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            # A layer's built-in resources (its translations) hold no code.
            if(NOT link MATCHES "^(gsa_|Qt6::)" OR link MATCHES "_resources_[0-9]+$")
                continue()
            endif()
            if(NOT link IN_LIST allowed)
                message(FATAL_ERROR "${target} must not link ${link} (linked by ${current})")
            endif()
            if(link MATCHES "^gsa_" AND NOT link IN_LIST seen)
                list(APPEND seen ${link})
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
endfunction()

# What each layer may link: the catalogue and the solution need Qt Core
# alone, the state graph Qt Gui beside the solution, and the answer sheets take the state labels from their own layer,
# not from the window.
function(gsa_check_layer_links)
    gsa_allow_links(gsa_catalogue Qt6::Core)
    gsa_allow_links(gsa_solution gsa_catalogue Qt6::Core)
    gsa_allow_links(gsa_graph gsa_solution gsa_catalogue Qt6::Core Qt6::Gui)
    gsa_allow_links(gsa_labels gsa_fragments gsa_solution gsa_widgets gsa_controls gsa_catalogue
        Qt6::Core Qt6::Gui Qt6::Widgets)
    gsa_allow_links(gsa_answers gsa_labels gsa_graph gsa_fragments gsa_solution gsa_widgets
        gsa_controls gsa_catalogue Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Svg)
endfunction()
