#pragma once

#include <string>

// The toolkit's start-up looks into the user's runtime folder (XDG_RUNTIME_DIR)
// for a sandbox marker. When the variable is unset it prints a warning and
// creates a fallback folder of its own in the temporary folder, which a
// program that writes nothing but its output must not leave behind.
//
// Made before the application, with XDG_RUNTIME_DIR unset, this points the
// variable at a runtime folder that already exists and is fit for it (the
// session's /run/user/UID, or the toolkit's own fallback from an earlier
// run): private to the user, mode 0700, not a link, so that the toolkit
// neither warns nor changes anything. Where there is none it makes a private
// empty folder for the run and removes it when destroyed.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string m_made; // the folder made for the run, or empty
};
