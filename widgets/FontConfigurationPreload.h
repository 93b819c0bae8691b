#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// application connects to its display server. The connection's round trips
// leave the main thread waiting longer than the reading takes, so the
// window's first font finds the configuration loaded. Without a display
// server (the offscreen and minimal platforms) there is nothing to wait for,
// and the toolkit reads the configuration on the main thread as usual.
class TFontConfigurationPreload {
public:
    // Starts the reading, unless QT_QPA_PLATFORM names a platform without a
    // display server.
    TFontConfigurationPreload();
    // Waits for the reading.
    ~TFontConfigurationPreload();
    TFontConfigurationPreload(const TFontConfigurationPreload&) = delete;
    TFontConfigurationPreload& operator=(const TFontConfigurationPreload&) = delete;

    // Waits until the configuration is read: called before the first font is
    // asked for. Loading it from two threads at once is safe, but would read
    // it twice.
    void wait();

private:
    std::thread m_reader;
};
