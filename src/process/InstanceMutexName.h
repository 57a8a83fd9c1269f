#pragma once

#include <string>
#include <string_view>

namespace tredlix {

// The name of the mutex that holds a program's single instance for one user: in the logon
// session's namespace, with the program's name compared as Windows compares file names
// (without case) and the user's SID, so that another user of the same session has a mutex of
// their own.
std::wstring InstanceMutexName(std::wstring_view programName, std::wstring_view userSid);

}  // namespace tredlix
