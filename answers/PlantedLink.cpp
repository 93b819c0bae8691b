/*
 * Weighs a link's owner, which the caller already has from lstat, against the owner and mode of
 * the folder holding it.
 */
#include "answers/PlantedLink.h"

#include <sys/stat.h>
#include <unistd.h>

bool IsPlantedLink(const std::string& path, uid_t owner)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
        : slash == 0                                      ? std::string("/")
                                                          : path.substr(0, slash);
    struct stat shared { };
    // False as well when the folder cannot be examined.
    return stat(folder.c_str(), &shared) == 0 && (shared.st_mode & S_ISVTX)
        && (shared.st_mode & S_IWOTH) && owner != shared.st_uid && owner != geteuid();
}
