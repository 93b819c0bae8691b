#pragma once

#include <optional>
#include <string>

// The toolkit's start-up looks into the user's runtime folder (XDG_RUNTIME_DIR)
// for a sandbox marker, and makes the folder, or a fallback in the temporary
// folder, where it is not there; it changes the mode of one that is not
// private. A program that writes nothing but its output must do neither.
//
// Made before the application and given back once it exists, this leaves a
// runtime folder fit for the toolkit alone (a folder, not a link, the
// user's, mode 0700); else points the toolkit at one that is (the session's
// /run/user/UID, or the toolkit's fallback from an earlier run); else, for
// the start-up only, at a place where nothing can be made, so that the
// toolkit finds no marker, warns into its quiet message handler and makes
// nothing.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder() { giveBack(); }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    // The environment as it was.
    void giveBack();

private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
        bool changed = false;
    };
    void set(Saved& saved, const std::string& value);

    Saved m_runtime { "XDG_RUNTIME_DIR", {} };
    Saved m_temporary { "TMPDIR", {} };
};
