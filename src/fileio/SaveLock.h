#pragma once

#include <system_error>

namespace tredlix {

// The flock a save holds on its own temporary file and on an earlier file it keeps aside: it
// orders our own saves and keeps the clean-up of abandoned temporary files away from files in
// use. A file system that offers no locks (NFS without a lock manager) is no reason to refuse
// the user's save: there the file goes unlocked, and the clean-up, which cannot lock it either,
// leaves it alone. An error only when a lock was refused for another reason.
std::error_code LockForSave(int fd, int operation);

}  // namespace tredlix
