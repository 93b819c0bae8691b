# Run at install time: writes the desktop entry with the absolute paths of
# the prefix being installed to.
foreach(dir BINDIR PICTURE_SUBDIR)
    if(IS_ABSOLUTE "${GSA_${dir}}")
        set(full_${dir} "${GSA_${dir}}")
    else()
        set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${GSA_${dir}}")
    endif()
endforeach()
set(GSA_EXECUTABLE "${full_BINDIR}/gsa-marking")
set(GSA_PICTURE_DIR "${full_PICTURE_SUBDIR}")
configure_file("${GSA_DESKTOP_TEMPLATE}" "${GSA_DESKTOP_FILE}" @ONLY)
