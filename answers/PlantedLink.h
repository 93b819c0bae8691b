#pragma once

#include <string>
#include <sys/types.h>

// The kernel's protected_symlinks rule, kept whatever the machine's setting:
// in a world-writable sticky folder (/tmp) anyone may plant a link, so one is
// followed only when it is the folder owner's or the user's own. Whether the
// link at path, owned by owner, is one not to follow.
bool IsPlantedLink(const std::string& path, uid_t owner);
