/*
 * Makes the process environment name a runtime folder that passes FitForRuntime, and can put it
 * back. The constructor saves both variables before it changes either, keeps a fit folder, else
 * takes the first fit candidate, else sends both variables to a path that cannot hold a folder.
 * giveBack undoes just what set marked as changed.
 */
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
    // lstat looks at a link itself, where stat would follow it. The mask 07777 takes in the set-id
    // and sticky bits, so 01700 is refused as well.
    struct stat info { };
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid()
        && (info.st_mode & 07777) == 0700;
}

std::string TemporaryFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = tmp && *tmp ? tmp : "/tmp";
    // "/tmp//" becomes "/tmp", while a lone "/" stays.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::optional<std::string> Variable(const char* name)
{
    // Unset and empty stay apart, so that giveBack can tell unsetenv from setenv. The value is
    // copied because a later setenv may invalidate the pointer.
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

// Not a folder, nor anything beneath it can be one.
constexpr char kNowhere[] = "/dev/null";

} // namespace

RuntimeFolder::RuntimeFolder()
{
    m_runtime.value = Variable(m_runtime.name);
    m_temporary.value = Variable(m_temporary.name);
    if (m_runtime.value && FitForRuntime(*m_runtime.value))
        return;
    const uid_t uid = geteuid();
    std::vector<std::string> candidates { "/run/user/" + std::to_string(uid) };
    if (const passwd* user = getpwuid(uid); user && user->pw_name && *user->pw_name)
        candidates.push_back(TemporaryFolder() + "/runtime-" + user->pw_name);
    for (const std::string& candidate : candidates) {
        if (FitForRuntime(candidate)) {
            set(m_runtime, candidate);
            return;
        }
    }
    set(m_runtime, kNowhere);
    set(m_temporary, kNowhere);
}

void RuntimeFolder::set(Saved& saved, const std::string& value)
{
    setenv(saved.name, value.c_str(), 1);
    saved.changed = true;
}

void RuntimeFolder::giveBack()
{
    for (Saved* saved : { &m_runtime, &m_temporary }) {
        if (!saved->changed)
            continue;
        if (saved->value)
            setenv(saved->name, saved->value->c_str(), 1);
        else
            unsetenv(saved->name);
        // A second call, such as the destructor's, then leaves later changes alone.
        saved->changed = false;
    }
}
