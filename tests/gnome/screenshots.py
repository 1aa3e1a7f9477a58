"""Pictures of the main window on GNOME Shell 43 (Wayland, the window
through Xwayland), in Adwaita and in Adwaita-dark, taken by the shell
itself with the window's own title bar, after a carbon film calculation
typed on the keyboard: yellow, violet, red and gold, in kilo-ohms.

Usage: screenshots.py PROGRAM FOLDER
"""
import os
import sys

from desktop_session import Session, run, wait_for
from gnome_shell import GnomeShell
from gnome_shell_test import HELP, MAIN, Program

# The theme as a user sets it for every program, the older GTK ones too.
THEMES = {"light": ("Adwaita", "default"), "dark": ("Adwaita-dark", "prefer-dark")}
# From each list's placeholder Down picks the next colour and Tab moves on;
# in the unit group Down and Space choose Kilo Ohms; Alt+R calculates.
CALCULATION = [*["Down"] * 5, "Tab", *["Down"] * 8, "Tab", *["Down"] * 3, "Tab",
               *["Down"] * 2, "Tab", "Down", "space"]


def take(path, theme, folder):
    gtk_theme, scheme = THEMES[theme]
    interface = "org.gnome.desktop.interface"
    with Session("tintora-gnome-shots-") as session:
        shell = GnomeShell(session, settings=[(interface, "gtk-theme", gtk_theme),
                                              (interface, "color-scheme", scheme)])
        wait_for(f"the X settings to give {gtk_theme}",
                 lambda: shell.x_setting("gtk-theme-name") == gtk_theme, 30)
        shell.keys("Escape")
        wait_for("the overview to close", lambda: not shell.eval("Main.overview.visible"), 30)
        program = Program(shell, path, theme)
        program.window(MAIN, "focused", lambda w: w["focused"])
        for key in CALCULATION:
            shell.keys(key)
        shell.keys("Alt_L", "r")
        # Keys are handled in order: once the help that Alt+H opens is
        # there, so is the result. Escape closes the help and the main
        # window has the focus again.
        shell.keys("Alt_L", "h")
        program.window(HELP, "focused", lambda w: w["focused"])
        shell.keys("Escape")
        program.window(MAIN, "focused again", lambda w: w["focused"])
        picture = os.path.join(os.path.abspath(folder), f"gnome-{theme}.png")
        shell.screenshot_window(picture)
        print("wrote", picture)


def main(path, folder):
    for theme in THEMES:
        take(path, theme, folder)


if __name__ == "__main__":
    run("GNOME screenshots", main, sys.argv[1], sys.argv[2])
