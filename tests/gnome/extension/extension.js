/* exported init */
// Installed only into a test's own temporary home. GNOME Shell 43 answers
// Eval (and the screenshot calls) only in unsafe mode, which otherwise only
// Looking Glass can switch on; the test reads the compositor's view of the
// windows through Eval.
class WindowProbe {
    enable() {
        global.context.unsafe_mode = true;
    }

    disable() {
        global.context.unsafe_mode = false;
    }
}

function init() {
    return new WindowProbe();
}
