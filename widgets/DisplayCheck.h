#pragma once

// Watches the toolkit's messages while the application connects to its
// display server. Where no platform can be started for want of a display
// (none set, or one that nothing answers at) or of the Wayland platform
// plugin, the toolkit would print its advice to reinstall and abort;
// instead one line on stderr names the display tried and what it lacks (a
// graphical session, or the plugin's package), and the program exits with
// status 1. Any other failure keeps the toolkit's own messages and its
// abort.
class DisplayCheck {
public:
    // Starts watching: made before the application.
    DisplayCheck();
    // Stops watching (see connected()).
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application is connected: the messages held meanwhile go out as
    // they came, and the toolkit's own handling is back.
    void connected();
};
