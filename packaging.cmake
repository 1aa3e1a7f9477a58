# The binary Debian package, made by CPack from an installed tree under
# /usr. The Makefile's package target builds it with Debian's own build
# flags.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintora)
set(CPACK_PACKAGE_VENDOR "The Tintora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tintora developers <developers@tintora.example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tintora.example.org/")
# Libraries from the binary itself; the font the windows ask for first.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own translations, for the texts Qt draws itself in the user's
# language (the line edits' context menus, the dialog's buttons); without
# them those stay English. A font with Chinese and Japanese characters,
# the one Debian's desktops install, for the windows in those languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk")
# Qt's X11 plugin comes with libqt6gui6, and is what runs on X11 and, through
# Xwayland, on GNOME's Wayland session. Other Wayland desktops get native
# Wayland windows where Qt's Wayland plugin is installed, and X11 where not.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor colour code calculator")
# CPack puts the summary first and indents these lines itself; an empty
# line becomes the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tintora reads the value of a fixed resistor from its colour bands. Pick
the colour of each band from a drop-down list: Tintora paints the colours
on a drawing of the resistor and shows the nominal value, the tolerance in
per cent and the range from the minimum to the maximum value, in ohms,
kilo-ohms or mega-ohms.

It knows the four-band carbon film resistor and the five-band metal film
resistor. Every calculation can be done with the keyboard alone, and
screen readers hear each band and each result with its unit.")

include(CPack)
