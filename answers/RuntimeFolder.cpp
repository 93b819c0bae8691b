#include "answers/RuntimeFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// What the toolkit accepts as it is: a directory, not a link, owned by us,
// mode 0700 (it would change the mode of anything else).
bool FitForRuntime(const std::string& path)
{
    struct stat info { };
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid()
        && (info.st_mode & 07777) == 0700;
}

std::string TemporaryFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = tmp && *tmp ? tmp : "/tmp";
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace

RuntimeFolder::RuntimeFolder()
{
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set && *set)
        return;
    const uid_t uid = geteuid();
    std::vector<std::string> candidates { "/run/user/" + std::to_string(uid) };
    if (const passwd* user = getpwuid(uid); user && user->pw_name && *user->pw_name)
        candidates.push_back(TemporaryFolder() + "/runtime-" + user->pw_name);
    for (const std::string& candidate : candidates) {
        if (FitForRuntime(candidate)) {
            setenv("XDG_RUNTIME_DIR", candidate.c_str(), 1);
            return;
        }
    }
    std::string pattern = TemporaryFolder() + "/gsa-answers-XXXXXX";
    if (mkdtemp(pattern.data())) { // mode 0700
        m_made = pattern;
        setenv("XDG_RUNTIME_DIR", m_made.c_str(), 1);
    }
}

RuntimeFolder::~RuntimeFolder()
{
    if (m_made.empty())
        return;
    // Nothing is put into it; if something was, it stays rather than being
    // removed unseen.
    rmdir(m_made.c_str());
    unsetenv("XDG_RUNTIME_DIR");
}
