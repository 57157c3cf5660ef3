#pragma once
// Numeric ids of the resources the library's code asks for by name.
constexpr int IDR_LIBID = 2001;               // the library's menu
constexpr int IDS_ERR_VELTRA_VERSION = 10007;  // the host version is too old
constexpr int IDS_ERR_FILE = 10025;            // a file cannot be loaded ("{}": its path)
