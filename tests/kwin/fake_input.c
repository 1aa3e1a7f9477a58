/*
 * Input for a KWin Wayland session as a keyboard and a mouse give it, through
 * KWin's fake input interface: KWin itself decides which window gets it,
 * activates on click and routes it to Xwayland or a Wayland client.
 *
 * Reads one action a line from standard input and answers "ok" on standard
 * output once the compositor has taken it:
 *   move X Y        the pointer to X, Y (compositor coordinates)
 *   press, release  the left button
 *   click           the left button pressed and released
 *   keys CODE[+CODE...]
 *                   the Linux key codes pressed in order and released in
 *                   reverse (56+18 is Alt+E)
 * It stays connected until its input ends: KWin offers the seat a pointer
 * and a keyboard only while a device is there, and a virtual output has no
 * other.
 */
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static void keys(const char *chord)
{
    uint32_t codes[8];
    int count = 0;
    char *copy = strdup(chord);
    for (char *code = strtok(copy, "+"); code && count < 8; code = strtok(NULL, "+"))
        codes[count++] = (uint32_t)strtoul(code, NULL, 10);
    free(copy);
    for (int i = 0; i < count; ++i)
        org_kde_kwin_fake_input_keyboard_key(fake, codes[i], WL_KEYBOARD_KEY_STATE_PRESSED);
    for (int i = count - 1; i >= 0; --i)
        org_kde_kwin_fake_input_keyboard_key(fake, codes[i], WL_KEYBOARD_KEY_STATE_RELEASED);
}

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake) {
        fprintf(stderr, "kwin_fake_input: the compositor offers no fake input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "Tintora tests", "drives the program under test");
    wl_display_roundtrip(display);
    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        char action[16] = "", chord[128] = "";
        double x = 0, y = 0;
        if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
        } else if (sscanf(line, "keys %127s", chord) == 1) {
            keys(chord);
        } else if (sscanf(line, "%15s", action) == 1 &&
                   (strcmp(action, "press") == 0 || strcmp(action, "click") == 0)) {
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
            if (strcmp(action, "click") == 0)
                org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(action, "release") == 0) {
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            fprintf(stderr, "kwin_fake_input: cannot read '%s'\n", line);
            return 1;
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        puts("ok");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
