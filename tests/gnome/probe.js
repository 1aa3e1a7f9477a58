// Evaluated once inside GNOME Shell by the test: what the compositor knows
// of a program's windows, and input through the compositor's own virtual
// devices, as a keyboard and a mouse would give it.
(() => {
    const Clutter = imports.gi.Clutter;
    const AltTab = imports.ui.altTab;
    const seat = Clutter.get_default_backend().get_default_seat();
    const keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    const pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    const rect = r => [r.x, r.y, r.width, r.height];

    // Whether the compositor shows the window's own pixels: until its
    // surface has a buffer, a click on its place reaches nothing.
    const painted = w => {
        const actor = w.get_compositor_private();
        const texture = actor && actor.mapped && actor.get_texture();
        if (!texture)
            return false;
        const [, width, height] = texture.get_preferred_size();
        return width > 0 && height > 0;
    };

    const describe = w => {
        const frame = w.get_frame_rect();
        return {
            title: w.get_title(),
            x11: w.get_client_type() === Meta.WindowClientType.X11,
            decorated: w.decorated,
            normalType: w.get_window_type() === Meta.WindowType.NORMAL,
            canMaximize: w.can_maximize(),
            canMinimize: w.can_minimize(),
            resizable: w.allows_resize(),
            maximized: w.get_maximized() !== 0,
            skipTaskbar: w.skip_taskbar,
            // The list the Alt+Tab switchers show.
            inSwitcher: AltTab.getWindows(null).includes(w),
            showing: w.showing_on_its_workspace() && !w.minimized,
            painted: painted(w),
            focused: w.has_focus(),
            frame: rect(frame),
            client: rect(w.frame_rect_to_client_rect(frame)),
            monitor: rect(global.display.get_monitor_geometry(w.get_monitor())),
            workArea: rect(w.get_work_area_current_monitor()),
        };
    };

    global.tintoraProbe = {
        windows(pid) {
            return global.get_window_actors()
                .map(actor => actor.meta_window)
                .filter(w => w.get_pid() === pid)
                .map(describe);
        },
        keys(names) {
            const time = GLib.get_monotonic_time();
            const codes = names.map(name => Clutter[`KEY_${name}`]);
            codes.forEach(code => keyboard.notify_keyval(time, code, Clutter.KeyState.PRESSED));
            codes.reverse().forEach(
                code => keyboard.notify_keyval(time, code, Clutter.KeyState.RELEASED));
            return codes.every(code => code !== undefined);
        },
        click(x, y) {
            const time = GLib.get_monotonic_time();
            pointer.notify_absolute_motion(time, x, y);
            pointer.notify_button(time, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
            pointer.notify_button(time, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
            return true;
        },
    };
    return true;
})();
